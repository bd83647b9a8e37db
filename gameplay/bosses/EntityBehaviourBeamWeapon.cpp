/*
 * Drives a beam brick through charging, burning and fading with one countdown per state, stepped
 * on each frame update. Collisions are on only while it burns, and a fixed-update handler enforces
 * this during the charge. Both ways out, the countdown and an early End, finish in Remove, which
 * destroys the brick and this behaviour with it. The brick's type selects one of two sets of
 * sounds.
 */
#include "gameplay/bosses/EntityBehaviourBeamWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/Brick.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

const int EntityBehaviourBeamWeapon::s_spawnedAnim = Engine::Animator::StringToHash("Spawned");
const int EntityBehaviourBeamWeapon::s_loopAnim = Engine::Animator::StringToHash("Loop");
const int EntityBehaviourBeamWeapon::s_expireAnim = Engine::Animator::StringToHash("Expire");

namespace {

void Play(Brick& brick, int state) {
    if (Engine::Animator* animator = brick.AnimatorRef()) AnimatorExtensions::PlayVitrelAnim(*animator, state, 0, 0.0f);
}

}  // namespace

// The brick is kept as a plain reference, so this behaviour must not outlive it. The charge begins
// at once, in the constructor.
EntityBehaviourBeamWeapon::EntityBehaviourBeamWeapon(std::shared_ptr<Brick> brick,
                                                     Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick), _brick(*brick), _updateProvider(updateProvider) {
    Play(_brick, s_spawnedAnim);
    _brick.EnableCollisions(false);
    if (IsBadBat()) _brick.PlaySoundEvent(Audio::AudioEventId::BossesBadBat02LaserPrepare);
    if (_updateProvider) {
        _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourBeamWeapon::OnUpdate));
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBeamWeapon::OnFixedUpdate));
    }
}

void EntityBehaviourBeamWeapon::OnFixedUpdate() {
    // The state check matters as much as the switch: once the beam burns, its collisions must stay
    // on.
    if (_beamWeaponState == BeamWeaponState::Spawn && _brick.IsCollisionsOn()) _brick.EnableCollisions(false);
}

bool EntityBehaviourBeamWeapon::IsBadBat() const { return _brick.Type() == BrickType::Node_BadBat_006; }

// At most one state change happens per frame, and time left over is not carried on. With frames of
// 0.3 s the charge runs 0.7, 0.4, 0.1, -0.2 and ends after 1.2 s instead of 1; the burning then
// still gets its full 1.2 s.
void EntityBehaviourBeamWeapon::OnUpdate() {
    const float dt = Engine::Time::deltaTime();
    switch (_beamWeaponState) {
        case BeamWeaponState::Spawn:
            _spawnAnimTimeLeft -= dt;
            if (_spawnAnimTimeLeft > 0.0f) return;
            Play(_brick, s_loopAnim);
            // The state has to leave Spawn along with the collisions going on, or the next fixed
            // update would switch them off again.
            _beamWeaponState = BeamWeaponState::Loop;
            _brick.EnableCollisions(true);
            if (Audio::IAudioController* audio = _brick.gameEntityMono() ? _brick.gameEntityMono()->AudioController() : nullptr) {
                const bool badBat = IsBadBat();
                audio->PlayEvent(badBat ? Audio::AudioEventId::BossesBadBat02LaserStart
                                        : Audio::AudioEventId::BossesElectricAvenueStartAttack);
                audio->PlayEvent(badBat ? Audio::AudioEventId::BossesBadBat02LaserAttack
                                        : Audio::AudioEventId::BossesElectricAvenueLaserAttack,
                                 true, 1.0f);
            }
            return;
        case BeamWeaponState::Loop:
            _aliveTimeLeft -= dt;
            if (_aliveTimeLeft <= 0.0f) Expire();
            return;
        case BeamWeaponState::Expire:
            _expireAnimTimeLeft -= dt;
            if (_expireAnimTimeLeft > 0.0f) return;
            // On this path the attack sound lasts through the fade and stops just before the brick
            // goes.
            StopBeamSound();
            Remove();
            return;
    }
}

// Collisions go off as the fade begins, so the beam stops hitting while it is still visible.
void EntityBehaviourBeamWeapon::Expire() {
    Play(_brick, s_expireAnim);
    _beamWeaponState = BeamWeaponState::Expire;
    _brick.EnableCollisions(false);
}

void EntityBehaviourBeamWeapon::End() {
    // The caller may end a beam that has already run out and been destroyed; its brick must then
    // not be touched.
    if (IsDestroyed()) return;
    StopBeamSound();
    // Only a burning beam has a fade to show. In the other two states the brick goes at once,
    // without waiting for its countdown.
    if (_beamWeaponState == BeamWeaponState::Loop) Expire();
    else Remove();
}

void EntityBehaviourBeamWeapon::StopBeamSound() {
    // The brick's mono may be missing, and there is then no audio to stop.
    Audio::IAudioController* audio = _brick.gameEntityMono() ? _brick.gameEntityMono()->AudioController() : nullptr;
    if (!audio) return;
    const bool badBat = IsBadBat();
    audio->StopEvent(badBat ? Audio::AudioEventId::BossesBadBat02LaserAttack : Audio::AudioEventId::BossesElectricAvenueLaserAttack,
                     0.0f);
    audio->PlayEvent(badBat ? Audio::AudioEventId::BossesBadBat02LaserEnd : Audio::AudioEventId::BossesElectricAvenueEndAttack);
}

// Callers must return straight after this without using any member, as OnUpdate and End do.
void EntityBehaviourBeamWeapon::Remove() {
    // Destroying the brick takes this behaviour with it.
    const std::shared_ptr<GameEntity> keep = GameEntityPtr();
    keep->Destroy(false);
}

void EntityBehaviourBeamWeapon::Destroy() {
    // The provider would otherwise go on calling a behaviour that is gone.
    if (_updateProvider) {
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourBeamWeapon::OnUpdate));
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBeamWeapon::OnFixedUpdate));
    }
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
