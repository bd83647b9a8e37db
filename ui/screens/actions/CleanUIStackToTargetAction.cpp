/*
 * Wraps its single target in a list of one and runs the same CleanUIStack as the action with
 * several targets. Where the action is not enabled on the platform, Do returns false and the stack
 * stays as it is.
 */
#include "ui/screens/actions/CleanUIStackToTargetAction.h"

#include "engine/content/ContentType.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/UIStackCleaning.h"

namespace Vitrel::UI::Actions {

bool CleanUIStackToTargetAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    CleanUIStack(RequireManager(*this, "CleanUIStackToTargetAction"), {_targetUI});
    return true;
}

void CleanUIStackToTargetAction::RegisterContentType() {
    Engine::ContentType<CleanUIStackToTargetAction>("Vitrel.UI.Actions.CleanUIStackToTargetAction")
        .Base<AbstractUIAction>()
        .Field("_targetUI", &CleanUIStackToTargetAction::_targetUI);
}

}  // namespace Vitrel::UI::Actions
