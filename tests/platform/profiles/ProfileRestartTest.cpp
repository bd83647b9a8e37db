// A platform switch to another profile rebuilds the game scene on that
// profile's file; the same profile read again changes nothing.
#include <gtest/gtest.h>

#include "ProfilesWorld.h"
#include "input/UIContentDataHolder.h"
#include "localisation/LocalisationManager.h"
#include "ui/screens/tutorial/TutorialManager.h"
#include "ui/screens/tutorial/TutorialViewController.h"
#include "platform/analytics/Analytics.h"
#include "platform/profiles/MultiProfileLumora.h"
#include "ui/menus/widgets/RestartLoadingScreen.h"

namespace Vitrel {
namespace {

using Tests::PlayerOne;
using Tests::PlayerTwo;

// The services a restart touches, writing what they are asked into one trace.
struct Trace {
    // One list for all the services and scene events, so that their order relative to each other
    // can be checked.
    std::vector<std::string> lines;
};

// A clock that starts paused and records only its release. The scales are fixed at 1, so nothing
// else about time affects the restart.
class TracedTime final : public ITimeController {
public:
    explicit TracedTime(Trace& trace) : m_trace(trace) {}
    float TutorialTimeScale() const override { return 1.0f; }
    void Pause() override { paused = true; }
    void UnPause() override {
        paused = false;
        m_trace.lines.push_back("time unpaused");
    }
    void SetTargetScale(float, float) override {}
    float GetScale() const override { return 1.0f; }
    bool IsPaused() const override { return paused; }
    void SetTutorialTimeScale(float) override {}
    bool paused = true;

private:
    Trace& m_trace;
};

// Takes the other rumble calls from the null controller and records only the release.
class TracedRumble final : public NullRumbleController {
public:
    explicit TracedRumble(Trace& trace) : m_trace(trace) {}
    void Unpause() override { m_trace.lines.push_back("rumble unpaused"); }

private:
    Trace& m_trace;
};

class ProfileRestartTest : public Tests::ProfilesWorld {
protected:
    MultiProfileManager& Manager() { return *MultiProfileManager::Instance(); }
    MultiProfileLumora& Adapter() { return static_cast<MultiProfileLumora&>(Manager().Platform()); }
    // The marker as the file on disk holds it, read as the next run would.
    static std::optional<std::string> MarkerOnDisk(const std::string& file) {
        Corvane::Core::KVS::KeyValueSave stored(std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>(file));
        return stored.GetString("marker", std::nullopt);
    }
};

TEST_F(ProfileRestartTest, ASwitchRebuildsTheGameOnTheNewProfilesFile) {
    Trace trace;
    auto input = std::make_shared<Tests::RecordingInput>();
    input->onMode = [&](InputMode mode) {
        // Only the disabling is recorded; the other modes set along the way would make the
        // expected trace depend on steps this test is not about.
        if (mode == InputMode::Disabled) trace.lines.push_back("input disabled");
    };
    services->InputManager = input;
    services->TimeController = std::make_shared<TracedTime>(trace);
    services->RumbleController = std::make_shared<TracedRumble>(trace);
    // This flag belongs to a global object and not to the scene, so rebuilding the scene does not
    // clear it; the restart has to.
    Input::UIContentDataHolder::GetInstance().IsPaused = true;
    ServeKnownPlayer("Ann");
    LoadEntry();
    ASSERT_TRUE(StartupEnded());
    ASSERT_TRUE(Manager().SignedInToZephron());
    // These four are made by hand so that the restart has something to remove; the checks at the
    // end expect none of them to exist.
    Engine::GameObject::Create("LocalisationManager")->AddComponent<Corvane::Localisation::LocalisationManager>();
    Engine::GameObject::Create("TutorialManager")->AddComponent<Corvane::Tutorial::TutorialManager>();
    Engine::GameObject::Create("TutorialViewController")->AddComponent<Corvane::Tutorial::TutorialViewController>();
    Engine::GameObject::Create("AnalyticsManager")->AddComponent<Corvane::Analytics::Analytics>();
    // The button is shown first, so that hiding it during the switch is a visible change.
    Manager().ShowProfileMenu();
    // Left unsaved on purpose: the value can reach player one's file only if the restart writes
    // it.
    Corvane::Core::KVS::DefaultSave::Instance().SetString("marker", "player one");  // not saved yet

    std::optional<std::string> markerAtUnload;
    // No cover has this alpha, so the check for 1 fails if the cover was missing when the scene
    // went.
    float coverAtUnload = -1;
    bool listenerAtLoad = false;
    // The file and the cover are read inside the event, because both have to be right at the
    // moment the old scene goes; after the restart that moment can no longer be seen. The loading
    // screen's own unloading is traced but not measured.
    Tests::SceneWatch::Unloaded onUnloaded = [&](Engine::Scene* scene) {
        trace.lines.push_back("unloaded " + scene->name());
        if (scene->name() != "Entry") return;
        markerAtUnload = MarkerOnDisk("lm_gamer1");
        if (UI::RestartLoadingScreen::Exists() && UI::RestartLoadingScreen::Instance()->m_canvasGroup.get())
            coverAtUnload = UI::RestartLoadingScreen::Instance()->m_canvasGroup.get()->alpha();
    };
    Tests::SceneWatch::Loaded onLoaded = [&](Engine::Scene* scene, Engine::LoadSceneMode) {
        trace.lines.push_back("loaded " + scene->name());
        // The temporary listener exists only between the scenes, so it is looked for while the new
        // scene loads and must be gone at the end.
        if (scene->name() == "Entry") listenerAtLoad = Engine::GameObject::Find("TmpListener") != nullptr;
    };
    // Declared after the trace and the handlers it uses, so it is destroyed before them.
    Tests::SceneWatch watch(app.scenes(), onUnloaded, onLoaded);

    // The platform reports the switch from its own thread; the pump hands it over.
    standIn->SetProfile(PlayerTwo);
    ASSERT_TRUE(standIn->WaitUntilIdle());
    // Stops at the first traced step, while the restart is still under way. By then the old
    // sign-in, the button and the old profile must already be gone.
    ASSERT_TRUE(RunUntil([&] { return !trace.lines.empty(); }));
    EXPECT_FALSE(Manager().SignedInToZephron());
    EXPECT_FALSE(standIn->IsAccessButtonVisible()) << "the button hides";
    EXPECT_EQ(Manager().CurrentUserProfile()->GamerProfileId, "gamer2");

    // The first build came from LoadEntry, so the second is the restart's. The task is waited for
    // as well, since it has work left after the scene is built.
    ASSERT_TRUE(RunUntil([&] { return entryBuilds == 2 && Manager().RestartTask().IsCompleted(); }));
    ASSERT_TRUE(StartupEnded());
    // Input stops first and the pauses are lifted before any scene changes. The loading screen is
    // up before the old scene goes and leaves only after the new one has loaded.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"input disabled", "time unpaused", "rumble unpaused",
                                                     "loaded RestartLoadingScreen", "unloaded Entry", "loaded Entry",
                                                     "unloaded RestartLoadingScreen"}));
    EXPECT_FALSE(Input::UIContentDataHolder::GetInstance().IsPaused);
    EXPECT_EQ(markerAtUnload, "player one") << "the old file is written before the scene goes";
    EXPECT_EQ(coverAtUnload, 1.0f) << "the cover is fully up";
    EXPECT_TRUE(listenerAtLoad);
    EXPECT_EQ(Engine::GameObject::Find("TmpListener"), nullptr);
    EXPECT_FALSE(Corvane::Localisation::LocalisationManager::Exists()) << "the new start-up makes it again";
    EXPECT_FALSE(Corvane::Tutorial::TutorialManager::Exists());
    EXPECT_FALSE(Corvane::Tutorial::TutorialViewController::Exists());
    EXPECT_FALSE(Corvane::Analytics::Analytics::Exists());
    EXPECT_EQ(app.scenes().GetActiveScene()->name(), "Entry");

    // The new start-up ran on the new profile's file and signed in again.
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialise lm_gamer1", "InitLocalCloudSaveData", "SignInToZephron true",
                                               "Initialise lm_gamer2", "InitLocalCloudSaveData", "SignInToZephron true"}));
    // Player one's marker must not have come along in memory to the new profile.
    EXPECT_EQ(Corvane::Core::KVS::DefaultSave::Instance().GetString("marker", std::nullopt), std::nullopt);
    Corvane::Core::KVS::DefaultSave::Instance().SetString("marker", "player two");
    Corvane::Core::KVS::DefaultSave::Instance().Save();
    // Each file keeps its own marker: writing for player two has left player one's file as it was.
    EXPECT_EQ(MarkerOnDisk("lm_gamer2"), "player two");
    EXPECT_EQ(MarkerOnDisk("lm_gamer1"), "player one");

    // Reinitialised last: the new scene's focus listener is followed.
    Input::AppFocusListener::Instance()->OnApplicationFocus(true);
    EXPECT_EQ(Logged("Determining whether to show Lumora button True, False"), 1u) << debugLog.Text();

    // The same player read again (a new token): no restart; the profile
    // both hold takes the new token.
    const std::shared_ptr<UserProfile> kept = Manager().CurrentUserProfile();
    Engine::StandInProfile renewed = PlayerTwo;
    renewed.legacyGamerAccessToken = "planted-token-renewed";
    // Signing out and in again makes the platform report the player anew with the same id and
    // another token.
    standIn->SignOut();
    standIn->SetProfile(renewed);
    ASSERT_TRUE(standIn->WaitUntilIdle());
    app.RunFrames(4, Tests::FrameSeconds);
    // Still two builds: the id decides whether to restart, and a changed token alone does not.
    EXPECT_EQ(entryBuilds, 2);
    EXPECT_EQ(Manager().CurrentUserProfile(), kept);
    EXPECT_EQ(Adapter().CurrentUserProfile(), kept);
    // The manager and the adapter share one object, so the token written into it reaches both. The
    // name obtained from the backend is not overwritten by the platform's answer.
    EXPECT_EQ(kept->AccessToken, "planted-token-renewed");
    EXPECT_EQ(kept->UserName, "Ann") << "its backend name stays";
    // The common start of the tokens covers the first one and the renewed one in a single search.
    EXPECT_EQ(Logged("planted-token"), 0u);
}

}  // namespace
}  // namespace Vitrel
