#include "platform/analytics/AnalyticsEnums.h"

namespace Corvane::Analytics {

namespace {
template <size_t N>
std::string_view NameAt(const std::string_view (&names)[N], int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[value] : std::string_view();
}
}  // namespace

std::string_view AnalyticsName(CountType value) {
    static constexpr std::string_view names[] = {"Impression", "Click", "Conversion", "Skip", "Nofill"};
    return NameAt(names, static_cast<int32_t>(value));
}

std::string_view AnalyticsName(FlowPlacement value) {
    static constexpr std::string_view names[] = {"PreGame", "InGame", "PostGame", "Menus"};
    return NameAt(names, static_cast<int32_t>(value));
}

std::string_view AnalyticsName(SubscriptionType value) {
    static constexpr std::string_view names[] = {"None", "FirstTime", "Renewal", "Reactivation", "ZephronRenewal"};
    return NameAt(names, static_cast<int32_t>(value));
}

}  // namespace Corvane::Analytics
