/*
 * Links a boss part with its state machine in both directions: state changes come in through a
 * subscribed delegate, and finished work goes out through StateCompleted. RegisterFSM sets up the
 * link and Destroy cuts it. A lifetime token guards the raw machine pointer, so a part that
 * outlives the machine sees null instead of a dangling address.
 */
#include "gameplay/bosses/EntityBehaviourFSBossController.h"

#include "gameplay/bosses/EntityBehaviourFreezeBossFSM.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourFSBossController::EntityBehaviourFSBossController(std::shared_ptr<GameEntity> entity)
    : EntityBehaviour(std::move(entity)) {}

// Add and Remove both build their delegate here, so they name the same object and method.
Base::Delegate<void(FreezeBossState)> EntityBehaviourFSBossController::StateHandler() {
    return Base::Delegate<void(FreezeBossState)>(this, &EntityBehaviourFSBossController::OnStateChanged);
}

void EntityBehaviourFSBossController::NotifyFSM(EntityBehaviourFSBossController* source, FreezeBossState state) {
    if (StateCompleted.HasHandlers()) StateCompleted.Invoke(source, state);
}

// Without a live machine there is no current state to report, so nothing is raised.
void EntityBehaviourFSBossController::NotifyFSM(EntityBehaviourFSBossController* source) {
    if (EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM()) NotifyFSM(source, fsm->CurrentState());
}

void EntityBehaviourFSBossController::RegisterFSM(EntityBehaviourFreezeBossFSM* fsm) {
    _freezeBossFSM = fsm;
    m_fsmAlive = fsm ? fsm->LifetimeToken() : std::weak_ptr<const void>();
    // Pointer and token are set by now, so Initialize can already reach the machine. The
    // subscription follows, so a state change raised during Initialize does not reach this part's
    // OnStateChanged.
    Initialize();
    if (fsm) fsm->StateChanged.Add(StateHandler());
}

void EntityBehaviourFSBossController::Destroy() {
    if (EntityBehaviourFreezeBossFSM* fsm = FreezeBossFSM()) fsm->StateChanged.Remove(StateHandler());
    EntityBehaviour::Destroy();
}

std::string ToString(FreezeBossState state) {
    switch (state) {
        case FreezeBossState::Entrance: return "Entrance";
        case FreezeBossState::FirstPhase: return "FirstPhase";
        case FreezeBossState::FirstPreAttack: return "FirstPreAttack";
        case FreezeBossState::FirstAttack: return "FirstAttack";
        case FreezeBossState::SecondPhase: return "SecondPhase";
        case FreezeBossState::SecondPreAttack: return "SecondPreAttack";
        case FreezeBossState::SecondAttack: return "SecondAttack";
        case FreezeBossState::ThirdPhase: return "ThirdPhase";
        case FreezeBossState::FreakOut: return "FreakOut";
        case FreezeBossState::PreMoveAbovePlayer: return "PreMoveAbovePlayer";
        case FreezeBossState::MoveAbovePlayer: return "MoveAbovePlayer";
        case FreezeBossState::PreFlyOffScreen: return "PreFlyOffScreen";
        case FreezeBossState::FlyOffScreen: return "FlyOffScreen";
        case FreezeBossState::WarningShot: return "WarningShot";
        case FreezeBossState::PreDeathAnimation: return "PreDeathAnimation";
        case FreezeBossState::DeathAnimation: return "DeathAnimation";
    }
    // Reached only by a value outside the enum, which is shown as its number: 16 gives "16".
    return std::to_string(static_cast<int>(state));
}

}  // namespace Vitrel::Gameplay::Behaviours
