/*
 * Turns reports from the boss's parts, and the ends of a few timed routines, into state changes
 * that steer the whole fight. The parts answer a broadcast state and report back when they are
 * done with it, and the report picks the next state. Timed steps run as coroutines whose handles
 * are kept in members, so that a later event can cancel or replace them. A routine clears its own
 * handle before it changes the state, because the handlers of that change may start or stop the
 * same kind of routine. Nothing moves until the level-start event, and Destroy undoes the
 * subscriptions made for the fight.
 */
#include "gameplay/bosses/EntityBehaviourFreezeBossFSM.h"

#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Debug.h"
#include "gameplay/bosses/BossPhysics.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossBoilerController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFaceController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossShieldController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossWeightController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

using B = BrickType;
using S = FreezeBossState;

// Hashed once at start-up; the death routine plays this state on several animators.
const int s_explodeAnim = Engine::Animator::StringToHash("Explode");
constexpr int kDeathLayer = 0;

}  // namespace

// The base class is initialised before the members, so it sees `brick` before _brick moves from
// it.
EntityBehaviourFreezeBossFSM::EntityBehaviourFreezeBossFSM(
    std::shared_ptr<Brick> brick, LevelController* levelController, Mirel::Common::IUpdateProvider* updateProvider,
    Bosses::DeathServices services, std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
    EffectsController* effectsController)
    : EntityBehaviourFSBossController(brick),
      _brick(std::move(brick)),
      _levelController(levelController),
      _updateProvider(updateProvider),
      _services(services),
      _entityBehavioursFactory(std::move(entityBehavioursFactory)),
      _effectsController(effectsController) {
    // Room for the face, shield and boiler, the bricks the death works on.
    _bricksToDestroy.reserve(3);
    if (_levelController) _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourFreezeBossFSM::OnLevelStarted));
    // Destroy writes the lower removal value, so the raised limit lasts as long as the machine
    // does.
    Bosses::WriteMaxAngularCorrection(FightAngularCorrection);
}

// The machine's own brick tells which boss this is. A brick of neither type makes both tests
// false, and the sound pickers below then fall back to the Freeze sounds.
bool EntityBehaviourFreezeBossFSM::IsFreeze() const { return _brick->Type() == B::Node_FreezeBoss_004; }
bool EntityBehaviourFreezeBossFSM::IsSteam() const { return _brick->Type() == B::Node_SteamBoss_004; }

Audio::AudioEventId EntityBehaviourFreezeBossFSM::InitialSound() const {
    return IsSteam() ? Audio::AudioEventId::BossesSteamInitial : Audio::AudioEventId::BossesFreezeInitial;
}
Audio::AudioEventId EntityBehaviourFreezeBossFSM::PrepareSound() const {
    return IsSteam() ? Audio::AudioEventId::BossesSteamPrepAttack : Audio::AudioEventId::BossesFreezePrepAttack;
}
Audio::AudioEventId EntityBehaviourFreezeBossFSM::DeathSound() const {
    return IsSteam() ? Audio::AudioEventId::BossesSteamDeath : Audio::AudioEventId::BossesFreezeDeath;
}

// Needed because the pickers have no "none" answer: on a brick that belongs to neither boss this
// keeps the Freeze sound from playing.
void EntityBehaviourFreezeBossFSM::PlayOnBrick(Audio::AudioEventId id) {
    if (IsFreeze() || IsSteam()) _brick->PlaySoundEvent(id);
}

// Adding and removing both build the delegate here, so that Destroy takes off the same handler
// that was put on.
Base::Delegate<void(EntityBehaviourFSBossController*, FreezeBossState)> EntityBehaviourFreezeBossFSM::CompletedHandler() {
    return {this, &EntityBehaviourFreezeBossFSM::OnControllerStateCompleted};
}

// The search must come first: the Entrance broadcast is what makes the face report, and that
// report starts the shake leading to FirstPhase.
void EntityBehaviourFreezeBossFSM::OnLevelStarted() {
    FindBrickControllers();
    ChangeState(S::Entrance);
}

