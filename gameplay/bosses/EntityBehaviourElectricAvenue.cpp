/*
 * Answers contacts on the boss body according to how many plugs remain. The count is changed from
 * outside through SetPlugsIn, and the collision handler reads it afresh at each contact, so a
 * change takes effect with the next one.
 */
#include "gameplay/bosses/EntityBehaviourElectricAvenue.h"

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueVonerable.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourElectricAvenue::EntityBehaviourElectricAvenue(std::shared_ptr<Brick> brick, int initialAmount)
    : EntityBehaviour(brick), _brick(*brick), m_plugsIn(initialAmount) {
    _brick.Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenue::OnCollided));
}

void EntityBehaviourElectricAvenue::OnCollided(const CollisionInfo& collision) {
    // Both linear and angular velocity are cleared, so the body neither drifts nor spins after a
    // push.
    if (m_plugsIn == 0) {
        // Unshielded: whatever touches the body leaves it standing still.
        if (Engine::Rigidbody2D* body = _brick.Rigidbody2D()) {
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
        }
        return;
    }
    // Balls alone make the shield sound, and a body that already has the vulnerable behaviour
    // stays silent.
    if (dynamic_cast<const Ball*>(collision.Right.get()) && !_brick.ContainsBehaviour<EntityBehaviourElectricAvenueVonerable>())
        _brick.PlaySoundEvent(Audio::AudioEventId::BossesElectricAvenueShieldHit);
}

void EntityBehaviourElectricAvenue::Destroy() {
    _brick.Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourElectricAvenue::OnCollided));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
