// The face's set-up, its slots, its contacts and the start of its death.
// The state machine is in EntityBehaviourClockBossStates.cpp.
#include "gameplay/bosses/EntityBehaviourClockBoss.h"

#include <cmath>

#include "base/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/BossPhysics.h"
#include "gameplay/bosses/EntityBehaviourClockAttackBrick.h"
#include "gameplay/bosses/EntityBehaviourClockBossHand.h"
#include "gameplay/bosses/EntityBehaviourClockShakable.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/CollisionInfo.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntityMono.h"
#include "gameplay/entities/WorldProgressController.h"
#include "shell/audio/AudioSpeaker.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using DestroyHandler = Base::Delegate<void(IDestroyable*, bool)>;

// The two offsets differ by 180; Init hands each to the hand whose hinge it has matched.
constexpr float kMinuteHandOffset = -90.0f;
constexpr float kHourHandOffset = 90.0f;
constexpr int kDamagedLayer = 1;
constexpr float kInvincibleSeconds = 0.25f;
constexpr float kWindingFade = 0.1f;
constexpr float kClearingSeconds = 1.0f;

}  // namespace

// Only subscriptions and the solver setting are made here. The hands, ring and health are left to
// Init a frame later, so the accessors for them return null until then. The controllers are kept
// as plain pointers and must outlive this behaviour.
EntityBehaviourClockBoss::EntityBehaviourClockBoss(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider, MovableCameras* movableCameras,
    std::shared_ptr<EntityBehaviourClockShakable> shakableBeh, BricksController* bricksController,
    BallsController* ballsController, BatsController* batsController, WorldProgressController* worldProgressController,
    std::shared_ptr<EntityBehavioursFactory> behavioursFactory)
    : EntityBehaviour(brick),
      _face(std::move(brick)),
      _shakeBeh(std::move(shakableBeh)),
      _cameras(movableCameras),
      _updateProvider(updateProvider),
      _bricksController(bricksController),
      _ballsController(ballsController),
      _batsController(batsController),
      _worldProgressController(worldProgressController),
      _behavioursFactory(std::move(behavioursFactory)) {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourClockBoss::Entrance));
    _face->Collided.Add(IRigidbody::CollisionHandler(this, &EntityBehaviourClockBoss::OnCollided));
    _face->PreDestroy.Add(DestroyHandler(this, &EntityBehaviourClockBoss::OnClockPredestroy));
    if (_updateProvider) m_init = _updateProvider->StartCoroutine(Init());
    // This is a solver-wide value, not one of the face's body, so it affects other joints too
    // while the fight lasts.
    Bosses::WriteMaxAngularCorrection(kMaxAngularCorrection);
}

void EntityBehaviourClockBoss::Entrance() { _face->PlaySoundEvent(Audio::AudioEventId::BossesClockInitial); }

// The factory call's result is not used; the new behaviour is looked up on the brick afterwards,
// with `what` naming it for the log. Null comes back when the controller, the factory or the brick
// is missing, and Init treats that as a hand that was not found.
std::shared_ptr<EntityBehaviourClockBossHand> EntityBehaviourClockBoss::AddHand(BrickType type, const char* what) {
    if (!_bricksController || !_behavioursFactory) return nullptr;
    const std::shared_ptr<Brick> brick = Bosses::FindBrickOfType(*_bricksController, type);
    if (!brick) return nullptr;
    _behavioursFactory->AddBehaviour(brick, EntityBehaviourType::ClockBossHand, {});
    return Bosses::FindBehaviour<EntityBehaviourClockBossHand>(*brick, what);
}

// Builds the fight in a fixed order: hands, hinges, state, ring and full health, and last the
// frame updates. If a hand is missing or has no hinge, the routine ends before subscribing, so the
// state machine never runs although the ring exists.
Base::Routine EntityBehaviourClockBoss::Init() {
    co_yield Base::NextFrame{};
    m_init = {};
    _minuteHand = AddHand(_minuteHandBrickType, "the minute hand's behaviour");
    _hourHand = AddHand(_hourHandBrickType, "the hour hand's behaviour");
    Engine::Rigidbody2D* faceBody = _face->Rigidbody2D();
    if (faceBody && _minuteHand && _hourHand) {
        const Engine::Rigidbody2D* minuteBody = _minuteHand->HandEntity().Rigidbody2D();
        for (Engine::HingeJoint2D* joint : faceBody->gameObject()->GetComponents<Engine::HingeJoint2D>()) {
            // Only the minute hand is matched by its body; every other hinge on the face goes to
            // the hour hand. An extra hinge on the face would thus initialise the hour hand again.
            const bool minute = joint->connectedBody() == minuteBody;
            (minute ? *_minuteHand : *_hourHand)
                .Init(minute ? kMinuteHandOffset : kHourHandOffset, _maxBricks, joint, _face->TransformRef());
        }
    }
    _postShakeState = _postWaitState = _currentState = _oldState = State::None;
    // The first state is only asked for here, so it is entered through the ordinary switch once
    // updates run.
    _newState = State::PreDefensive;
    _stateTimer = _shakeTimeCurrent = _waitTime = 0.0f;
    _numSlots = _maxBricks;
    _attackBricks = std::make_unique<AttackBricksCollection>(_numSlots);
    _stateHealth = 0.0f;
    // The health at this moment counts as full, and Ratio and Loss are both shares of it.
    _maxHealth = _face->CurrentHp();
    // Without both hands on their hinges there is no fight to run.
    if (!_minuteHand || !_minuteHand->Initialised()) {
        Bosses::LogCantFind("the minute hand's hinge joint on the clock face");
        co_return;
    }
    if (!_hourHand || !_hourHand->Initialised()) {
        Bosses::LogCantFind("the hour hand's hinge joint on the clock face");
        co_return;
    }
    // The provider needs no check, since this routine can only have been started through it.
    _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourClockBoss::Update));
    m_updating = true;
}

