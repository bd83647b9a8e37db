// The Android back end over the engine's stand-in of the platform's Java SDK.
#include "platform/sdk/AndroidSdk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/JavaCollections.h"
#include "engine/platform/JavaStandInClass.h"
#include "engine/runtime/Debug.h"
#include "platform/sdk/AccessApi.h"
#include "platform/sdk/AndroidProfilesApi.h"
#include "platform/sdk/ErrorCodes.h"
#include "platform/sdk/LumoraGamesSdk.h"
#include "SdkTestSupport.h"

namespace Lumora::Games {
namespace {

using Engine::JavaObject;
using Engine::JavaStandInObject;
using Engine::JavaValue;
using Player::Profiles::ProfilesMap;

class AndroidSdkTest : public Testing::SdkTest {
protected:
    int CallsOf(const std::string& member) {
        std::vector<Engine::JavaCall> calls = m_standIn->RecordedCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Engine::JavaCall& c) {
            return c.className == AndroidSdk::BridgeClassName && c.member == member;
        }));
    }
};

// Plain Java records shaped as the platform's result objects.
JavaObject Record(const std::string& cls, std::vector<std::pair<std::string, JavaValue>> fields) {
    std::vector<std::string> names;
    for (const auto& field : fields) names.push_back(field.first);
    return JavaStandInObject::Make(Engine::MakeRecordClass(cls, names), std::move(fields));
}
JavaObject Error(int32_t code, const char* message) {
    return Record("Error", {{"code", JavaValue(code)}, {"message", JavaValue(message)}});
}
JavaObject Result(JavaObject error, JavaObject data) {
    return Record("Result", {{"error", JavaValue(std::move(error))}, {"data", JavaValue(std::move(data))}});
}

TEST_F(AndroidSdkTest, TheSdkObjectIsMadeAndInitialisedOncePerProcess) {
    m_standIn->SetRecordCalls(true);
    Engine::ScopedLogCapture log;
    IPlatformSdk& sdk = SdkProvider::GetSdk();
    EXPECT_EQ(&SdkProvider::GetSdk(), &sdk);
    EXPECT_EQ(LumoraGamesSdk::Instance().SdkVersion(), Engine::PlatformSdkStandIn::SdkVersion);
    EXPECT_NE(dynamic_cast<AndroidSdk*>(&sdk), nullptr);
    Settle();
    // In this order, once (the platform's thread may log its first event between them).
    size_t at = 0;
    for (const char* line : {"AndroidSdk SetupCrashReporter\n", "SdkBridge calling init\n", "SdkBridge init called\n"}) {
        size_t found = log.Text().find(line, at);
        ASSERT_NE(found, std::string::npos) << line << log.Text();
        EXPECT_EQ(log.Text().find(line, found + 1), std::string::npos) << line;
        at = found;
    }
    EXPECT_EQ(CallsOf("<init>"), 1);
    EXPECT_EQ(CallsOf("init"), 1);
    EXPECT_EQ(CallsOf("registerLumoraCallback"), 1);

    sdk.PublishToEventSink("levelStarted", "{\"world\":1}");
    EXPECT_NE(log.Text().find("LogToEventSink(levelStarted, {\"world\":1})\n"), std::string::npos);
    EXPECT_EQ(CallsOf("logToEventSink"), 1);
}

TEST_F(AndroidSdkTest, EveryFlagIsTrueAndTheAccessFlagCreatesNoFamily) {
    m_standIn->SignOut();  // no account event at registration, which would create the family
    AndroidSdk sdk;
    sdk.SetupCrashReporter();
    Settle();
    EXPECT_TRUE(sdk.IsAccessFeatureSupported());
    EXPECT_EQ(sdk.OnUpdate.Count(), 0u);  // the access family subscribes its drain when made
    EXPECT_TRUE(sdk.IsProfilesFeatureSupported());
    EXPECT_NE(dynamic_cast<Player::Access::AccessApi*>(sdk.GetAccessApi()), nullptr);
    EXPECT_EQ(sdk.OnUpdate.Count(), 1u);
}

TEST_F(AndroidSdkTest, TestParamsKeepTheOneKnownTextMember) {
    struct Case {
        std::optional<std::string> text;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {R"({"explicitCheckUserAuth": "x"})", {{"explicitCheckUserAuth", "x"}}},
        {R"({"other": "y", "explicitCheckUserAuth": "z"})", {{"explicitCheckUserAuth", "z"}}},
        {"{}", {}},
        {R"({"explicitCheckUserAuth": null})", {}},
        {R"({"explicitCheckUserAuth": 3})", {}},
        {"", {}},
        {std::nullopt, {}},
        {"not json", {}},
    };
    AndroidSdk sdk;
    for (const Case& c : cases) {
        m_standIn->SetTestParams(c.text);
        EXPECT_EQ(sdk.GetTestParams(), c.expected) << c.text.value_or("null");
    }
}

