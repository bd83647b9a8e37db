// The clock and the rival panel: the boss-rush total, the Game-mode-only
// display, the rival bars' fills and the rival's name shown as typed.
#include <gtest/gtest.h>

#include "base/Unicode.h"
#include "engine/animation/AnimationClip.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/levels/WorldController.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "ui/screens/hud/HUDTargetScoreUIHandler.h"
#include "ui/screens/hud/HUDTargetTimeUIHandler.h"
#include "ui/screens/hud/HUDTimerUI.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;

// Checks the rival bars' fill formulas from tables, the clock on built worlds, and the escaping of
// a rival's name. The fill tests call static functions and need no world. The clock tests set the
// input mode by hand and run frames, because the clock decides in its update whether to show, and
// they feed it times through the world's statistics or the level's time goal. The name test
// creates an application of its own, as it has no fixture.
TEST(HUDTargetFill, ScoreRivalBarRunsFromThePreviousRivalToTheNext) {
    struct Case {
        int64_t current, target, previous;
        float fill;
    };
    // Columns are score, rival, previous rival and fill, with -1 for no rival passed yet. The
    // first row gives (49 + 1) / (99 + 1) = 0.5 and the fifth (150 - 100) / (200 - 100) = 0.5;
    // results outside 0 to 1 are clamped.
    const Case cases[] = {
        {49, 99, -1, 0.5f},      // before the first pass: (score + 1) / (rival + 1)
        {0, 100, -1, 0.0f},      // nothing scored
        {150, 0, -1, 0.0f},      // no rival
        {150, 200, 200, 0.0f},   // previous equals target
        {150, 200, 100, 0.5f},   // between two rivals
        {90, 200, 100, 0.0f},    // below the previous rival
        {250, 200, 100, 1.0f},   // past the rival
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HUDTargetScoreUIHandler::SetProgressFillAmount(c.current, c.target, c.previous), c.fill)
            << c.current << " of " << c.previous << ".." << c.target;
}

