#pragma once
// Hits on an enemy bat while it is open (its animator in "AttackStart" or
// "AttackEnd"): the player's ball, shard or storm part changes the bat's
// force gain (back to full, or 20 less), knocks fragments out of it and
// raises CollisionWithDamageEntity. A closed bat only rings.
#include <memory>

#include "base/Event.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class Brick;
class LevelController;
struct CollisionInfo;
namespace Levels {
class EntitiesFactory;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBadBatIdle;

class EntityBehaviourCollisionBadBatOpenBall final : public EntityBehaviour {
public:
    static constexpr float ForceStep = 20.0f;

    EntityBehaviourCollisionBadBatOpenBall(std::shared_ptr<Brick> brick, int fragmentsCount, bool increaseForce,
                                           LevelController* levelController, Levels::EntitiesFactory* entitiesFactory);

    // A qualifying hit landed while the bat was open.
    Base::Event<> CollisionWithDamageEntity;

    void Destroy() override;

private:
    void OnLevelStarted();
    void OnCollision(const CollisionInfo& info);

    std::weak_ptr<EntityBehaviourBadBatIdle> _idleBehaviour;
    std::shared_ptr<Brick> _brick;
    int _fragmentsCount;
    bool _increaseForce;
    LevelController* _levelController;
    Levels::EntitiesFactory* _entitiesFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
