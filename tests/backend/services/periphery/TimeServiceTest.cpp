// The server clock against the fake backend, in a headless application:
// the offset's rounding, what a failed answer keeps, and how pauses and
// network changes ask again.
#include "backend/services/periphery/TimeService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backend/services/liveops/LiveOpsTestSupport.h"
#include "core/Application.h"
#include "core/NetworkState.h"
#include "engine/runtime/Application.h"

using Corvane::Zephron::Services::TimeService;
using Reliability = TimeService::Reliability;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

constexpr int64_t kServerSeconds = 1'700'000'000;

class TimeServiceTest : public Vitrel::Tests::LiveOpsTest {
protected:
    Engine::Application app;
    std::shared_ptr<TimeService> service = std::make_shared<TimeService>();
    std::vector<std::pair<bool, int64_t>> raised;

    void SetUp() override {
        LiveOpsTest::SetUp();
        SetNetwork(true);
        Answer(TimeService::TimeURL, R"({"utc":)" + std::to_string(kServerSeconds) + "}");
        StartService(*service);
    }
    void TearDown() override {
        LiveOpsTest::TearDown();
        Base::DateTime::ClearUtcNowOverride();
    }

    void StartService(TimeService& time) {
        time.Start(*requests, manager);
        time.Synchronised().Add([this](bool success, int64_t seconds) { raised.emplace_back(success, seconds); });
    }
    static void SetDeviceClock(double secondsFromServer) {
        Base::DateTime::SetUtcNowOverride(
            Base::DateTime::FromUnixTimeSeconds(kServerSeconds).AddSeconds(secondsFromServer));
    }
    static void SetNetwork(bool online) {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged(online ? "true" : "false");
    }
    size_t TimeRequests() const { return RequestsTo(TimeService::TimeURL).size(); }
    // Drives the loop until `count` answers were applied.
    void WaitForAnswers(size_t count) {
        ASSERT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] { return raised.size() >= count; }));
    }
    void SynchroniseNow() {
        const size_t before = raised.size();
        service->Synchronise(true);
        WaitForAnswers(before + 1);
    }
};

TEST_F(TimeServiceTest, OffsetIsTruncatedTowardZero) {
    struct Case {
        double deviceFromServer;
        int64_t offset;
    };
    for (const Case c : {Case{-9.3, 9}, Case{9.3, -9}, Case{0.0, 0}, Case{1800.0, -1800}}) {
        SetDeviceClock(c.deviceFromServer);
        raised.clear();
        SynchroniseNow();
        EXPECT_EQ(service->LocalToServerOffsetRaw(), c.offset) << c.deviceFromServer;
        EXPECT_EQ(service->ServerTimeReliability(), Reliability::TimeReliable);
        EXPECT_EQ(service->LastServerTimeRaw(), kServerSeconds);
        EXPECT_EQ(raised, (std::vector<std::pair<bool, int64_t>>{{true, kServerSeconds}}));
    }
    // Half an hour ahead: the computed time follows the server's clock.
    SetDeviceClock(1800.0 + 60.0);
    EXPECT_EQ(service->ComputedCurrentServerTimeRaw(), kServerSeconds + 60);
    EXPECT_EQ(service->ComputedCurrentServerTime(), Base::DateTime::FromUnixTimeSeconds(kServerSeconds + 60));
}

TEST_F(TimeServiceTest, BeforeAnyAnswerTheDeviceClockIsUsed) {
    SetDeviceClock(42.0);
    EXPECT_EQ(service->ServerTimeReliability(), Reliability::NoTime);
    EXPECT_EQ(service->ComputedCurrentServerTimeRaw(), kServerSeconds + 42);
}

TEST_F(TimeServiceTest, FailedAnswersKeepTheOffsetAndLowerTheReliability) {
    const FakeBackendAnswer failures[] = {
        {200, R"({"utc":"1700000000"})"}, {200, "{}"}, {200, "[]"}, FakeBackendAnswer::Error(500, 1, "down")};
    for (const Reliability from : {Reliability::TimeReliable, Reliability::TimeUnreliableLostFocus}) {
        for (const FakeBackendAnswer& failure : failures) {
            Answer(TimeService::TimeURL, R"({"utc":)" + std::to_string(kServerSeconds) + "}");
            SetDeviceClock(-5.0);
            SynchroniseNow();
            service->SetServerTimeReliability(from);
            Answer(TimeService::TimeURL, failure);
            SetDeviceClock(100.0);
            raised.clear();
            SynchroniseNow();
            EXPECT_EQ(raised, (std::vector<std::pair<bool, int64_t>>{{false, 0}})) << failure.body;
            EXPECT_EQ(service->LocalToServerOffsetRaw(), 5) << failure.body;
            EXPECT_EQ(service->LastServerTimeRaw(), kServerSeconds) << failure.body;
            EXPECT_EQ(service->ServerTimeReliability(), Reliability::TimeUnreliableDisconnected) << failure.body;
        }
    }
}

TEST_F(TimeServiceTest, AFailureBeforeAnyTimeStaysNoTime) {
    Answer(TimeService::TimeURL, "{}");
    SynchroniseNow();
    EXPECT_EQ(service->ServerTimeReliability(), Reliability::NoTime);
    service->OnApplicationPaused(true);
    service->OnNetworkStateChanged(Corvane::Core::NetworkState::Status::Offline);
    EXPECT_EQ(service->ServerTimeReliability(), Reliability::NoTime);
}

TEST_F(TimeServiceTest, ReturnFromTheBackgroundAsksOnce) {
    SynchroniseNow();
    app.SetPaused(true);
    EXPECT_EQ(service->ServerTimeReliability(), Reliability::TimeUnreliableLostFocus);
    EXPECT_EQ(TimeRequests(), 1u);  // nothing sent on the way out
    app.SetPaused(false);
    WaitForAnswers(2);
    EXPECT_EQ(TimeRequests(), 2u);
    EXPECT_EQ(service->ServerTimeReliability(), Reliability::TimeReliable);
}

TEST_F(TimeServiceTest, GoingOnlineAgainAsksOnce) {
    SynchroniseNow();
    SetNetwork(false);
    EXPECT_EQ(service->ServerTimeReliability(), Reliability::TimeUnreliableDisconnected);
    EXPECT_EQ(TimeRequests(), 1u);
    SetNetwork(true);
    WaitForAnswers(2);
    EXPECT_EQ(TimeRequests(), 2u);
    // Reliable again: a further change to Online sends nothing.
    service->OnNetworkStateChanged(Corvane::Core::NetworkState::Status::Unknown);
    EXPECT_EQ(TimeRequests(), 2u);
}

TEST_F(TimeServiceTest, ARebuiltServiceAloneHearsTheEvents) {
    SynchroniseNow();
    // The backend manager is rebuilt: the old service goes, a new one starts.
    service.reset();
    auto rebuilt = std::make_shared<TimeService>();
    StartService(*rebuilt);
    rebuilt->SetServerTimeReliability(Reliability::TimeReliable);
    raised.clear();
    app.SetPaused(true);
    app.SetPaused(false);
    WaitForAnswers(1);
    EXPECT_EQ(TimeRequests(), 2u);
    EXPECT_EQ(rebuilt->ServerTimeReliability(), Reliability::TimeReliable);
    // Starting twice keeps one subscription.
    StartService(*rebuilt);
    rebuilt->SetServerTimeReliability(Reliability::TimeUnreliableDisconnected);
    SetNetwork(false);
    SetNetwork(true);
    ASSERT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] { return requests->InflightCount() == 0; }));
    EXPECT_EQ(TimeRequests(), 3u);
}

}  // namespace
