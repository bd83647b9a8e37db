#pragma once
// The library's enumerations. Call-to-action events carry the member names
// of CountType and FlowPlacement as text, hence their AnalyticsName.
#include <cstdint>
#include <string_view>

namespace Corvane::Analytics {

enum class CountType : int32_t { Impression = 0, Click = 1, Conversion = 2, Skip = 3, Nofill = 4 };
enum class FlowPlacement : int32_t { PreGame = 0, InGame = 1, PostGame = 2, Menus = 3 };
enum class SubscriptionType : int32_t { None = 0, FirstTime = 1, Renewal = 2, Reactivation = 3, ZephronRenewal = 4 };

std::string_view AnalyticsName(CountType value);
std::string_view AnalyticsName(FlowPlacement value);
std::string_view AnalyticsName(SubscriptionType value);

}  // namespace Corvane::Analytics
