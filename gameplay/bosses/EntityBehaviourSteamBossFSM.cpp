/*
 * Decides what follows when one of the boss's controllers completes a state. A boiler that
 * completes ThirdPhase is handled entirely here; other completions still reach the Freeze machine.
 */
#include "gameplay/bosses/EntityBehaviourSteamBossFSM.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourSteamBossFSM::EntityBehaviourSteamBossFSM(std::shared_ptr<Brick> brick, LevelController* levelController,
                                                         Mirel::Common::IUpdateProvider* updateProvider,
                                                         Bosses::DeathServices services,
                                                         std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                                         EffectsController* effectsController)
    : EntityBehaviourFreezeBossFSM(std::move(brick), levelController, updateProvider, services,
                                   std::move(entityBehavioursFactory), effectsController) {
    // Picks the state that the ThirdPhase branch below enters through FreakOutState().
    SetFreakOutState(FreezeBossState::PreFlyOffScreen);
}

void EntityBehaviourSteamBossFSM::OnControllerStateCompleted(EntityBehaviourFSBossController* controller,
                                                             FreezeBossState state) {
    using S = FreezeBossState;
    if (IsBoiler(controller) && state == S::ThirdPhase) {
        // The countdown is stopped before the state changes, so it cannot run on into the new
        // state. The return keeps the base handler from also answering this completion.
        StopFreakOutCountdown();
        ChangeState(FreakOutState());
        return;
    }
    if (IsBoiler(controller) && state == S::WarningShot) ChangeState(S::PreMoveAbovePlayer);
    else if (IsFace(controller) && state == S::FlyOffScreen) ChangeState(S::WarningShot);
    // The base is given the completed state, not the one just entered.
    EntityBehaviourFreezeBossFSM::OnControllerStateCompleted(controller, state);
}

}  // namespace Vitrel::Gameplay::Behaviours
