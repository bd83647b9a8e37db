/*
 * Runs the bat's attack as a chain of two coroutines: AttackCycle waits out the delay and opens
 * the attack, then waits for SingleAttack to throw its bricks or fire its beam. The ways an attack
 * ends meet in the AttackStopped event, whose handler OnAttackStoppped closes the bat, stops both
 * routines and starts the next cycle if the weak point's state allows it. FreezeAttack stops the
 * routines without raising that event at first, so nothing restarts until the stun runs out or
 * something else stops the attack. The weak point's state picks what the next attack launches.
 * Partners are held weakly and may go first; Destroy undoes the subscriptions.
 */
#include "gameplay/bosses/EntityBehaviourBadBatSpawnAttack.h"

#include "base/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatOpenBall.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatVisualTargetBall.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {
using B = BrickType;
using StateHandler = Base::Delegate<void(int)>;
// Bad bricks leave from just in front of the bat's face, turned to fly.
const Engine::Vector3 kThrowOffset(-2.5f, 0.0f, 0.0f);
const Engine::Vector3 kThrowRotation(0.0f, 0.0f, -180.0f);
}  // namespace

EntityBehaviourBadBatSpawnAttack::EntityBehaviourBadBatSpawnAttack(
    std::shared_ptr<Brick> brick, float attackDelay, int spawBricksCount, Mirel::Common::IUpdateProvider* updateProvider,
    LevelController* levelController, Levels::EntitiesFactory* entitiesFactory,
    std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory)
    : EntityBehaviour(brick),
      _brick(std::move(brick)),
      _attackDelay(attackDelay),
      _spawnBricksCount(spawBricksCount),
      _updateProvider(updateProvider),
      _levelController(levelController),
      _entitiesFactory(entitiesFactory),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)) {
    // Only the subscription is made here: the open-ball behaviour is looked up on the brick once
    // the level starts. Without a level controller the cycle is never started from here.
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnLevelStarted));
}

void EntityBehaviourBadBatSpawnAttack::OnLevelStarted() {
    // A second LevelStarted must not subscribe the handlers again or start a second cycle beside
    // the first.
    if (m_started) return;
    m_started = true;
    if (auto open = _brick->GetBehaviour<EntityBehaviourCollisionBadBatOpenBall>()) {
        open->CollisionWithDamageEntity.Add(
            Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnCollisonWithDamageEntity));
        _badBatOpenCollision = open;
    } else {
        Bosses::LogCantFind("EntityBehaviourCollisionBadBatOpenBall");
    }
    // The behaviour listens to its own events, so its own reactions and those of outside listeners
    // hang on the same Invoke. These come before StartCycle so that the first attack already finds
    // them in place.
    AttackStarted.Add(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnAttackStarted));
    AttackStopped.Add(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnAttackStoppped));
    Vulnerable.Add(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnVulnerable));
    StartCycle();
}

// May be called before the level starts; a state change then only picks the brick types, as
// OnAttackStoppped is not subscribed yet. Until the target raises StateChanged, the type list is
// empty and an attack throws nothing.
void EntityBehaviourBadBatSpawnAttack::AssignVisualTarget(
    const std::shared_ptr<EntityBehaviourCollisionBadBatVisualTargetBall>& target) {
    if (!target) return;
    target->StateChanged.Add(StateHandler(this, &EntityBehaviourBadBatSpawnAttack::OnTargetStateChanged));
    _badBatTarget = target;
}

void EntityBehaviourBadBatSpawnAttack::StartCycle() {
    if (!_updateProvider) return;
    m_cycle = _updateProvider->StartCoroutine(AttackCycle());
}

// Stops both routines, since stopping only SingleAttack would leave AttackCycle free to go on and
// raise AttackStopped itself. The handles are cleared as well, which is what IsCycling and
// IsAttacking read.
void EntityBehaviourBadBatSpawnAttack::StopRoutines() {
    if (_updateProvider) {
        if (m_cycle) _updateProvider->StopCoroutineObj(m_cycle);
        if (m_attack) _updateProvider->StopCoroutineObj(m_attack);
    }
    m_cycle = m_attack = {};
}

Base::Routine EntityBehaviourBadBatSpawnAttack::AttackCycle() {
    co_yield Base::WaitForSeconds(_attackDelay);
    AttackStarted.Invoke();
    _brick->PlaySoundEvent(Audio::AudioEventId::BossesBadBat02Attack);
    if (_updateProvider) {
        m_attack = _updateProvider->StartCoroutine(SingleAttack());
        // SingleAttack clears m_attack as its last step, and that ends this wait.
        co_yield Base::WaitUntil([this] { return !m_attack; });
    }
    // The stop may start the next cycle: this one is over already.
    m_cycle = {};
    // OnAttackStoppped calls StopRoutines and may store a new handle in m_cycle. Clearing m_cycle
    // after this call would lose the new cycle, and not clearing it at all would have this routine
    // stop itself while running.
    AttackStopped.Invoke();
}

