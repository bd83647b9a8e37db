#pragma once
// The cloud analytics client: one manager per analytics application, with a
// play session, custom and monetization events that are queued and
// delivered off the main thread, and a background thread that can be
// stopped. HttpMobileAnalyticsManager is the real client;
// RecordingMobileAnalyticsManager keeps what it is given (unit tests).
#include <map>
#include <optional>
#include <string>

namespace Engine {

struct MobileAnalyticsEvent {
    std::string Type;
    std::map<std::string, std::string> Attributes;
    std::map<std::string, double> Metrics;
};

struct MobileMonetizationEvent {
    std::string ProductId;
    double ItemPrice = 0;
    double Quantity = 0;
    std::string Currency;
    std::string FormattedItemPrice;
    std::optional<std::string> TransactionId;
    std::string Store;
};

// What the manager is made for. The identity pool and regions identify the
// credentials the service expects; none of them is a secret.
struct MobileAnalyticsConfig {
    std::string ApplicationId;
    std::string IdentityPoolId;
    std::string CognitoRegion;
    std::string AnalyticsRegion;
    int SessionTimeoutSeconds = 60;
    // Where batches are posted; empty drops every event.
    std::string ServiceUrl;
};

class IMobileAnalyticsManager {
public:
    virtual ~IMobileAnalyticsManager() = default;
    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;
    virtual void RecordEvent(const MobileAnalyticsEvent& event) = 0;
    virtual void RecordMonetizationEvent(const MobileMonetizationEvent& event) = 0;
    // Empty when no session runs.
    virtual std::string SessionId() const = 0;
    // The client context as JSON text: {"client":{"client_id":...}}.
    virtual std::string ClientContextJson() const = 0;
    // Raises the stop flag and waits for the delivery thread to end; later
    // events are dropped.
    virtual void StopBackgroundThread() = 0;
};

}  // namespace Engine
