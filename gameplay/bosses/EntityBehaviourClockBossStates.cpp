// The clock face's state machine, run by its per-frame handler.
#include "base/Random.h"
#include "engine/runtime/Time.h"
#include "gameplay/bosses/EntityBehaviourClockAttackBrick.h"
#include "gameplay/bosses/EntityBehaviourClockBoss.h"
#include "gameplay/bosses/EntityBehaviourClockBossHand.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/MovableCameras.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using State = EntityBehaviourClockBoss::State;

// The camera shake of a frame of the shake, per second of that frame.
constexpr float kCameraShakePerSecond = 60.0f;

bool IsDefensive(State s) { return s == State::Defensive1 || s == State::Defensive2 || s == State::Defensive3; }
bool IsOffensive(State s) { return s == State::Offensive1 || s == State::Offensive2 || s == State::Offensive3; }
// The phases in which the hands make a full turn.
bool IsFullTurn(State s) {
    return s == State::PreDefensive || s == State::PostDefensive || s == State::PreOffensive ||
           s == State::PostOffensive;
}

}  // namespace

// A state requested by ActInState is entered at the start of the next Update, so the hands still
// move once under the old state. Both hands must exist by then.
void EntityBehaviourClockBoss::Update() {
    const float deltaTime = Engine::Time::deltaTime();
    _stateTimer += deltaTime;
    if (_newState != _currentState) SwitchState();
    ActInState(deltaTime);
    LockFaceRotation();
    _hourHand->Update(deltaTime);
    _minuteHand->Update(deltaTime);
    // The winding drowns the minute hand's ticking.
    if (!clockWindingSound) _minuteHand->UpdateHandSound();
    _hourHand->UpdateHandSound();
}

// The old state cleans up before the new one sets up, because both may touch the winding and the
// hands. The timer is zeroed last, so the new state's first ActInState sees 0.
void EntityBehaviourClockBoss::SwitchState() {
    LeaveState(_currentState);
    EnterState(_newState);
    _oldState = _currentState;
    _currentState = _newState;
    _stateTimer = 0.0f;
}

// Leaving PreOffensive does not stop the winding, which therefore runs on into the offensive phase
// and ends when that is left.
void EntityBehaviourClockBoss::LeaveState(State state) {
    if ((state == State::PreDefensive || state == State::PostDefensive || IsOffensive(state)) && clockWindingSound)
        StopWinding();
    if (state == State::Shake) {
        // A zero shake puts the parts back where they stood, since the last frame of the shake
        // still drew a random one.
        ShakeProcess(0.0f);
        for (int i = 0; i < _numSlots; ++i)
            if (EntityBehaviourClockAttackBrick* attack = (*_attackBricks)[i]) attack->SetIndestructable(false, false);
    }
}

// The minute hand passes every slot while the hour hand moves one: with 12 slots and a spawn time
// of 6 seconds, the minute hand steps each 0.5 seconds and the hour hand once at 6. Step is
// written directly, so -1 is the stored value that SetStep(1) would give.
void EntityBehaviourClockBoss::FullTurn() {
    _hourHand->Speed = _fullSpawnTime;
    _minuteHand->Speed = _fullSpawnTime / static_cast<float>(_numSlots);
    _hourHand->Step = _minuteHand->Step = -1;
    PlayWinding();
}

void EntityBehaviourClockBoss::EnterState(State state) {
    switch (state) {
        case State::Defensive1: SetHandsSpeedAndStateHealth(_defensive1SpawnTime); break;
        case State::Defensive2: SetHandsSpeedAndStateHealth(_defensive2SpawnTime); break;
        case State::Defensive3: SetHandsSpeedAndStateHealth(_defensive3SpawnTime); break;
        case State::Offensive1:
        case State::Offensive2:
        case State::Offensive3: _stateHealth = _face->CurrentHp(); break;
        case State::Shake:
            // Wait does not touch the steps, so the hands stand still through it as well, until
            // the next full turn sets them again.
            _hourHand->Step = _minuteHand->Step = 0;
            _face->PlaySoundEvent(Audio::AudioEventId::BossesClockAttack);
            break;
        default:
            if (IsFullTurn(state)) FullTurn();
            break;
    }
}

// Queues Shake, then Wait, then the given state. The caller's phase is left at the next Update, so
// a phase makes this request once.
void EntityBehaviourClockBoss::RequestShake(State postWaitState) {
    _newState = State::Shake;
    _postShakeState = State::Wait;
    _postWaitState = postWaitState;
    _shakeTimeCurrent = _shakeTimeDefault;
    _waitTime = _postShakeTime;
}

// The phases form a loop: PreDefensive, a defensive one, Shake, Wait, PostDefensive, PreOffensive,
// an offensive one, Shake, Wait, PostOffensive and back to PreDefensive. The four full-turn phases
// end by time alone; the defensive and offensive ones also end early once Loss() exceeds their
// health limit.
void EntityBehaviourClockBoss::ActInState(float deltaTime) {
    const State s = _currentState;
    if (s == State::PreDefensive) {
        SpawnAtSlot(*_minuteHand, _brickRadius, false);
        if (_stateTimer >= _fullSpawnTime) _newState = SelectDefensiveState();
    } else if (IsDefensive(s)) {
        SpawnAtSlot(*_minuteHand, _brickRadius, false);
        if (_stateTimer > _defensiveTime || Loss() > _defensiveHealth) RequestShake(State::PostDefensive);
    } else if (s == State::PostDefensive || s == State::PostOffensive) {
        FireFromSlot(_minuteHand->Slot, _brickSpeed);
        if (_stateTimer >= _fullSpawnTime) _newState = s == State::PostDefensive ? State::PreOffensive : State::PreDefensive;
    } else if (s == State::PreOffensive) {
        SpawnAtSlot(*_minuteHand, _brickRadius, true);
        if (_stateTimer >= _fullSpawnTime) _newState = SelectOffensiveState();
    } else if (IsOffensive(s)) {
        // The counters are unwrapped and may differ by whole turns, so they are reduced before
        // comparing: with 12 slots, -13 and -1 are the same place on the dial.
        if (GetSlotInRange(_minuteHand->Slot, _numSlots) == GetSlotInRange(_hourHand->Slot, _numSlots))
            FireFromSlot(_minuteHand->Slot, _brickSpeed);
        if (_stateTimer >= _offensiveTime || Loss() > _offensiveHealth) RequestShake(State::PostOffensive);
    } else if (s == State::Shake) {
        if (_stateTimer >= _shakeTimeCurrent)
            _newState = _postShakeState;
        else if (_cameras)
            _cameras->AddShake(deltaTime * kCameraShakePerSecond, true);
        ShakeProcess(Base::Random::Range(0.0f, 1.0f));
    } else if (s == State::Wait) {
        if (_stateTimer >= _waitTime) _newState = _postWaitState;
    }
}

}  // namespace Vitrel::Gameplay::Behaviours