TEST_F(AndroidSdkTest, AnErrorWinsOverData) {
    struct Case {
        JavaObject result;
        std::optional<int32_t> code;
        bool parsed;
    };
    const JavaObject data = Engine::JavaCollections::NewString("payload");
    const Case cases[] = {
        {Result(Error(-2003, "gone"), data), -2003, false},
        {Result(JavaObject(), data), std::nullopt, true},
        {Result(JavaObject(), JavaObject()), std::nullopt, true},  // a success may carry no data
    };
    for (const Case& c : cases) {
        bool parsed = false;
        LumoraResult<std::string> result = AndroidJavaConverter::toLumoraResult<std::string>(
            c.result, [&](const JavaObject& d) {
                parsed = true;
                return d ? *Engine::JavaCollections::StringOf(d) : std::string();
            });
        LumoraResult<> untyped = AndroidJavaConverter::toUntypedLumoraResult(c.result);
        EXPECT_EQ(parsed, c.parsed);
        if (c.code) {
            ASSERT_NE(result.Error, nullptr);
            EXPECT_EQ(result.Error->code, *c.code);
            EXPECT_EQ(result.Error->message, "gone");
            EXPECT_EQ(result.Data, "");
            ASSERT_NE(untyped.Error, nullptr);
            EXPECT_EQ(untyped.Error->code, *c.code);
        } else {
            EXPECT_EQ(result.Error, nullptr);
            EXPECT_EQ(untyped.Error, nullptr);
        }
    }
}

TEST_F(AndroidSdkTest, APendingResultWhoseAnswerCannotBeReadCompletesWithAnInternalError) {
    AndroidSdk sdk;
    Player::Profiles::IProfilesApi& profiles = *sdk.GetProfilesApi();
    // A success without the data object the parser needs.
    m_standIn->ScriptMissingData("setPreferredLanguage");
    Base::Task<LumoraResult<std::string>> missing = profiles.SetPreferredLanguage("fr-FR");
    Settle();
    LumoraResult<std::string> result = Completed(missing);
    ASSERT_NE(result.Error, nullptr);
    EXPECT_EQ(result.Error->code, ErrorCodes::Common::Internal);
    EXPECT_EQ(result.Error->message, "The platform's answer carries no data object.");

    // A result object the conversion cannot read: the bridge's failure text.
    Base::TaskCompletionSource<LumoraResult<ProfilesMap>> source;
    auto callback = std::make_shared<Player::Profiles::AndroidGetProfilesCallback>(source);
    callback->Deliver("onResult", {JavaValue(Engine::JavaCollections::NewString("not a result"))});
    LumoraResult<ProfilesMap> unreadable = Completed(source.Task());
    ASSERT_NE(unreadable.Error, nullptr);
    EXPECT_EQ(unreadable.Error->code, ErrorCodes::Common::Internal);
    EXPECT_NE(unreadable.Error->message.value_or("").find("error"), std::string::npos) << *unreadable.Error->message;
    EXPECT_TRUE(unreadable.Data.empty());
}

TEST_F(AndroidSdkTest, TheProfilesMapKeepsOneResultPerPlayer) {
    auto entry = [](JavaObject error, JavaObject profile) {
        return JavaValue(Record("PlayerResult", {{"error", JavaValue(std::move(error))}, {"profile", JavaValue(std::move(profile))}}));
    };
    JavaObject bee = Record("Profile", {{"playerId", JavaValue("b")}, {"handle", JavaValue("Bee")}});
    JavaObject map = Engine::JavaCollections::NewMap({
        {JavaValue("a"), entry(Error(-2002, "unknown"), JavaObject())},
        {JavaValue("b"), entry(JavaObject(), bee)},
        {JavaValue("c"), entry(JavaObject(), JavaObject())},
        {JavaValue("d"), entry(Error(-2003, "unavailable"), bee)},  // both: the profile is kept
    });
    ProfilesMap profiles = Player::Profiles::AndroidGetProfilesCallback::ToProfilesMap(map);
    ASSERT_EQ(profiles.size(), 3u);
    ASSERT_NE(profiles.at("a").Error, nullptr);
    EXPECT_EQ(profiles.at("a").Error->code, -2002);
    EXPECT_EQ(profiles.at("a").Profile, nullptr);
    EXPECT_EQ(profiles.at("b").Error, nullptr);
    EXPECT_EQ(profiles.at("b").Profile->Handle, "Bee");
    EXPECT_EQ(profiles.count("c"), 0u);
    EXPECT_EQ(profiles.at("d").Error, nullptr);
    EXPECT_EQ(profiles.at("d").Profile->PlayerID, "b");
}

