// The game's tutorial manager: its switches, the world-start states, the
// cancel at a world's end and the tutorial time scale.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "input/TouchInputLayout.h"
#include "shell/startup/Services.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"

namespace Vitrel::Tutorial::Test {
namespace {

using Corvane::Tutorial::TutorialStates;
using Corvane::Tutorial::Test::FlagCondition;
using Corvane::Tutorial::Test::HoldStep;
using Corvane::Tutorial::Test::MakeFile;
using Corvane::Tutorial::Test::MakeTutorial;
using Flags = VitrelTutorialManager::GamePlayInterventionFlags;
using Lock = VitrelTutorialManager::InputLockFlags;
using Controls = Input::InputControls;

// Keeps the tutorial factor the manager sets.
class TutorialScaleClock final : public ITimeController {
public:
    // This and GetScale() give the same stored factor, as no other scale is kept here.
    float TutorialTimeScale() const override { return m_tutorial; }
    // Pausing and target scales do nothing, so the factor moves only through
    // SetTutorialTimeScale().
    void Pause() override {}
    void UnPause() override {}
    void SetTargetScale(float, float) override {}
    float GetScale() const override { return m_tutorial; }
    bool IsPaused() const override { return false; }
    void SetTutorialTimeScale(float timeScale) override {
        m_tutorial = timeScale;
        ++sets;
    }
    // Counts the calls, so a test can tell a scale that was never set from one that was set to 1
    // again.
    int sets = 0;

private:
    float m_tutorial = 1.0f;
};

// Runs the game's manager in place of the plain runner, with the clock above as its time
// controller. Tests read the manager's time scale from that clock and its other switches from
// static members.
class ManagerTest : public Corvane::Tutorial::Test::RunnerTest {
protected:
    // As a flag set, -1 has all bits on, so no input is locked. Without this reset a test that
    // narrows the switches would change what later tests start from.
    void TearDown() override {
        // The switches are program-wide: the next test starts as the game does.
        VitrelTutorialManager::UnlockedInputs = static_cast<Lock>(-1);
        VitrelTutorialManager::ClampPowerValueRatio = 0.999f;
        VitrelTutorialManager::SetGamePlayInterventions(static_cast<Flags>(0));
    }

    // The manager gets its services before the test activates it, so the clock is in place by the
    // time a tutorial can run.
    VitrelTutorialManager* MakeManager(std::shared_ptr<Corvane::Tutorial::TutorialDataFile> file) {
        auto* manager = MakeRunner<VitrelTutorialManager>(std::move(file), &save);
        auto services = std::make_shared<Services>();
        services->TimeController = clock;
        manager->SetServices(services);
        return manager;
    }

    // Held by both the fixture and the services, so a test can read it whatever the manager does
    // with its own reference.
    std::shared_ptr<TutorialScaleClock> clock = std::make_shared<TutorialScaleClock>();
};

// Checks the defaults, or, when another test has run before it, that TearDown brought them back.
TEST_F(ManagerTest, TheSwitchesStartAsNoTutorial) {
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::UnlockedInputs), -1);
    EXPECT_FLOAT_EQ(VitrelTutorialManager::ClampPowerValueRatio, 0.999f);
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::GamePlayInterventions()), 0);
}