TEST(HUDTargetFill, TimeRivalBarDrainsFromThePreviousRivalsTimeToTheNext) {
    struct Case {
        int64_t current, target, previous;
        float fill;
    };
    // Times are in milliseconds and the bar empties as they grow: 15000 gives (20000 - 15000) /
    // (20000 - 10000) = 0.5. A time of 0 gives an empty bar although the formula alone would clamp
    // to full, and so does a missing rival. When previous equals target the bar is full, where the
    // score bar is empty.
    const Case cases[] = {
        {10000, 20000, 10000, 1.0f}, {15000, 20000, 10000, 0.5f}, {20000, 20000, 10000, 0.0f},
        {0, 20000, 10000, 0.0f},     {5000, 0, -1, 0.0f},         {5000, 20000, 20000, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HUDTargetTimeUIHandler::FillAmount(c.current, c.target, c.previous), c.fill)
            << c.current << " of " << c.previous << ".." << c.target;
}

// Holds the clock under test. Shown() dereferences the timer, so a test first sets it, either
// through AddTimer or by wiring its own.
class HUDTimer : public HUDElements {
public:
    HUDTimerUI* AddTimer() {
        Engine::GameObject* object = Child("Timer");
        object->SetActive(false);
        timer = object->AddComponent<HUDTimerUI>();
        timer->m_timerText = Text("Value", object);
        timer->m_darkenator = Child("Back", object);
        object->SetActive(true);
        return timer;
    }
    // The clock hides by disabling the text component, while its backing is switched by the
    // object's active flag; tests check the two separately.
    bool Shown() const { return timer->m_timerText->enabled(); }
    HUDTimerUI* timer = nullptr;
};

TEST_F(HUDTimer, BossRushSumsTheRecordedLevelTimesAndAddsTheRunningOneFromItsIndexOn) {
    // The clock gets a root of its own and is wired before Build, so it is already active when the
    // world starts.
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Elements");
    Engine::GameObject* object = Child("Timer", root);
    object->SetActive(false);
    timer = object->AddComponent<HUDTimerUI>();
    timer->m_timerText = Text("Value", object);
    timer->m_darkenator = Child("Back", object);
    object->SetActive(true);
    Build(WorldAs(0, GameMode::BossRush), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    EXPECT_EQ(Progress().LevelIndex(), 0);

    // Has to be a reference: the assignments below change the very list the clock sums.
    std::vector<float>& times = world->ScoreController()->GetGameStatistics()->GetLevelsTimes();
    // Each value is an exact binary fraction, so the sum in milliseconds is exactly 6875. With
    // three entries, level index 0 counts as recorded and its running time is not added a second
    // time.
    times = {1.5f, 2.25f, 3.125f};
    input.mode = InputMode::Game;
    app.RunFrames(2, kFrame);
    EXPECT_EQ(timer->Time(), 1500 + 2250 + 3125) << "level 0 is recorded: only the sum";
    EXPECT_EQ(timer->m_timerText->text(), VitrelFormatter::LongTimeToStringMonoSpaced(timer->Time(), 30, false));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(timer->m_darkenator->activeSelf());

    // With the list empty, index 0 is no longer covered by a record, so the running level's time
    // now counts.
    times.resize(0);
    Progress().StartGameplay();
    Seconds(1.0);
    // A loose bound: one second has run, and half of it is enough to show that the clock moves.
    EXPECT_GT(timer->Time(), 500) << "the running level adds its time";

    input.mode = InputMode::UI;
    app.RunFrames(1, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(timer->m_darkenator->activeSelf());
}

TEST_F(HUDTimer, TimeAttackPulsesInTheLastTenSecondsOnlyInGameMode) {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Elements");
    Engine::GameObject* object = Child("Timer", root);
    object->SetActive(false);
    timer = object->AddComponent<HUDTimerUI>();
    timer->m_timerText = Text("Value", object);
    timer->m_darkenator = Child("Back", object);
    auto* pulse = object->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>("TimerPulse");
    clip->SetLength(1.0f);
    pulse->AddClip(clip, "TimerPulse");
    pulse->SetClip(clip);
    timer->m_animation = pulse;
    object->SetActive(true);
    Build(WorldAs(0, GameMode::TimeAttack), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    auto* goals = Level()->LevelGoalsController();
    // Guards the index 0 below against an empty list.
    ASSERT_FALSE(goals->GetConditions().empty());
    auto clock = std::dynamic_pointer_cast<Gameplay::LevelEndConditionTime>(goals->GetConditions()[0]);
    // The cast gives null when the first goal is not a time goal, and then there is no countdown
    // to set.
    if (!clock) GTEST_SKIP() << "the game's first level has no time goal in time attack";
    input.mode = InputMode::Game;
    // Written straight into the goal to avoid a long wait; 12 s lies above the pulse's limit, so
    // the clock shows without pulsing.
    clock->CurrentTimer = 12.0f;
    app.RunFrames(2, kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(pulse->isPlaying());
    // Exactly on the limit, which shows that 10000 ms itself already pulses.
    clock->CurrentTimer = 10.0f;
    app.RunFrames(1, kFrame);
    EXPECT_TRUE(pulse->isPlaying()) << "from 10000 ms left";
    EXPECT_EQ(timer->m_timerText->text(), VitrelFormatter::LongTimeToStringMonoSpaced(10000, 30, false));
    input.mode = InputMode::UI;
    app.RunFrames(1, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(pulse->isPlaying()) << "stopped outside Game mode";
}

TEST_F(HUDTimer, OtherModesShowNoClock) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    AddTimer();
    // Game mode rules out the input mode as the reason for hiding, so the hidden clock comes from
    // the world's mode alone.
    input.mode = InputMode::Game;
    app.RunFrames(2, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(timer->m_darkenator->activeSelf());
}

TEST(HUDTargetPanelText, TheRivalsNameIsShownAsTyped) {
    // Declared first so that it exists before the objects and is destroyed after the panel that
    // points to the text.
    Engine::Application app;
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Rival");
    auto* name = object->AddComponent<Corvane::UI::SmartText>();
    HUDTargetPanel panel;
    panel.userText = name;
    panel.SetValueAndName("<b>Ann</b>", "1,000");
    EXPECT_EQ(name->text(), Corvane::UI::SmartText::EscapeMarkup(u"<b>Ann</b>"));
    // Without this check, an EscapeMarkup that returned its input unchanged would let the line
    // above pass with live markup.
    EXPECT_NE(name->text(), u"<b>Ann</b>");
}

}  // namespace
}  // namespace Vitrel::UI::Test
