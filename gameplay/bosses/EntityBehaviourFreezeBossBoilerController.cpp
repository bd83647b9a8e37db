/*
 * Drives the boiler brick of a boss from two sides. State changes come in through OnStateChanged,
 * which starts or stops volleys and opens or closes the brick to damage; hits and destruction come
 * in through the brick's events and go back out through NotifyFSM. Volleys are coroutines on the
 * update provider: m_attack holds a single or warning volley, m_attackLoop the repeating one.
 * Initialize must run before hits are reported, and Destroy stops whatever is still running.
 */
#include "gameplay/bosses/EntityBehaviourFreezeBossBoilerController.h"

#include <cmath>
#include <typeinfo>

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/FreezeBossPartBodies.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using S = FreezeBossState;
constexpr int kBaseLayer = 0;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A brick without an animator shows no state, so callers go on as if the state still had to be
// played.
bool Showing(const Brick& brick, const char* state) {
    const Engine::Animator* animator = brick.AnimatorRef();
    return animator && animator->GetCurrentAnimatorStateInfo(kBaseLayer).IsName(state);
}


}  // namespace

// The brick is copied for the base class before it is moved into the member.
EntityBehaviourFreezeBossBoilerController::EntityBehaviourFreezeBossBoilerController(
    std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider, Levels::EntitiesFactory* entitiesFactory,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory, Volley volley, float attackLoopDelay,
    BrickType spawnBrickType)
    : EntityBehaviourFSBossController(brick),
      _brick(std::move(brick)),
      _updateProvider(updateProvider),
      _entitiesFactory(entitiesFactory),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _volley(volley),
      _freezeAttackLoopDelay(attackLoopDelay),
      _spawnBrickType(spawnBrickType) {
    Bosses::StandUpright(*_brick);
}

void EntityBehaviourFreezeBossBoilerController::Initialize() {
    // The destroy event is needed beside the damage event, because OnBrickDamaged stays silent
    // toward the state machine once health reaches zero.
    _brick->Damaged.Add(IDamageable::DamagedHandler(this, &EntityBehaviourFreezeBossBoilerController::OnBrickDamaged));
    _brick->PreDestroy.Add(Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourFreezeBossBoilerController::OnPreDestroy));
    m_subscribed = true;
    Bosses::StandUpright(*_brick);
    _brick->SetIsIndestructible(false);
    // The marker the shield shows while the boiler is open to hits.
    if (_entityBehavioursFactory) _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::SetTargetVisual, {});
}

float EntityBehaviourFreezeBossBoilerController::CurrentHealth() const {
    const float initial = _brick->InitialHp();
    // Avoids a division by zero. Otherwise the result is a share from 0 to 1: 30 of 120 points
    // gives 0.25.
    if (initial == 0.0f) return 0.0f;
    return Engine::Mathf::Clamp01(_brick->CurrentHp() / initial);
}

// States with an empty case leave both a running volley and the damage flag as they were. A state
// not named here ends the attacks and closes the brick to damage, so a new state that should stay
// vulnerable needs its own case.
void EntityBehaviourFreezeBossBoilerController::OnStateChanged(FreezeBossState state) {
    _currentState = state;
    switch (state) {
        case S::Entrance: break;
        case S::FirstPhase: _brick->SetIsIndestructible(false); break;
        case S::FirstAttack:
        case S::SecondAttack: Attack(); break;
        case S::SecondPhase:
        case S::ThirdPhase:
            AttackLoop();
            _brick->SetIsIndestructible(false);
            break;
        case S::MoveAbovePlayer: StopAttack(); break;
        case S::FlyOffScreen: break;
        case S::WarningShot: WarningAttack(); break;
        default:
            StopAttack();
            _brick->SetIsIndestructible(true);
            break;
    }
}

void EntityBehaviourFreezeBossBoilerController::OnBrickDamaged(IDamageable*, IDamageDealer* damageDealer,
                                                               float damageAmount) {
    // A hit that took nothing causes no animation, sound, drops or report.
    if (Engine::Mathf::Approximately(damageAmount, 0.0f)) return;
    // Quick hits do not restart a pain animation that is already showing.
    if (!Showing(*_brick, "Damaged")) Bosses::PlayState(*_brick, "Damaged", kBaseLayer);
    const bool freeze = _brick->Type() == BrickType::Node_FreezeBoss_004;
    if (freeze || _brick->Type() == BrickType::Node_SteamBoss_004)
        _brick->PlaySoundEvent(freeze ? Audio::AudioEventId::BossesFreezePain : Audio::AudioEventId::BossesSteamPain);
    // Any kind of ball counts here, while the storm test below wants exactly ShardStorm and not a
    // class derived from it. Other dealers, or none, drop nothing but still reach the report at
    // the end.
    if (dynamic_cast<Ball*>(damageDealer)) {
        SpawnFragments(BallFragments);
        if (_entitiesFactory)
            _entitiesFactory->CreateEntity(
                LevelPowerupData(0, _brick->WorldPosition(), Engine::Vector3(), Engine::Vector3::one()));
    } else if (damageDealer && typeid(*damageDealer) == typeid(ShardStorm)) {
        SpawnFragments(StormFragments);
    }
    // The killing blow is left out: an in-game death is reported by OnPreDestroy with its own
    // state, and a plain notice first could move the state machine elsewhere.
    if (!Engine::Mathf::Approximately(CurrentHealth(), 0.0f)) NotifyFSM(this);
}

void EntityBehaviourFreezeBossBoilerController::SpawnFragments(int amount) {
    if (_entitiesFactory)
        _entitiesFactory->CreateEntity(
            LevelFragmentData(amount, _brick->WorldPosition(), Engine::Vector3(), Engine::Vector3::one()));
}

