// Play sessions under a pinned clock: the one-minute time-out, active days,
// the stored record and the parameters every event gets.
#include "platform/analytics/AnalyticsSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsWorld.h"
#include "StorageWorld.h"
#include "core/json/JSON.h"
#include "platform/analytics/KVSAnalyticsStorage.h"

namespace {

using Base::DateTime;
using Corvane::Analytics::AnalyticEvent;
using Corvane::Analytics::Analytics;
using Corvane::Analytics::AnalyticsSession;
using Corvane::Analytics::KVSAnalyticsStorage;
using Corvane::Analytics::SessionStorage;
using State = AnalyticsSession::State;

// Drives the session by moving a pinned clock and calling the focus handler by hand, and records
// each state change in order.
class Sessions : public ::testing::Test {
protected:
    void SetUp() override {
        // Pinned before anything else, so that every time the session reads comes from the test.
        DateTime::SetUtcNowOverride(now);
        // The storage cache lives for the process: start from no record.
        Engine::GameObject::Create("Earlier")->AddComponent<KVSAnalyticsStorage>()->SetString(AnalyticsSession::STORAGE_KEY, "");
        m_subscription = Base::Event<State>::Handler([this](State s) { states.push_back(s); });
        Analytics::SessionStateChanged.Add(m_subscription);
    }
    void TearDown() override {
        // The event is static and its handler captures this fixture, so it must be removed before
        // the fixture goes away.
        Analytics::SessionStateChanged.Remove(m_subscription);
        DateTime::ClearUtcNowOverride();
    }

    // The analytics object with a key-value storage, as the game's template.
    Analytics* Make() {
        Engine::GameObject* holder = Engine::GameObject::Create("AnalyticsManager");
        // Kept inactive while components are added, so the storage is in place by the time the
        // holder goes active.
        holder->SetActive(false);
        storage = holder->AddComponent<KVSAnalyticsStorage>();
        Analytics* analytics = holder->AddComponent<Analytics>();
        holder->SetActive(true);
        return analytics;
    }
    void Advance(double seconds) {
        // The field and the override move together; tests compare stored times with the field.
        now = now.AddSeconds(seconds);
        DateTime::SetUtcNowOverride(now);
    }
    Corvane::Core::JSONValue StoredRecord() {
        // A missing record is parsed as empty text.
        return Corvane::Core::JSON::Deserialise(storage->GetString(AnalyticsSession::STORAGE_KEY, std::nullopt).value_or(""));
    }

