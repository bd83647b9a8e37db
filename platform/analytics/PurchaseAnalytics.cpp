/*
 * Reports purchases and pending payments, and keeps the player's purchase totals. Both report
 * methods refuse an empty product id, hand the purchase to the providers, update the storage and
 * then return an event for the caller to send. AttachCommonSegmentationParams reads the same
 * storage keys back, so an event gets the totals as they stand when it is called. Without an
 * analytics object the providers and the storage are skipped, yet the event is still returned.
 */
#include "platform/analytics/PurchaseAnalytics.h"

#include <exception>

#include "core/Log.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/EventIDs.h"
#include "platform/analytics/LogID.h"
#include "platform/analytics/ParameterIDs.h"

namespace Corvane::Analytics {

namespace {

using Ov = ParameterIDs::OverallIDs;

AAnalyticsStorage* CurrentStorage() { return Analytics::Exists() ? Analytics::Instance()->Storage : nullptr; }

// The try block sits inside the loop so that a provider throwing a std::exception is logged and
// the next one still gets its call. The failure text is put straight before the exception's
// message.
template <typename Call>
void ForEachProvider(const char* failure, Call call) {
    if (!Analytics::Exists()) return;
    for (const auto& provider : Analytics::Instance()->Providers()) {
        if (!provider) continue;
        try {
            call(*provider);
        } catch (const std::exception& e) {
            Core::Log::Error(LogID::ANALYTICS(), "{0}{1}", failure, e.what());
        }
    }
}

}  // namespace

void PurchaseAnalytics::AttachCommonSegmentationParams(AnalyticEvent& e) {
    AAnalyticsStorage* storage = CurrentStorage();
    const int32_t count = storage ? storage->GetInt(Ov::OV_PURCHASE_COUNT, 0) : 0;
    const float amount = storage ? storage->GetFloat(Ov::OV_PURCHASE_AMOUNT, 0.0f) : 0.0f;
    const std::optional<std::string> currency =
        storage ? storage->GetString(Ov::OV_PURCHASE_CURRENCY, std::nullopt) : std::nullopt;
    // Without a store these are still added, as 0 and 0.0.
    e.AddInt(Ov::OV_PURCHASE_COUNT, count).AddFloat(Ov::OV_PURCHASE_AMOUNT, amount);
    // The test for empty text matters with KVSAnalyticsStorage, whose LoadValue turns a null
    // default into an empty string.
    if (currency && !currency->empty()) e.AddString(Ov::OV_PURCHASE_CURRENCY, *currency);
}

std::optional<AnalyticEvent> PurchaseAnalytics::ProductPurchasedEvent(const std::string& productId, const std::string&,
                                                                      float price, const std::string& localisedPrice,
                                                                      const std::string& currencyCode,
                                                                      const std::string& receipt, bool verified,
                                                                      const AnalyticsProvider::TransactionData& transactionData) {
    if (productId.empty()) return std::nullopt;
    ForEachProvider("Analytics | Could not send MonetisationEvent with provider. Error: ", [&](AnalyticsProvider& p) {
        // The currency code comes before the localised price here, the reverse of this method's
        // own parameters. Both are strings, so the compiler would not notice a swap.
        p.MonetisationEvent(productId, price, currencyCode, localisedPrice, 1, transactionData);
    });
    if (AAnalyticsStorage* storage = CurrentStorage()) {
        // Starting from nothing, purchases of 4.99 and 0.99 bring the stored amount to about 5.98
        // and the count to 2.
        storage->IncrementFloat(Ov::OV_PURCHASE_AMOUNT, price);
        storage->SetString(Ov::OV_PURCHASE_CURRENCY, currencyCode);
        storage->IncrementInt(Ov::OV_PURCHASE_COUNT, 1);
        storage->Flush();
    }
    AnalyticEvent e(EventIDs::REAL_PURCHASE_SUCCESS, true);
    e.Add(ParameterIDs::IAP_NAME, productId)
        .Add(ParameterIDs::PRICE, price)
        .Add(ParameterIDs::CURRENCY_CODE, currencyCode)
        .Add(ParameterIDs::RECEIPT, receipt)
        .Add(ParameterIDs::VERIFIED_STATUS, verified ? "True" : "Unknown");
    return e;
}

std::optional<AnalyticEvent> PurchaseAnalytics::PaymentPendingEvent(const std::string& productId, const std::string&,
                                                                    float price, const std::string& localisedPrice,
                                                                    const std::string& currencyCode,
                                                                    const AnalyticsProvider::TransactionData& transactionData) {
    if (productId.empty()) return std::nullopt;
    ForEachProvider("Analytics | Could not send PaymentPendingEvent with provider. Error: ", [&](AnalyticsProvider& p) {
        p.PaymentPendingEvent(productId, price, currencyCode, localisedPrice, 1, transactionData);
    });
    if (AAnalyticsStorage* storage = CurrentStorage()) {
        // The payment is still pending, so count and amount stay as they are and only the currency
        // is noted.
        storage->SetString(Ov::OV_PURCHASE_CURRENCY, currencyCode);
        storage->Flush();
    }
    AnalyticEvent e(EventIDs::PAYMENT_PENDING, true);
    e.Add(ParameterIDs::IAP_NAME, productId).Add(ParameterIDs::PRICE, price).Add(ParameterIDs::CURRENCY_CODE, currencyCode);
    return e;
}

}  // namespace Corvane::Analytics