// Fills the part fields by brick type, then connects everyone in a second pass. If a part is
// missing, an error is logged and that second pass is skipped altogether: no controller is
// registered, the machine included, and no report is listened to.
void EntityBehaviourFreezeBossFSM::FindBrickControllers() {
    _freezeBossControllers.push_back(this);
    BricksController* bricks = _services.bricks;
    if (bricks) {
        for (const std::shared_ptr<GameEntity>& entity : bricks->SpawnedReadonly()) {
            auto brick = std::dynamic_pointer_cast<Brick>(entity);
            // Spawned entities that are not bricks, and bricks already on their way out, cannot be
            // parts.
            if (!brick || brick->IsDestroying()) continue;
            switch (brick->Type()) {
                case B::Node_FreezeBoss_001:
                case B::Node_SteamBoss_001:
                    // The assignment is the test: a brick of the right type counts as a part when
                    // it also carries the controller; otherwise the field stays null and the check
                    // after the loop catches it.
                    if ((_faceController = brick->GetBehaviour<EntityBehaviourFreezeBossFaceController>())) {
                        _bricksToDestroy.push_back(brick);
                        _freezeBossControllers.push_back(_faceController.get());
                    }
                    break;
                case B::Node_FreezeBoss_002:
                case B::Node_SteamBoss_002:
                    if ((_shieldController = brick->GetBehaviour<EntityBehaviourFreezeBossShieldController>())) {
                        _shieldController->ShieldLocked.Add(Base::Delegate<void(bool)>(this, &EntityBehaviourFreezeBossFSM::OnShieldLocked));
                        _bricksToDestroy.push_back(brick);
                        _freezeBossControllers.push_back(_shieldController.get());
                    }
                    break;
                case B::Node_FreezeBoss_003:
                case B::Node_SteamBoss_003:
                    if ((_weightController = brick->GetBehaviour<EntityBehaviourFreezeBossWeightController>()))
                        _freezeBossControllers.push_back(_weightController.get());
                    break;
                case B::Node_FreezeBoss_004:
                case B::Node_SteamBoss_004:
                    if ((_boilderController = brick->GetBehaviour<EntityBehaviourFreezeBossBoilerController>())) {
                        _bricksToDestroy.push_back(brick);
                        _freezeBossControllers.push_back(_boilderController.get());
                    }
                    break;
                default: break;
            }
        }
    }
    // Waits until the loop is over because the shield and the boiler may turn up in either order.
    if (_boilderController && _shieldController)
        _shieldController->ShieldLocked.Add(
            Base::Delegate<void(bool)>(_boilderController.get(), &EntityBehaviourFreezeBossBoilerController::OnShieldStateChanged));
    if (!_faceController || !_shieldController || !_weightController || !_boilderController) {
        Engine::Debug::LogError("Not all Boss controllers loaded");
        return;
    }
    for (EntityBehaviourFSBossController* controller : _freezeBossControllers) {
        controller->StateCompleted.Add(CompletedHandler());
        controller->RegisterFSM(this);
    }
}

// Both fields are written before the broadcast, so listeners already read the new state. There is
// no test for an unchanged state, and the start relies on that: the machine is created in
// Entrance, and the change at level start goes from Entrance to Entrance yet is still broadcast.
void EntityBehaviourFreezeBossFSM::ChangeState(FreezeBossState state) {
    _oldState = m_currentState;
    m_currentState = state;
    Engine::Debug::Log(Base::Format("{0} -> {1}", ToString(_oldState), ToString(state)));
    StateChanged.Invoke(state);
}

// Handles the states that end by time instead of by a part's report. FirstPreAttack, for instance,
// becomes FirstAttack after 1 s, while PreFlyOffScreen lasts 1.25 s.
void EntityBehaviourFreezeBossFSM::OnStateChanged(FreezeBossState state) {
    switch (state) {
        case S::FirstPreAttack: ChangeNextStateDelay(PreAttackSeconds, S::FirstAttack); break;
        case S::SecondPreAttack: ChangeNextStateDelay(PreAttackSeconds, S::SecondAttack); break;
        case S::PreMoveAbovePlayer:
            PlayOnBrick(PrepareSound());
            ChangeNextStateDelay(PreMoveAbovePlayerSeconds, S::MoveAbovePlayer);
            break;
        case S::PreFlyOffScreen: ChangeNextStateDelay(PreFlyOffScreenSeconds, S::FlyOffScreen); break;
        case S::DeathAnimation:
            // A countdown left running would pull the dying boss back into
            // the slam.
            StopFreakOutCountdown();
            // The handle is set while the death runs, so a repeated DeathAnimation does not start
            // a second routine.
            if (!m_death && _updateProvider) m_death = _updateProvider->StartCoroutine(DeathRoutine());
            break;
        default: break;
    }
}

// The null test matters while the part has not been found: a null reporter would otherwise equal
// the empty field.
bool EntityBehaviourFreezeBossFSM::IsFace(const EntityBehaviourFSBossController* c) const {
    return c && c == _faceController.get();
}
bool EntityBehaviourFreezeBossFSM::IsBoiler(const EntityBehaviourFSBossController* c) const {
    return c && c == _boilderController.get();
}

