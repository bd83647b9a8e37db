// Account events: read from the platform's texts, queued on platform
// threads, delivered on the main thread at the SDK pump's tick.
#include "platform/sdk/AccessApi.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "engine/runtime/Debug.h"
#include "platform/sdk/AndroidSdk.h"
#include "platform/sdk/EventParser.h"
#include "SdkTestSupport.h"

namespace Lumora::Games::Player::Access {
namespace {

std::string UserStateChange(const std::string& message) {
    nlohmann::json event = {{"eventId", "onUserStateChange"}, {"eventMsg", message}};
    return event.dump();
}

// What the subscribers of one access family heard, in order.
struct Heard {
    explicit Heard(IAccessApi& access) {
        access.OnLumoraUIShown.Add(Base::Action([this] { events.push_back("shown"); }));
        access.OnLumoraUIHidden.Add(Base::Action([this] { events.push_back("hidden"); }));
        access.OnPlayerAccessChanged.Add(
            Base::Delegate<void(std::shared_ptr<const PlayerAccessEvent>)>([this](std::shared_ptr<const PlayerAccessEvent> e) {
                events.push_back(ToString(e->EventType()));
                changes.push_back(e);
            }));
    }
    std::vector<std::string> events;
    std::vector<std::shared_ptr<const PlayerAccessEvent>> changes;
};

class AccessApiTest : public Testing::SdkTest {
protected:
    // An Android back end whose platform has no player yet, so no event
    // arrives until the test makes one.
    void SetUp() override {
        SdkTest::SetUp();
        m_standIn->SignOut();
        m_sdk = std::make_unique<AndroidSdk>();
        m_sdk->SetupCrashReporter();
        Settle();
        m_access = dynamic_cast<AccessApi*>(m_sdk->GetAccessApi());
        ASSERT_NE(m_access, nullptr);
    }
    void TearDown() override {
        m_sdk.reset();
        SdkTest::TearDown();
    }

    std::unique_ptr<AndroidSdk> m_sdk;
    AccessApi* m_access = nullptr;
};

TEST_F(AccessApiTest, AUserStateChangeNamesItsKindAndBothPlayers) {
    struct Case {
        std::string message;
        PlayerAccessEventType type;
        const char* current;   // "" for absent
        const char* previous;
    };
    const Case cases[] = {
        {R"({"current":{"playerId":"p2"},"previous":{"playerId":"p1"}})", PlayerAccessEventType::PlayerSwitched, "p2", "p1"},
        {R"({"current":{"playerId":"p1"},"previous":{"playerId":"p1"}})", PlayerAccessEventType::PlayerSwitched, "p1", "p1"},
        {R"({"current":{"playerId":""},"previous":{"playerId":"p1"}})", PlayerAccessEventType::AccessLost, "", "p1"},
        {R"({"current":null,"previous":{"playerId":"p1"}})", PlayerAccessEventType::AccessLost, "", "p1"},
        {R"({"current":{},"previous":null})", PlayerAccessEventType::AccessLost, "", ""},
        {R"({"current":{"playerId":"p3"}})", PlayerAccessEventType::AccessGained, "p3", ""},
        {R"({"current":{"playerId":"p3","extra":1},"previous":{"playerId":null},"more":[]})", PlayerAccessEventType::AccessGained, "p3", ""},
    };
    Heard heard(*m_access);
    for (const Case& c : cases) {
        Engine::ScopedLogCapture log;
        m_access->AddLumoraEvent(UserStateChange(c.message));
        m_sdk->NotifyUpdate();
        ASSERT_EQ(heard.changes.size(), 1u) << c.message;
        const PlayerAccessEvent& event = *heard.changes.front();
        EXPECT_EQ(event.EventType(), c.type) << c.message;
        EXPECT_EQ(event.Current ? event.Current->PlayerId : "", c.current) << c.message;
        EXPECT_EQ(event.Previous ? event.Previous->PlayerId : "", c.previous) << c.message;
        auto shown = [](const char* id) { return *id ? std::string(id) : std::string("null"); };
        EXPECT_EQ(log.Text(), "Enqueue lumoraEvent onUserStateChange\n  currentPlayerId=" + shown(c.current) +
                                  "\n  previousPlayerId=" + shown(c.previous) + "\nOnPlayerAccessChanged " +
                                  ToString(c.type) + "\n");
        heard.changes.clear();
    }
}

TEST_F(AccessApiTest, EventsFromThePlatformsThreadArriveInOrderAtTheNextTick) {
    Heard heard(*m_access);
    m_standIn->SwitchProfile("p9");  // access gained
    m_standIn->ShowScreen();
    m_standIn->HideScreen();
    Settle();
    EXPECT_TRUE(heard.events.empty());  // queued until the pump ticks
    m_sdk->NotifyUpdate();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"AccessGained", "shown", "hidden"}));
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_EQ(heard.changes[0]->Current->PlayerId, "p9");
}