// The C++ remainder takes the sign of the slot, so negative results are shifted up: with 20 slots,
// -3 gives 17 and 23 gives 3. A ring without slots gives 0 rather than dividing by zero.
int EntityBehaviourClockBoss::GetSlotInRange(int slot, int num_slots) {
    if (num_slots <= 0) return 0;
    const int r = slot % num_slots;
    return r < 0 ? r + num_slots : r;
}

void EntityBehaviourClockBoss::SpawnAtSlot(EntityBehaviourClockBossHand& hand, float radius, bool indestructible) {
    if (!_attackBricks) return;
    const int i = GetSlotInRange(hand.Slot, _numSlots);
    // Two separate conditions: the slot may hold a brick from either hand, and this hand may
    // already have laid one here that has since gone. The second keeps a resting hand from
    // refilling the same slot.
    if (_attackBricks->IsTaken(i) || hand.SpawnedAtSlotAlready) return;
    const Engine::Vector3 centre = _face->WorldPosition();
    std::shared_ptr<Brick> brick = hand.SpawnAtSlot(i, Engine::Vector2(centre.x, centre.y), radius);
    if (!brick) return;
    _attackBricks->AddTo(i, std::move(brick));
    // The brick has been moved into the ring, so its behaviour is read back from there. The forced
    // change puts it in its end state at once, without playing the shield transition.
    if (EntityBehaviourClockAttackBrick* attack = (*_attackBricks)[i]) attack->SetIndestructable(indestructible, true);
}

void EntityBehaviourClockBoss::FireFromSlot(int slot, float speed) {
    if (!_attackBricks) return;
    const int i = GetSlotInRange(slot, _numSlots);
    if (EntityBehaviourClockAttackBrick* attack = (*_attackBricks)[i]) {
        attack->Fire(speed);
        // Taking the brick off the ring frees the slot for a new one and keeps ShakeProcess from
        // moving a brick in flight.
        _attackBricks->Remove(i);
    }
}

// Needs both hands and a filled slot count, so it may be called only after Init has succeeded.
// With 20 slots and a speed of 2, the hour hand gets 2 and the minute hand 0.1, so the minute hand
// makes twenty steps for one of the hour hand's.
void EntityBehaviourClockBoss::SetHandsSpeedAndStateHealth(float speed) {
    _hourHand->Speed = speed;
    _minuteHand->Speed = speed / static_cast<float>(_numSlots);
    _stateHealth = _face->CurrentHp();
}

// Zero before Init has recorded the full health, which would select the third state of either
// kind.
float EntityBehaviourClockBoss::Ratio() const { return _maxHealth > 0.0f ? _face->CurrentHp() / _maxHealth : 0.0f; }

// The loss is measured from the state's start but divided by full health: from 80 to 60 out of 100
// is 0.2, the default limit of a defensive state.
float EntityBehaviourClockBoss::Loss() const {
    return _maxHealth > 0.0f ? (_stateHealth - _face->CurrentHp()) / _maxHealth : 0.0f;
}

EntityBehaviourClockBoss::State EntityBehaviourClockBoss::SelectDefensiveState() const {
    const float ratio = Ratio();
    // The lowest bound is tested first. Out of 100 health, 70 selects the first state, 50 the
    // second and 33 the third.
    return ratio < 0.34f ? State::Defensive3 : ratio < 0.67f ? State::Defensive2 : State::Defensive1;
}

EntityBehaviourClockBoss::State EntityBehaviourClockBoss::SelectOffensiveState() const {
    const float ratio = Ratio();
    // The bounds are the same as in SelectDefensiveState; change both together if the phases are
    // to stay aligned.
    return ratio < 0.34f ? State::Offensive3 : ratio < 0.67f ? State::Offensive2 : State::Offensive1;
}

