#pragma once
// The maker's own provider: every operation does nothing. Purchase analytics
// looks it up in the provider list; its settings are authored but unread.
#include <map>
#include <string>

#include "platform/analytics/AnalyticsProvider.h"

namespace Corvane::Analytics {

class CorvaneAnalyticsProvider : public AnalyticsProvider {
public:
    void Initialise() override {}
    void ResumeSession() override {}
    void PauseSession() override {}
    void Send(AnalyticEvent&) override {}
    void MonetisationEvent(const std::string&, float, const std::string&, const std::string&, int,
                           const TransactionData&) override {}

    std::string m_internalAnalyticsServerURL;
    std::map<std::string, std::string> m_eventData;
    bool m_deviceInfoPopulated = false;
};

}  // namespace Corvane::Analytics
