/*
 * Pushes the Results screen with the view data for an outcome, or logs the gap and leaves the
 * stack unchanged.
 */
#include "ui/screens/actions/WorldEndPush.h"

#include "core/Log.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI::Actions {

void PushResults(const AbstractUIAction& action, const char* actionName, const std::shared_ptr<Data::UIViewData>& data) {
    // Tested before RequireManager, so an empty slot is reported without a manager being needed.
    if (!data) {
        Corvane::Core::Log::Error(LogID::UI(), "{0}: no results view data for this outcome; nothing is shown", actionName);
        return;
    }
    RequireManager(action, actionName).Push(Data::UIIdConverter::ToId(Data::VitrelUIId::Results), data);
}

}  // namespace Vitrel::UI::Actions
