// What the cloud provider hands its client: metrics, attributes cut to the
// service's 255 characters, monetization only with a transaction id, and
// the stop of the client's thread at shutdown, and the real client against
// a local server.
#include "platform/analytics/AmazonAnalyticsProvider.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "AnalyticsWorld.h"
#include "engine/platform/RecordingMobileAnalyticsManager.h"
#include "support/LocalHttpServer.h"

namespace {

using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::Amazon::AmazonAnalyticsProvider;

// Gives the provider a recording client, so that tests can read what would have been sent without
// any network.
class CloudProvider : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before Initialise, which keeps a client it finds. With none set it makes its own, as
        // the shutdown test shows.
        provider->m_manager = client;
        provider->Initialise();
    }
    std::shared_ptr<Engine::RecordingMobileAnalyticsManager> client = std::make_shared<Engine::RecordingMobileAnalyticsManager>();
    std::shared_ptr<AmazonAnalyticsProvider> provider = std::make_shared<AmazonAnalyticsProvider>();
};

// The name gets a number just when the text needs more than one piece: 255 characters stay under
// "stepDetail", while 600 become 255, 255 and 90 under the suffixes 0 to 2.
TEST(CloudProviderStrings, LongTextIsCutIntoNumberedPieces) {
    struct Case {
        size_t length;
        std::vector<std::pair<std::string, size_t>> attributes;
    };
    const Case cases[] = {
        {0, {{"stepDetail", 1}}},  // sent as " "
        {255, {{"stepDetail", 255}}},
        {256, {{"stepDetail0", 255}, {"stepDetail1", 1}}},
        {600, {{"stepDetail0", 255}, {"stepDetail1", 255}, {"stepDetail2", 90}}},
    };
    for (const Case& c : cases) {
        Engine::MobileAnalyticsEvent e;
        AmazonAnalyticsProvider::AddEventString(e, "stepDetail", std::string(c.length, 'x'));
        // The count is compared first, because the loop below looks up the expected names and
        // would not notice an extra piece.
        ASSERT_EQ(e.Attributes.size(), c.attributes.size()) << c.length;
        for (const auto& [name, length] : c.attributes) EXPECT_EQ(e.Attributes.at(name).size(), length) << name;
    }
    Engine::MobileAnalyticsEvent empty;
    AmazonAnalyticsProvider::AddEventString(empty, "stepDetail", "");
    EXPECT_EQ(empty.Attributes.at("stepDetail"), " ");
    // Uses the event that already holds the " " attribute, so a count of 1 means that nothing was
    // added.
    AmazonAnalyticsProvider::AddEventString(empty, "", "value");
    EXPECT_EQ(empty.Attributes.size(), 1u) << "a nameless value is left out";
}

TEST(CloudProviderStrings, PiecesCountSixteenBitUnitsAndNeverSplitACharacter) {
    // 254 ASCII letters then "é" (one unit, two bytes): 255 units, one piece.
    Engine::MobileAnalyticsEvent e;
    AmazonAnalyticsProvider::AddEventString(e, "d", std::string(254, 'x') + "\xC3\xA9");
    ASSERT_EQ(e.Attributes.size(), 1u);
    // size() counts bytes, 254 + 2 = 256. A limit applied to bytes would have cut this text into
    // two pieces.
    EXPECT_EQ(e.Attributes.at("d").size(), 256u);
}

TEST_F(CloudProvider, NumbersAreMetricsAndOtherKindsAttributes) {
    AnalyticEvent e("funnel.nuf", false);
    // Integers and floats both arrive as double metrics, and 1.5f converts exactly, so plain
    // equality holds. The bool becomes the text "True", with a capital.
    e.AddInt("progression", 12).AddFloat("Price", 1.5f).Add("flag", true).AddString("stepDetail", "Wave 3 start");
    provider->Send(e);
    ASSERT_EQ(client->events.size(), 1u);
    const Engine::MobileAnalyticsEvent& sent = client->events[0];
    EXPECT_EQ(sent.Type, "funnel.nuf");
    EXPECT_EQ(sent.Metrics.at("progression"), 12.0);
    EXPECT_EQ(sent.Metrics.at("Price"), 1.5);
    EXPECT_EQ(sent.Attributes.at("flag"), "True");
    EXPECT_EQ(sent.Attributes.at("stepDetail"), "Wave 3 start");
}

