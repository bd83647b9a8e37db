#pragma once
// The Steam boss's state machine: the Freeze machine with its own answer
// to a boiler hit in ThirdPhase. Instead of freaking out, the face flies
// off the top, the boiler fires its warning volley, and the slam follows;
// the hit also cancels the countdown that a shield locked open started.
#include "gameplay/bosses/EntityBehaviourFreezeBossFSM.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSteamBossFSM final : public EntityBehaviourFreezeBossFSM {
public:
    EntityBehaviourSteamBossFSM(std::shared_ptr<Brick> brick, LevelController* levelController,
                                Mirel::Common::IUpdateProvider* updateProvider, Bosses::DeathServices services,
                                std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                EffectsController* effectsController);

    void OnControllerStateCompleted(EntityBehaviourFSBossController* controller, FreezeBossState state) override;
};

}  // namespace Vitrel::Gameplay::Behaviours
