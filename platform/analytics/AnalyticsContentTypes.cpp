#include "platform/analytics/AnalyticsContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "platform/analytics/AmazonAnalyticsProvider.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CorvaneAnalyticsProvider.h"
#include "platform/analytics/KVSAnalyticsStorage.h"
#include "platform/analytics/StoredSettingsAnalyticsStorage.h"

namespace Corvane::Analytics {

void RegisterContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<Analytics>("Corvane.Analytics.Analytics").Field("m_providers", &Analytics::m_providers);
        Engine::ContentType<KVSAnalyticsStorage>("Corvane.Analytics.KVSAnalyticsStorage");
        Engine::ContentType<StoredSettingsAnalyticsStorage>("Corvane.Analytics.StoredSettingsAnalyticsStorage");
        Engine::ContentType<CorvaneAnalyticsProvider>("Corvane.Analytics.CorvaneAnalyticsProvider")
            .Field("m_internalAnalyticsServerURL", &CorvaneAnalyticsProvider::m_internalAnalyticsServerURL)
            .Field("m_eventData", &CorvaneAnalyticsProvider::m_eventData)
            .Field("m_deviceInfoPopulated", &CorvaneAnalyticsProvider::m_deviceInfoPopulated);
        using Amazon::AmazonAnalyticsProvider;
        Engine::ContentType<AmazonAnalyticsProvider>("Corvane.Analytics.Amazon.AmazonAnalyticsProvider")
            .Field("AccountIdentifier", &AmazonAnalyticsProvider::AccountIdentifier)
            .Field("MobileAnalyticsApplicationIdentifier", &AmazonAnalyticsProvider::MobileAnalyticsApplicationIdentifier)
            .Field("IdentityPoolIdentifier", &AmazonAnalyticsProvider::IdentityPoolIdentifier)
            .Field("UnauthenticatedRole", &AmazonAnalyticsProvider::UnauthenticatedRole)
            .Field("AuthenticatedRole", &AmazonAnalyticsProvider::AuthenticatedRole)
            .Field("CognitoRegion", &AmazonAnalyticsProvider::CognitoRegion)
            .Field("MobileAnalyticsRegion", &AmazonAnalyticsProvider::MobileAnalyticsRegion)
            .Field("ServiceURL", &AmazonAnalyticsProvider::ServiceURL);
    });
}

}  // namespace Corvane::Analytics
