/*
 * Plays a sound on a loose plug whenever a ball collides with it, by listening to the brick's
 * collision event from construction until Destroy.
 */
#include "gameplay/bosses/EntityBehaviourElectricAvenueUnpluggedHit.h"

#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourElectricAvenueUnpluggedHit::EntityBehaviourElectricAvenueUnpluggedHit(std::shared_ptr<Brick> brick)
    : EntityBehaviour(brick), _brick(*brick) {
    _brick.Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenueUnpluggedHit::OnCollided));
}

void EntityBehaviourElectricAvenueUnpluggedHit::OnCollided(const CollisionInfo& collision) {
    // Anything but a ball, an empty Right included, fails the cast and makes no sound.
    if (dynamic_cast<const Ball*>(collision.Right.get()))
        _brick.PlaySoundEvent(Audio::AudioEventId::BossesElectricAvenuePlugHitLoose);
}

void EntityBehaviourElectricAvenueUnpluggedHit::Destroy() {
    // Undoes the constructor's Add; the event must not keep a handler to an object that is gone.
    _brick.Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenueUnpluggedHit::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