TEST_F(AccessApiTest, AnEventQueuedBeforeAnySubscriberReachesTheFirstOneAtItsTick) {
    m_access->AddLumoraEvent(R"({"eventId":"onLumoraUiVisible","eventMsg":""})");
    Heard heard(*m_access);
    m_sdk->NotifyUpdate();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"shown"}));
}

TEST_F(AccessApiTest, AnUnknownEventStopsTheDrainAndTheRestWaitsForTheNextTick) {
    Heard heard(*m_access);
    m_access->AddLumoraEvent(R"({"eventId":"onLumoraUiVisible","eventMsg":""})");
    m_access->AddLumoraEvent(R"({"eventId":"onSomethingNew","eventMsg":""})");
    m_access->AddLumoraEvent(R"({"eventId":"onLumoraUiHidden","eventMsg":""})");
    EXPECT_THROW(m_sdk->NotifyUpdate(), Base::NotImplementedException);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"shown"}));
    m_sdk->NotifyUpdate();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(AccessApiTest, TextsThatAreNotEventsAreNotQueued) {
    Heard heard(*m_access);
    for (const char* text : {"not json", "[1,2]", "\"onLumoraUiVisible\"", ""})
        EXPECT_THROW(m_access->AddLumoraEvent(text), Base::FormatException) << text;
    // The platform's callback logs the failure and goes on.
    AndroidCallback callback(*m_sdk);
    {
        Engine::ScopedLogCapture log;
        callback.onLmEvent("not json");
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
    }
    m_sdk->NotifyUpdate();
    EXPECT_TRUE(heard.events.empty());
    // A user-state message that is not JSON fails at delivery, on the main thread.
    m_access->AddLumoraEvent(UserStateChange("{not json"));
    EXPECT_THROW(m_sdk->NotifyUpdate(), Base::FormatException);
    m_sdk->NotifyUpdate();
    EXPECT_TRUE(heard.events.empty());
}

TEST_F(AccessApiTest, TwoThreadsAskingFirstGetOneFamilyWithOneDrain) {
    for (int round = 0; round < 20; ++round) {
        AndroidSdk sdk;
        sdk.SetupCrashReporter();
        Settle();
        std::atomic<bool> go{false};
        IAccessApi* seen[2] = {};
        std::vector<std::thread> threads;
        for (int i = 0; i < 2; ++i)
            threads.emplace_back([&, i] {
                while (!go.load()) std::this_thread::yield();
                seen[i] = sdk.GetAccessApi();
            });
        go = true;
        for (std::thread& t : threads) t.join();
        ASSERT_NE(seen[0], nullptr);
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(sdk.OnUpdate.Count(), 1u);
    }
}

TEST(EventParser, ReadsTheEventsMembersByName) {
    EventParser::LumoraEvent event = EventParser::ReadLumoraEvent(R"({"eventMsg":"m","eventId":"x","other":true})");
    EXPECT_EQ(event.eventId, "x");
    EXPECT_EQ(event.eventMsg, "m");
    EventParser::LumoraEvent bare = EventParser::ReadLumoraEvent(R"({"eventId":5})");
    EXPECT_EQ(bare.eventId, "");
    EXPECT_EQ(bare.eventMsg, "");
}

}  // namespace
}  // namespace Lumora::Games::Player::Access
