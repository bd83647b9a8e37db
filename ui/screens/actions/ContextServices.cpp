/*
 * Turns a missing context into an exception that starts with the action's name, so callers receive
 * references; the context is checked before its screen manager is.
 */
#include "ui/screens/actions/ContextServices.h"

namespace Vitrel::UI::Actions {

UIActionsContext& RequireContext(const AbstractUIAction& action, const char* actionName) {
    if (!action.Context())
        throw Base::InvalidOperationException(std::string(actionName) + ": the action names no actions context");
    return *action.Context();
}

Mirel::UI::IUIManager& RequireManager(const AbstractUIAction& action, const char* actionName) {
    return RequireMember(RequireContext(action, actionName).Manager(), actionName, "screen manager");
}

}  // namespace Vitrel::UI::Actions
