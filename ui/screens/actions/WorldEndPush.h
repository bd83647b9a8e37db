#pragma once
// How the world-end display actions put the results screen on the stack. A
// view-data slot left empty is an authoring gap: it is logged and nothing
// is pushed, so play is not cut off by a screen with no content.
#include <memory>

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

class AbstractUIAction;

// `actionName` names the action in the log line and the wiring error.
void PushResults(const AbstractUIAction& action, const char* actionName, const std::shared_ptr<Data::UIViewData>& data);

}  // namespace Vitrel::UI::Actions
