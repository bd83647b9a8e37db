#pragma once
// The provider that reports to the cloud analytics service: numbers become
// metrics, text becomes attributes of at most 255 characters, and purchases
// with a transaction id become monetization events. Its settings are the
// authored asset's; the service address can be overridden from the
// environment (VITREL_ANALYTICS_URL) and is never logged.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/IMobileAnalyticsManager.h"
#include "platform/analytics/AnalyticsProvider.h"

namespace Corvane::Analytics {
class CorvaneAnalyticsProvider;
}

namespace Corvane::Analytics::Amazon {

class AmazonAnalyticsProvider : public AnalyticsProvider {
public:
    static constexpr size_t MaxAttributeLength = 255;
    static constexpr const char* Store = "Google Play";

    void Initialise() override;
    void ResumeSession() override;
    void PauseSession() override;
    void Send(AnalyticEvent& analyticEvent) override;
    void MonetisationEvent(const std::string& type, float price, const std::string& currencyCode,
                           const std::string& formattedPrice, int quantity, const TransactionData& transactionData) override;
    void Shutdown() override;

    // An empty value is sent as " "; a value longer than 255 code units is
    // cut into pieces named name0, name1, ...
    static void AddEventString(Engine::MobileAnalyticsEvent& e, const std::string& name, const std::string& value);
    // Adds the client's session and client ids to the event data.
    void AddAMAEventData(std::map<std::string, std::string>& eventData);

    std::string AccountIdentifier;
    std::string MobileAnalyticsApplicationIdentifier;
    std::string IdentityPoolIdentifier;
    std::string UnauthenticatedRole;
    std::string AuthenticatedRole;
    std::string CognitoRegion = "us-east-1";
    std::string MobileAnalyticsRegion = "us-east-1";
    // Where the client posts its batches.
    std::string ServiceURL;

    // Made by Initialise when there is none, and let go by Shutdown once its
    // thread is stopped; a test may put its own in first.
    std::shared_ptr<Engine::IMobileAnalyticsManager> m_manager;

private:
    std::string m_amazonSessionId;
    std::string m_amazonClientId;
    const CorvaneAnalyticsProvider* m_corvaneProvider = nullptr;
};

}  // namespace Corvane::Analytics::Amazon
