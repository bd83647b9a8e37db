#include "platform/analytics/AnalyticEvent.h"

#include "core/Log.h"
#include "platform/analytics/Analytics.h"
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

AnalyticEvent& AnalyticEvent::AddInt(const std::string& name, int32_t value) {
    Attributes[name] = value;
    return *this;
}

AnalyticEvent& AnalyticEvent::AddFloat(const std::string& name, float value) {
    Attributes[name] = value;
    return *this;
}

AnalyticEvent& AnalyticEvent::AddDouble(const std::string& name, double value) {
    Attributes[name] = value;
    return *this;
}

void AnalyticEvent::Send() { Analytics::Send(*this); }

void AnalyticEvent::RefuseEmpty(const std::string& name) {
    Core::Log::Error(LogID::ANALYTICS(), "{0} value was null", name);
}

}  // namespace Corvane::Analytics
