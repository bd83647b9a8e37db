/*
 * Runs one brick of the clock's ring from its resting place to its flight. Construction makes the
 * body kinematic and schedules the removal of the power-up behaviour; the shield, shake and fire
 * calls then come from outside. Collisions give the power-up back, sound the shield and break the
 * brick on walls. The brick's own indestructible flag is the shield's state, so no second copy has
 * to be kept in step.
 */
#include "gameplay/bosses/EntityBehaviourClockAttackBrick.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourClockShakable.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourChancedCreatePowerupOnDestroy.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

// These must match state names in the brick's animator.
constexpr const char* kForceAnimToInvulnerable = "ShieldedLoop";
constexpr const char* kToInvulnerableAnim = "ShieldUp";
constexpr const char* kForceAnimToVulnerable = "Idle";
constexpr const char* kToVulnerableAnim = "ShieldDown";

}  // namespace

EntityBehaviourClockAttackBrick::EntityBehaviourClockAttackBrick(
    std::shared_ptr<Brick> brick, std::shared_ptr<EntityBehaviourClockShakable> shakableBeh,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory, Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick),
      _thisBrick(*brick),
      _shakeBeh(std::move(shakableBeh)),
      _behavioursFactory(std::move(behavioursFactory)),
      _updateProvider(updateProvider) {
    _thisBrick.Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourClockAttackBrick::OnCollided));
    _thisBrick.DisableVortexGust();
    // A kinematic body is not moved by forces or contacts, which holds the brick in place until
    // Fire makes it dynamic.
    if (Engine::Rigidbody2D* body = _thisBrick.Rigidbody2D()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    if (_updateProvider) m_removePowerupSpawnBeh = _updateProvider->StartCoroutine(RemovePowerupSpawnBeh());
}

// The entities factory adds the chanced power-up after this behaviour; it
// is taken off once the brick has been made.
Base::Routine EntityBehaviourClockAttackBrick::RemovePowerupSpawnBeh() {
    co_yield Base::NextFrame{};
    // The handle is cleared before the removal, so a Destroy from here on does not try to stop a
    // routine that is already finishing.
    m_removePowerupSpawnBeh = {};
    _thisBrick.RemoveBehaviour<EntityBehaviourChancedCreatePowerupOnDestroy>();
}

void EntityBehaviourClockAttackBrick::OnCollided(const CollisionInfo& collision) {
    // Contacts reported while the brick is going must not hit it again or add behaviours to it.
    if (_thisBrick.IsDestroying()) return;
    const IRigidbody* other = collision.Right.get();
    // The check for an existing behaviour keeps a second ball contact from adding another
    // power-up.
    if (dynamic_cast<const Ball*>(other) && !_thisBrick.ContainsBehaviour<EntityBehaviourChancedCreatePowerupOnDestroy>() &&
        _behavioursFactory)
        _behavioursFactory->AddBehaviour(GameEntityPtr(), EntityBehaviourType::ChancedSpawnedPowerupOnDestroy, {});
    // A shielded brick clanks at any contact and takes no hit; the wall's
    // hit, last, may end this behaviour with its brick.
    if (_thisBrick.IsIndestructible()) _thisBrick.PlaySound(Audio::AudioId::IngameBrickHIT_INDESTRUCTIBLE);
    if (dynamic_cast<const Wall*>(other)) {
        // This reference keeps the entity alive until HitBrick has returned, even if the hit
        // removes its other owners.
        const std::shared_ptr<GameEntity> keep = GameEntityPtr();
        _thisBrick.HitBrick(&_thisBrick);
    }
}

void EntityBehaviourClockAttackBrick::SetIndestructable(bool indestructable, bool forceTransition) {
    // Returning early also keeps a repeated call from restarting the animation.
    if (_thisBrick.IsIndestructible() == indestructable) return;
    _thisBrick.SetIsIndestructible(indestructable);
    const char* state = indestructable ? (forceTransition ? kForceAnimToInvulnerable : kToInvulnerableAnim)
                                       : (forceTransition ? kForceAnimToVulnerable : kToVulnerableAnim);
    if (Engine::Animator* animator = _thisBrick.AnimatorRef()) animator->Play(state, -1, 0.0f);
}

void EntityBehaviourClockAttackBrick::Fire(float speed) {
    // The shield drops with its transition even when a missing body or transform stops the launch
    // below.
    if (_thisBrick.IsIndestructible()) SetIndestructable(false, false);
    Engine::Rigidbody2D* body = _thisBrick.Rigidbody2D();
    Engine::Transform* transform = _thisBrick.TransformRef();
    if (!body || !transform) return;
    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    const Engine::Vector3 up = transform->up();
    // Up is a direction, so speed sets the pace: up (0.6, 0.8) at 75 gives a velocity of (45, 60).
    body->SetVelocity(Engine::Vector2(up.x, up.y) * speed);
    body->SetAngularVelocity(0.0f);
}

void EntityBehaviourClockAttackBrick::Shake(Engine::Vector2 offset) {
    if (_shakeBeh) _shakeBeh->SetShake(offset);
}

void EntityBehaviourClockAttackBrick::Destroy() {
    _thisBrick.Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourClockAttackBrick::OnCollided));
    // The routine refers to this object, so it must not be resumed after the behaviour is gone.
    if (m_removePowerupSpawnBeh && _updateProvider) _updateProvider->StopCoroutineObj(m_removePowerupSpawnBeh);
    m_removePowerupSpawnBeh = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
