#pragma once
// A ball's own contact rules with other balls, with bricks (also carried by
// shards and storm parts) and with the wall: impact effects, sounds, boss
// rumble and the brick hit itself.
#include <memory>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"
#include "shell/audio/AudioEventId.h"

namespace Vitrel::Gameplay {
class EffectsController;
class IScoreController;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

// The two halves of a merged double ball share velocity; any other pair
// shows an impact and plays the ball-on-ball sound.
class EntityBehaviourCollisionBallBall final : public EntityBehaviourCollision<Ball, Ball> {
public:
    EntityBehaviourCollisionBallBall(std::shared_ptr<GameEntity> ball, EffectsController* effects);

protected:
    void OnCollision(const std::shared_ptr<Ball>& ball, const std::shared_ptr<Ball>& other, Engine::Vector3 position,
                     Engine::Vector3 normal, bool collisionResponded) override;

private:
    EffectsController* _particlesController;
};

class EntityBehaviourCollisionBallBrick final : public EntityBehaviourCollision<GameEntity, Brick> {
public:
    // Reads once whether the level is a boss level.
    EntityBehaviourCollisionBallBrick(std::shared_ptr<GameEntity> entity, LevelController* levelController,
                                      IRumbleController* rumble, EffectsController* effects);

    // The sound event a brick of `type` plays when something hits it;
    // None for the bricks that play nothing.
    static Audio::AudioEventId HitSoundEvent(BrickType type);

protected:
    void OnCollision(const std::shared_ptr<GameEntity>& left, const std::shared_ptr<Brick>& brick,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    IRumbleController* _rumbleController;
    bool _isBossLevel;
    EffectsController* m_effectsController;
};

class EntityBehaviourCollisionBallWall final : public EntityBehaviourCollision<Ball, Wall> {
public:
    EntityBehaviourCollisionBallWall(std::shared_ptr<GameEntity> entity, EffectsController* effects,
                                     IScoreController* score);

protected:
    void OnCollision(const std::shared_ptr<Ball>& ball, const std::shared_ptr<Wall>& wall, Engine::Vector3 position,
                     Engine::Vector3 normal, bool collisionResponded) override;

private:
    EffectsController* _particlesController;
    IScoreController* _scoreController;
};

}  // namespace Vitrel::Gameplay::Behaviours
