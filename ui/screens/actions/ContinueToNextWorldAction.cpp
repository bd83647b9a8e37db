/*
 * Resumes time and then tells the play session to move on, provided the platform gate is open.
 * Both services come from the shared context through helpers that throw when one is missing.
 */
#include "ui/screens/actions/ContinueToNextWorldAction.h"

#include "engine/content/ContentType.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/GameFlowServices.h"

namespace Vitrel::UI::Actions {

bool ContinueToNextWorldAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ContinueToNextWorldAction";
    ITimeController& time = RequireMember(RequireContext(*this, kName).TimeController(), kName, "time controller");
    Gameplay::GameplaySessionController& session = RequireSession(*this, kName);
    // Both services are resolved by now, so a missing session throws while time is still paused.
    time.UnPause();
    session.ContinueToNextWorld();
    return true;
}

void ContinueToNextWorldAction::RegisterContentType() {
    Engine::ContentType<ContinueToNextWorldAction>("Vitrel.UI.Actions.ContinueToNextWorldAction").Base<AbstractUIAction>();
}

}  // namespace Vitrel::UI::Actions