// The manager looks for the first entry whose tutorial is not finished and applies the whole of
// it: clamp ratio, interventions, unlocked inputs and touch controls.
TEST_F(ManagerTest, WorldStartTakesTheFirstUndoneEntryAndChangesNothingWhenAllAreDone) {
    // One condition that stays false is shared by the three tutorials, so none of them can start
    // and interfere.
    auto never = std::make_shared<FlagCondition>(false);
    auto* manager = MakeManager(MakeFile({MakeTutorial("Done", {}, {never}), MakeTutorial("Next", {}, {never}),
                                          MakeTutorial("Later", {}, {never})}));
    // The record has to be there before Load(), which is where the manager learns that "Done" is
    // finished.
    save.records["Done"] = true;
    manager->Load();
    // "Next" and "Later" are both undone, and each entry has its own values, so the checks show
    // which one was taken.
    manager->m_interventionInputInitStates = {
        {"Done", 0.1f, Flags::InfiniteBalls, Lock::Gust, Controls::MoveStick},
        {"Next", 0.5f, Flags::ClampPowerBar | Flags::FastPowerCharge, Lock::Gust | Lock::LaunchBall,
         Controls::MoveStick | Controls::GustSuckStick},
        {"Later", 0.9f, Flags::DisablePowerUps, Lock::Shield, Controls::Powerbar},
    };
    // The manager is not handed the layout, which just has to exist before the states are applied.
    auto* layout = Engine::GameObject::Create("TouchInputLayout")->AddComponent<Input::TouchInputLayout>();
    int changes = 0;
    auto counter = [&changes] { ++changes; };
    Base::Event<>::Handler handler(counter);
    VitrelTutorialManager::OnGamePlayInterventionsChanged.Add(handler);

    manager->InitInterventionStates();
    EXPECT_FLOAT_EQ(VitrelTutorialManager::ClampPowerValueRatio, 0.5f);
    EXPECT_EQ(VitrelTutorialManager::GamePlayInterventions(), Flags::ClampPowerBar | Flags::FastPowerCharge);
    // Gust is 1 and LaunchBall is 16, so the two together give 17.
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::UnlockedInputs), 17);
    EXPECT_EQ(layout->TutorialInputActiveFlags(), Controls::MoveStick | Controls::GustSuckStick);
    // Two intervention flags were set in one go, which counts as one change.
    EXPECT_EQ(changes, 1);

    // With no undone entry the values of the last call stay as they are and no event is raised.
    // They are not reset to the defaults.
    manager->m_interventionInputInitStates.resize(1);  // only "Done" is left
    manager->InitInterventionStates();
    EXPECT_FLOAT_EQ(VitrelTutorialManager::ClampPowerValueRatio, 0.5f);
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::UnlockedInputs), 17);
    EXPECT_EQ(changes, 1);

    manager->m_interventionInputInitStates = {{"NotATutorial", 0.25f, Flags::InfiniteBalls, Lock::Vortex, Controls::Powerbar}};
    manager->InitInterventionStates();
    EXPECT_FLOAT_EQ(VitrelTutorialManager::ClampPowerValueRatio, 0.25f) << "an unknown id counts as not done";
    // The event is static while the handler counts into a local variable, so it must be taken off
    // before the test returns.
    VitrelTutorialManager::OnGamePlayInterventionsChanged.Remove(handler);
}

// Levels count from 0, so 5 is the sixth. From there on a cancel finishes the whole file,
// including B, which never started because its condition is false.
TEST_F(ManagerTest, CancellingAWorldOnTheSixthLevelSkipsEveryTutorialAndOpensTheSwitches) {
    // This step does not complete by itself, which keeps A running until the cancel.
    auto hold = std::make_shared<HoldStep>();
    auto* manager = MakeManager(MakeFile({MakeTutorial("A", {hold}), MakeTutorial("B", {}, {std::make_shared<FlagCondition>(false)})}));
    auto* layout = Engine::GameObject::Create("TouchInputLayout")->AddComponent<Input::TouchInputLayout>();
    layout->SetTutorialInputActive(Controls::MoveStick);
    VitrelTutorialManager::UnlockedInputs = Lock::Gust;
    VitrelTutorialManager::ClampPowerValueRatio = 0.4f;
    VitrelTutorialManager::SetGamePlayInterventions(Flags::InfiniteBalls);
    manager->Activate();
    Frames();
    ASSERT_TRUE(manager->IsInTutorial());
    EXPECT_TRUE(VitrelTutorialSwitches::IsInTutorial()) << "gameplay reads it from the switches";
    // A duration of 0 applies the scale at once, so the 1.0 expected below can only come from the
    // cancel.
    manager->SetGameTimeScale(0.3f, 0);

    manager->CancelActiveTutorial(5);
    EXPECT_TRUE(manager->IsTutorialFinished("A") && manager->IsTutorialFinished("B"));
    EXPECT_FALSE(VitrelTutorialSwitches::IsInTutorial());
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::UnlockedInputs), -1);
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::GamePlayInterventions()), 0);
    EXPECT_FLOAT_EQ(VitrelTutorialManager::ClampPowerValueRatio, 0.4f) << "the clamp ratio is left";
    EXPECT_EQ(layout->TutorialInputActiveFlags(), Controls::MoveStick) << "the touch controls are left";
    EXPECT_FLOAT_EQ(clock->TutorialTimeScale(), 1.0f);
    // Both tutorials were finished, yet the save was written once and not once for each.
    EXPECT_EQ(save.writes, 1);
}

