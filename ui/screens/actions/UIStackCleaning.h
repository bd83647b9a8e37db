#pragma once
// Clearing the screen stack down to a target: the one routine behind every
// action that goes back to a given screen (the cleaning actions, and the
// world-stop and leave-the-cinematic actions).
#include <vector>

#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

// Goes down the stack until the current screen's id is one of `targets`
// and answers that id; with the current screen already a target nothing
// changes. Raises "No screens to Pop!", with nothing changed, when no
// screen on the stack has a target id.
Mirel::UI::Data::UIId CleanUIStack(Mirel::UI::IUIManager& manager, const std::vector<Data::VitrelUIId>& targets);

}  // namespace Vitrel::UI::Actions
