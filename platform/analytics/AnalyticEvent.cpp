#include "platform/analytics/AnalyticEvent.h"

#include "core/Log.h"
#include "platform/analytics/LogID.h"

namespace Corvane::Analytics {

AnalyticEvent& AnalyticEvent::AddString(const std::string& name, const std::string& value) {
    if (value.empty()) {
        Core::Log::Error(LogID::ANALYTICS(), "{0} value was null - Ignoring", name);
        return *this;
    }
    Attributes[name] = value;
    return *this;
}

}  // namespace Corvane::Analytics
