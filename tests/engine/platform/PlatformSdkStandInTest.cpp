#include "engine/platform/PlatformSdkStandIn.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/DefaultStandIns.h"
#include "engine/platform/EnginePlayerStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/Debug.h"
#include "PlatformTestSupport.h"

namespace Engine {
namespace {

using Testing::Heard;
using Testing::HeardLog;

struct ResultView {
    std::optional<int32_t> code;
    std::optional<std::string> message;
    JavaObject data;
};

ResultView Read(const JavaObject& result) {
    ResultView view;
    if (JavaObject error = Java::Get<JavaObject>(result, "error")) {
        view.code = Java::Get<int32_t>(error, "code");
        view.message = Java::Get<std::optional<std::string>>(error, "message");
    }
    view.data = Java::Get<JavaObject>(result, "data");
    return view;
}

ResultView ReadHeard(const Heard& heard) {
    EXPECT_EQ(heard.method, "onResult");
    return Read(heard.arguments.at(0).AsObject());
}

nlohmann::json Event(const Heard& heard) {
    EXPECT_EQ(heard.method, "onLmEvent");
    return nlohmann::json::parse(*heard.arguments.at(0).AsString());
}

// The players of a user-state event: {current, previous}, "" for absent.
std::pair<std::string, std::string> Players(const Heard& heard) {
    nlohmann::json event = Event(heard);
    EXPECT_EQ(event["eventId"], "onUserStateChange");
    nlohmann::json message = nlohmann::json::parse(event["eventMsg"].get<std::string>());
    auto id = [](const nlohmann::json& side) { return side.is_null() ? std::string() : side["playerId"].get<std::string>(); };
    return {id(message["current"]), id(message["previous"])};
}

class PlatformSdkStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bridge = std::make_shared<InProcessJavaBridge>();
        InstallDefaultStandIns(*m_bridge);
        m_standIn = PlatformSdkStandIn::Find(*m_bridge);
        ASSERT_NE(m_standIn, nullptr);
        m_standIn->SetRecordCalls(true);
        m_previous = JavaBridge::SetCurrent(m_bridge);
    }
    void TearDown() override { JavaBridge::SetCurrent(m_previous); }

    // The SDK object made and initialised the way the game does it.
    JavaObject StartSdk() {
        JavaObject sdk = Java::New(PlatformSdkStandIn::ClassName);
        JavaObject activity = Java::GetStatic<JavaObject>(EnginePlayerStandIn::ClassName, "currentActivity");
        m_activity = activity;
        Java::Call(sdk, "init", Java::Call<JavaObject>(activity, "getApplicationContext"));
        m_callback = m_log.Proxy(PlatformSdkStandIn::EventCallbackInterface);
        Java::Call(sdk, "registerLumoraCallback", m_callback);
        return sdk;
    }
    std::shared_ptr<JavaProxy> ResultCallback() { return m_log.Proxy(PlatformSdkStandIn::ResultCallbackInterface); }
    std::vector<Heard> Settle() {
        EXPECT_TRUE(m_standIn->WaitUntilIdle());
        return m_log.Take();
    }
    std::vector<JavaCall> SdkCalls(const std::string& member = {}) {
        std::vector<JavaCall> calls;
        for (JavaCall& call : m_standIn->RecordedCalls()) {
            if (member.empty() || call.member == member) calls.push_back(std::move(call));
        }
        return calls;
    }

    Testing::TempDataFolder m_data;  // first: outlives the bridge
    HeardLog m_log;                   // outlives the bridge's deliveries
    std::shared_ptr<InProcessJavaBridge> m_bridge;
    std::shared_ptr<JavaBridge> m_previous;
    PlatformSdkStandIn* m_standIn = nullptr;
    std::shared_ptr<JavaProxy> m_callback;
    JavaObject m_activity;
};

