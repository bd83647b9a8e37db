/*
 * Turns the fight's states into limits, motor and animations for the hinge between face and
 * shield. A state change only queues ChangeState, which shuts, frees or spins the shield by the
 * state it then finds. In the phases two per-frame callbacks follow the swing: one measures the
 * opening from the release angle and locks the joint, the other picks the flash animation. The
 * glow callback runs from Initialize to Destroy. All three read _shieldLocked: while it is set,
 * the first two do nothing and the glow is faded out.
 */
#include "gameplay/bosses/EntityBehaviourFreezeBossShieldController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFSM.h"
#include "gameplay/bosses/FreezeBossPartBodies.h"
#include "gameplay/bosses/FreezeBossShieldAngles.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using S = FreezeBossState;
using Self = EntityBehaviourFreezeBossShieldController;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// Degrees from `from` to `to` about the view axis, counter-clockwise positive.
float SignedAngle(Engine::Vector3 from, Engine::Vector3 to) {
    // The cross product over the dot product gives the signed angle, so neither vector has to be
    // of unit length. From (0, 1) to (-1, 0) the cross is 1 and the dot 0, which gives +90.
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * kRadToDeg;
}

bool IsFace(BrickType type) { return type == BrickType::Node_FreezeBoss_001 || type == BrickType::Node_SteamBoss_001; }

}  // namespace

Self::EntityBehaviourFreezeBossShieldController(std::shared_ptr<Brick> brick,
                                                Mirel::Common::IUpdateProvider* updateProvider,
                                                BatsController* batsController, BricksController* bricksController,
                                                Tuning tuning)
    : EntityBehaviourFSBossController(brick),
      _brick(std::move(brick)),
      _updateProvider(updateProvider),
      _batsController(batsController),
      _bricksController(bricksController),
      _tuning(tuning) {
    _brick->Collided.Add(IRigidbody::CollisionHandler(this, &Self::OnBrickCollided));
    // Rotation stays frozen until Initialize has looked up the face's hinge; before that there is
    // no joint to hold the shield.
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) body->SetFreezeRotation(true);
    // The hinge is not known yet, so this call only sets the locked flag and plays the lock
    // animation, then returns ahead of the limits and the motor.
    DefendBoiler();
}

void Self::Initialize() {
    const std::shared_ptr<Bat> playerOne = _batsController ? _batsController->PlayerBats()[0] : nullptr;
    if (playerOne) _batVortexGustbehaviour = playerOne->GetBehaviour<EntityBehaviourVortexGust>();
    if (!_batVortexGustbehaviour) Bosses::LogCantFind("player bat EntityBehaviourVortexGust");
    // The first joint's entity is taken as the face. A brick of another type is logged but still
    // kept, and its hinge is used.
    if (!_brick->JointsFrom().empty()) _faceBrick = std::dynamic_pointer_cast<GameEntity>(_brick->JointsFrom().front());
    auto* face = dynamic_cast<Brick*>(_faceBrick.get());
    if (!face || !IsFace(face->Type())) Bosses::LogCantFind("face brick");
    if (_faceBrick)
        if (Engine::Rigidbody2D* body = _faceBrick->Rigidbody2D())
            _faceJoint = body->gameObject()->GetComponent<Engine::HingeJoint2D>();
    // The first spawned brick of either boiler type wins; its target visual is the marker that
    // ShowMarker switches.
    std::shared_ptr<Brick> boiler;
    if (_bricksController)
        for (const auto& entity : _bricksController->SpawnedReadonly()) {
            auto brick = std::dynamic_pointer_cast<Brick>(entity);
            if (brick && (brick->Type() == BrickType::Node_SteamBoss_004 || brick->Type() == BrickType::Node_FreezeBoss_004)) {
                boiler = brick;
                break;
            }
        }
    if (boiler) _boilderVisualTarget = boiler->GetBehaviour<EntityBehaviourSetTargetVisual>();
    if (_boilderVisualTarget) _boilderVisualTarget->Hide();
    else Bosses::LogCantFind("boilder visual target");
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) body->SetFreezeRotation(false);
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &Self::Glow));
}

// Without an animator nothing counts as showing, so callers that test for a missing state go on to
// Play.
bool Self::Showing(int layer, const char* state) const {
    const Engine::Animator* animator = _brick->AnimatorRef();
    return animator && animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

void Self::Play(int layer, const char* state) const { Bosses::PlayState(*_brick, state, layer); }

void Self::ShowMarker(bool show) {
    if (!_boilderVisualTarget) return;
    if (show) _boilderVisualTarget->Show();
    else _boilderVisualTarget->Hide();
}

void Self::OnStateChanged(FreezeBossState) {
    if (_updateProvider) {
        // The phase callbacks go at once, while the hinge work waits for the queue, so the old
        // phase cannot lock the shield open in between. The state argument is not needed: if two
        // changes come before the queue runs, the work follows the later one.
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &Self::LockShieldOpen));
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &Self::ShieldAnimProcess));
        _updateProvider->ExecuteOnNextUpdate(Base::Action(this, &Self::ChangeState));
    }
}

