#pragma once
// The rocket brick while it waits: it cannot be destroyed, and a default
// ball, the pit, a shard or a storm part touching it launches it. Launching
// stops the brick dead, makes it as breakable as any brick, adds the flying
// behaviours (thrust, then the flying contact rule with its bomb and camera
// shake) and removes this behaviour one frame later.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourRocketCollide final : public EntityBehaviour {
public:
    EntityBehaviourRocketCollide(std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider);

    // Launches the rocket when `other` is exactly a default ball, a pit, a
    // storm part or a shard and it has not launched yet. The ball-brick rule
    // hands its contacts here instead of hitting the rocket.
    void RocketCollide(const std::shared_ptr<IRigidbody>& other);
    void Trigger(const std::shared_ptr<IRigidbody>& other) { RocketCollide(other); }
    // The launch has happened (the removal is pending or done).
    bool Triggered() const { return _triggered; }

    void Destroy() override;

private:
    void OnCollided(const CollisionInfo& collision);
    Base::Routine RemoveInNextFrame();

    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine _removeInNextFrame;
    bool _triggered = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
