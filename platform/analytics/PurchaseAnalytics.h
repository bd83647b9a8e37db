#pragma once
// Running purchase totals, kept in the analytics storage and added to every
// event with common segmentation, and the purchase and pending-payment
// reports that hand each purchase to every provider.
#include <optional>
#include <string>

#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "platform/analytics/ICommonSegmentationProvider.h"

namespace Corvane::Analytics {

class PurchaseAnalytics : public ICommonSegmentationProvider {
public:
    // Adds the count and amount, and the latest currency once there is one.
    void AttachCommonSegmentationParams(AnalyticEvent& e) override;

    // None for an empty product id. Otherwise every present provider gets
    // the purchase, the totals grow, and the "Real Purchase Success" event
    // is returned for the caller to send.
    static std::optional<AnalyticEvent> ProductPurchasedEvent(const std::string& productId, const std::string& category,
                                                              float price, const std::string& localisedPrice,
                                                              const std::string& currencyCode, const std::string& receipt,
                                                              bool verified,
                                                              const AnalyticsProvider::TransactionData& transactionData);
    static std::optional<AnalyticEvent> PaymentPendingEvent(const std::string& productId, const std::string& category,
                                                            float price, const std::string& localisedPrice,
                                                            const std::string& currencyCode,
                                                            const AnalyticsProvider::TransactionData& transactionData);
};

}  // namespace Corvane::Analytics
