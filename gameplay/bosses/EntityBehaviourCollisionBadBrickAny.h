#pragma once
// A target brick of the first bad bat: a player's ball, shard or storm part
// that hits it stops dead and drops straight down, knocks fragments out (a
// ball also frees a power-up), and the hit is handed to the pit brick,
// which holds the boss's health, with a rumble for player one.
#include <memory>

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollision.h"

namespace Vitrel {
class IRumbleController;
}
namespace Vitrel::Gameplay {
class BricksController;
class LevelController;
namespace Levels {
class EntitiesFactory;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionBadBrickAny final : public EntityBehaviourCollision<Brick, GameEntity> {
public:
    static constexpr int BallFragments = 8;
    static constexpr int OtherFragments = 1;

    EntityBehaviourCollisionBadBrickAny(std::shared_ptr<Brick> gameEntity, Levels::EntitiesFactory* entityFactory,
                                        LevelController* levelController, BricksController* bricksController,
                                        IRumbleController* rumbleController);

    void Destroy() override;

protected:
    void OnCollision(const std::shared_ptr<Brick>& target, const std::shared_ptr<GameEntity>& hitter,
                     Engine::Vector3 position, Engine::Vector3 normal, bool collisionResponded) override;

private:
    void OnLevelStarted();

    std::weak_ptr<Brick> _brick_Node_BadBat_005;
    Levels::EntitiesFactory* _entitiesFactory;
    LevelController* _levelController;
    BricksController* _bricksController;
    IRumbleController* _rumbleController;
    bool m_foundPit = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