void EntityBehaviourFreezeBossBoilerController::OnPreDestroy(IDestroyable*, bool isIngame) {
    if (isIngame) NotifyFSM(this, S::PreDeathAnimation);
}

// Takes the handle by reference and empties it, so stopping twice is harmless and a later start
// does not meet a stale one.
void EntityBehaviourFreezeBossBoilerController::StopRoutine(Engine::Coroutine& routine) {
    if (routine && _updateProvider) _updateProvider->StopCoroutineObj(routine);
    routine = {};
}

// Replaces a single volley still in progress but leaves a running attack loop alone.
void EntityBehaviourFreezeBossBoilerController::Attack() {
    StopRoutine(m_attack);
    if (_updateProvider) m_attack = _updateProvider->StartCoroutine(VolleyRoutine(_volley, AttackOffset, false));
}

void EntityBehaviourFreezeBossBoilerController::WarningAttack() {
    StopAttack();
    // With a spread of 0 every warning brick goes straight down, and equal interval bounds make
    // the pauses even.
    const Volley warning{WarningCount, WarningSpeed, 0.0f, WarningInterval, WarningInterval};
    if (_updateProvider) m_attack = _updateProvider->StartCoroutine(VolleyRoutine(warning, WarningOffset, true));
}

void EntityBehaviourFreezeBossBoilerController::StopAttack() {
    StopRoutine(m_attack);
    StopRoutine(m_attackLoop);
}

// Both handles are cleared first, so going from the second to the third phase restarts the loop
// and does not run two side by side.
void EntityBehaviourFreezeBossBoilerController::AttackLoop() {
    StopAttack();
    if (_updateProvider) m_attackLoop = _updateProvider->StartCoroutine(AttackLoopRoutine());
}

// Three bricks every loop delay plus the volley's 1.5 s, until stopped.
Base::Routine EntityBehaviourFreezeBossBoilerController::AttackLoopRoutine() {
    for (;;) {
        // Ends a single volley that was started beside the loop. The loop's own volley is awaited
        // below and is never stored in m_attack.
        StopRoutine(m_attack);
        // The wait comes first, so a phase opens with a pause before its first bricks.
        co_yield Base::WaitForSeconds(_freezeAttackLoopDelay);
        co_yield VolleyRoutine({LoopCount, _volley.speed, _volley.spread, LoopInterval, LoopInterval}, AttackOffset,
                               false);
    }
}

// With report set, the state machine is told once the whole volley is over; a volley stopped early
// sends no report.
Base::Routine EntityBehaviourFreezeBossBoilerController::VolleyRoutine(Volley volley, float offset, bool report) {
    // Read before PowerUp is requested, as that replaces the state being shown. A volley begun
    // during PowerDown does not play it again at its end.
    const bool wasPoweringDown = Showing(*_brick, "PowerDown");
    if (!Showing(*_brick, "PowerUp")) Bosses::PlayState(*_brick, "PowerUp", kBaseLayer);
    const bool freeze = _brick->Type() == BrickType::Node_FreezeBoss_004;
    const bool steam = _brick->Type() == BrickType::Node_SteamBoss_004;
    for (int spawned = 0; spawned < volley.count; ++spawned) {
        const float angle = Base::Random::Range(-volley.spread, volley.spread) * kDegToRad;
        // Angle 0 points straight down, and the spread opens evenly to both sides. At 30 degrees
        // the direction is about (0.5, -0.87), so a speed of 10 gives a velocity of (5, -8.7).
        const Engine::Vector3 direction(std::sin(angle), -std::cos(angle), 0.0f);
        const Engine::Vector3 at = _brick->WorldPosition() + direction * offset;
        // Without a factory no bricks appear, but the pauses and animations still run, so a
        // warning volley still ends with its report.
        if (_entitiesFactory) {
            const LevelBrickData record(at, Engine::Vector3(), Engine::Vector3::one(), _spawnBrickType, -1, 1.0f, "",
                                        true);
            if (auto made = _entitiesFactory->CreateEntity<Brick>(record)) {
                if (Engine::Rigidbody2D* body = made->Rigidbody2D())
                    body->SetVelocity({direction.x * volley.speed, direction.y * volley.speed});
                if (freeze || steam)
                    made->PlaySoundEvent(freeze ? Audio::AudioEventId::BossesFreezeSpawnBirth
                                                : Audio::AudioEventId::BossesSteamSpawnBirth);
            }
        }
        // The pause follows the last brick as well, so PowerDown starts one interval after it.
        co_yield Base::WaitForSeconds(Base::Random::Range(volley.minInterval, volley.maxInterval));
    }
    if (!wasPoweringDown) Bosses::PlayState(*_brick, "PowerDown", kBaseLayer);
    if (!report) co_return;
    // The report changes the state, and the change stops the attack: this
    // routine is no longer it.
    m_attack = {};
    NotifyFSM(this);
}

void EntityBehaviourFreezeBossBoilerController::Destroy() {
    // The handlers exist only if Initialize ran, and clearing the flag keeps a second Destroy from
    // removing them again.
    if (m_subscribed) {
        _brick->Damaged.Remove(IDamageable::DamagedHandler(this, &EntityBehaviourFreezeBossBoilerController::OnBrickDamaged));
        _brick->PreDestroy.Remove(
            Base::Delegate<void(IDestroyable*, bool)>(this, &EntityBehaviourFreezeBossBoilerController::OnPreDestroy));
        m_subscribed = false;
    }
    // The routines use this object's members, so they have to be stopped before it goes.
    StopAttack();
    EntityBehaviourFSBossController::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
