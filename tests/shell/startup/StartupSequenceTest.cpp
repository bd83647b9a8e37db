/*
 * Boots the whole start-up headlessly and checks what it leaves behind: log lines, the service
 * bag, sign-in, the save file and the report of a failed load. A test creates the Reloader with a
 * done callback, steps frames through the rig until the callback fires or an error is logged, then
 * inspects the recording neighbours and the reloader's services. The Reloader is a shared instance
 * that can outlive a test, so the fixture resets it on teardown. The last tests check single tasks
 * and the task list without a boot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "core/NetworkState.h"
#include "core/kvs/DefaultSave.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "shell/audio/AudioController.h"
#include "shell/startup/DoBenchmarkTask.h"
#include "shell/startup/InitAudioTask.h"
#include "shell/startup/InitData.h"
#include "shell/startup/InitGameplayTask.h"
#include "shell/startup/InitUITask.h"
#include "shell/startup/Reloader.h"

namespace Vitrel::Test {
namespace {

using Initialize::Reloader;
using Status = Corvane::Core::NetworkState::Status;

class StartupSequenceTest : public StartupRig {
protected:
    // Tests that loop over a table also call this by hand, followed by SetUp, to give each row a
    // fresh application; the framework's own final call then pairs with the last SetUp.
    void TearDown() override {
        // A failed start-up keeps its reloader; the next test starts afresh.
        Reloader::ResetForTests();
        StartupRig::TearDown();
    }

    // Starts the sequence and runs until its done callback.
    bool Boot() {
        // RunUntil checks its condition before the first frame, so a count left from an earlier
        // boot of the same fixture would end the wait at once.
        doneCalls = 0;
        Reloader::Create([this] { ++doneCalls; });
        // False means the frame or time bound was reached; a failed start-up ends that way too,
        // since it never calls back.
        return RunUntil([this] { return doneCalls > 0; });
    }

    int doneCalls = 0;
};

// The lines of `text` that are one of `wanted`, in the order they came.
std::vector<std::string> InOrder(const std::string& text, const std::vector<std::string>& wanted) {
    std::vector<std::string> seen;
    size_t start = 0;
    // A last line without a newline is still read: end becomes the text's size and start moves
    // past it, which ends the loop.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // Matches anywhere in the line, so log prefixes do no harm. With wanted {"b", "x"}, the
        // text "1 x\n2 b" gives {"x", "b"}: the order comes from the text, not from wanted.
        for (const std::string& w : wanted)
            if (line.find(w) != std::string::npos) seen.push_back(w);
        start = end + 1;
    }
    return seen;
}

TEST_F(StartupSequenceTest, TheSevenTasksFillTheBagInOrder) {
    Engine::ScopedLogCapture log;
    ASSERT_TRUE(Boot()) << log.Text();
    const std::vector<std::string> lines = {"INITING DATA.",           "DID NOT Set KVS DefaultSave to Stub",
                                            "Gameplay and settings saver set", "Tutorial set",
                                            "Achievements set",        "Scores local data set",
                                            "Init Components Task DONE"};
    // Comparing with the full list checks order and count together: a missing, repeated or swapped
    // line makes the two vectors differ.
    EXPECT_EQ(InOrder(log.Text(), lines), lines);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();

    // The reloader is still there after its callback has fired, which is what lets the bag be read
    // here.
    Reloader* reloader = Reloader::Instance();
    ASSERT_TRUE(reloader);
    const std::shared_ptr<Services>& services = reloader->Services();
    ASSERT_TRUE(services);
    EXPECT_TRUE(services->UIManager && services->UpdateProvider && services->InputManager &&
                services->TimeController && services->GameplaySessionController && services->GameplayProgression &&
                services->SettingsSaver && services->LeaderboardsService && services->AchievementsController &&
                services->AudioController && services->RumbleController && services->TutorialSaveSystem);
    EXPECT_EQ(services->UIManager, neighbours->uiManager);
    EXPECT_TRUE(neighbours->uiManager->initData);  // built from the UI data
    // Compares pointers: the focus listener must hold the very bag the reloader holds, not a copy.
    EXPECT_EQ(neighbours->focusServices, services);
    EXPECT_EQ(dynamic_cast<NullInputManager*>(services->InputManager.get())->GetMode(), InputMode::UI);
    // The hub lives in the active scene under its own name.
    EXPECT_TRUE(Engine::GameObject::Find("UpdateProvider"));
    EXPECT_EQ(neighbours->uiManager->starts, 0);  // only the splash's Done starts the first screen
}

TEST_F(StartupSequenceTest, SignsInOnlyWhenTheNetworkIsOnline) {
    const struct {
        const char* name;
        bool connectedAtStart;
        const char* message;  // then delivered to the network state, if any
        Status expected;
        int signIns;
    } cases[] = {
        {"online", true, nullptr, Status::Online, 1},
        {"offline", true, "false", Status::Offline, 0},
        {"unknown", false, nullptr, Status::Unknown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp, so even the first row starts by tearing that rig
        // down.
        TearDown();
        SetUp();
        // Has to follow SetUp, which sets the receiver to connected, and precede the first
        // CurrentState call, which fixes the starting state. Starting unconnected gives Unknown;
        // Offline takes a delivered "false".
        Engine::NetworkStateReceiver::SetConnected(c.connectedAtStart);
        Corvane::Core::NetworkState::CurrentState();  // asks the platform once, at creation
        if (c.message) Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged(c.message);
        ASSERT_EQ(Corvane::Core::NetworkState::CurrentState(), c.expected);
        ASSERT_TRUE(Boot());
        EXPECT_EQ(neighbours->profiles.signIns, c.signIns);
        // The local cloud save is set up in all three cases; the network state only decides the
        // sign-in.
        EXPECT_EQ(neighbours->profiles.cloudSaves, 1);
    }
}

TEST_F(StartupSequenceTest, StartUpWaitsForTheProfileAndSavesInItsFile) {
    neighbours->profiles.holdProfile = true;
    Reloader::Create([this] { ++doneCalls; });
    // Thirty frames are half a second on the simulated clock, time for the start-up to reach the
    // profile request and then stay there.
    RunFrames(30);
    EXPECT_EQ(neighbours->profiles.initialises, 1);
    EXPECT_EQ(neighbours->profiles.cloudSaves, 0);  // still waiting for a profile
    EXPECT_FALSE(Engine::GameObject::Find("UpdateProvider"));

    auto profile = std::make_shared<UserProfile>();
    profile->GamerProfileId = "abc123";
    profile->KVSFilePath = "lm_abc123";
    neighbours->profiles.gate.SetResult(profile);
    ASSERT_TRUE(RunUntil([this] { return doneCalls > 0; }));
    // The start-up has pointed DefaultSave at the profile's file by now: KVSFilePath "lm_abc123"
    // becomes lm_abc123.sav in the data folder.
    Corvane::Core::KVS::DefaultSave::Instance().SetInt("probe", 1);
    Corvane::Core::KVS::DefaultSave::Instance().Save();
    EXPECT_TRUE(std::filesystem::exists(Engine::Storage::PersistentDataPath() / "lm_abc123.sav"));
}

TEST_F(StartupSequenceTest, AFailedTaskIsReportedAndNoScreenStarts) {
    const struct {
        const char* missing;
        const char* task;
    } cases[] = {
        {"UI/ActionsContext", "Vitrel.InitComponentsTask"},
        {"Gameplay/RumbleResources", "Vitrel.InitComponentsTask"},
        {"Achievements/AchievementsDataList", "Vitrel.InitComponentsTask"},
        {"UI/Data/UIData", "Vitrel.InitUITask"},
        {"InputSystem/InputGlyphHandler", "Vitrel.InitUITask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        TearDown();
        SetUp();
        // SetUp makes new neighbours, so this must come after it, and before Create starts the
        // loads.
        neighbours->missing = c.missing;
        Engine::ScopedLogCapture log;
        Reloader::Create([this] { ++doneCalls; });
        // Waits for the error instead of the callback, which never comes in these cases.
        ASSERT_TRUE(RunUntil([&log] { return log.Count(Engine::LogType::Error) > 0; }));
        // Two more frames give a late callback or a second error the chance to show up before the
        // checks below.
        RunFrames(2);
        EXPECT_EQ(doneCalls, 0);
        const std::string expected = std::string("Initializations failed on ") + c.task +
                                     " with message The authored asset \"" + c.missing + "\" is missing and stack:\n ";
        EXPECT_NE(log.Text().find(expected), std::string::npos) << log.Text();
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
        // The UI manager is still null when the start-up fails before creating it, so the pointer
        // is tested first.
        EXPECT_FALSE(neighbours->uiManager && neighbours->uiManager->starts > 0);
        EXPECT_FALSE(Engine::GameObject::Find("Initializer"));  // the queue is gone

        // The failed reloader stays: a second one does not start.
        Reloader* failed = Reloader::Instance();
        ASSERT_TRUE(failed);
        Reloader::Create([this] { ++doneCalls; });
        RunFrames(5);
        EXPECT_EQ(Reloader::Instance(), failed);
        // The capture spans both Create calls, so one line proves that the second never began its
        // data task.
        EXPECT_EQ(InOrder(log.Text(), {"INITING DATA."}).size(), 1u);
    }
}

TEST_F(StartupSequenceTest, ASecondCreateWhileRunningDoesNothing) {
    Engine::ScopedLogCapture log;
    int secondCalls = 0;
    Reloader::Create([this] { ++doneCalls; });
    Reloader* first = Reloader::Instance();
    // The second callback is dropped, not queued: it stays uncalled even after the first run
    // completes.
    Reloader::Create([&secondCalls] { ++secondCalls; });
    EXPECT_EQ(Reloader::Instance(), first);
    ASSERT_TRUE(RunUntil([this] { return doneCalls > 0; }));
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(InOrder(log.Text(), {"INITING DATA."}).size(), 1u);
}

TEST_F(StartupSequenceTest, TheUITaskNamesAContextOfAnotherClass) {
    Engine::ScopedLogCapture log;
    InitUITask ui;
    ui.SetContext(std::make_shared<DoBenchmarkTask>());
    // A null context is ignored, so the count stays at the one error from the line before.
    ui.SetContext(nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("Unhandled task type Vitrel.DoBenchmarkTask"), std::string::npos) << log.Text();

    InitGameplayTask gameplay;  // takes three classes and ignores the rest quietly
    gameplay.SetContext(std::make_shared<DoBenchmarkTask>());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(StartupSequenceTest, AnAudioControllerInTheSceneIsReused) {
    auto original = Engine::Resources::Load<Engine::Template>(InitAudioTask::AUDIO_CONTROLLER);
    ASSERT_TRUE(original);
    // Must be in the scene before Boot, so that the audio task finds this controller and does not
    // add its own.
    auto* existing = original->Instantiate()->GetComponent<Audio::AudioController>();
    ASSERT_TRUE(existing);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Reloader::Instance()->Services()->AudioController, existing);
    EXPECT_EQ(app->FindObjectsOfType<Audio::AudioController>().size(), 1u);
    EXPECT_TRUE(existing->Inited());
}

TEST_F(StartupSequenceTest, SevenTasksOfWeightOneShareTheProgress) {
    InitData data;
    ASSERT_EQ(data.Order().size(), 7u);
    for (const auto& task : data.Order()) EXPECT_EQ(task->Weight(), 1);
    // Asking a task for its progress before the start is allowed and gives 0, although there are
    // no services yet.
    EXPECT_FLOAT_EQ(data.Order().front()->Progress(), 0.0f);  // the bag is made when it starts
}

}  // namespace
}  // namespace Vitrel::Test
