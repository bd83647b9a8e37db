#include "ui/screens/data/ActionLists.h"

#include "core/Log.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Data {

void RunActionList(const ActionList& actions, std::string_view list, const std::string& owner) {
    // A copy: an action may change the list it runs from; the walk goes over
    // the list as it stood.
    const ActionList walk = actions;
    for (size_t i = 0; i < walk.size(); ++i) {
        if (walk[i]) {
            walk[i]->Do(nullptr);
            continue;
        }
        Corvane::Core::Log::Warning(LogID::UI(), "Skipped empty action {0} of {1} in {2}", static_cast<int>(i),
                                    std::string(list), owner);
    }
}

bool RunSingleAction(const std::shared_ptr<Actions::AbstractUIAction>& action,
                     const std::shared_ptr<IUIItemData>& data, std::string_view field, const std::string& owner) {
    if (!action) {
        Corvane::Core::Log::Warning(LogID::UI(), "Skipped unset {0} of {1}", std::string(field), owner);
        return false;
    }
    return action->Do(data);
}

}  // namespace Vitrel::UI::Data
