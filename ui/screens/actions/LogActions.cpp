/*
 * Writes an authored message to the UI log, at information level for one action and error level
 * for the other. Each run passes the platform gate first, and the message comes from content
 * through the field registered at the end.
 */
#include "ui/screens/actions/LogActions.h"

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/LogID.h"

namespace Vitrel::UI::Actions {

using Corvane::Core::Log;

// The message is logged as text, never as a format: authored braces stay.
bool LogAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    Log::Info(LogID::UI(), "{0}", _message);
    return true;
}

bool ErrorAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    // False means the gate held and nothing was logged.
    if (!IsEnabledOnPlatform()) return false;
    Log::Error(LogID::UI(), "{0}", _message);
    return true;
}

void LogAction::RegisterContentType() {
    Engine::ContentType<LogAction>("Vitrel.UI.Actions.LogAction")
        .Base<AbstractUIAction>()
        .Field("_message", &LogAction::_message);
}

void ErrorAction::RegisterContentType() {
    Engine::ContentType<ErrorAction>("Vitrel.UI.Actions.ErrorAction")
        .Base<AbstractUIAction>()
        .Field("_message", &ErrorAction::_message);
}

}  // namespace Vitrel::UI::Actions
