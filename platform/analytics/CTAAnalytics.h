#pragma once
// Call-to-action events: impressions and conversions of a named prompt,
// with per-name running totals kept in the analytics storage under the
// prompt's name.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/AnalyticsEnums.h"

namespace Corvane::Analytics {

enum class CTACategory : int32_t {
    IVI = 0,
    IAP = 1,
    RateGame = 2,
    EnableNotifications = 3,
    FeatureConsumption = 4,
    CurrencyConsumption = 5,
    VisitCurrencyStore = 6,
    VisitContentStore = 7,
    Social = 8,
    Ads = 9,
    Brand = 10,
    Tapjoy = 11,
    Notification = 12,
    Popup = 13,
};

std::string_view AnalyticsName(CTACategory value);

class CTAHistory {
public:
    // Reads the stored totals from the analytics storage, when there is one.
    explicit CTAHistory(std::string name);

    void IncrementViews();
    void IncrementConversions();
    // Writes the totals and flushes, when they changed and there is a store.
    void UpdateStorage();

    int32_t NumberOfImpressionsThisSession = 0;
    int32_t ImpressionCount = 0;
    int32_t ConversionCount = 0;

private:
    std::string m_name;
    // Whether the history was made with a storage. The store itself is
    // looked up when writing: the history outlives the analytics object.
    bool m_hasStorage = false;
    bool m_dirty = false;
};

class CTAAnalytics {
public:
    static constexpr const char* STORAGE_KEY = "analytics_cta";

    static CTAHistory& GetHistory(const std::string& name);
    // The "CTA_Event" for the caller to send; impressions and conversions
    // count towards the name's totals.
    static AnalyticEvent GenerateCTAEvent(const std::string& name, CTACategory category, const std::string& subcategory,
                                          CountType countType, FlowPlacement flowPlacement, const std::string& recentScreen,
                                          const std::string& recentGameMode);

private:
    static std::map<std::string, CTAHistory>& Histories();
};

}  // namespace Corvane::Analytics
