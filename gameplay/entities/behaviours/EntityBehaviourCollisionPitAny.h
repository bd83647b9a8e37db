#pragma once
// The pit swallows what falls into it: a lost ball costs the multiplier and
// stops the ball-count stopwatches, a bad ball survives its pit hits, bricks
// and power-ups die without their own particles, fragments a bat just
// collected are spared. Contacts before the level starts are ignored, so
// bodies resting in the pit during set-up survive.
#include <memory>

#include "gameplay/data/GameMode.h"
#include "gameplay/entities/EntityInterfaces.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel::Gameplay {
class BallsController;
class EffectsController;
class IScoreController;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionPitAny final : public EntityBehaviourCollision<Pit, GameEntity>, public IDamageDealer {
public:
    EntityBehaviourCollisionPitAny(std::shared_ptr<Pit> pit, LevelController* levelController,
                                   EffectsController* effects, IScoreController* scoreController,
                                   BallsController* ballsController, IRumbleController* rumbleController);

    // One point of damage to the rocket brick.
    int DamageAmount() const override { return 1; }

protected:
    void OnCollision(const std::shared_ptr<Pit>& pit, const std::shared_ptr<GameEntity>& other,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    int LiveBalls() const;
    void DecreaseMultiplier();
    void StopBallCountTimers();

    LevelController* _levelController;
    EffectsController* _particlesController;
    IScoreController* _scoreController;
    BallsController* _ballsController;
    IRumbleController* _rumbleController;
    Gameplay::GameMode _gameMode;
};

}  // namespace Vitrel::Gameplay::Behaviours
