// The cloud analytics client against a local server: batches posted from
// its own thread, bounded retries, and drops without an address or after
// the stop.
#include "engine/platform/HttpMobileAnalyticsManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Debug.h"
#include "support/LocalHttpServer.h"

namespace {

using Engine::HttpMobileAnalyticsManager;

// Polls every 10 ms for up to 1000 tries, so a failing wait gives up after roughly ten seconds
// while a met condition returns at once. The predicate runs on the calling thread.
template <typename F>
bool WaitFor(F&& done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

Engine::MobileAnalyticsConfig Config(std::string url) {
    Engine::MobileAnalyticsConfig config;
    config.ApplicationId = "app-1";
    config.ServiceUrl = std::move(url);
    return config;
}

// The request handler runs while the test thread is working, so the recorded bodies and the
// failure count are shared and guarded by the mutex.
class CloudClient : public ::testing::Test {
protected:
    void SetUp() override {
        server.Server().Post("/events", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            senders.push_back(std::this_thread::get_id());
            // Recorded before the status is chosen, so refused requests count as well: Received
            // gives attempts, not deliveries.
            bodies.push_back(nlohmann::json::parse(request.body));
            // The comma expression uses up one failure and yields 500. After FailNext(1) the first
            // reply is 500 and the next 200.
            response.status = failuresLeft > 0 ? (--failuresLeft, 500) : 200;
        });
        // Started only once the route is in place, so no request can arrive before its handler.
        server.Start();
    }
    void FailNext(int count) {
        std::lock_guard lock(mutex);
        // Replaces what is left of an earlier count instead of adding to it.
        failuresLeft = count;
    }
    // Takes the mutex itself, and std::mutex is not recursive, so it must not be called by code
    // that already holds the lock.
    size_t Received() {
        std::lock_guard lock(mutex);
        return bodies.size();
    }

    Vitrel::Tests::LocalHttpServer server;
    std::mutex mutex;
    std::vector<nlohmann::json> bodies;
    std::vector<std::thread::id> senders;
    int failuresLeft = 0;
};

TEST_F(CloudClient, EventsArePostedAsBatchesFromTheSendersThread) {
    HttpMobileAnalyticsManager client(Config(server.Url("/events")));
    client.RecordEvent({"funnel.nuf", {{"stepDetail", "Main menu"}}, {{"progression", 2}}});
    // Waiting for the first delivery before recording the next event keeps the two in separate
    // batches, which the indexes 0 and 1 below depend on.
    ASSERT_TRUE(WaitFor([&] { return client.DeliveredBatches() == 1; }));
    client.RecordMonetizationEvent({"gems", 1.5, 1, "EUR", "€1,50", "t-1", "Google Play"});
    ASSERT_TRUE(WaitFor([&] { return client.DeliveredBatches() == 2; }));
    client.StopBackgroundThread();

    std::lock_guard lock(mutex);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["applicationId"], "app-1");
    EXPECT_EQ(bodies[0]["events"][0]["eventType"], "funnel.nuf");
    EXPECT_EQ(bodies[0]["events"][0]["attributes"]["stepDetail"], "Main menu");
    EXPECT_EQ(bodies[0]["events"][0]["metrics"]["progression"], 2.0);
    EXPECT_EQ(bodies[1]["events"][0]["attributes"]["_transaction_id"], "t-1");
    EXPECT_NE(senders[0], std::this_thread::get_id());
}

TEST_F(CloudClient, AFailedBatchIsRetriedAFewTimesThenDropped) {
    HttpMobileAnalyticsManager client(Config(server.Url("/events")));
    // Set before the event is recorded, since sending can begin as soon as the client has it.
    FailNext(1);
    client.RecordEvent({"a", {}, {}});
    ASSERT_TRUE(WaitFor([&] { return client.DeliveredBatches() == 1; }));
    EXPECT_EQ(Received(), 2u) << "one failure, one retry";

    FailNext(100);
    client.RecordEvent({"b", {}, {}});
    ASSERT_TRUE(WaitFor([&] { return client.DroppedBatches() == 1; }));
    // The 2 requests of the first batch are still counted. MaxAttempts covers all tries of the
    // second batch, its first one included.
    EXPECT_EQ(Received(), 2u + HttpMobileAnalyticsManager::MaxAttempts);
    client.StopBackgroundThread();
}

TEST_F(CloudClient, WithoutAnAddressOrAfterTheStopEventsAreDroppedWithOneWarning) {
    struct Case {
        const char* what;
        bool address;
    };
    for (const Case c : {Case{"no address", false}, Case{"stopped", true}}) {
        // Declared before the client, so the capture is already open during construction and
        // outlives the client's destructor.
        Engine::ScopedLogCapture log;
        HttpMobileAnalyticsManager client(Config(c.address ? server.Url("/events") : ""));
        // Both cases stop the client before recording, so the first one combines a missing address
        // with a stopped thread.
        client.StopBackgroundThread();
        for (int i = 0; i < 3; ++i) client.RecordEvent({"a", {}, {}});
        // Three dropped events must yield a single warning, not one each.
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << c.what;
        EXPECT_EQ(log.Text().find(server.Url()), std::string::npos) << "the address is never logged";
    }
    // Checked after the loop, so it covers both cases together.
    EXPECT_EQ(Received(), 0u);
}

}  // namespace
