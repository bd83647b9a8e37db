#pragma once
// A ball touching the bat bounces off the bat's curved face: back along the
// bat's facing at the centre, bent further out the nearer the ball strikes an
// end. The bounce also powers the bat's player and hands a default ball to
// that player; a bonus ball speeds up, gets heavier and scores.
#include <memory>

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay {
class EffectsController;
class IScoreController;
class LevelController;
class PowerController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionBatBall final : public EntityBehaviourCollision<Bat, Ball> {
public:
    // Power a ball's bounce gives the bat's player.
    static constexpr float PowerPerBounce = 20.0f;
    // What a bonus ball gains on every bounce, and scores for the player.
    static constexpr float BonusBallSpeedGain = 10.0f;
    static constexpr float BonusBallGravityGain = 2000.0f;
    static constexpr int BonusBallBounceScore = 100000;

    // Reads once whether the level is played in a co-op mode.
    EntityBehaviourCollisionBatBall(std::shared_ptr<Bat> bat, IScoreController* score, PowerController* power,
                                    IRumbleController* rumble, EffectsController* effects,
                                    LevelController* levelController);

    // Turns `obj`'s velocity, keeping its speed, away from a point behind the
    // bat's face: the sideways part grows with the square of the offset from
    // the bat's centre line. Shards and boss bats bounce this way too (an
    // enemy bat is a brick: any entity with a body serves as the bat).
    static void BounceObjectOffBatShape(const GameEntity& bat, GameEntity& obj);
    // The bat's position plus 20 along its right axis, behind its face.
    static Engine::Vector3 GetBatDeflectionOrigin(const GameEntity& bat);

protected:
    void OnCollision(const std::shared_ptr<Bat>& bat, const std::shared_ptr<Ball>& ball, Engine::Vector3 position,
                     Engine::Vector3 normal, bool collisionResponded) override;

private:
    IScoreController* m_scoreController;
    PowerController* m_powerController;
    IRumbleController* m_rumbleController;
    EffectsController* m_effectsController;
    bool m_isCoopMode;
};

}  // namespace Vitrel::Gameplay::Behaviours