TEST_F(AndroidSdkTest, TheCurrentProfileIsReadAtOnceAndAsksForItsLegacyIdsAfresh) {
    Engine::StandInProfile planted{"p7", "Seven", "it-IT", "4242", "planted-access-token-91"};
    m_standIn->SetProfile(planted);
    m_standIn->SetRecordCalls(true);
    AndroidSdk sdk;
    Engine::ScopedLogCapture log;
    Player::Profiles::CurrentProfileResult current = sdk.GetProfilesApi()->GetCurrentProfile();
    Settle();
    ASSERT_EQ(current.Error, nullptr);
    EXPECT_EQ(current.Data->PlayerID, "p7");
    EXPECT_EQ(current.Data->Handle, "Seven");
    EXPECT_EQ(current.Data->PreferredLanguage, "it-IT");
    EXPECT_NE(log.Text().find("GetCurrentProfile result is ID=p7, handle=Seven, language=it-IT\n"), std::string::npos);

    EXPECT_EQ(current.Data->GetLegacyGamerProfileID().Data, "4242");
    EXPECT_EQ(current.Data->GetLegacyGamerProfileID().Data, "4242");
    EXPECT_EQ(current.Data->GetLegacyGamerAccessToken().Data, "planted-access-token-91");
    std::vector<Engine::JavaCall> calls = m_standIn->RecordedCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const Engine::JavaCall& c) { return c.member == "getLegacyGamerProfileId"; }),
              2);

    sdk.doTestLogin("tester@example.com", "hunter2-secret");
    EXPECT_NE(log.Text().find("legacyGamerProfileId=4242"), std::string::npos);
    for (const char* secret : {"planted-access-token-91", "tester@example.com", "hunter2-secret"})
        EXPECT_EQ(log.Text().find(secret), std::string::npos) << secret << " in\n" << log.Text();

    // The platform's own failures come back as results; the profile read
    // before the sign-out now answers its legacy ids with the same refusal.
    m_standIn->SignOut();
    Settle();
    Player::Profiles::CurrentProfileResult signedOut = sdk.GetProfilesApi()->GetCurrentProfile();
    ASSERT_NE(signedOut.Error, nullptr);
    EXPECT_EQ(signedOut.Error->code, ErrorCodes::Common::PlayerNotSelected);
    EXPECT_EQ(signedOut.Data, nullptr);
    LumoraResult<std::string> stale = current.Data->GetLegacyGamerProfileID();
    ASSERT_NE(stale.Error, nullptr);
    EXPECT_EQ(stale.Error->code, ErrorCodes::Common::PlayerNotSelected);
}

TEST_F(AndroidSdkTest, AsynchronousCallsCompleteOnThePlatformsThread) {
    AndroidSdk sdk;
    const std::string me = m_standIn->CurrentProfile()->playerId;
    Base::Task<LumoraResult<std::string>> language = sdk.GetProfilesApi()->SetPreferredLanguage("de-DE");
    Base::Task<LumoraResult<ProfilesMap>> lookup = sdk.GetProfilesApi()->GetProfiles({me, "nobody"});
    Base::Task<Player::Access::PlayerAccessResult> access = sdk.GetAccessApi()->RequestPlayerAccess();
    Settle();
    EXPECT_EQ(Completed(language).Data, "de-DE");
    EXPECT_EQ(sdk.GetProfilesApi()->GetCurrentProfile().Data->PreferredLanguage, "de-DE");
    ProfilesMap found = Completed(lookup).Data;
    ASSERT_EQ(found.count(me), 1u);
    EXPECT_EQ(found.at(me).Profile->PlayerID, me);
    ASSERT_NE(found.at("nobody").Error, nullptr);
    EXPECT_EQ(found.at("nobody").Error->code, ErrorCodes::Profiles::ProfileNotFound);
    EXPECT_EQ(Completed(access).Data->PlayerId, me);

    sdk.GetAccessApi()->ShowLumoraAccessButton();
    EXPECT_TRUE(m_standIn->IsAccessButtonVisible());
    sdk.GetAccessApi()->HideLumoraAccessButton();
    EXPECT_FALSE(m_standIn->IsAccessButtonVisible());
}

}  // namespace
}  // namespace Lumora::Games