void Self::ChangeState() {
    const EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM();
    // Destroy does not withdraw the queued call, so it can still arrive afterwards and has to stop
    // here.
    if (IsDestroyed() || !fsm) return;
    switch (fsm->CurrentState()) {
        case S::Entrance:
        case S::FirstPreAttack:
        case S::SecondPreAttack:
        case S::PreMoveAbovePlayer:
        case S::PreFlyOffScreen: DefendBoiler(); break;
        case S::FirstPhase:
        case S::SecondPhase:
        case S::ThirdPhase:
            // Releasing comes before the subscriptions because LockShieldOpen returns while the
            // locked flag is set and measures from the release angle, both of which ReleaseShield
            // renews.
            ReleaseShield();
            if (_updateProvider) {
                _updateProvider->SubscribeUpdate(Base::Action(this, &Self::LockShieldOpen));
                _updateProvider->SubscribeUpdate(Base::Action(this, &Self::ShieldAnimProcess));
            }
            break;
        case S::FreakOut:
            SpinShield();
            ShowMarker(false);
            break;
        case S::PreDeathAnimation:
        case S::DeathAnimation: ShowMarker(false); break;
        // States not listed, such as MoveAbovePlayer, keep the hinge, the motor and the locked
        // flag as the state before left them.
        default: break;
    }
}

void Self::DefendBoiler() {
    _shieldLocked = true;
    if (!Showing(_lockLayerIndex, "Locked")) Play(_lockLayerIndex, "Locked");
    Engine::HingeJoint2D* joint = _faceJoint.get();
    if (!joint) return;
    const float angle = joint->jointAngle();
    const float closed = Bosses::ShieldAngles::ClosedAngle(angle);
    // The span always includes the present angle, so switching the limits on does not make the
    // shield jump, and its other end stops the motor at the closed angle. If the closed angle came
    // out as 180, a joint at 200 would get 180 to 200 and one at 170 would get 170 to 180.
    joint->SetLimits({std::min(angle, closed), std::max(angle, closed)});
    joint->SetUseLimits(true);
    joint->SetMotor({Bosses::ShieldAngles::ClosingSpeed(angle, closed, _tuning.lockClosedSpeed), _tuning.lockClosedTorque});
    joint->SetUseMotor(true);
    ShowMarker(false);
}

void Self::ReleaseShield() {
    if (Showing(_lockLayerIndex, "Locked")) Play(_lockLayerIndex, "UnLocked");
    Engine::HingeJoint2D* joint = _faceJoint.get();
    if (joint) {
        joint->SetUseLimits(false);
        joint->SetUseMotor(false);
    }
    _shieldLocked = false;
    // The event goes out before the new release angle is taken, so a handler that asks for
    // JointAngleDiff here still gets the opening from the previous release.
    ShieldLocked.Invoke(false);
    if (joint) _shieldReleaseAngle = Bosses::ShieldAngles::ReleaseAngle(joint->jointAngle());
    ShowMarker(false);
}

void Self::SpinShield() {
    if (!Showing(_lockLayerIndex, "Locked")) Play(_lockLayerIndex, "Locked");
    Engine::HingeJoint2D* joint = _faceJoint.get();
    if (!joint) return;
    joint->SetMotor({-_tuning.lockClosedSpeed, _tuning.lockClosedTorque});
    joint->SetUseMotor(true);
    // With the limits left by DefendBoiler the motor would stop at their end; without them the
    // shield keeps turning.
    joint->SetUseLimits(false);
}

float Self::JointAngleDiff() const {
    const Engine::HingeJoint2D* joint = _faceJoint.get();
    // The absolute value makes both directions count alike: released at 10, the shield is open by
    // 90 at 100 and at -80.
    return joint ? std::fabs(joint->jointAngle() - _shieldReleaseAngle) : 0.0f;
}

