// The platform adapter over the stand-in SDK: the language tables, the
// profile it builds from the platform's answers, the platform's screens
// and account button, and the forced-upgrade alert.
#include <gtest/gtest.h>

#include "ProfilesWorld.h"
#include "engine/runtime/Debug.h"
#include "platform/profiles/MultiProfileLumora.h"
#include "platform/profiles/PlatformUserUtils.h"

namespace Vitrel {
namespace {

using Tests::PlayerOne;

// An unknown key and an empty one both fall back to en-US, so a caller gets a usable tag for
// either.
TEST(MultiProfileLumoraLocales, GameKeysBecomePlatformTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"spanish_mexican", "es-149"}, {"spanish", "es-ES"}, {"portuguese_brazillian", "pt-BR"},
        {"chinese_simplified", "zh-Hans"}, {"norwegian", "nb"}, {"english", "en-US"}, {"klingon", "en-US"}, {"", "en-US"},
    };
    for (const auto& [key, tag] : cases) EXPECT_EQ(MultiProfileLumora::LanguageToLumoraLocale(key), tag) << key;
}

// The match goes from the particular to the general: es-149 has its own key while es-AR falls back
// to plain spanish, and pt-BR differs from pt and pt-PT. Chinese is decided by region as well as
// script, since zh-TW and zh-Hant give the same key. "EN" shows that case does not matter, and
// unknown or empty tags become english.
TEST(MultiProfileLumoraLocales, PlatformTagsBecomeGameKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "portuguese_brazillian"}, {"pt", "portuguese"}, {"pt-PT", "portuguese"},
        {"zh-Hans-CN", "chinese_simplified"}, {"zh-TW", "chinese_traditional"}, {"zh-Hant", "chinese_traditional"},
        {"es-AR", "spanish"}, {"es-149", "spanish_mexican"}, {"nb", "norwegian"}, {"no", "norwegian"},
        {"en-GB", "english"}, {"EN", "english"}, {"xx-YY", "english"}, {"", "english"},
    };
    for (const auto& [tag, key] : cases) EXPECT_EQ(MultiProfileLumora::LumoraLocaleToLanguage(tag), key) << tag;
}

