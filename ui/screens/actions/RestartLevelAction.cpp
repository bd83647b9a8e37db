/*
 * Sets time running again and has the gameplay session restart the current level. It keeps no
 * state of its own; both services are looked up on each run.
 */
#include "ui/screens/actions/RestartLevelAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"

namespace Vitrel::UI::Actions {

bool RestartLevelAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "RestartLevelAction";
    ITimeController& time = RequireMember(RequireContext(*this, kName).TimeController(), kName, "time controller");
    Gameplay::GameplaySessionController& session = RequireSession(*this, kName);
    // Both lookups come first, so a missing session is found while time is still stopped.
    time.UnPause();
    session.RestartLevel();
    return true;
}

void RestartLevelAction::RegisterContentType() {
    Engine::ContentType<RestartLevelAction>("Vitrel.UI.Actions.RestartLevelAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
