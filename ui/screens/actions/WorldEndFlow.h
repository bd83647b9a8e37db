#pragma once
// What the world-end display actions share: a callout on the HUD's label
// awaited as a task, and putting the results screen on the stack.
#include <memory>
#include <string>

#include "base/Task.h"

namespace Vitrel::Gameplay {
class HUDLevelLabelUI;
}

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

class AbstractUIAction;

// Shows `key` on the label and waits for it. Answers true when it ran to
// its end; false when it was cut short (`cancelled` is set by the label's
// callback), or when the label, and the world it belongs to, went while it
// waited. `actionName` names the action in the log line for a missing label.
Base::Task<bool> AwaitCallout(Gameplay::HUDLevelLabelUI* hudLevelLabel, std::string key, bool& cancelled,
                              const char* actionName);

// A view-data slot left empty is an authoring gap: it is logged and nothing
// is pushed, so play is not cut off by a screen with no content.
void PushResults(const AbstractUIAction& action, const char* actionName, const std::shared_ptr<Data::UIViewData>& data);

}  // namespace Vitrel::UI::Actions
