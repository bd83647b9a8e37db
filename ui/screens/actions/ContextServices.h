#pragma once
// What an action needs of the shared context, asked for by name: a context
// or member the start-up never filled is a wiring fault, raised to the list
// that runs the action rather than followed through a null.
#include <string>

#include "base/Exceptions.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI::Actions {

// `actionName` names the action in the error.
UIActionsContext& RequireContext(const AbstractUIAction& action, const char* actionName);

// The screen manager the context holds.
Mirel::UI::IUIManager& RequireManager(const AbstractUIAction& action, const char* actionName);

template <typename T>
T& RequireMember(T* member, const char* actionName, const char* memberName) {
    if (!member)
        throw Base::InvalidOperationException(std::string(actionName) + ": the actions context has no " + memberName);
    return *member;
}

}  // namespace Vitrel::UI::Actions
