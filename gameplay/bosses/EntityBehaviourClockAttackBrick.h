#pragma once
// An attack brick of the clock. It lies kinematic in its slot, shielded or
// not, untouched by gust and vortex; fired, it flies off along its up
// direction as an ordinary dynamic brick and breaks itself on the first
// wall it meets. The power-up that every brick may drop is taken off a frame
// after the brick is made and given back once a ball has touched it.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourClockShakable;

class EntityBehaviourClockAttackBrick final : public EntityBehaviour {
public:
    EntityBehaviourClockAttackBrick(std::shared_ptr<Brick> brick, std::shared_ptr<EntityBehaviourClockShakable> shakableBeh,
                                    std::shared_ptr<EntityBehavioursFactory> behavioursFactory,
                                    Mirel::Common::IUpdateProvider* updateProvider);

    // Raises or drops the shield: nothing when it already stands so. A
    // forced change jumps to the end state ("ShieldedLoop", "Idle"), else the
    // transition plays ("ShieldUp", "ShieldDown").
    void SetIndestructable(bool indestructable, bool forceTransition);
    // Drops the shield and sends the brick off along its up direction.
    void Fire(float speed);
    void Init(std::shared_ptr<Brick> faceBrick) { _faceBrick = std::move(faceBrick); }
    void Shake(Engine::Vector2 offset);

    EntityBehaviourClockShakable* Shakable() const { return _shakeBeh.get(); }

    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
    Base::Routine RemovePowerupSpawnBeh();

    Brick& _thisBrick;
    std::shared_ptr<EntityBehaviourClockShakable> _shakeBeh;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<Brick> _faceBrick;
    Engine::Coroutine m_removePowerupSpawnBeh;
};

}  // namespace Vitrel::Gameplay::Behaviours
