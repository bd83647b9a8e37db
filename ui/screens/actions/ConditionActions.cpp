/*
 * Runs authored lists of further actions, in three cases after choosing between two of them.
 * IfFirstBootAction asks the tutorial manager, IfDuringGameplay asks the session for a current
 * world, and ReconnectCoopAction goes by the result of switching input to coop. The two controller
 * actions have one list and no condition. The bool from Do tells whether the action was enabled on
 * the platform, not which list ran.
 */
#include "ui/screens/actions/ConditionActions.h"

#include "engine/content/ContentType.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"
#include "ui/screens/tutorial/TutorialManager.h"

namespace Vitrel::UI::Actions {

bool IfFirstBootAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    using Corvane::Tutorial::TutorialManager;
    // Without a tutorial manager the tutorial counts as not finished, so FirstBootActions run.
    const bool finished = TutorialManager::Exists() && TutorialManager::Instance()->IsTutorialFinished(FirstPlayTutorial);
    if (finished) Data::RunActionList(OtherwiseActions, "OtherwiseActions", "IfFirstBootAction");
    else Data::RunActionList(FirstBootActions, "FirstBootActions", "IfFirstBootAction");
    return true;
}

bool IfDuringGameplay::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "IfDuringGameplay";
    // A context without a session is a menu-only start: no world can run.
    const UIActionsContext& context = RequireContext(*this, kName);
    // The session is tested for null first, so RequireSession is reached only when there is one. A
    // session without a current world also leads to OtherwiseActions.
    const bool playing = context.GameplaySessionController() && RequireSession(*this, kName).CurrentWorld();
    if (playing) Data::RunActionList(DuringGameplayActions, "DuringGameplayActions", kName);
    else Data::RunActionList(OtherwiseActions, "OtherwiseActions", kName);
    return true;
}

bool ReconnectCoopAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    constexpr const char* kName = "ReconnectCoopAction";
    IInputManager& input = RequireMember(RequireContext(*this, kName).InputManager(), kName, "input manager");
    // SwitchToCoop is called for its effect as well as its answer, so call it once per run. The
    // list is chosen after the switch was attempted.
    if (input.SwitchToCoop()) Data::RunActionList(OnSuccessActions, "OnSuccessActions", kName);
    else Data::RunActionList(OnCancelActions, "OnCancelActions", kName);
    // The platform setting decides just the result here: the switch and one of the lists have
    // already run.
    return IsEnabledOnPlatform();
}

// Unlike the other Do methods here, this one takes no item data, has no platform test and returns
// nothing; its list runs on each call.
void ReconnectCoopControllersAction::Do() {
    Data::RunActionList(m_actions, "m_actions", "ReconnectCoopControllersAction");
}

bool OnControllerDisconnectLaunchPopupAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    Data::RunActionList(m_actions, "m_actions", "OnControllerDisconnectLaunchPopupAction");
    return true;
}

// The two field names are the same strings that Do passes to RunActionList, so change them
// together.
void IfFirstBootAction::RegisterContentType() {
    Engine::ContentType<IfFirstBootAction>("Vitrel.UI.Actions.IfFirstBootAction")
        .Base<AbstractUIAction>()
        .Field("FirstBootActions", &IfFirstBootAction::FirstBootActions)
        .Field("OtherwiseActions", &IfFirstBootAction::OtherwiseActions);
}

void IfDuringGameplay::RegisterContentType() {
    Engine::ContentType<IfDuringGameplay>("Vitrel.UI.Actions.IfDuringGameplay")
        .Base<AbstractUIAction>()
        .Field("DuringGameplayActions", &IfDuringGameplay::DuringGameplayActions)
        .Field("OtherwiseActions", &IfDuringGameplay::OtherwiseActions);
}

void ReconnectCoopAction::RegisterContentType() {
    Engine::ContentType<ReconnectCoopAction>("Vitrel.UI.Actions.ReconnectCoopAction")
        .Base<AbstractUIAction>()
        .Field("OnSuccessActions", &ReconnectCoopAction::OnSuccessActions)
        .Field("OnCancelActions", &ReconnectCoopAction::OnCancelActions);
}

void ReconnectCoopControllersAction::RegisterContentType() {
    Engine::ContentType<ReconnectCoopControllersAction>("Vitrel.UI.Actions.ReconnectCoopControllersAction")
        .Base<AbstractUIAction>()
        .Field("m_actions", &ReconnectCoopControllersAction::m_actions);
}

// Has a field called "m_actions" just like ReconnectCoopControllersAction, but each type registers
// its own member, so the two lists are authored separately.
void OnControllerDisconnectLaunchPopupAction::RegisterContentType() {
    Engine::ContentType<OnControllerDisconnectLaunchPopupAction>(
        "Vitrel.UI.Actions.OnControllerDisconnectLaunchPopupAction")
        .Base<AbstractUIAction>()
        .Field("m_actions", &OnControllerDisconnectLaunchPopupAction::m_actions);
}

}  // namespace Vitrel::UI::Actions