// `state` is the state the reporter has finished, which need not be the current one. Pairs without
// a case are ignored; the face's FlyOffScreen report is one, so a derived machine has to override
// this method to act on it. In the third phase the cycle is: boiler hit, FreakOut,
// PreMoveAbovePlayer, MoveAbovePlayer and back to ThirdPhase.
void EntityBehaviourFreezeBossFSM::OnControllerStateCompleted(EntityBehaviourFSBossController* controller,
                                                              FreezeBossState state) {
    if (IsFace(controller)) {
        switch (state) {
            case S::Entrance:
                PlayOnBrick(InitialSound());
                // FirstPhase comes when this shake ends, not with the report itself.
                Shake(true);
                // Written again because a machine destroyed since this one was constructed would
                // have left the removal value behind.
                Bosses::WriteMaxAngularCorrection(FightAngularCorrection);
                break;
            case S::FirstAttack:
            case S::SecondAttack: ChangeStateAfterAttack(); break;
            case S::FreakOut: ChangeState(S::PreMoveAbovePlayer); break;
            case S::MoveAbovePlayer: ChangeState(S::ThirdPhase); break;
            default: break;
        }
    } else if (IsBoiler(controller)) {
        switch (state) {
            case S::FirstPhase: ChangeState(S::FirstPreAttack); break;
            case S::SecondPhase: ChangeState(S::SecondPreAttack); break;
            // Asked through the virtual getter, so the follow-up can be replaced by the setter or
            // by a derived machine.
            case S::ThirdPhase: ChangeState(FreakOutState()); break;
            case S::PreDeathAnimation: ChangeState(S::DeathAnimation); break;
            default: break;
        }
    }
}

void EntityBehaviourFreezeBossFSM::ChangeStateAfterAttack() {
    const float health = _boilderController ? _boilderController->CurrentHealth() : 1.0f;
    if (health <= ThirdPhaseHealth) ChangeState(S::ThirdPhase);
    else if (health <= SecondPhaseHealth) ChangeState(S::SecondPhase);
    else ChangeState(S::FirstPhase);
}

// The handle is emptied even when there was nothing to stop, because other code reads it as "is
// running".
void EntityBehaviourFreezeBossFSM::StopRoutine(Engine::Coroutine& routine) {
    if (routine && _updateProvider) _updateProvider->StopCoroutineObj(routine);
    routine = {};
}

// There is one slot for delayed changes, so the latest request wins and an earlier one never
// fires.
void EntityBehaviourFreezeBossFSM::ChangeNextStateDelay(float delay, FreezeBossState nextState) {
    StopRoutine(m_delayedChange);
    if (_updateProvider) m_delayedChange = _updateProvider->StartCoroutine(DelayedChange(delay, nextState));
}

Base::Routine EntityBehaviourFreezeBossFSM::DelayedChange(float delay, FreezeBossState next) {
    co_yield Base::WaitForSeconds(delay);
    // Done before the change, whose handlers may start the next one.
    m_delayedChange = {};
    ChangeState(next);
}

void EntityBehaviourFreezeBossFSM::StopFreakOutCountdown() { StopRoutine(m_freakOutDelay); }

// Each report cancels the running countdown, so a second `true` in ThirdPhase starts the 10 s
// afresh and a `false` just ends them. The report is passed on last, so listeners that ask whether
// the countdown is running get the new answer.
void EntityBehaviourFreezeBossFSM::OnShieldLocked(bool locked) {
    StopFreakOutCountdown();
    if (locked && m_currentState == S::ThirdPhase && _updateProvider)
        m_freakOutDelay = _updateProvider->StartCoroutine(FreakOutCountdown());
    ShieldLocked.Invoke(locked);
}

// Leads straight to the slam's preparation, without passing through FreakOut.
Base::Routine EntityBehaviourFreezeBossFSM::FreakOutCountdown() {
    co_yield Base::WaitForSeconds(FreakOutCountdownSeconds);
    m_freakOutDelay = {};
    ChangeState(S::PreMoveAbovePlayer);
}

void EntityBehaviourFreezeBossFSM::Shake(bool changeState) {
    if (!_updateProvider) return;
    // One shake at a time: a new one takes over the running one, and its
    // state change with it.
    if (m_shake) {
        // A stopped routine never reaches the removal at its end, so the shake behaviour has to be
        // taken off here before the new routine adds another.
        StopRoutine(m_shake);
        _brick->RemoveBehaviour<EntityBehaviourContinuousCameraShake>();
        // The pending change is kept but delayed: if Shake(false) comes 0.4 s into the entrance
        // shake, FirstPhase starts 1.4 s after the entrance began, not after 1 s.
        changeState = changeState || m_shakeChangesState;
    }
    m_shakeChangesState = changeState;
    m_shake = _updateProvider->StartCoroutine(ShakeRoutine());
}