// Level 4 is the last one on which a cancel gives the tutorial back instead of finishing it.
// Nothing is saved, and as A has no conditions, the next frame starts it again and its step is
// performed a second time.
TEST_F(ManagerTest, CancellingOnAnEarlierLevelReturnsTheTutorialToIdleSoItStartsAgain) {
    auto hold = std::make_shared<HoldStep>();
    auto* manager = MakeManager(MakeFile({MakeTutorial("A", {hold})}));
    VitrelTutorialManager::UnlockedInputs = Lock::Gust;
    manager->Activate();
    Frames();
    ASSERT_EQ(hold->performed, 1);
    manager->CancelActiveTutorial(4);
    EXPECT_EQ(manager->Find("A")->CurrentState(), TutorialStates::Idle);
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::UnlockedInputs), 1) << "the switches stay below level 5";
    EXPECT_EQ(save.writes, 0);
    Frames();
    EXPECT_EQ(hold->performed, 2);
}

// A running tutorial is needed before the level counts at all. A is still waiting for its
// condition, so the cancel leaves the records, the input lock and the time scale untouched.
TEST_F(ManagerTest, CancellingWithNoTutorialRunningDoesNothingEvenOnTheSixthLevel) {
    auto* manager = MakeManager(MakeFile({MakeTutorial("A", {}, {std::make_shared<FlagCondition>(false)})}));
    VitrelTutorialManager::UnlockedInputs = Lock::Gust;
    manager->Activate();
    Frames();
    manager->CancelActiveTutorial(5);
    EXPECT_FALSE(manager->IsTutorialFinished("A"));
    EXPECT_EQ(static_cast<int>(VitrelTutorialManager::UnlockedInputs), 1);
    // A count is checked because the scale would read 1 even if the cancel had set it.
    EXPECT_EQ(clock->sets, 0);
}

// A duration of zero or less sets the scale at once. With zero no tween is returned, so callers
// must be ready for null.
TEST_F(ManagerTest, TheTutorialTimeScaleTweenRunsOnRealTimeWhileTheGameIsPaused) {
    auto* manager = MakeManager(MakeFile({}));
    EXPECT_EQ(manager->SetGameTimeScale(0.5f, 0.0f), nullptr);
    EXPECT_FLOAT_EQ(clock->TutorialTimeScale(), 0.5f);
    manager->SetGameTimeScale(1.0f, -1.0f);
    EXPECT_FLOAT_EQ(clock->TutorialTimeScale(), 1.0f);

    // This stops game time, so a tween running on it would stay at 1.0 in the checks below.
    Engine::Time::SetTimeScale(0.0f);
    std::shared_ptr<Engine::Tween> tween = manager->SetGameTimeScale(0.2f, 1.0f);
    ASSERT_NE(tween, nullptr);
    // The scale goes from 1.0 to 0.2 in one second. About half a second in, half of the 0.8 is
    // gone, which leaves 0.6, and the tolerance takes up a frame more or less.
    Frames(31);
    EXPECT_NEAR(clock->TutorialTimeScale(), 0.6f, 0.03f) << "half way after half a second";
    EXPECT_TRUE(tween->IsPlaying());
    // That makes 61 frames, just over the tween's second.
    Frames(30);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FLOAT_EQ(clock->TutorialTimeScale(), 0.2f);

    // A new scale replaces a running tween.
    std::shared_ptr<Engine::Tween> slow = manager->SetGameTimeScale(1.0f, 2.0f);
    // Lets the two-second tween get under way, so that the next call has something to replace.
    Frames(10);
    manager->SetGameTimeScale(0.7f, 0.0f);
    EXPECT_FALSE(slow->IsPlaying());
    // A tween that was still alive would write over the 0.7 during these frames.
    Frames(10);
    EXPECT_FLOAT_EQ(clock->TutorialTimeScale(), 0.7f);
    // The engine's time scale is static, and a later test would otherwise start with game time
    // stopped.
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Vitrel::Tutorial::Test
