#pragma once
// One analytics back end. Each provider is an authored data asset: its
// settings are the asset's values, and the Analytics component hands it
// every event in list order.
#include <any>
#include <map>
#include <string>

#include "engine/content/Asset.h"

namespace Corvane::Analytics {

class AnalyticEvent;

class AnalyticsProvider : public Engine::DataAsset {
public:
    using TransactionData = std::map<std::string, std::any>;

    virtual void Initialise() = 0;
    virtual void ResumeSession() = 0;
    virtual void PauseSession() = 0;
    virtual void Send(AnalyticEvent& analyticEvent) = 0;
    // `type` carries the product id.
    virtual void MonetisationEvent(const std::string& type, float price, const std::string& currencyCode,
                                   const std::string& formattedPrice, int quantity, const TransactionData& transactionData) = 0;
    virtual void PaymentPendingEvent(const std::string& type, float price, const std::string& currencyCode,
                                     const std::string& formattedPrice, int quantity, const TransactionData& transactionData) {
        (void)type, (void)price, (void)currencyCode, (void)formattedPrice, (void)quantity, (void)transactionData;
    }
    virtual void SetUserID(const std::string& id) { (void)id; }
    virtual void Shutdown() {}
};

}  // namespace Corvane::Analytics