    Engine::Application app;
    AnalyticsTests::StorageFolder folder;
    DateTime now{2024, 3, 5, 17, 4, 9, 120, Base::DateTimeKind::Utc};
    // Not owned: it points at the component of the holder built by the latest Make, and is null
    // before the first.
    KVSAnalyticsStorage* storage = nullptr;
    std::vector<State> states;

private:
    Base::Event<State>::Handler m_subscription;
};

TEST_F(Sessions, APauseOfAMinuteResumesAndLongerStartsAnew) {
    Analytics* analytics = Make();
    Analytics::BootFlowComplete();
    AnalyticsSession& session = *analytics->Session();
    const std::string first = session.SessionId;
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(states, std::vector<State>{State::Started});

    analytics->OnApplicationFocus(false);
    // Exactly 60 seconds still resumes the session, while the 61 below start a new one.
    Advance(60);
    analytics->OnApplicationFocus(true);
    EXPECT_EQ(session.SessionId, first);
    EXPECT_EQ(session.TotalSessions, 1);

    analytics->OnApplicationFocus(false);
    Advance(61);
    analytics->OnApplicationFocus(true);
    // The end of the old session is reported on return, right before the new start, because the
    // length of a pause is not known until then.
    EXPECT_EQ(states, (std::vector<State>{State::Started, State::Paused, State::Resumed, State::Paused, State::Stopped,
                                          State::Started}));
    EXPECT_NE(session.SessionId, first);
    EXPECT_EQ(session.TotalSessions, 2);
}

TEST_F(Sessions, NothingHappensBeforeBoot) {
    Analytics* analytics = Make();
    analytics->OnApplicationFocus(false);
    AnalyticEvent e("x", true);
    analytics->Session()->AttachCommonSegmentationParams(e);
    EXPECT_TRUE(e.Attributes.empty());
    EXPECT_TRUE(states.empty());
    // The record is still the empty text written in SetUp, so losing focus before boot stored
    // nothing.
    EXPECT_EQ(storage->GetString(AnalyticsSession::STORAGE_KEY, std::nullopt), std::optional<std::string>(""));
}

TEST_F(Sessions, EventsCarryPlayTimeCountsAndTheCohort) {
    Analytics* analytics = Make();
    Analytics::BootFlowComplete();
    Advance(90);
    AnalyticEvent e("x", true);
    analytics->Session()->AttachCommonSegmentationParams(e);
    // The kinds differ: play time is 64-bit, the counts are 32-bit.
    EXPECT_EQ(std::get<int64_t>(e.Attributes.at("ov:PlayTime")), 90);
    EXPECT_EQ(std::get<int32_t>(e.Attributes.at("ov:Sessions")), 1);
    EXPECT_EQ(std::get<int32_t>(e.Attributes.at("ov:ActiveDays")), 1);
    // The cohort keeps the moment of the first start, although the clock is now 90 seconds further
    // on.
    EXPECT_EQ(std::get<std::string>(e.Attributes.at("ov:Cohort")), "2024-03-05 17:04:09.120");
}

TEST_F(Sessions, AResumeAfterMidnightAddsAnActiveDay) {
    Analytics* analytics = Make();
    Analytics::BootFlowComplete();
    AnalyticsSession& session = *analytics->Session();
    analytics->OnApplicationFocus(false);
    Advance(50);
    analytics->OnApplicationFocus(true);
    // A resume on the same date adds no day.
    EXPECT_EQ(session.ActiveDays, 1);

    // Set directly, as Advance can move just by an amount. Thirty seconds later it is 00:00:10 on
    // the next day, so the session resumes and the day count still goes up.
    now = DateTime(2024, 3, 5, 23, 59, 40, 0, Base::DateTimeKind::Utc);
    DateTime::SetUtcNowOverride(now);
    analytics->OnApplicationFocus(false);
    Advance(30);  // past midnight, within the minute
    analytics->OnApplicationFocus(true);
    EXPECT_EQ(session.ActiveDays, 2);
    EXPECT_EQ(session.TotalSessions, 1);
}

TEST_F(Sessions, ThePausedRecordIsStoredAndRestored) {
    Analytics* analytics = Make();
    Analytics::BootFlowComplete();
    const std::string id = analytics->Session()->SessionId;
    Advance(30);
    // Losing focus is what writes the record read below.
    analytics->OnApplicationFocus(false);

    const Corvane::Core::JSONValue record = StoredRecord();
    ASSERT_TRUE(record.IsObject());
    EXPECT_EQ(record["StopTime"]["value"].AsInteger(), now.ToFileTimeUtc());
    // The clock has moved 30 seconds since boot, so the cohort date lies that far before the stop
    // time.
    EXPECT_EQ(record["CohortDate"]["value"].AsInteger(), now.AddSeconds(-30).ToFileTimeUtc());
    EXPECT_EQ(record["SessionId"].AsString(), id);
    // The running stretch counts once.
    EXPECT_EQ(record["SessionPlayDuration"].AsInteger(), 30);
    EXPECT_EQ(record["TotalSession"].AsInteger(), 1);

    // A later run reads it back and carries on within the minute.
    Engine::Object::DestroyImmediate(analytics->gameObject());
    Advance(20);
    Analytics* again = Make();
    Analytics::BootFlowComplete();
    EXPECT_EQ(again->Session()->SessionId, id);
    Advance(10);
    // 30 seconds before the pause plus 10 after the return; the 20 seconds away do not count.
    EXPECT_EQ(again->Session()->SecondsThisSession(), 40);
}

TEST_F(Sessions, AnAbsentDateIsStoredAsMinusOne) {
    const std::string text = SessionStorage().ToJson();
    // Position 1 is right after the opening brace, so the two dates must stay the first fields, in
    // this order.
    EXPECT_EQ(text.find(R"("StartTime":{"value":-1},"StopTime":{"value":-1})"), 1u) << text;
    const auto back = SessionStorage::FromJson(text);
    ASSERT_TRUE(back.has_value());
    // The stored -1 reads back as no date at all.
    EXPECT_FALSE(SessionStorage::FromStored(back->StopTime).has_value());
    EXPECT_FALSE(SessionStorage::FromJson("not json").has_value());
}

TEST_F(Sessions, ATemplateWithoutStorageStartsWithAnEmptySession) {
    AnalyticsTests::ConsoleLines console;
    // Built without a storage component, unlike Make.
    Analytics* analytics = AnalyticsTests::MakeAnalytics({});
    EXPECT_EQ(analytics->Storage, nullptr);
    EXPECT_EQ(console.Count("No analytics storage on AnalyticsManager"), 1);
    Analytics::BootFlowComplete();
    analytics->OnApplicationFocus(false);  // nowhere to write: no crash
    // The session is still counted in memory.
    EXPECT_EQ(analytics->Session()->TotalSessions, 1);
}

}  // namespace