Base::Routine EntityBehaviourBadBatSpawnAttack::SingleAttack() {
    // The first type alone decides between beam and bricks, so a beam type must stand at the front
    // of the list. States 3 and 4 give such a list.
    const bool beam = !_spawnLevelBrickTypes.empty() &&
                      (_spawnLevelBrickTypes[0] == B::Node_BadBat_006 || _spawnLevelBrickTypes[0] == B::Node_BadBat_005);
    if (beam) {
        if (_entityBehavioursFactory) {
            const auto made = _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::BadBatFireBeam, {});
            if (auto fire = made.empty() ? nullptr
                                         : std::dynamic_pointer_cast<EntityBehaviourElectricAvenueFireBeam>(made[0]))
                fire->ElectricAvenueFireBeam();
        }
        // The time is waited out even if no beam behaviour could be made, so the attack keeps its
        // length.
        co_yield Base::WaitForSeconds(BeamSeconds);
    } else {
        for (int i = 0; i < _spawnBricksCount; ++i) {
            LaunchBadBrick();
            // The wait follows the last brick too: five bricks take 5 × 0.4 = 2 s before the
            // attack ends.
            co_yield Base::WaitForSeconds(BrickInterval);
        }
    }
    // With a brick count of 0 this is the routine's only yield. It puts the clearing of m_attack a
    // frame later, after AttackCycle has stored the handle; otherwise the store could come last
    // and the wait there would not end.
    co_yield Base::NextFrame{};
    m_attack = {};
}

void EntityBehaviourBadBatSpawnAttack::LaunchBadBrick() {
    // The empty check also guards the random pick below, which has no valid index in an empty
    // list.
    if (_spawnLevelBrickTypes.empty() || !_entitiesFactory) return;
    const BrickType type =
        _spawnLevelBrickTypes[static_cast<size_t>(Base::Random::Range(0, static_cast<int>(_spawnLevelBrickTypes.size())))];
    const LevelBrickData record(_brick->WorldPosition() + kThrowOffset, kThrowRotation, Engine::Vector3::one(), type, -1,
                                1.0f, "", false);
    const std::shared_ptr<Brick> thrown = _entitiesFactory->CreateEntity<Brick>(record);
    if (!thrown) return;
    // The sideways part is drawn from -10 to 10 against a speed of 40, so a brick strays from the
    // straight line by at most a quarter of the distance it covers.
    if (Engine::Rigidbody2D* body = thrown->Rigidbody2D())
        body->SetVelocity({ThrowSpeed, Base::Random::Range(-ThrowSpread, ThrowSpread)});
}

void EntityBehaviourBadBatSpawnAttack::OnAttackStarted() { Bosses::PlayOpening(*_brick, "AttackStart"); }

void EntityBehaviourBadBatSpawnAttack::OnVulnerable() { Bosses::PlayOpening(*_brick, "Vulnerable"); }

// Common end of an attack, whether it ran out, was cut short by a hit or a state change, or was a
// stun. Clearing _freezed first tells a FreezeAttack still waiting that its stun is already over.
void EntityBehaviourBadBatSpawnAttack::OnAttackStoppped() {
    _freezed = false;
    // The closing animation is played only from an open state, so a stop that comes while the bat
    // is closed does not show it closing again.
    if (Bosses::InState(*_brick, "AttackStart") || Bosses::InState(*_brick, "Vulnerable"))
        Bosses::PlayState(*_brick, "AttackEnd", 0);
    _brick->RemoveBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    StopRoutines();
    const std::shared_ptr<EntityBehaviourCollisionBadBatVisualTargetBall> target = _badBatTarget.lock();
    // A target that is gone or was never assigned does not hold the attacks back. With one, state
    // 4 still starts a cycle and state 5 does not.
    if (!target || target->State() <= LastAttackingState) StartCycle();
}

// The running attack is ended before the list is replaced, so one attack does not mix the types of
// two states. For a state above 4, UpdateLevelBrickData then stops any cycle that the stop has
// just started.
void EntityBehaviourBadBatSpawnAttack::OnTargetStateChanged(int state) {
    AttackStopped.Invoke();
    UpdateLevelBrickData(state);
}

void EntityBehaviourBadBatSpawnAttack::UpdateLevelBrickData(int state) {
    switch (state) {
        case 0: _spawnLevelBrickTypes = {B::Node_Brick_025}; break;
        case 1: _spawnLevelBrickTypes = {B::Node_Brick_005, B::Node_Brick_024, B::Node_Brick_003}; break;
        case 2: _spawnLevelBrickTypes = {B::Node_Brick_019}; break;
        case 3:
        case 4: _spawnLevelBrickTypes = {B::Node_BadBat_006}; break;
        // A state below 0 would also land here and leave the current types as they are.
        default:
            if (state > LastAttackingState) StopRoutines();
            break;
    }
}

Base::Task<void> EntityBehaviourBadBatSpawnAttack::FreezeAttack() {
    _freezed = true;
    StopRoutines();
    AttackFreezed.Invoke();
    Vulnerable.Invoke();
    // A destroyed behaviour cancels the wait, which then ends here.
    co_await Base::Task<>::Delay(FreezeMilliseconds, m_freezes.Token());
    // If a hit or a state change ended the stun during the wait, _freezed is already false and the
    // attack is not stopped a second time, which would cut off the cycle begun since.
    if (_freezed) AttackStopped.Invoke();
}

void EntityBehaviourBadBatSpawnAttack::Destroy() {
    // Cancelled first, so that a pending stun does not raise AttackStopped on a behaviour being
    // taken apart.
    m_freezes.Cancel();
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnLevelStarted));
    if (auto open = _badBatOpenCollision.lock())
        open->CollisionWithDamageEntity.Remove(
            Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnCollisonWithDamageEntity));
    if (auto target = _badBatTarget.lock())
        target->StateChanged.Remove(StateHandler(this, &EntityBehaviourBadBatSpawnAttack::OnTargetStateChanged));
    AttackStarted.Remove(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnAttackStarted));
    AttackStopped.Remove(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnAttackStoppped));
    Vulnerable.Remove(Base::Action(this, &EntityBehaviourBadBatSpawnAttack::OnVulnerable));
    StopRoutines();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
