#include "platform/analytics/AnalyticsHelper.h"

#include <ctime>

#include "core/platform/Parameters.h"
#include "platform/analytics/EventIDs.h"

namespace Corvane::Analytics {

namespace {
// The standard (not daylight) name of the device's local time zone.
std::string StandardTimeZoneName() {
    tzset();
    return tzname[0] ? tzname[0] : "";
}
}  // namespace

AnalyticEvent AnalyticsHelper::UserInfoEvent(const std::string& id) {
    AnalyticEvent e(EventIDs::USER_INFO, false);
    e.Add(ParameterIDs::TIMEZONE, StandardTimeZoneName())
        .Add(ParameterIDs::DEVICE, Core::Parameters::DeviceName())
        .Add(ParameterIDs::FORM_FACTOR, Core::Parameters::DeviceType())
        .Add(ParameterIDs::ADVERTIZING_ID, Core::Parameters::AdvertisingID())
        .Add(ParameterIDs::PUBLISHER_ID, Core::Parameters::UDID());
    if (!id.empty()) e.Add(ParameterIDs::ZEPHRON_ID, id);
    return e;
}

}  // namespace Corvane::Analytics