void Self::LockShieldOpen() {
    if (_shieldLocked) return;
    const float diff = JointAngleDiff();
    // With the default tuning an opening of 100 shows the marker but leaves the shield free; from
    // 180 on it also locks. Swinging back below 90 hides the marker again.
    ShowMarker(diff >= _tuning.vulnerableAngle);
    if (diff >= _tuning.lockOpenAngle) {
        if (Engine::HingeJoint2D* joint = _faceJoint.get()) {
            const float angle = joint->jointAngle();
            // The joint is pinned where it stands and not at the threshold: a shield caught at 190
            // is held at 190, give or take the slack.
            joint->SetLimits({angle - LockOpenSlack, angle + LockOpenSlack});
            joint->SetUseLimits(true);
        }
        if (!Showing(_lockLayerIndex, "Locked")) Play(_lockLayerIndex, "Locked");
        if (EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM()) fsm->Shake(false);
        // Set before the event so that handlers already find the shield locked. It also makes
        // later frames return at the top, so each release raises the event at most once.
        _shieldLocked = true;
        ShieldLocked.Invoke(true);
        PlayShieldSound(false, false);
    }
    // This still runs on the frame that locks the shield. The drag then keeps that value until a
    // later phase sets it again, as shutting and spinning leave it alone.
    if (_tuning.startDrag >= 0.0f && _tuning.endDrag >= 0.0f)
        if (Engine::Rigidbody2D* body = _brick->Rigidbody2D())
            body->SetAngularDrag(
                Bosses::ShieldAngles::OpeningDrag(_tuning.startDrag, _tuning.endDrag, diff, _tuning.vulnerableAngle));
}

void Self::ShieldAnimProcess() {
    // Lock and unlock animations on the base layer are left to play out before a flash may replace
    // them.
    if (_shieldLocked || Showing(_baseLayerIndex, "Locked") || Showing(_baseLayerIndex, "UnLocked")) return;
    if (!_faceBrick || !_faceBrick->TransformRef() || !_brick->TransformRef()) return;
    const float s = SignedAngle(_faceBrick->TransformRef()->up(), _brick->TransformRef()->up());
    // With flashDirection 1, a shield turned +90 from the face flashes left; with -1 the same turn
    // flashes right. An angle of zero always gives left.
    const char* state = s * static_cast<float>(_tuning.flashDirection) >= 0.0f ? "FlashLeft" : "FlashRight";
    if (!Showing(_baseLayerIndex, state)) Play(_baseLayerIndex, state);
}

void Self::Glow() {
    if (!_batVortexGustbehaviour) return;
    // Acts only when air and glow disagree, so the animation and the looping sound start once per
    // spell of air. GlowDown does not count as glowing, so air that returns during the fade starts
    // GlowUp again.
    const bool air = !_shieldLocked && _batVortexGustbehaviour->CurrentStatus() == _tuning.acceptedAir;
    const bool glowing = Showing(_glowLayerIndex, "GlowUp") || Showing(_glowLayerIndex, "GlowLoop");
    if (air && !glowing) {
        Play(_glowLayerIndex, "GlowUp");
        PlayShieldSound(true, true);
    } else if (!air && glowing) {
        Play(_glowLayerIndex, "GlowDown");
        StopShieldMoveSounds();
    }
}

void Self::PlayShieldSound(bool shieldMove, bool loop) {
    const BrickType type = _brick->Type();
    // Only the two shield brick types have these sounds; any other type stays silent.
    if (type != BrickType::Node_SteamBoss_002 && type != BrickType::Node_FreezeBoss_002) return;
    const bool steam = type == BrickType::Node_SteamBoss_002;
    GameEntityMono* mono = _brick->gameEntityMono();
    Audio::IAudioController* audio = mono ? mono->AudioController() : nullptr;
    if (!audio) return;
    using E = Audio::AudioEventId;
    const E id = shieldMove ? (steam ? E::BossesSteamShieldMove : E::BossesFreezeShieldMove)
                            : (steam ? E::BossesSteamShieldLock : E::BossesFreezeShieldLock);
    audio->PlayEvent(id, loop, 1.0f);
}

void Self::StopShieldMoveSounds() {
    GameEntityMono* mono = _brick->gameEntityMono();
    if (Audio::IAudioController* audio = mono ? mono->AudioController() : nullptr) {
        // Both bosses' loops are stopped, so the brick's type need not be checked here.
        audio->StopEvent(Audio::AudioEventId::BossesFreezeShieldMove, 0.1f);
        audio->StopEvent(Audio::AudioEventId::BossesSteamShieldMove, 0.1f);
    }
}

void Self::OnBrickCollided(const CollisionInfo& info) { Bosses::StopWhenHitByPlayer(*_brick, info); }

void Self::Destroy() {
    if (IsDestroyed()) return;
    _brick->Collided.Remove(IRigidbody::CollisionHandler(this, &Self::OnBrickCollided));
    if (_updateProvider) {
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &Self::LockShieldOpen));
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &Self::ShieldAnimProcess));
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &Self::Glow));
    }
    // The hinge belongs to the face's body, not to the shield's, so it is set free here and not
    // left with a running motor or old limits.
    if (Engine::HingeJoint2D* joint = _faceJoint.get()) {
        joint->SetUseMotor(false);
        joint->SetUseLimits(false);
    }
    EntityBehaviourFSBossController::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
