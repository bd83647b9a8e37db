/*
 * Applies a constant force to the machine's body and, in the phases, ties its gust or vortex
 * modifier to the shield's opening. Each state change first restores the defaults: both modifiers
 * reset, push on, modifier step off. The queued ChangeState then departs from them by the state it
 * finds. The state machine is the link to the shield: its lock event ends the modifier step, and
 * the opening is read through it.
 */
#include "gameplay/bosses/EntityBehaviourFreezeBossWeightController.h"

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFSM.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossShieldController.h"
#include "gameplay/bosses/FreezeBossShieldAngles.h"
#include "gameplay/bosses/FreezeBossPartBodies.h"
#include "gameplay/entities/Brick.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using S = FreezeBossState;
using Self = EntityBehaviourFreezeBossWeightController;

}  // namespace

Self::EntityBehaviourFreezeBossWeightController(std::shared_ptr<Brick> brick,
                                                Mirel::Common::IUpdateProvider* updateProvider, Engine::Vector3 force,
                                                float initialGustModifier, float initialVortexModifier)
    : EntityBehaviourFSBossController(brick),
      _brick(std::move(brick)),
      _updateProvider(updateProvider),
      _force(force),
      _initialGustModifier(initialGustModifier),
      _initialVortexModifier(initialVortexModifier) {
    _brick->Collided.Add(IRigidbody::CollisionHandler(this, &Self::OnBrickCollided));
}

void Self::ResetModifiers() {
    _brick->SetGustModifier(_initialGustModifier);
    _brick->SetVortexModifier(_initialVortexModifier);
}

void Self::Initialize() {
    if (_updateProvider) _updateProvider->SubscribeFixedUpdate(Base::Action(this, &Self::Push));
    ResetModifiers();
    // Without a state machine no handler is added, and m_registered stays false so that Destroy
    // does not try to remove one.
    if (EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM()) {
        fsm->ShieldLocked.Add(Base::Delegate<void(bool)>(this, &Self::OnShieldLocked));
        m_registered = true;
    }
}

void Self::Push() {
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) {
        const Engine::Vector3 at = _brick->WorldPosition();
        // The force acts at the brick's position, so it also turns the body whenever the centre of
        // mass lies elsewhere.
        body->AddForceAtPosition({_force.x, _force.y}, {at.x, at.y});
    }
}

void Self::OnStateChanged(FreezeBossState) {
    // Everything else on the brick goes, but this controller has to stay to do the new state's
    // work.
    _brick->RemoveAllBehavioursExcept(this);
    ResetModifiers();
    if (!_updateProvider) return;
    _updateProvider->SubscribeFixedUpdate(Base::Action(this, &Self::Push));
    // With the modifier step off, the values just reset hold until a phase turns it on again.
    _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &Self::FixedUpdateModifier));
    _updateProvider->ExecuteOnNextUpdate(Base::Action(this, &Self::ChangeState));
}

void Self::ChangeState() {
    const EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM();
    // The queued call can arrive after Destroy; subscribing then would leave callbacks to a
    // finished object.
    if (IsDestroyed() || !fsm || !_updateProvider) return;
    switch (fsm->CurrentState()) {
        case S::FirstPhase:
        case S::SecondPhase:
        case S::ThirdPhase:
            // FixedUpdateModifier is virtual, so this one subscription also reaches the Steam
            // boss's override.
            _updateProvider->SubscribeFixedUpdate(Base::Action(this, &Self::FixedUpdateModifier));
            break;
        case S::FreakOut:
        case S::PreMoveAbovePlayer:
        case S::MoveAbovePlayer:
        // The push stays off only for this state, since the next state change subscribes it again.
        case S::DeathAnimation: _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &Self::Push)); break;
        default: break;
    }
}

void Self::OnShieldLocked(bool locked) {
    // Only locking matters here. An unlock is ignored because ChangeState starts the step.
    if (locked && _updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &Self::FixedUpdateModifier));
}

float Self::ShieldOpening() const {
    const EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM();
    return fsm && fsm->ShieldController() ? fsm->ShieldController()->JointAngleDiff() : 0.0f;
}

void Self::FixedUpdateModifier() {
    // Worked out from the initial value and not from the current one, so the result does not build
    // up from step to step.
    _brick->SetGustModifier(Bosses::ShieldAngles::AirModifier(_initialGustModifier, ShieldOpening()));
}

void EntityBehaviourSteamBossWeightController::FixedUpdateModifier() {
    _brick->SetVortexModifier(Bosses::ShieldAngles::AirModifier(_initialVortexModifier, ShieldOpening()));
}

void Self::OnBrickCollided(const CollisionInfo& info) { Bosses::StopWhenHitByPlayer(*_brick, info); }

void Self::Destroy() {
    if (IsDestroyed()) return;
    _brick->Collided.Remove(IRigidbody::CollisionHandler(this, &Self::OnBrickCollided));
    if (_updateProvider) {
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &Self::Push));
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &Self::FixedUpdateModifier));
    }
    if (m_registered)
        if (EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM())
            fsm->ShieldLocked.Remove(Base::Delegate<void(bool)>(this, &Self::OnShieldLocked));
    EntityBehaviourFSBossController::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