TEST_F(PlatformSdkStandInTest, EveryMethodIsReachedWithItsArgumentsInTheDocumentedOrder) {
    JavaObject sdk = StartSdk();
    std::string me = m_standIn->CurrentProfile()->playerId;
    m_standIn->SetLeaderboard("board", {{"rival", "Rival", 1, 900}, {me, "Me", 2, 500}});
    Settle();
    m_bridge->ClearRecordedCalls();

    struct Row {
        const char* method;
        JavaType returns;
        JavaArgs arguments;
        bool answersLater;
    };
    auto cb = [&] { return JavaValue(ResultCallback()); };
    auto listener = m_log.Proxy(PlatformSdkStandIn::ConfigChangeListenerInterface);
    const std::vector<Row> rows = {
        {"getLmgSdkVersion", JavaType::String, {}, false},
        {"logToEventSink", JavaType::Void, {"sink", "{\"a\":1}"}, false},
        {"getTestParams", JavaType::String, {}, false},
        {"doTestLogin", JavaType::Void, {"player@example.com", "pw"}, false},
        {"showLumoraAccessButton", JavaType::Void, {m_activity}, false},
        {"hideLumoraAccessButton", JavaType::Void, {m_activity}, false},
        {"showLumoraAccessUIIfNecessary", JavaType::Void, {}, false},
        {"requestPlayerAccess", JavaType::Void, {cb()}, true},
        {"getPlayerAuthorizationCode", JavaType::Void, {cb()}, true},
        {"getCurrentProfile", JavaType::Object, {}, false},
        {"getProfiles", JavaType::Void, {std::vector<std::string>{me, "rival"}, cb()}, true},
        {"setPreferredLanguage", JavaType::Void, {"fr-FR", cb()}, true},
        {"resetPreferredLanguage", JavaType::Void, {cb()}, true},
        {"getTopEntries", JavaType::Void, {"board", 10, 0, cb()}, true},
        {"getMoreEntries", JavaType::Void, {"board", "0", 10, 1, 0, cb()}, true},
        {"getEntriesAroundCurrentPlayer", JavaType::Void, {"board", 10, 0, cb()}, true},
        {"getCurrentPlayerEntry", JavaType::Void, {"board", 0, cb()}, true},
        {"getLeaderboardInfo", JavaType::Void, {"board", 0, cb()}, true},
        {"submitStat", JavaType::Void, {"coins", 7}, false},
        {"submitStatNow", JavaType::Void, {"coins", 3, cb()}, true},
        {"getAggregatedStat", JavaType::Void, {"coins", cb()}, true},
        {"unlockAchievement", JavaType::Void, {"first-brick", cb()}, true},
        {"getAchievements", JavaType::Void, {cb()}, true},
        {"showAchievementsPanel", JavaType::Void, {}, false},
        {"writeBlob", JavaType::Void, {"slot1", "CP8=", cb()}, true},
        {"getBlobs", JavaType::Void, {cb()}, true},
        {"readBlob", JavaType::Void, {"slot1", cb()}, true},
        {"resolveConflict", JavaType::Void, {"slot1", 1, cb()}, true},
        {"deleteBlob", JavaType::Void, {"slot1", cb()}, true},
        {"registerMessagingToken", JavaType::Void, {"push-token"}, false},
        {"notifyMessagingEvent", JavaType::Void, {3, "{}"}, false},
        {"handleDeepLink", JavaType::Void, {"vitrel://play", true}, false},
        {"sendCLEvent", JavaType::Void, {"game.inGame.NewGameStart", "{\"name\":\"game.inGame.NewGameStart\"}"}, false},
        {"shouldEnablePlayerAttribution", JavaType::Boolean, {}, false},
        {"getCrashReporterConfig", JavaType::Object, {}, false},
        {"getLmgSymbolicationId", JavaType::String, {}, false},
        {"registerCrashReporterConfigChangeListener", JavaType::Void, {listener}, false},
    };
    size_t later = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        EXPECT_NO_THROW(m_bridge->CallMethod(sdk, row.method, row.returns, row.arguments));
        later += row.answersLater;
    }

    std::vector<JavaCall> calls = SdkCalls();
    ASSERT_EQ(calls.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].method);
        EXPECT_EQ(calls[i].className, PlatformSdkStandIn::ClassName);
        EXPECT_EQ(calls[i].member, rows[i].method);
        EXPECT_EQ(calls[i].arguments, JavaCall::AsRecorded(rows[i].arguments));
    }
    // Each asynchronous call answers once, with success; nobody but the
    // stand-in held those callbacks.
    std::vector<Heard> heard = Settle();
    ASSERT_EQ(heard.size(), later);
    for (const Heard& h : heard) {
        ResultView result = ReadHeard(h);
        EXPECT_FALSE(result.code) << *result.code << " " << result.message.value_or("");
    }
}

