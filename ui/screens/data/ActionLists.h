#pragma once
// Running the authored actions of items and contents whose walk, unlike the
// content runners', names where a gap sits. An empty entry is an authoring
// gap: it is skipped with a warning and never called, and the rest runs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vitrel::UI::Actions {
class AbstractUIAction;
}

namespace Vitrel::UI::Data {

class IUIItemData;

using ActionList = std::vector<std::shared_ptr<Actions::AbstractUIAction>>;

// Runs the list front to back, calling Do without item data and ignoring the
// results; `list` and `owner` name it in the warning for an empty entry. An
// error raised by an action ends the walk and reaches the caller.
void RunActionList(const ActionList& actions, std::string_view list, const std::string& owner);

// Runs one authored action on behalf of `data`; an unset one is skipped with
// a warning. Answers the action's result, false when skipped.
bool RunSingleAction(const std::shared_ptr<Actions::AbstractUIAction>& action,
                     const std::shared_ptr<IUIItemData>& data, std::string_view field, const std::string& owner);

}  // namespace Vitrel::UI::Data
