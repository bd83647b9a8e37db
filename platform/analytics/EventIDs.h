/*
 * Keeps the event names as compile-time text, so senders refer to a symbol and a misspelt one
 * fails to compile instead of reaching a back end as a new event.
 */
#pragma once
// The event names that reach the analytics back ends.

namespace Corvane::Analytics {

struct EventIDs {
    // The text is what the back ends receive, so its spaces, case and dots count: renaming a
    // symbol changes nothing that is sent, while changing its text makes a different event.
    static constexpr const char* USER_INFO = "User Info";
    static constexpr const char* SESSION_START = "Session Start";
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* SESSION_PAUSED = "Session Paused";
    static constexpr const char* SESSION_RESUMED = "Session Resumed";
    static constexpr const char* SESSION_END = "Session End";
    static constexpr const char* CURRENCY_GAINED = "Currency Gained";
    static constexpr const char* CURRENCY_SPENT = "Currency Spent";
    static constexpr const char* LEVEL_START = "Level Start";
    static constexpr const char* LEVEL_END = "Level End";
    static constexpr const char* PROGRESS = "Progress";
    static constexpr const char* CTA_EVENT = "CTA_Event";
    // Built by ProductPurchasedEvent; a purchase still waiting for payment is reported as
    // PAYMENT_PENDING and adds nothing to the totals.
    static constexpr const char* REAL_PURCHASE_SUCCESS = "Real Purchase Success";
    static constexpr const char* IVI_COMPLETED = "IVICompleted";
    static constexpr const char* PAYMENT_PENDING = "Payment Pending";
    static constexpr const char* LEVEL_UP = "Level Up";
    static constexpr const char* FUNNEL_NUF = "funnel.nuf";
    static constexpr const char* FUNNEL_RACE_NUF = "funnel.raceNuf";
};

// Event names of the attribution service; nothing sends them yet.
struct AppsFlyerEventIDs {
    static constexpr const char* APP_OPENING = "app_opening";
    // Differs from EventIDs::IVI_COMPLETED in case, so the two constants cannot stand in for each
    // other.
    static constexpr const char* IVI_COMPLETED = "ivicompleted";
    static constexpr const char* FIRST_TIME_OFFER = "first_time_offer";
    static constexpr const char* NUF_COMPLETED = "nufcompleted";
    static constexpr const char* SUBSCRIPTION_OFFER = "subscription_offer";
};

}  // namespace Corvane::Analytics
