// Purchase totals in every segmented event, and the purchase reports.
#include "platform/analytics/PurchaseAnalytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AnalyticsWorld.h"
#include "StorageWorld.h"
#include "platform/analytics/KVSAnalyticsStorage.h"

namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::Analytics;
using Corvane::Analytics::KVSAnalyticsStorage;
using Corvane::Analytics::PurchaseAnalytics;

// Fails only on purchase reports; Initialise, Send and the other calls are recorded as in the base
// class.
class ThrowsOnPurchase : public AnalyticsTests::RecordingProvider {
public:
    void MonetisationEvent(const std::string&, float, const std::string&, const std::string&, int,
                           const TransactionData&) override {
        throw std::runtime_error("store closed");
    }
};

// Each test starts with an active analytics object, zero totals and no currency, so the totals it
// expects can be read straight from its own purchases.
class Purchases : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* holder = Engine::GameObject::Create("AnalyticsManager");
        holder->SetActive(false);
        storage = holder->AddComponent<KVSAnalyticsStorage>();
        // The throwing provider is listed first, so the recording one gets a purchase only if the
        // loop survives the failure. The list is set before the holder is activated, because
        // waking initialises the providers.
        holder->AddComponent<Analytics>()->m_providers = {throwing, provider};
        holder->SetActive(true);
        // The storage cache lives for the process: start from no purchases.
        storage->SetInt("ov:PurchaseCount", 0);
        storage->SetFloat("ov:PurchaseAmount", 0.0f);
        storage->SetString("ov:PurchaseCurrency", "");
    }

    // Sends an otherwise empty event with common segmentation on and returns the copy that the
    // provider received, so its attributes are the ones added on the way. This relies on the send
    // having been delivered, since back() on an empty vector is undefined.
    AnalyticEvent Segmented() {
        AnalyticEvent e("x", true);
        Analytics::Send(e);
        return provider->sent.back();
    }

    Engine::Application app;
    AnalyticsTests::StorageFolder folder;
    // Owned by the holder game object; valid from SetUp on.
    KVSAnalyticsStorage* storage = nullptr;
    std::shared_ptr<ThrowsOnPurchase> throwing = std::make_shared<ThrowsOnPurchase>();
    std::shared_ptr<AnalyticsTests::RecordingProvider> provider = std::make_shared<AnalyticsTests::RecordingProvider>();
};

TEST_F(Purchases, WithoutPurchasesEventsCarryZeroTotalsAndNoCurrency) {
    const AnalyticEvent e = Segmented();
    EXPECT_EQ(std::get<int32_t>(e.Attributes.at("ov:PurchaseCount")), 0);
    EXPECT_EQ(std::get<float>(e.Attributes.at("ov:PurchaseAmount")), 0.0f);
    EXPECT_FALSE(e.Attributes.contains("ov:PurchaseCurrency"));
}

TEST_F(Purchases, APurchaseReachesEveryProviderAndGrowsTheTotals) {
    AnalyticsTests::ConsoleLines console;
    const auto event = PurchaseAnalytics::ProductPurchasedEvent("gems", "store", 1.5f, "€1,50", "EUR", "", true, {});
    ASSERT_TRUE(event.has_value());
    // The failure of the first provider costs one console line, and the purchase is still reported
    // as an event and counted below.
    EXPECT_EQ(console.Count("Analytics | Could not send MonetisationEvent with provider. Error: store closed"), 1);
    EXPECT_EQ(provider->calls.back(), "MonetisationEvent");

    EXPECT_EQ(event->Name, "Real Purchase Success");
    EXPECT_EQ(std::get<std::string>(event->Attributes.at("IAP_Name")), "gems");
    EXPECT_EQ(std::get<float>(event->Attributes.at("Price")), 1.5f);
    EXPECT_EQ(std::get<std::string>(event->Attributes.at("VerifiedStatus")), "True");
    EXPECT_FALSE(event->Attributes.contains("Receipt")) << "an empty receipt is dropped";

    const AnalyticEvent e = Segmented();
    EXPECT_EQ(std::get<int32_t>(e.Attributes.at("ov:PurchaseCount")), 1);
    // The totals grow from 0 to 1 and from 0.0 to 1.5. A float holds 1.5 exactly, so comparing for
    // equality is sound here.
    EXPECT_EQ(std::get<float>(e.Attributes.at("ov:PurchaseAmount")), 1.5f);
    EXPECT_EQ(std::get<std::string>(e.Attributes.at("ov:PurchaseCurrency")), "EUR");
    // Flushed: the save holds the count.
    AnalyticsTests::StorageFolder::Reopen();
    // Asks the reopened save directly, past the analytics cache, which would answer 1 even if
    // nothing had been written. A result of -1, the default passed here, would mean that the count
    // never reached the file.
    EXPECT_EQ(Corvane::Core::KVS::DefaultSave::Instance().GetInt("ov:PurchaseCount", -1, 0), 1);
}

TEST_F(Purchases, AReportWithoutAProductIsRefused) {
    // An empty product name gives an empty optional, and the report stops before the totals and
    // the providers are touched, as the next two checks show.
    EXPECT_FALSE(PurchaseAnalytics::ProductPurchasedEvent("", "store", 1.0f, "", "EUR", "r", false, {}).has_value());
    EXPECT_FALSE(PurchaseAnalytics::PaymentPendingEvent("", "store", 1.0f, "", "EUR", {}).has_value());
    EXPECT_EQ(storage->GetInt("ov:PurchaseCount", 0), 0);
    // The one call is from the object waking in SetUp; a report that got through would add
    // "MonetisationEvent".
    EXPECT_TRUE(provider->calls == std::vector<std::string>{"Initialise"});
}

TEST_F(Purchases, APendingPaymentKeepsOnlyTheCurrency) {
    const auto event = PurchaseAnalytics::PaymentPendingEvent("gems", "store", 2.0f, "$2", "USD", {});
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->Name, "Payment Pending");
    const AnalyticEvent e = Segmented();
    // The payment of 2.0 has not completed, so the count stays at 0, yet the currency is already
    // stored and travels with later events.
    EXPECT_EQ(std::get<int32_t>(e.Attributes.at("ov:PurchaseCount")), 0);
    EXPECT_EQ(std::get<std::string>(e.Attributes.at("ov:PurchaseCurrency")), "USD");
}

}  // namespace
