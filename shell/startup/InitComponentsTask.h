#pragma once
// Start-up task: builds the per-frame hub and the long-lived services of
// play (time, input, rumble, saves, progression, settings, tutorial,
// achievements, leaderboards), then localisation and analytics.
#include <memory>

#include "shell/startup/CreateServicesTask.h"

namespace Vitrel {

class FrameEventsProvider;

class InitComponentsTask : public Mirel::Initialize::InitTask,
                           public Mirel::Initialize::IContextableOf<CreateServicesTask> {
public:
    static constexpr const char* UI_ACTIONS_CONTEXT = "UI/ActionsContext";
    static constexpr const char* UPDATE_PROVIDER_NAME = "UpdateProvider";
    static constexpr const char* RUMBLE_RESOURCES = "Gameplay/RumbleResources";
    static constexpr const char* ACHIEVEMENTS_DATA_LIST = "Achievements/AchievementsDataList";
    static constexpr const char* PLAYER_INPUT_MANAGER = "InputSystem/GenericPlayerInputManager";
    static constexpr const char* LOCALISATION_MANAGER = "VitrelLocalisationManager";
    static constexpr const char* ANALYTICS_MANAGER = "AnalyticsManager";

    int Weight() override { return 1; }
    float Progress() override { return 1.0f; }
    void SetTypedContext(const std::shared_ptr<CreateServicesTask>& context) override { _context = context; }

    // Read by the gameplay task.
    const std::shared_ptr<IUIActionsContext>& UIActionsContext() const { return m_uiActionsContext; }

protected:
    Base::Routine DoStart() override;

private:
    std::shared_ptr<IUIActionsContext> m_uiActionsContext;
    std::shared_ptr<CreateServicesTask> _context;
    FrameEventsProvider* _updateProvider = nullptr;
};

}  // namespace Vitrel
