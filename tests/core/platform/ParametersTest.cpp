/*
 * Checks what Parameters reports about the app, the device and the player's sessions. App facts
 * come from ProjectConfig, device facts from Java classes behind the current bridge, and the
 * session count from SessionManager through the default save. Device facts belong to an instance
 * made on first access, so the tests set facts and scripted failures before the first read and
 * call Parameters::Reset() between cases.
 */
#include "core/platform/Parameters.h"

#include "PlatformFixture.h"
#include "core/Application.h"
#include "core/BuildFacts.h"
#include "engine/platform/JavaException.h"

namespace Corvane::Core::Testing {
namespace {

using ParametersTest = PlatformFixture;

TEST_F(ParametersTest, TheVersionStringNamesTheBuildOrALocalBuild) {
    struct Case {
        const char* build;
        const char* expected;
    };
    for (const Case& c : {Case{"1234", "v1.2.0 (1234)"}, Case{"", "v1.2.0 (local-build)"}}) {
        // There is no Parameters::Reset() between these cases: the second one passes only if the
        // build number is read from the config again on each call.
        config->m_buildNumber = c.build;
        EXPECT_EQ(Parameters::GetFormattedVersionString(), c.expected);
    }
}

TEST_F(ParametersTest, AndroidFactsComeFromTheAppsJavaClasses) {
    // Everything is set before the first Parameters call, and the texts differ from one another so
    // that two swapped facts would show.
    auto& facts = Device().facts();
    facts.bundleVersion = "77";
    facts.device = "Pixel 7";
    facts.deviceShort = "pixel7";
    facts.tablet = true;
    facts.language = "es";
    facts.locale = "es_MX";
    facts.sdkVersion = "34";
    facts.androidId = "0123456789abcdef";
    Engine::Application::SetIdentifier("com.corvane.vitrel.test");

    EXPECT_EQ(Parameters::AppVersionCode(), "77");
    EXPECT_EQ(Parameters::DeviceName(), "Pixel 7");
    EXPECT_EQ(Parameters::DeviceShortName(), "pixel7");
    // Derived from the tablet flag; with the flag off the type is "phone", as the LogAll test
    // shows.
    EXPECT_EQ(Parameters::DeviceType(), "tablet");
    EXPECT_TRUE(Parameters::IsTablet());
    EXPECT_EQ(Parameters::Language(), "es");
    EXPECT_EQ(Parameters::Locale(), "es_MX");
    EXPECT_EQ(Parameters::OS(), "android");
    EXPECT_EQ(Parameters::OsVersion(), "34");
    EXPECT_EQ(Parameters::UDID(), "0123456789abcdef");
    EXPECT_EQ(Parameters::BundleIdentifier(), "com.corvane.vitrel.test");
    EXPECT_EQ(Parameters::SecurityScore(), 0);
    // The identifier is process-wide and the fixture's teardown does not touch it, so the test
    // puts it back itself.
    Engine::Application::SetIdentifier("com.corvane.vitrel");
}

TEST_F(ParametersTest, AnEmptyCarrierIsUnknown) {
    struct Case {
        const char* carrier;
        const char* expected;
    };
    for (const Case& c : {Case{"", "unknown"}, Case{"Movistar", "Movistar"}}) {
        // Drops the instance made for the previous case, so that the carrier set next is the one
        // read.
        Parameters::Reset();
        Device().facts().carrier = c.carrier;
        EXPECT_EQ(Parameters::Carrier(), c.expected);
    }
}

TEST_F(ParametersTest, WithoutPlayServicesTheAdvertisingIdIsEmptyAndThePackageIsStillRead) {
    Device().facts().playServices = false;
    EXPECT_EQ(Parameters::AdvertisingID(), "");
    // The type of the id is reported even when there is no id.
    EXPECT_EQ(Parameters::AdvertisingIDType(), "AAID");
    EXPECT_FALSE(Parameters::IsAdvertisingTrackingEnabled());
    EXPECT_EQ(Parameters::BundleIdentifier(), Engine::Application::identifier());
}

TEST_F(ParametersTest, FailuresBeforeTheAppsParametersClassAreIgnored) {
    // Play services said present, but the advertising client is absent on a
    // desktop; a failing services check counts as absent.
    struct Case {
        bool playServices;
        const char* failing;
    };
    for (const Case& c : {Case{true, ""}, Case{false, "DoesGooglePlayServicesExist"}}) {
        Parameters::Reset();
        Device().facts().playServices = c.playServices;
        // An empty name means that no failure is scripted for this case.
        if (*c.failing) Device().ScriptFailure(c.failing);
        EXPECT_EQ(Parameters::AdvertisingID(), "") << c.playServices;
        EXPECT_FALSE(Parameters::IsAdvertisingTrackingEnabled());
        // These two show that making the instance went on past the advertising step instead of
        // stopping at its failure.
        EXPECT_EQ(Parameters::BundleIdentifier(), Engine::Application::identifier());
        EXPECT_EQ(Parameters::OS(), "android");
    }
}

TEST_F(ParametersTest, AFailingParametersClassReachesTheCallerAndTheNextAccessTriesAgain) {
    Device().ScriptFailure("getLocale");
    EXPECT_THROW(Parameters::Locale(), Engine::JavaException);
    // Asking for the OS fails because of the locale: the facts are read together when the instance
    // is made, so one failing getter blocks them all. The second throw also shows that the failed
    // attempt left no half-filled instance behind.
    EXPECT_THROW(Parameters::OS(), Engine::JavaException);
    // A fresh stand-in (as on a later, working call) makes the instance.
    Engine::JavaBridge::SetCurrent(nullptr);
    auto bridge = std::make_shared<Engine::InProcessJavaBridge>();
    Engine::InstallDefaultStandIns(*bridge);
    Engine::CorvaneUtilitiesStandIn::Find(*bridge)->facts().locale = "de_DE";
    Engine::JavaBridge::SetCurrent(bridge);
    // Works without a Parameters::Reset(), since neither failed attempt kept an instance.
    EXPECT_EQ(Parameters::Locale(), "de_DE");
    // Makes the current bridge the one that Device() and the other helpers use again.
    Engine::JavaBridge::SetCurrent(m_bridge);
}

TEST_F(ParametersTest, LogAllWritesTheSixteenFactsInOrder) {
    Device().facts().device = "Pixel 7";
    Parameters::LogAll();
    ASSERT_EQ(CountLines("Paramaters: AppName: Vitrel, AppShortName: vitrel, AppVersion: 1.2.0, AppVersionCode: "), 1);
    // The assertion above guarantees that there is a line, so back() is valid here.
    const std::string& line = lines.back();
    EXPECT_NE(line.find("[Parameters]"), std::string::npos);
    // An empty fact keeps its label with nothing after it, as BuildTime does, while an empty
    // carrier has already become "unknown".
    EXPECT_NE(line.find(", BuildNumber: 1234, BuildTime: , Carrier: unknown, DeviceName: Pixel 7, "), std::string::npos);
    EXPECT_NE(line.find(", DeviceType: phone, IsTablet: False, Language: "), std::string::npos);
    EXPECT_NE(line.find(", OS: android, OsVersion: "), std::string::npos);
    EXPECT_NE(line.find(", UDID: " + Parameters::UDID()), std::string::npos);
}

// The shipped asset leaves the build's texts empty: the build fills them.
TEST_F(ParametersTest, TheAppFactsAreTheAuthoredProjectConfigsWithTheBuildsFacts) {
    ProjectConfig::s_instance = nullptr;  // read from content on first use
    Parameters::Reset();
    EXPECT_EQ(Parameters::AppName(), "Vitrel");
    EXPECT_EQ(Parameters::AppShortName(), "vitrel");
    EXPECT_EQ(Parameters::AppVersion(), VITREL_TEST_PROJECT_VERSION);
    EXPECT_EQ(Parameters::BuildNumber(), VITREL_TEST_BUILD_NUMBER);
    EXPECT_FALSE(Parameters::BuildTime().empty());
    EXPECT_EQ(ProjectConfig::Instance()->m_buildBundleIdentifier, "com.corvane.vitrel");
    // The build may come without a number, so the expected text is chosen in the same way as the
    // version string chooses it.
    const std::string build = VITREL_TEST_BUILD_NUMBER;
    EXPECT_EQ(Parameters::GetFormattedVersionString(),
              std::string("v") + VITREL_TEST_PROJECT_VERSION + (build.empty() ? " (local-build)" : " (" + build + ")"));
}

// What an authored asset says wins; only its empty texts take the facts.
TEST_F(ParametersTest, TheBuildsFactsFillOnlyTheEmptyTexts) {
    struct Case {
        const char* authoredVersion;
        const char* authoredBuild;
        const char* factBuild;
        const char* expected;
    };
    // Each text is filled on its own. In the last case the version is empty and takes 1.0.0 from
    // the facts, while the authored build 77 stays in place of 1234, which gives "v1.0.0 (77)".
    for (const Case& c : {Case{"", "", "", "v1.0.0 (local-build)"}, Case{"", "", "1234", "v1.0.0 (1234)"},
                          Case{"2.1", "", "1234", "v2.1 (1234)"}, Case{"", "77", "1234", "v1.0.0 (77)"}}) {
        // The same config serves all the cases, so its texts are written anew each time. Otherwise
        // TakeBuildFacts would find those filled in by the previous case and leave them as they
        // are.
        config->m_buildVersion = c.authoredVersion;
        config->m_buildNumber = c.authoredBuild;
        config->m_buildTime = "";
        config->TakeBuildFacts(BuildFacts{"1.0.0", c.factBuild, "2026-12-29T08:00:00Z", "com.corvane.vitrel"});
        EXPECT_EQ(Parameters::GetFormattedVersionString(), c.expected) << c.authoredVersion << "/" << c.authoredBuild;
        EXPECT_EQ(Parameters::BuildTime(), "2026-12-29T08:00:00Z");
    }
}

TEST_F(ParametersTest, TheStubReportsTheEnginesOwnFacts) {
    // The variable is set only while the stub is constructed, yet Language() answers from it
    // afterwards: the stub takes the locale when it is made.
    setenv("VITREL_LOCALE", "de_AT", 1);
    ParametersPlatform_Stub stub;
    unsetenv("VITREL_LOCALE");
    // The engine's name for the language, where the Android facts give a code such as "es".
    EXPECT_EQ(stub.Language(), "German");
    EXPECT_EQ(stub.BundleIdentifier(), Engine::Application::identifier());
    EXPECT_EQ(stub.AppVersionCode(), "unknown");
    EXPECT_EQ(stub.DeviceType(), "unknown");
    EXPECT_EQ(stub.AdvertisingIDType(), "unknown");
    EXPECT_FALSE(stub.IsTablet());
}

TEST_F(ParametersTest, TheDesktopReportsItsLocaleAndKeepsItsIdAcrossRuns) {
    setenv("VITREL_LOCALE", "es_MX", 1);
    // The facts are a snapshot, so the variable can be cleared before they are checked.
    const auto facts = Engine::CorvaneUtilitiesStandIn::DesktopFacts();
    unsetenv("VITREL_LOCALE");
    EXPECT_EQ(facts.language, "es");
    EXPECT_EQ(facts.locale, "es_MX");
    EXPECT_EQ(facts.carrier, "");
    const std::string id = Parameters::UDID();
    EXPECT_EQ(id.size(), 16u);
    // A later run on the same data folder, with a fresh bridge.
    Parameters::Reset();
    // A new process would start without loaded prefs, so the ones in memory are dropped before the
    // id is read again.
    Engine::PlayerPrefs::Unload();
    auto bridge = std::make_shared<Engine::InProcessJavaBridge>();
    Engine::InstallDefaultStandIns(*bridge);
    Engine::JavaBridge::SetCurrent(bridge);
    EXPECT_EQ(Parameters::UDID(), id);
    Engine::JavaBridge::SetCurrent(m_bridge);
}

TEST_F(ParametersTest, SessionsAreCountedUnderTheirKeyAndEachResumeAddsOne) {
    auto& save = KVS::DefaultSave::Instance();
    // The old count has to be saved before the first read, because that read makes the counter,
    // which adds one at once: 4 becomes 5.
    save.SetInt(SessionManager::SessionCountKey, 4, 0);
    EXPECT_EQ(Parameters::SessionCount(), 5);  // making the counter is a session
    // Pausing alone adds nothing; the count goes up on the way back.
    app.SetPaused(true);
    EXPECT_EQ(Parameters::SessionCount(), 5);
    app.SetPaused(false);
    EXPECT_EQ(Parameters::SessionCount(), 6);
    // The key is spelled out instead of using SessionCountKey, so a changed constant, which would
    // lose the counts players already have, fails here.
    EXPECT_EQ(save.GetInt("param:sc", 0, 0), 6);
    EXPECT_EQ(save.GetInt("param:sc", 0, 1), 0);  // chunk 0 only
    SessionManager::Destroy();
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_EQ(save.GetInt("param:sc", 0, 0), 6);  // a disposed counter no longer counts
}

}  // namespace
}  // namespace Corvane::Core::Testing