void EntityBehaviourClockBoss::ShakeProcess(float magnitude) {
    // The angle is random but the length is always the magnitude, so a part lands on a circle
    // around its start and not inside it.
    auto offset = [magnitude] {
        const float a = Base::Random::Range(0.0f, 2.0f * Engine::Mathf::PI);
        return Engine::Vector2(std::cos(a), std::sin(a)) * magnitude;
    };
    // The face and both hands share one offset and so move as a single body, while each brick
    // below draws its own.
    const Engine::Vector2 shared = offset();
    for (EntityBehaviourClockShakable* part :
         {_shakeBeh.get(), _minuteHand ? _minuteHand->Shakable() : nullptr, _hourHand ? _hourHand->Shakable() : nullptr})
        if (part) part->SetShake(shared);
    if (!_attackBricks) return;
    for (int i = 0; i < _numSlots; ++i)
        if (EntityBehaviourClockAttackBrick* attack = (*_attackBricks)[i]) attack->Shake(offset());
}

void EntityBehaviourClockBoss::LockFaceRotation() {
    if (Engine::Rigidbody2D* body = _face->Rigidbody2D()) {
        // Both writes are needed: clearing only the rotation would let the remaining spin turn the
        // face away again.
        body->SetRotation(0.0f);
        body->SetAngularVelocity(0.0f);
    }
}

void EntityBehaviourClockBoss::PlayWinding() {
    // The held speaker marks the sound as running, so repeated calls do not start a second one. If
    // no speaker came back, the next call tries again.
    if (clockWindingSound) return;
    if (GameEntityMono* mono = _face->gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController())
            clockWindingSound = audio->PlayEvent(Audio::AudioEventId::BossesClockWinding, true, 1.0f);
}

void EntityBehaviourClockBoss::StopWinding() {
    if (GameEntityMono* mono = _face->gameEntityMono())
        if (Audio::IAudioController* audio = mono->AudioController())
            audio->StopEvent(Audio::AudioEventId::BossesClockWinding, kWindingFade);
    clockWindingSound.reset();
}

// A ball's own hit has counted already; the next ones do no ball damage
// from the following frame until a quarter of a second later.
void EntityBehaviourClockBoss::OnCollided(const CollisionInfo& collision) {
    // Only a ball starts the protection, but the pain sound and animation below follow any
    // contact.
    if (dynamic_cast<const Ball*>(collision.Right.get()) && _updateProvider)
        m_invincible.push_back(_updateProvider->StartCoroutine(GoInvincible()));
    _face->PlaySoundEvent(Audio::AudioEventId::BossesClockPain);
    Bosses::PlayState(*_face, "Damaged", kDamagedLayer);
}

Base::Routine EntityBehaviourClockBoss::GoInvincible() {
    co_yield Base::NextFrame{};
    _face->SetDamageModifierBall(0.0f);
    co_yield Base::WaitForSeconds(kInvincibleSeconds);
    _face->SetDamageModifierBall(1.0f);
    // They all last alike, so the oldest ends first.
    if (!m_invincible.empty()) m_invincible.erase(m_invincible.begin());
}

void EntityBehaviourClockBoss::OnClockPredestroy(IDestroyable*, bool isIngame) {
    // A removal outside the game passes through without any death sequence.
    if (!isIngame) return;
    StopWinding();
    // This stops the state machine, and a later destruction of the face no longer comes back to
    // this handler. Contacts stay subscribed until Destroy.
    Unsubscribe();
    _face->SetIsIndestructible(true);
    // The parts' deaths first: they keep the hands out of the clearing.
    if (_behavioursFactory) {
        // The flag is true for the face and false for the hands.
        _behavioursFactory->AddBehaviour(_face, EntityBehaviourType::ClockDestroy, {std::any(true)});
        for (const auto& hand : {_minuteHand, _hourHand})
            if (hand)
                _behavioursFactory->AddBehaviour(hand->GameEntityPtr(), EntityBehaviourType::ClockDestroy,
                                                 {std::any(false)});
    }
    Bosses::BeginDeath(*_face, {_ballsController, _bricksController, _batsController},
                       Audio::AudioEventId::BossesClockDeath, kClearingSeconds);
}

void EntityBehaviourClockBoss::Unsubscribe() {
    // The flag makes a second call harmless, as happens when Destroy follows the start of the
    // death, and skips the removal when Init never reached its subscription.
    if (m_updating && _updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourClockBoss::Update));
    m_updating = false;
    _face->PreDestroy.Remove(DestroyHandler(this, &EntityBehaviourClockBoss::OnClockPredestroy));
}

void EntityBehaviourClockBoss::Destroy() {
    Unsubscribe();
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourClockBoss::Entrance));
    _face->Collided.Remove(IRigidbody::CollisionHandler(this, &EntityBehaviourClockBoss::OnCollided));
    if (_updateProvider) {
        if (m_init) _updateProvider->StopCoroutineObj(m_init);
        // These routines refer to this object and its face, so none may be resumed after the
        // behaviour has gone.
        for (const Engine::Coroutine& routine : m_invincible) _updateProvider->StopCoroutineObj(routine);
    }
    m_init = {};
    m_invincible.clear();
    if (clockWindingSound) StopWinding();
    if (_attackBricks) _attackBricks->Destroy();
    // Written before the base class's Destroy, and skipped on a behaviour already destroyed, so a
    // repeated call does not overwrite a value set since.
    if (!IsDestroyed()) Bosses::WriteMaxAngularCorrection(kRemovalAngularCorrection);
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