TEST_F(PlatformSdkStandInTest, AMissingMethodOrAWrongArgumentOrderRaisesJavaException) {
    JavaObject sdk = StartSdk();
    struct Case {
        const char* method;
        JavaArgs arguments;
    };
    const Case cases[] = {
        {"getFriends", {}},
        // The cursor comes before the count.
        {"getMoreEntries", {"board", 10, "0", 1, 0, JavaValue(ResultCallback())}},
        {"getTopEntries", {"board", 10, 0}},
        // A result callback must implement the result interface.
        {"requestPlayerAccess", {JavaValue(m_log.Proxy(PlatformSdkStandIn::EventCallbackInterface))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        try {
            m_bridge->CallMethod(sdk, c.method, JavaType::Void, c.arguments);
            ADD_FAILURE() << "no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.ClassName(), PlatformSdkStandIn::ClassName);
            EXPECT_EQ(e.Member(), c.method);
        }
    }
}

TEST_F(PlatformSdkStandInTest, TheCurrentProfileAnswersAtOnceAndAsksForLegacyIdsAfresh) {
    JavaObject sdk = StartSdk();
    StandInProfile expected = *m_standIn->CurrentProfile();
    ResultView result = Read(Java::Call<JavaObject>(sdk, "getCurrentProfile"));
    EXPECT_FALSE(result.code);
    ASSERT_TRUE(result.data);
    EXPECT_EQ(Java::Call<std::string>(result.data, "getPlayerId"), expected.playerId);
    EXPECT_EQ(Java::Call<std::string>(result.data, "getHandle"), expected.handle);
    EXPECT_EQ(Java::Call<std::string>(result.data, "getPreferredLanguage"), expected.preferredLanguage);
    for (int i = 0; i < 2; ++i) {
        ResultView id = Read(Java::Call<JavaObject>(result.data, "getLegacyGamerProfileId"));
        EXPECT_FALSE(id.code);
        EXPECT_EQ(Java::Call<std::string>(id.data, "toString"), expected.legacyGamerProfileId);
    }
    ResultView token = Read(Java::Call<JavaObject>(result.data, "getLegacyGamerAccessToken"));
    EXPECT_EQ(Java::Call<std::string>(token.data, "toString"), expected.legacyGamerAccessToken);
    EXPECT_EQ(SdkCalls("getLegacyGamerProfileId").size(), 2u);

    // After a switch the old profile object no longer answers for the player.
    m_standIn->SwitchProfile("other");
    ResultView stale = Read(Java::Call<JavaObject>(result.data, "getLegacyGamerProfileId"));
    EXPECT_EQ(stale.code, PlatformSdkRecords::Codes::InterruptedByPlayerSwitch);
}

TEST_F(PlatformSdkStandInTest, ScriptedOutcomesShapeTheResultObject) {
    JavaObject sdk = StartSdk();
    struct Case {
        const char* what;
        std::function<void()> script;
        std::optional<int32_t> code;
        const char* message;
    };
    const Case cases[] = {
        {"error", [&] { m_standIn->ScriptError("getCurrentProfile", -2003, "Profile unavailable"); }, -2003,
         "Profile unavailable"},
        {"missing data", [&] { m_standIn->ScriptMissingData("getCurrentProfile"); }, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.script();
        ResultView now = Read(Java::Call<JavaObject>(sdk, "getCurrentProfile"));
        EXPECT_EQ(now.code, c.code);
        if (c.message) {
            EXPECT_EQ(now.message, c.message);
        }
        EXPECT_TRUE(now.data.IsNull());
        m_standIn->ClearScript("getCurrentProfile");
    }
    EXPECT_FALSE(Read(Java::Call<JavaObject>(sdk, "getCurrentProfile")).data.IsNull());
    Settle();
    // The same scripts shape an asynchronous answer.
    m_standIn->ScriptError("requestPlayerAccess", -3, "Player not selected");
    Java::Call(sdk, "requestPlayerAccess", ResultCallback());
    m_standIn->ClearScript("requestPlayerAccess");
    m_standIn->ScriptMissingData("requestPlayerAccess");
    Java::Call(sdk, "requestPlayerAccess", ResultCallback());
    std::vector<Heard> heard = Settle();
    ASSERT_EQ(heard.size(), 2u);
    ResultView failed = ReadHeard(heard[0]);
    EXPECT_EQ(failed.code, -3);
    EXPECT_EQ(failed.message, "Player not selected");
    EXPECT_TRUE(failed.data.IsNull());
    ResultView empty = ReadHeard(heard[1]);
    EXPECT_FALSE(empty.code);
    EXPECT_TRUE(empty.data.IsNull());
}

TEST_F(PlatformSdkStandInTest, ALateAnswerWaitsUntilReleased) {
    JavaObject sdk = StartSdk();
    Settle();
    m_standIn->ScriptLateAnswer("submitStatNow");
    Java::Call(sdk, "submitStatNow", "coins", 4, ResultCallback());
    Java::Call(sdk, "submitStatNow", "coins", 5, ResultCallback());
    Java::Call(sdk, "getAggregatedStat", "coins", ResultCallback());
    std::vector<Heard> early = Settle();
    ASSERT_EQ(early.size(), 1u);  // only the aggregate, which was not held
    EXPECT_EQ(Java::Get<int32_t>(ReadHeard(early[0]).data, "value"), 9);

    EXPECT_EQ(m_standIn->ReleaseLateAnswers("submitStatNow"), 2);
    std::vector<Heard> late = Settle();
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(Java::Get<int32_t>(Java::Get<JavaObject>(ReadHeard(late[0]).data, "submittedStat"), "value"), 4);
    EXPECT_EQ(Java::Get<int32_t>(Java::Get<JavaObject>(ReadHeard(late[1]).data, "aggregatedStat"), "value"), 9);
}

TEST_F(PlatformSdkStandInTest, CallbacksArriveOnTheStandInsThreadInSendOrder) {
    std::thread::id caller = std::this_thread::get_id();
    JavaObject sdk = StartSdk();  // reports the profile
    std::string first = m_standIn->CurrentProfile()->playerId;
    auto listener = m_log.Proxy(PlatformSdkStandIn::ConfigChangeListenerInterface);  // its owner keeps it
    Java::Call(sdk, "registerCrashReporterConfigChangeListener", listener);
    Java::Call(sdk, "requestPlayerAccess", ResultCallback());
    m_standIn->ShowScreen();
    m_standIn->SwitchProfile("second");
    m_standIn->HideScreen();
    Java::Call(sdk, "getPlayerAuthorizationCode", ResultCallback());

    std::vector<Heard> heard = Settle();
    std::vector<std::string> order;
    for (const Heard& h : heard) {
        EXPECT_NE(h.thread, caller);
        EXPECT_EQ(h.thread, heard[0].thread);
        order.push_back(h.method == "onLmEvent" ? Event(h)["eventId"].get<std::string>() : h.method);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"onUserStateChange", "onResult", "onLumoraUiVisible",
                                               "onUserStateChange", "onConfigChanged", "onLumoraUiHidden", "onResult"}));
    ASSERT_EQ(heard.size(), 7u);
    EXPECT_EQ(Players(heard[0]), std::make_pair(first, std::string()));
    EXPECT_EQ(Players(heard[3]), std::make_pair(std::string("second"), first));
    EXPECT_EQ(Java::Get<std::string>(heard[4].arguments[0].AsObject(), "playerId"), "second");
}

TEST_F(PlatformSdkStandInTest, AccessIsLostAndRegainedThroughThePlatformScreen) {
    JavaObject sdk = StartSdk();
    std::string me = m_standIn->CurrentProfile()->playerId;
    Settle();
    m_standIn->SignOut();
    EXPECT_EQ(Read(Java::Call<JavaObject>(sdk, "getCurrentProfile")).code, PlatformSdkRecords::Codes::PlayerNotSelected);
    Java::Call(sdk, "showLumoraAccessUIIfNecessary");
    Java::Call(sdk, "showLumoraAccessUIIfNecessary");  // signed in again: nothing to show
    std::vector<Heard> heard = Settle();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(Players(heard[0]), std::make_pair(std::string(), me));
    EXPECT_EQ(Event(heard[1])["eventId"], "onLumoraUiVisible");
    EXPECT_EQ(Players(heard[2]), std::make_pair(me, std::string()));
    EXPECT_EQ(Event(heard[3])["eventId"], "onLumoraUiHidden");

    // Without automatic sign-in the screen stays up until a profile is set.
    m_standIn->SetAutoSignIn(false);
    m_standIn->SignOut();
    Java::Call(sdk, "showLumoraAccessUIIfNecessary");
    EXPECT_TRUE(m_standIn->IsScreenVisible());
    EXPECT_FALSE(m_standIn->CurrentProfile());
}

TEST_F(PlatformSdkStandInTest, CallsBeforeInitAreRefused) {
    JavaObject sdk = Java::New(PlatformSdkStandIn::ClassName);
    EXPECT_EQ(Read(Java::Call<JavaObject>(sdk, "getCurrentProfile")).code,
              PlatformSdkRecords::Codes::PlatformNotInitialized);
    EXPECT_THROW(Java::Call(sdk, "init", JavaObject()), JavaException);
}

TEST_F(PlatformSdkStandInTest, AProxyWhoseOwnerHasGoneIsNeverCalled) {
    struct Case {
        const char* what;
        bool detach;  // else released
    };
    for (Case c : {Case{"released", false}, Case{"detached", true}}) {
        SCOPED_TRACE(c.what);
        JavaObject sdk = Java::New(PlatformSdkStandIn::ClassName);
        int calls = 0;
        auto callback = std::make_shared<FunctionJavaProxy>(PlatformSdkStandIn::EventCallbackInterface,
                                                            [&calls](const std::string&, const JavaArgs&) {
                                                                ++calls;
                                                                return JavaValue();
                                                            });
        std::weak_ptr<JavaProxy> watch = callback;
        Java::Call(sdk, "registerLumoraCallback", callback);
        Settle();
        ASSERT_EQ(calls, 1);  // the profile report
        int dropped = m_standIn->DroppedDeliveries();
        if (c.detach) {
            callback->Detach();
        } else {
            callback.reset();
            EXPECT_TRUE(watch.expired());  // the platform side did not keep it alive
        }
        m_standIn->ShowScreen();
        m_standIn->HideScreen();
        Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(m_standIn->DroppedDeliveries(), dropped + 2);
    }
}

TEST_F(PlatformSdkStandInTest, TokensAndPasswordsReachNoLog) {
    ScopedLogCapture log;
    JavaObject sdk = StartSdk();
    Java::Call(sdk, "doTestLogin", "player@example.com", "pass-9d1e");
    Java::Call(sdk, "registerMessagingToken", "push-5c2a");
    JavaObject profile = Read(Java::Call<JavaObject>(sdk, "getCurrentProfile")).data;
    std::string token = Java::Call<std::string>(Read(Java::Call<JavaObject>(profile, "getLegacyGamerAccessToken")).data,
                                                "toString");
    // Failures carrying them are logged by the stand-in's thread.
    Java::Call(sdk, "requestPlayerAccess",
               std::make_shared<FunctionJavaProxy>(PlatformSdkStandIn::ResultCallbackInterface,
                                                   [&](const std::string&, const JavaArgs&) -> JavaValue {
                                                       throw JavaException("callback", "onResult", "failed");
                                                   }));
    EXPECT_THROW(Java::Call(sdk, "doTestLogin", "player@example.com", 42), JavaException);
    Settle();
    ASSERT_FALSE(token.empty());
    EXPECT_NE(log.Text().find("callback.onResult"), std::string::npos);  // the failure itself is logged
    for (const std::string& secret : {token, std::string("pass-9d1e"), std::string("push-5c2a")}) {
        EXPECT_EQ(log.Text().find(secret), std::string::npos) << secret;
    }
    // The recorded calls keep them, for tests.
    EXPECT_EQ(SdkCalls("doTestLogin").at(0).arguments.at(1), JavaValue("pass-9d1e"));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(PlatformSdkStandInTest, AnswersCarryTheShapesTheFamiliesRead) {
    JavaObject sdk = StartSdk();
    std::string me = m_standIn->CurrentProfile()->playerId;
    m_standIn->SetLeaderboard("board", {{"a", "A", 1, 300}, {me, "Me", 2, 200}, {"c", "C", 3, 100}});
    Settle();
    Java::Call(sdk, "getTopEntries", "board", 2, 0, ResultCallback());
    Java::Call(sdk, "getMoreEntries", "board", "1", 2, 1, 0, ResultCallback());
    Java::Call(sdk, "getMoreEntries", "board", "2", 1, 0, 0, ResultCallback());
    Java::Call(sdk, "getTopEntries", "board", 2, 1, ResultCallback());
    Java::Call(sdk, "getTopEntries", "nowhere", 2, 0, ResultCallback());
    Java::Call(sdk, "getProfiles", std::vector<std::string>{me, "stranger"}, ResultCallback());
    Java::Call(sdk, "writeBlob", "slot", JavaValue::NullString(), ResultCallback());
    Java::Call(sdk, "readBlob", "slot", ResultCallback());
    std::vector<Heard> heard = Settle();
    ASSERT_EQ(heard.size(), 8u);

    struct Page {
        std::vector<std::string> players;
        std::string start, end;
        bool previous, next;
    };
    auto page = [](const JavaObject& data) {
        Page p;
        JavaObject list = Java::Get<JavaObject>(data, "leaderboardEntries");
        for (int32_t i = 0; i < Java::Call<int32_t>(list, "size"); ++i) {
            JavaObject entry = Java::Call<JavaObject>(list, "get", i);
            p.players.push_back(Java::Get<std::string>(Java::Get<JavaObject>(entry, "profile"), "playerId"));
        }
        p.start = Java::Get<std::string>(data, "startCursor");
        p.end = Java::Get<std::string>(data, "endCursor");
        p.previous = Java::Call<bool>(data, "getHasPreviousPage");
        p.next = Java::Call<bool>(data, "getHasNextPage");
        return p;
    };
    Page top = page(ReadHeard(heard[0]).data);
    EXPECT_EQ(top.players, (std::vector<std::string>{"a", me}));
    EXPECT_EQ(top.start, "0");
    EXPECT_EQ(top.end, "1");
    EXPECT_FALSE(top.previous);
    EXPECT_TRUE(top.next);
    Page after = page(ReadHeard(heard[1]).data);
    EXPECT_EQ(after.players, std::vector<std::string>{"c"});
    EXPECT_TRUE(after.previous);
    EXPECT_FALSE(after.next);
    EXPECT_EQ(page(ReadHeard(heard[2]).data).players, std::vector<std::string>{me});
    EXPECT_EQ(ReadHeard(heard[3]).code, PlatformSdkRecords::Codes::LeaderboardVersionNotFound);
    EXPECT_EQ(ReadHeard(heard[4]).code, PlatformSdkRecords::Codes::LeaderboardNotFound);

    // Profiles: a map from player id to {error, profile}, walked as Java maps are.
    JavaObject iterator =
        Java::Call<JavaObject>(Java::Call<JavaObject>(ReadHeard(heard[5]).data, "entrySet"), "iterator");
    std::vector<std::pair<std::string, std::optional<int32_t>>> players;
    while (Java::Call<bool>(iterator, "hasNext")) {
        JavaObject entry = Java::Call<JavaObject>(iterator, "next");
        JavaObject result = Java::Call<JavaObject>(entry, "getValue");
        JavaObject error = Java::Get<JavaObject>(result, "error");
        players.emplace_back(Java::Call<std::string>(entry, "getKey"),
                             error ? std::optional(Java::Get<int32_t>(error, "code")) : std::nullopt);
        EXPECT_EQ(Java::Get<JavaObject>(result, "profile").IsNull(), !error.IsNull());
    }
    EXPECT_EQ(players, (std::vector<std::pair<std::string, std::optional<int32_t>>>{
                           {me, std::nullopt}, {"stranger", PlatformSdkRecords::Codes::ProfileNotFound}}));

    // A blob written without bytes reads back with a null Base64 text.
    JavaObject read = ReadHeard(heard[7]).data;
    EXPECT_TRUE(Java::Get<JavaObject>(read, "conflict").IsNull());
    JavaObject container = Java::Get<JavaObject>(read, "blobContainer");
    EXPECT_FALSE(Java::Get<std::optional<std::string>>(container, "base64String"));
    EXPECT_FALSE(Java::Get<std::string>(container, "serverSyncTimestamp").empty());
}

TEST_F(PlatformSdkStandInTest, TheProfileIsTheSameInTheNextRunAndFollowsTheEnvironment) {
    auto playerOfARun = [&] {
        auto bridge = std::make_shared<InProcessJavaBridge>();
        InstallDefaultStandIns(*bridge);
        auto previous = JavaBridge::SetCurrent(bridge);
        JavaObject sdk = Java::New(PlatformSdkStandIn::ClassName);
        JavaObject activity = Java::GetStatic<JavaObject>(EnginePlayerStandIn::ClassName, "currentActivity");
        Java::Call(sdk, "init", Java::Call<JavaObject>(activity, "getApplicationContext"));
        JavaObject profile = Java::Get<JavaObject>(Java::Call<JavaObject>(sdk, "getCurrentProfile"), "data");
        std::string id = Java::Call<std::string>(profile, "getPlayerId");
        JavaBridge::SetCurrent(previous);
        m_data.Restart();
        return id;
    };
    std::string first = playerOfARun();
    EXPECT_EQ(playerOfARun(), first);
    Testing::ScopedEnv override("VITREL_PROFILE_ID", "player-two");
    EXPECT_EQ(playerOfARun(), "player-two");
}

TEST_F(PlatformSdkStandInTest, ShuttingDownReleasesEveryCallbackItHeld) {
    JavaObject sdk = StartSdk();
    m_standIn->ScriptLateAnswer("getAchievements");
    std::vector<std::weak_ptr<JavaProxy>> callbacks;
    for (int i = 0; i < 20; ++i) {
        auto callback = ResultCallback();
        callbacks.push_back(callback);
        Java::Call(sdk, i % 2 ? "getAchievements" : "getPlayerAuthorizationCode", callback);
    }
    // Gone at once, with deliveries queued and held: the thread is joined,
    // what had not run is dropped, and no callback is kept for later.
    JavaBridge::SetCurrent(m_previous);
    m_bridge.reset();
    m_standIn = nullptr;
    for (const auto& callback : callbacks) EXPECT_TRUE(callback.expired());
    size_t heard = m_log.Take().size();
    EXPECT_LE(heard, 11u);  // the profile report and at most the ten codes
    // The game's handle may outlive the platform: a call on it fails cleanly.
    InProcessJavaBridge other;
    EXPECT_THROW(other.CallMethod(sdk, "getLmgSdkVersion", JavaType::String), JavaException);
}

}  // namespace
}  // namespace Engine