TEST_F(CloudProvider, OnlyPurchasesWithATransactionIdAreMonetization) {
    provider->MonetisationEvent("gems", 1.5f, "EUR", "€1,50", 1, {});
    // A key that is present but holds an empty value counts as no transaction id, the same as a
    // missing key.
    provider->MonetisationEvent("gems", 1.5f, "EUR", "€1,50", 1, {{"TransactionId", std::any()}});
    EXPECT_TRUE(client->monetization.empty());
    // Wrapped as std::string on purpose of type: std::any around a bare literal would hold a const
    // char*, which any_cast tells apart.
    provider->MonetisationEvent("gems", 1.5f, "EUR", "€1,50", 2, {{"TransactionId", std::any(std::string("t-1"))}});
    ASSERT_EQ(client->monetization.size(), 1u);
    const Engine::MobileMonetizationEvent& m = client->monetization[0];
    EXPECT_EQ(m.ProductId, "gems");
    EXPECT_EQ(m.Quantity, 2.0);
    EXPECT_EQ(m.TransactionId, std::optional<std::string>("t-1"));
    EXPECT_EQ(m.Store, "Google Play");
}

TEST_F(CloudProvider, ShutdownStopsTheClientsThreadAndTheNextInitialiseMakesANewClient) {
    // Created before Shutdown so that the lines it writes are counted.
    AnalyticsTests::ConsoleLines console;
    provider->Shutdown();
    EXPECT_EQ(client->calls, std::vector<std::string>{"StopBackgroundThread"});
    // Two provider lines in all, one of which reports completion.
    EXPECT_EQ(console.Count("[AnalyticsAmazon]"), 2);
    EXPECT_EQ(console.Count("Aborting BackgroundRunner work thread completed"), 1);
    EXPECT_EQ(provider->m_manager, nullptr);
    // The provider has let go of the recording client, so this builds a new one, and the Shutdown
    // below ends that one too.
    provider->Initialise();
    EXPECT_NE(provider->m_manager, nullptr);
    provider->Shutdown();
}

TEST_F(CloudProvider, EventDataCarriesTheClientsIds) {
    std::map<std::string, std::string> data;
    provider->AddAMAEventData(data);
    EXPECT_EQ(data.at("session"), "session-1");
    EXPECT_EQ(data.at("ama_client_id"), "client-1");
    // The client id goes out under two names, "ama_client_id" and "udid".
    EXPECT_EQ(data.at("udid"), "client-1");
}

}  // namespace

namespace {

// No client is set here, so Initialise makes the real one and the event travels over HTTP to the
// local server.
TEST(CloudProviderOverHttp, EventsReachTheServiceAndShutdownJoinsTheSender) {
    Vitrel::Tests::LocalHttpServer server;
    // Guards the received bodies, which the server's handler writes while the test body polls
    // them.
    std::mutex mutex;
    std::vector<std::string> received;
    server.Server().Post("/ama", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex);
        received.push_back(request.body);
        response.status = 202;
    });
    server.Start();

    auto provider = std::make_shared<AmazonAnalyticsProvider>();
    // Set while no client exists yet, ahead of the Initialise that creates it.
    provider->ServiceURL = server.Url("/ama");
    provider->Initialise();
    AnalyticEvent e("funnel.nuf", false);
    e.AddString("stepDetail", std::string(600, 'x'));
    provider->Send(e);
    bool arrived = false;
    // Waits for at most 1000 steps of 10 ms, about ten seconds, and leaves as soon as a body has
    // arrived. The sleep comes before the lock, so the handler can get in.
    for (int i = 0; i < 1000 && !arrived; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard lock(mutex);
        arrived = !received.empty();
    }
    // Ends the test when nothing came, since received[0] below needs an element.
    ASSERT_TRUE(arrived);
    {
        // The block releases the lock before Shutdown; a handler still waiting for it could
        // otherwise hold up the sender that Shutdown waits for.
        std::lock_guard lock(mutex);
        // The third piece of the 600 characters shows that the split text reached the wire.
        EXPECT_NE(received[0].find("\"stepDetail2\""), std::string::npos);
    }

    AnalyticsTests::ConsoleLines console;
    provider->Shutdown();
    // The shorter text also matches the "completed" line, so the two matches are a start line and
    // an end line.
    EXPECT_EQ(console.Count("Aborting BackgroundRunner work thread"), 2);
    EXPECT_EQ(console.Count("Aborting BackgroundRunner work thread completed"), 1);
}

}  // namespace