// The second part of the tag is logged as the country whatever it is, so zh-Hans-CN reports
// `Hans`. A tag with one part logs an empty country.
TEST(MultiProfileLumoraLocales, TheTagIsLoggedInItsParts) {
    Engine::ScopedLogCapture log;
    MultiProfileLumora::LumoraLocaleToLanguage("pt");
    MultiProfileLumora::LumoraLocaleToLanguage("zh-Hans-CN");
    EXPECT_NE(log.Text().find("Lumora Locale - Language: `pt`, Country: ``\n"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Lumora Locale - Language: `zh`, Country: `Hans`\n"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "the tag is news, not an error";
}

class MultiProfileLumoraTest : public Tests::ProfilesWorld {
protected:
    // The cast is unchecked: it holds only while the manager's platform is the Lumora adapter.
    MultiProfileLumora& Adapter() { return static_cast<MultiProfileLumora&>(MultiProfileManager::Instance()->Platform()); }
    // The platform's answers and events so far, delivered by the pump.
    void Pump() {
        ASSERT_TRUE(standIn->WaitUntilIdle());
        app.RunFrames(2, Tests::FrameSeconds);
    }
};

TEST_F(MultiProfileLumoraTest, TheProfileIsBuiltFromThePlatformsAnswers) {
    // Asking for the manager is enough to start the profile read; the test makes no other request
    // before pumping.
    MultiProfileManager::Instance();
    Pump();
    const std::shared_ptr<UserProfile>& profile = Adapter().CurrentUserProfile();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GamerProfileId, "gamer1");
    // The save file's name is "lm_" followed by the legacy id, which is why an id has to be fit
    // for a file name before a profile is built from it.
    EXPECT_EQ(profile->KVSFilePath, "lm_gamer1");
    EXPECT_EQ(profile->LoggingId, "player-1");
    EXPECT_EQ(profile->AccessToken, "planted-token-1a2b");
    EXPECT_EQ(profile->Language, "portuguese_brazillian");
    EXPECT_FALSE(profile->IsFirstLogin);
    // Searching for the start of the planted token also catches a line that holds only part of it.
    EXPECT_EQ(Logged("planted-token"), 0u);
}

// A refused platform answer builds no profile: the adapter keeps the one
// it had and reports no change, so no save file is named after an empty
// or unsafe id.
TEST_F(MultiProfileLumoraTest, APlatformAnswerThatCannotNameASaveChangesNoProfile) {
    struct Case {
        const char* name;
        std::function<void(Engine::PlatformSdkStandIn&)> script;
        const char* logged;
    };
    const Case cases[] = {
        {"the profile read fails",
         [](auto& s) { s.ScriptError("getCurrentProfile", 7, "no profile"); }, "MultiProfileLumora: 7 - no profile"},
        {"the legacy id fails",
         [](auto& s) { s.ScriptError("getLegacyGamerProfileId", 9, "id refused"); }, "MultiProfileLumora: 9 - id refused"},
        {"the legacy token fails",
         [](auto& s) { s.ScriptError("getLegacyGamerAccessToken", 11, "token refused"); },
         "MultiProfileLumora: 11 - token refused"},
        {"the id holds a path",
         [](auto& s) { s.SetProfile({"player-1", "One", "en-US", "../../etc/x", "tok"}); }, "cannot name a save file"},
        {"the id holds a space",
         [](auto& s) { s.SetProfile({"player-1", "One", "en-US", "a b", "tok"}); }, "cannot name a save file"},
    };
    // A good profile comes first, so that each case has something to keep.
    MultiProfileManager::Instance();
    Pump();
    ASSERT_NE(Adapter().CurrentUserProfile(), nullptr);
    int changes = 0;
    // Added after the first profile has arrived, so its change is not counted and the expected
    // number stays 0 through all the cases.
    Adapter().OnUserProfileChanged().Add([&](auto, auto) { ++changes; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the pointer, not a reference: a reference could follow the adapter's own
        // member and would then compare equal to itself after a change.
        const std::shared_ptr<UserProfile> before = Adapter().CurrentUserProfile();
        c.script(*standIn);
        // A state change makes the adapter read the profile again, this time against the scripted
        // answers.
        Adapter().OnUserStateChange(nullptr);
        Pump();
        EXPECT_EQ(Adapter().CurrentUserProfile(), before);
        EXPECT_EQ(changes, 0);
        EXPECT_GE(Logged(c.logged), 1u) << debugLog.Text();
        // All three methods are cleared whichever one the case used, so a scripted error cannot
        // reach the next case.
        for (const char* method : {"getCurrentProfile", "getLegacyGamerProfileId", "getLegacyGamerAccessToken"})
            standIn->ClearScript(method);
    }
    // The other side of the rule: letters of both cases, digits, hyphen and underscore are
    // accepted.
    EXPECT_TRUE(MultiProfileLumora::IsSafeProfileId("Ab-9_z"));
}

TEST_F(MultiProfileLumoraTest, AStateChangeIsLoggedAsNewsNotAsAnError) {
    MultiProfileManager::Instance();
    Pump();
    // The capture opens after the first profile has been delivered, so the counted lines belong to
    // the state change and the read it causes.
    Engine::ScopedLogCapture log;
    Adapter().OnUserStateChange(nullptr);
    Pump();
    EXPECT_NE(log.Text().find("MultiProfileLumora: OnUserStateChange"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(MultiProfileLumoraTest, ASignOutKeepsTheProfileAndAsksForTheAccessScreen) {
    MultiProfileManager::Instance();
    Pump();
    ASSERT_NE(Adapter().CurrentUserProfile(), nullptr);
    standIn->SetAutoSignIn(false);
    standIn->SignOut();
    Pump();
    EXPECT_NE(Adapter().CurrentUserProfile(), nullptr);
    EXPECT_EQ(Logged("MultiProfileLumora: OnUserSignedOut"), 1u);
}

TEST_F(MultiProfileLumoraTest, APlatformScreenShownTwicePausesAndLocksOnce) {
    // The recorder's lock count goes up and down, so it shows locks still held and not calls made:
    // 1 while the screen is up, 0 after it hides.
    auto input = std::make_shared<Tests::RecordingInput>();
    services->InputManager = input;
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    auto* focus = Input::AppFocusListener::Instance();
    int focusLost = 0;
    // Only losses are counted; focus coming back adds nothing.
    focus->OnFocusEvent.Add([&](bool has) { focusLost += has ? 0 : 1; });

    Adapter().OnLumoraUIVisible();
    Adapter().OnLumoraUIVisible();
    EXPECT_EQ(input->locks, 1);
    EXPECT_EQ(focusLost, 1);
    EXPECT_FALSE(focus->HasFocus());
    // One hide undoes two shows, so the adapter keeps a shown-or-not state and does not count
    // nested screens.
    Adapter().OnLumoraUIHidden();
    EXPECT_EQ(input->locks, 0);
    EXPECT_FALSE(Adapter().IsShowingLumoraUI());
    // Both calls are logged although only the first had an effect.
    EXPECT_EQ(Logged("MultiProfileLumora: OnLumoraUIVisible"), 2u);
}

TEST_F(MultiProfileLumoraTest, TheScreenClosingWithoutAProfileReadsItAndStartUpGoesOn) {
    // The player is signed out before the entry scene loads, so the start-up meets a platform with
    // no profile to give.
    standIn->SignOut();
    standIn->SetAutoSignIn(false);
    ASSERT_TRUE(standIn->WaitUntilIdle());
    LoadEntry();
    app.RunFrames(4, Tests::FrameSeconds);
    EXPECT_FALSE(startup.IsCompleted()) << "no profile yet: the start-up waits";
    // The profile appears without an event (as one chosen on the platform's screen).
    standIn->SetProfile(PlayerOne);
    ASSERT_TRUE(standIn->WaitUntilIdle());
    // The closing screen is the only signal in this test that a profile may now exist, so the
    // adapter has to read it here for the waiting start-up to continue.
    Adapter().OnLumoraUIHidden();
    ASSERT_TRUE(StartupEnded());
    // The first start-up call already carries the new profile's file, so nothing was initialised
    // while there was no profile.
    EXPECT_EQ(calls.at(0), "Initialise lm_gamer1");
}

TEST_F(MultiProfileLumoraTest, TheButtonComesBackWithFocusWhenWanted) {
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    MultiProfileManager::Instance()->ShowProfileMenu();
    ASSERT_TRUE(standIn->WaitUntilIdle());
    EXPECT_TRUE(standIn->IsAccessButtonVisible());
    Input::AppFocusListener::Instance()->OnApplicationFocus(true);
    // The second value in the line is whether the menu wants the button: True after
    // ShowProfileMenu, False after HideProfileMenu. Regaining focus reads this wish again, so a
    // hidden button does not come back.
    EXPECT_EQ(Logged("Determining whether to show Lumora button True, True"), 1u) << debugLog.Text();
    MultiProfileManager::Instance()->HideProfileMenu();
    ASSERT_TRUE(standIn->WaitUntilIdle());
    EXPECT_FALSE(standIn->IsAccessButtonVisible());
    Input::AppFocusListener::Instance()->OnApplicationFocus(true);
    EXPECT_EQ(Logged("Determining whether to show Lumora button True, False"), 1u);
}

TEST_F(MultiProfileLumoraTest, SetLocaleSendsThePlatformTag) {
    MultiProfileManager::Instance();
    Pump();
    // The known key goes first, so the en-US expected for the unknown key has to replace es-149
    // and cannot be a leftover.
    const std::pair<const char*, const char*> cases[] = {{"spanish_mexican", "es-149"}, {"klingon", "en-US"}};
    for (const auto& [key, tag] : cases) {
        MultiProfileManager::Instance()->SetLocale(key);
        Pump();
        EXPECT_EQ(standIn->CurrentProfile()->preferredLanguage, tag) << key;
    }
}

TEST_F(MultiProfileLumoraTest, GetUserNameNeedsAProfile) {
    // No manager has been asked for and nothing pumped, so there is no profile; the answer is an
    // empty optional, not an empty name.
    EXPECT_EQ(Utils::PlatformUserUtils::GetUserName(), std::nullopt);
}

// An alert that counts how often it is shown and then stays visible, as a real one does until it
// is answered. The count is held by reference because the alert belongs to whoever called the
// factory; the counter must outlive it.
class RecordingAlert final : public Corvane::Zephron::IAlertView {
public:
    explicit RecordingAlert(int& shown) : m_shown(shown) {}
    void ShowAlways(const std::string& title, const std::string&, const std::string&) override {
        ++m_shown;
        lastTitle = title;
        m_visible = true;
    }
    bool IsVisible() const override { return m_visible; }
    std::string lastTitle;

private:
    int& m_shown;
    bool m_visible = false;
};

TEST_F(MultiProfileLumoraTest, TwoForcedUpgradesShowOneAlert) {
    auto input = std::make_shared<Tests::RecordingInput>();
    services->InputManager = input;
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    ASSERT_NE(upgrade, nullptr);
    int shown = 0;
    upgrade->SetAlertFactory([&] { return std::make_unique<RecordingAlert>(shown); });
    // The button is wanted before the upgrade, so the last check sees it taken away.
    MultiProfileManager::Instance()->ShowProfileMenu();

    auto first = upgrade->ConsumeAsync(Corvane::Zephron::Error::OldAppVersion);
    auto second = upgrade->ConsumeAsync(Corvane::Zephron::Error::OldAppVersion);
    // Both tasks are complete without a frame having run, so the answer does not wait for the
    // player to react to the alert.
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), Corvane::RequestManager::ErrorResponses::Fatal);
    EXPECT_EQ(second.Result(), Corvane::RequestManager::ErrorResponses::Fatal);
    // The second error still gets its Fatal answer, but finds the first alert up and does not show
    // another.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(input->mode, InputMode::Disabled);
    EXPECT_FALSE(static_cast<MultiProfileLumora&>(MultiProfileManager::Instance()->Platform()).IsShowingMenuButton());
}

}  // namespace
}  // namespace Vitrel
