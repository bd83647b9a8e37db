/*
 * Hands the authored list of target ids to CleanUIStack together with the manager. Do returns
 * false, with the stack left alone, where the action is not enabled on the platform; otherwise it
 * returns true whatever the cleaning found.
 */
#include "ui/screens/actions/CleanStackUiWithMultipleTargetAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/UIStackCleaning.h"

namespace Vitrel::UI::Actions {

bool CleanStackUiWithMultipleTargetAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    CleanUIStack(RequireManager(*this, "CleanStackUiWithMultipleTargetAction"), _targets);
    return true;
}

void CleanStackUiWithMultipleTargetAction::RegisterContentType() {
    Engine::ContentType<CleanStackUiWithMultipleTargetAction>("Vitrel.UI.Actions.CleanStackUiWithMultipleTargetAction")
        .Base<AbstractUIAction>()
        .Field("_targets", &CleanStackUiWithMultipleTargetAction::_targets);
}

}  // namespace Vitrel::UI::Actions
