/*
 * Narrows the context's session to the concrete controller with dynamic_cast; a session of another
 * class gives null and raises the same error as a missing one.
 */
#include "ui/screens/actions/GameFlowServices.h"

#include "gameplay/session/GameplaySessionController.h"
#include "ui/screens/actions/ContextServices.h"

namespace Vitrel::UI::Actions {

Gameplay::GameplaySessionController& RequireSession(const AbstractUIAction& action, const char* actionName) {
    auto* session = dynamic_cast<Gameplay::GameplaySessionController*>(
        RequireContext(action, actionName).GameplaySessionController());
    return RequireMember(session, actionName, "gameplay session controller");
}

}  // namespace Vitrel::UI::Actions
