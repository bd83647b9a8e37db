/*
 * Chooses between two authored action lists by whether a pause screen exists at the moment it
 * runs.
 */
#include "ui/screens/actions/PausedConditionalAction.h"

#include "engine/content/ContentType.h"
#include "ui/menus/pause/PauseScreen.h"

namespace Vitrel::UI::Actions {

bool PausedConditionalAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    // The test is the screen's instance, not the shared flag PauseAction sets, so a paused game
    // without that screen runs the other list.
    if (PauseScreen::Instance()) Data::RunActionList(IfPausedActions, "IfPausedActions", "PausedConditionalAction");
    else Data::RunActionList(OtherwiseActions, "OtherwiseActions", "PausedConditionalAction");
    return true;
}

void PausedConditionalAction::RegisterContentType() {
    Engine::ContentType<PausedConditionalAction>("Vitrel.UI.Actions.PausedConditionalAction")
        .Base<AbstractUIAction>()
        .Field("IfPausedActions", &PausedConditionalAction::IfPausedActions)
        .Field("OtherwiseActions", &PausedConditionalAction::OtherwiseActions);
}

}  // namespace Vitrel::UI::Actions