Base::Routine EntityBehaviourFreezeBossFSM::ShakeRoutine() {
    if (_entityBehavioursFactory)
        _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::FreezeBossEntranceShake, {});
    co_yield Base::WaitForSeconds(ShakeSeconds);
    _brick->RemoveBehaviour<EntityBehaviourContinuousCameraShake>();
    // Emptied before the state change, so that a handler calling Shake starts a new one instead of
    // taking over this finished one.
    m_shake = {};
    if (m_shakeChangesState) {
        m_shakeChangesState = false;
        ChangeState(S::FirstPhase);
    }
}

Base::Routine EntityBehaviourFreezeBossFSM::DeathRoutine() {
    // The boiler survives the destruction in progress; the balls celebrate,
    // player one's storm stops and the death sound plays.
    Bosses::BeginDeath(*_brick, {_services.balls, nullptr, _services.bats}, DeathSound(), 0.0f);
    if (_entityBehavioursFactory)
        _entityBehavioursFactory->AddBehaviour(_brick, EntityBehaviourType::SnakeDeathCameraShake, {});
    for (const std::shared_ptr<Brick>& part : _bricksToDestroy) {
        part->SetIsMonoAutoDestroy(false);
        part->SetIsIndestructible(true);
        Bosses::PlayState(*part, "Death", kDeathLayer);
    }
    co_yield Base::WaitForSeconds(DeathSeconds);
    // This starts the clearing and does not wait for it: "Explode" and the blow-up follow in the
    // same step.
    if (_services.bricks) _services.bricks->TryDestroyRemainingBricks(ClearingSeconds);
    for (const std::shared_ptr<Brick>& part : _bricksToDestroy)
        if (Engine::Animator* animator = part->AnimatorRef()) animator->Play(s_explodeAnim);
    // The blow-up's construction takes every behaviour off the boiler, this
    // machine included: what the rest of the step needs is held here, and
    // the handler that ends the fight holds the parts, not the machine.
    m_death = {};
    // The handle was emptied above because Destroy stops whatever routine it still names, which
    // would be this one. Owning itself through `self` keeps the machine alive for the member
    // writes that follow the blow-up's creation.
    std::shared_ptr<EntityBehaviour> self;
    for (const auto& behaviour : _brick->Behaviours())
        if (behaviour.get() == this) self = behaviour;
    // Weak pointers, so that waiting for the slow motion does not keep a part alive that has gone
    // by then.
    std::vector<std::weak_ptr<Brick>> parts(_bricksToDestroy.begin(), _bricksToDestroy.end());
    const std::shared_ptr<Brick> boiler = _brick;
    const std::shared_ptr<EntityBehavioursFactory> factory = _entityBehavioursFactory;
    const auto made = factory ? factory->AddBehaviour(boiler, EntityBehaviourType::BlowupInSlowmo, {})
                              : EntityBehavioursFactory::Behaviours{};
    // No factory, an empty result and a behaviour of another type all end up as null here.
    auto blowUp = made.empty() ? nullptr : std::dynamic_pointer_cast<EntityBehaviourBlowUpInSlowmotion>(made[0]);
    // Without a blow-up no slow motion will end, so the parts are destroyed at once.
    if (!blowUp) {
        for (const auto& weak : parts)
            if (std::shared_ptr<Brick> part = weak.lock()) Bosses::DestroyBossPart(*part);
        co_return;
    }
    _slowMotionBehaviour = blowUp;
    m_finish = Bosses::DestroyWhenSlowmoEnds(*blowUp, std::move(parts));
}

// A second call returns at the top. The routines are stopped so that none resumes on a destroyed
// machine.
void EntityBehaviourFreezeBossFSM::Destroy() {
    if (IsDestroyed()) return;
    Bosses::WriteMaxAngularCorrection(RemovalAngularCorrection);
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourFreezeBossFSM::OnLevelStarted));
    // The machine shares ownership of the shield's controller, so it can still unsubscribe after
    // the shield's brick is gone.
    if (_shieldController)
        _shieldController->ShieldLocked.Remove(Base::Delegate<void(bool)>(this, &EntityBehaviourFreezeBossFSM::OnShieldLocked));
    if (_slowMotionBehaviour) _slowMotionBehaviour->SlowmoEnded.Remove(m_finish);
    StopRoutine(m_death);
    StopRoutine(m_shake);
    StopRoutine(m_delayedChange);
    StopRoutine(m_freakOutDelay);
    for (EntityBehaviourFSBossController* controller : _freezeBossControllers)
        if (controller != this) controller->StateCompleted.Remove(CompletedHandler());
    EntityBehaviourFSBossController::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
