// The world-space HUD's panels bound to a real world's controllers: the
// score background by digits, the multiplier's quarter steps, the lives
// icon, the combo's delayed hide, the power meter's full state and the boss
// bar's whole hit points.
#include <gtest/gtest.h>

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "tests/ui/screens/hud/FirstGenPanelFixture.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "ui/menus/widgets/VitrelFormatter.h"
#include "engine/render/Mesh.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/hud/HUDBossBar.h"
#include "ui/screens/hud/HUDTarget.h"
#include "ui/screens/hud/HUDBossRushTimer.h"
#include "ui/screens/hud/HUDPowerupTimer.h"
#include "ui/screens/hud/HUDTimeAttackTimer.h"
#include "ui/screens/hud/HUDExtraScore.h"
#include "ui/screens/hud/HUDLives.h"
#include "ui/screens/hud/HUDModifier.h"
#include "ui/screens/hud/HUDPowerBar.h"
#include "ui/screens/hud/HUDScore.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;

// Adds a world builder to the panel fixture. Panels are bound to the world's controllers, so a
// test that goes through several modes destroys its panels before it ends the world in each round.
class FirstGenPanelsTest : public FirstGenPanels {
protected:
    // The mode decides which panels show, and the level index picks the starting level; the boss
    // bar test uses it to start on the boss level.
    void BuildWorld(GameMode mode = GameMode::Classic, int levelIndex = 0) {
        Start start;
        start.levelIndex = levelIndex;
        Build(World(0), start, mode);
    }
};

TEST_F(FirstGenPanelsTest, ScoreBackgroundWidensWithTheDigitsShown) {
    BuildWorld();
    Engine::GameObject* panel = Panel("Score");
    auto* score = panel->AddComponent<HUDScore>();
    // Sixteen digits fit the longest value tested. The counter also gets (16 - 1) / 3 = 5
    // separators.
    score->m_scoreCounter = Counter(Content(panel), 16);
    // "Rest" is the default state, so finding "BgScale" proves that the score started it.
    score->m_animator = Animator(Content(panel), {{"Rest", "BgScale"}});
    score->Init(world->ScoreController(), &Progress());
    struct Case {
        int64_t value;
        float time;
    };
    // The state's time is (digits - 1) / 15: one digit gives 0, the four of 1234 give 3/15 = 0.2
    // and sixteen give 1.
    for (const Case& c : {Case{7, 0.0f}, Case{1234, 3.0f / 15}, Case{1234567890123456, 1.0f}}) {
        SCOPED_TRACE(c.value);
        score->SetValue(c.value, false);
        EXPECT_TRUE(InState(score->m_animator.get(), 0, "BgScale"));
        EXPECT_NEAR(TimeIn(score->m_animator.get(), 0), c.time, 1e-5f);
    }
}

TEST_F(FirstGenPanelsTest, ScoreFollowsTheTotalAndTheBossRushHidesIt) {
    for (GameMode mode : {GameMode::Classic, GameMode::BossRush}) {
        SCOPED_TRACE(Gameplay::ToString(mode));
        BuildWorld(mode);
        // The component sits on the panel and not on its content, so it can hide the content
        // without switching itself off.
        Engine::GameObject* panel = Panel("Score");
        auto* score = panel->AddComponent<HUDScore>();
        score->m_scoreCounter = Counter(Content(panel), 8);
        // No animator is assigned here; the score counts and hides without one.
        score->Init(world->ScoreController(), &Progress());
        // Visibility is judged once the level exists, not straight after Init().
        ASSERT_TRUE(WaitLevelCreated());
        EXPECT_EQ(Content(panel)->activeSelf(), mode != GameMode::BossRush);
        if (mode == GameMode::Classic) {
            world->ScoreController()->SetScoreMultiplier(2);
            world->ScoreController()->AddBossBrickScore(0, 250);
            world->ScoreController()->FinishCombo();  // the combo is banked
            EXPECT_GT(score->m_scoreCounter->CurrentValue(), 0);
            // Compared with the controller's own total, so the test does not repeat how the
            // multiplier enters into the score.
            EXPECT_EQ(score->m_scoreCounter->CurrentValue(), world->ScoreController()->GetWorldScoreCount());
        }
        // The panels go first, while the controllers they are bound to are still alive.
        DestroyPanels();
        EndWorld();
    }
}

TEST_F(FirstGenPanelsTest, MultiplierStepsBackAQuarterPerWholeChangeOnly) {
    BuildWorld();
    Engine::GameObject* panel = Panel("Multiplier");
    auto* modifier = panel->AddComponent<HUDModifier>();
    modifier->m_scoreCounter = Counter(Content(panel), 2);
    // Layer 0 scales and layer 1 flashes. Each starts in a resting state, so a started effect can
    // be told from an idle layer.
    Engine::Animator* animator = Animator(Content(panel), {{"Rest", "Scale"}, {"Dark", "Flash"}});
    modifier->m_animator = animator;
    modifier->Init(world->ScoreController(), &Progress(), GameMode::Classic);
    modifier->OnModifierChanged(2.0f);
    ASSERT_TRUE(InState(animator, 0, "Scale"));
    EXPECT_NEAR(TimeIn(animator, 0), 0.0f, 1e-5f);  // clamped: no time to step back from
    // The states last one second, so 0.6 seconds of frames bring the normalized time to about 0.6.
    // That leaves room for a quarter step back.
    Seconds(0.6);
    const float before = TimeIn(animator, 0);
    ASSERT_NEAR(before, 0.6f, 0.02f);
    modifier->OnModifierChanged(2.9f);  // same whole number: nothing restarts
    EXPECT_NEAR(TimeIn(animator, 0), before, 1e-5f);
    // The flash started together with the scale, so it too stands near 0.6 if 2.9 restarted
    // nothing.
    EXPECT_NEAR(TimeIn(animator, 1), before, 0.02f);
    // The whole part goes from 2 to 3. The scale steps back from 0.6 to 0.35, while the flash
    // starts again from 0.
    modifier->OnModifierChanged(3.1f);
    EXPECT_NEAR(TimeIn(animator, 0), before - 0.25f, 1e-4f);
    EXPECT_TRUE(InState(animator, 1, "Flash"));
    EXPECT_NEAR(TimeIn(animator, 1), 0.0f, 1e-5f);
    // The counter shows the whole part only, so 3.1 reads as 3.
    EXPECT_EQ(modifier->m_scoreCounter->CurrentValue(), 3);
}

TEST_F(FirstGenPanelsTest, BonusWorldsShowNoMultiplierOrLives) {
    BuildWorld(GameMode::Bonus);
    Engine::GameObject* multiplierPanel = Panel("Multiplier");
    auto* modifier = multiplierPanel->AddComponent<HUDModifier>();
    modifier->m_scoreCounter = Counter(Content(multiplierPanel), 2);
    // Given the bonus mode, Init() hides the content and leaves the panel unbound; the lives panel
    // below does the same.
    modifier->Init(world->ScoreController(), &Progress(), GameMode::Bonus);
    Engine::GameObject* livesPanel = Panel("Lives");
    auto* lives = livesPanel->AddComponent<HUDLives>();
    lives->m_livesCounter = Counter(Content(livesPanel), 2);
    lives->Init(world->LivesController(), &Progress(), GameMode::Bonus);
    EXPECT_FALSE(Content(multiplierPanel)->activeSelf());
    EXPECT_FALSE(Content(livesPanel)->activeSelf());
    // Uninitialised: the world's changes reach neither.
    world->LivesController()->ChangeCurrentLives(5);
    // A bound counter would have taken up the change of lives; this one still holds its initial 0.
    EXPECT_EQ(lives->m_livesCounter->CurrentValue(), 0);
}

TEST_F(FirstGenPanelsTest, LivesIconIsZeroOnlyWithNoLifeAndAtMostOneBall) {
    BuildWorld();
    Engine::GameObject* panel = Panel("Lives");
    auto* lives = panel->AddComponent<HUDLives>();
    lives->m_livesCounter = Counter(Content(panel), 2);
    // The icon plays on layer 0 and "Extra" on layer 2. The single state of layer 1 keeps "Extra"
    // at the index where the panel plays it.
    Engine::Animator* animator = Animator(Content(panel), {{"Idle", "Zero"}, {"None"}, {"Still", "Extra"}});
    lives->m_animator = animator;
    lives->Init(world->LivesController(), &Progress(), GameMode::Classic);
    struct Case {
        int lives, balls;
        const char* state;
    };
    // With no lives, zero or one ball gives "Zero" and two give "Idle". The third case thus also
    // checks that the icon leaves "Zero" again. An unknown number of balls counts as no reason to
    // show "Zero".
    for (const Case& c : {Case{0, 0, "Zero"}, Case{0, 1, "Zero"}, Case{0, 2, "Idle"}, Case{3, 1, "Idle"},
                          Case{0, HUDLives::kUnknownBalls, "Idle"}}) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.balls) + " balls");
        lives->SetValue(c.lives, c.balls);
        EXPECT_TRUE(InState(animator, 0, c.state));
        EXPECT_EQ(lives->m_livesCounter->CurrentValue(), c.lives);
    }
    // Through the world: a change of reserve shows at once, the power-up plays "Extra".
    world->LivesController()->ChangeCurrentLives(4);
    // Compared with the controller's count rather than with 4, so the check holds however the
    // controller arrives at its number.
    EXPECT_EQ(lives->m_livesCounter->CurrentValue(), world->LivesController()->CurrentLivesAmount());
    world->LivesController()->IncrementLivesByPowerup();
    EXPECT_TRUE(InState(animator, 2, "Extra"));
}

TEST_F(FirstGenPanelsTest, ComboHidesAFifthOfASecondAfterItsSlideOffUnlessANewComboComes) {
    BuildWorld();
    Engine::GameObject* panel = Panel("Combo");
    auto* combo = panel->AddComponent<HUDExtraScore>();
    combo->m_extraScoreCounter = Counter(Content(panel), 4);
    // The pop and the slide-off are on separate layers, so one can start without ending the other.
    Engine::Animator* animator = Animator(Content(panel), {{"Rest", "Pop"}, {"Idle", "SlideOff"}});
    combo->m_animator = animator;
    combo->Init(world->ScoreController());
    Engine::GameObject* counter = combo->m_extraScoreCounter->gameObject();
    // Longer than the 0.3 s delay, so a hide begun at Init() has run by now.
    Seconds(0.4);
    EXPECT_FALSE(counter->activeSelf());  // a world starts without a combo

    combo->OnComboScoreAdded(0, 120);
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_TRUE(InState(animator, 0, "Pop"));
    combo->OnComboEnded(0);
    EXPECT_TRUE(InState(animator, 1, "SlideOff"));
    // Stops just short of the 0.3 s, while the hide is still pending.
    Seconds(0.25);
    EXPECT_TRUE(counter->activeSelf());
    combo->OnComboScoreAdded(0, 80);  // within the 0.3 s: the hide is called off
    // By now 0.45 s have passed since the combo ended. A hide that was still pending would have
    // struck at 0.3 s.
    Seconds(0.2);
    EXPECT_TRUE(counter->activeSelf());
    // The counter shows the score just passed in and does not add it to the earlier 120.
    EXPECT_EQ(combo->m_extraScoreCounter->CurrentValue(), 80);

    combo->OnComboEnded(0);
    // Together with the next wait this brackets the delay: still shown after 0.25 s, hidden after
    // 0.35 s.
    Seconds(0.25);
    EXPECT_TRUE(counter->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(counter->activeSelf());
}

TEST_F(FirstGenPanelsTest, FullPowerIsEnteredOncePerCrossingAndLeftOncePerDrop) {
    BuildWorld(GameMode::EndlessCoop);
    Gameplay::PowerController* power = world->PowerController();
    // The co-op mode gives the controller two meters, which the second fill and the second
    // animator need.
    ASSERT_EQ(power->NumberOfPlayers(), 2);
    Engine::GameObject* panel = Panel("Power");
    auto* bar = panel->AddComponent<HUDPowerBar>();
    bar->m_fillRenderer = FillRenderer(Content(panel));
    bar->m_fillRenderer2 = FillRenderer(Content(panel));
    // Layer 1 holds the fill level and layer 2 the full state; each player's bar has its own
    // animator with the same layers.
    Engine::Animator* one = Animator(Child("Bar", Content(panel)), {{"Rest", "FillGlint"}, {"Low", "FillLevel"}, {"Idle", "FullPower"}});
    Engine::Animator* two = Animator(Child("Bar2", Content(panel)), {{"Rest", "FillGlint"}, {"Low", "FillLevel"}, {"Idle", "FullPower"}});
    bar->m_animator = one;
    bar->m_animator2 = two;
    bar->Init(power);
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer.get()), 0.0f);
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer2.get()), 0.0f);

    // A full meter is 1000, so 500 gives a fill of 0.5.
    power->SetPower(0, 500);
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer.get()), 0.5f);
    EXPECT_TRUE(InState(one, 1, "FillLevel"));
    // The level state's time is set to the fill fraction, so the state serves as a position and
    // not as something played from the start.
    EXPECT_NEAR(TimeIn(one, 1), 0.5f, 1e-5f);
    EXPECT_FALSE(bar->IsFullPower(0));

    power->SetPower(0, 1000);
    EXPECT_TRUE(bar->IsFullPower(0));
    EXPECT_TRUE(InState(one, 2, "FullPower"));
    // Lets the full state run on to 0.5. Entering it again at 1200 would put its time back to 0
    // and be noticed.
    Seconds(0.5);
    power->SetPower(0, 1200);  // still full: the state is not entered again
    EXPECT_NEAR(TimeIn(one, 2), 0.5f, 0.02f);
    // 1200 of 1000 would be 1.2, but the fill stops at 1.
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer.get()), 1.0f);

    // Falling below 1000 returns the layer to "Idle", which is what lets the next crossing enter
    // the full state again from 0.
    power->SetPower(0, 600);
    EXPECT_FALSE(bar->IsFullPower(0));
    EXPECT_TRUE(InState(one, 2, "Idle"));
    power->SetPower(0, 1000);
    EXPECT_TRUE(InState(one, 2, "FullPower"));
    EXPECT_NEAR(TimeIn(one, 2), 0.0f, 1e-5f);

    // The second player's meter moves the second fill only.
    power->SetPower(1, 250);
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer2.get()), 0.25f);
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer.get()), 1.0f);
    EXPECT_FALSE(bar->IsFullPower(1));
}

TEST(HUDBossBarHitPoints, CountWholeWithHalvesToEven) {
    struct Case {
        float hp;
        int counted;
    };
    // A half goes to the even neighbour, so 2.5 counts as 2 but 3.5 as 4, and a boss with 0.5 left
    // counts as 0. Other values go to the nearest whole number.
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{2.49f, 2}, Case{2.51f, 3}, Case{0.5f, 0}})
        EXPECT_EQ(HUDBossBar::RoundHitPoints(c.hp), c.counted) << c.hp;
}

TEST_F(FirstGenPanelsTest, BossBarHiddenOnAnOrdinaryLevel) {
    BuildWorld(GameMode::Classic, 0);
    Engine::GameObject* panel = Panel("BossBar");
    auto* bar = panel->AddComponent<HUDBossBar>();
    // No fill renderer is assigned, since on a level without a boss the bar only hides its
    // content.
    bar->Init(&Progress());
    ASSERT_TRUE(WaitLevelCreated());
    EXPECT_FALSE(Content(panel)->activeSelf());
    EXPECT_EQ(bar->BossBrick(), nullptr);
}

TEST_F(FirstGenPanelsTest, BossBarShowsOnTheBossLevelAndIgnoresDamageThatKeepsTheWholePoints) {
    BuildWorld(GameMode::Classic, 7);  // the world's boss level
    Engine::GameObject* panel = Panel("BossBar");
    auto* bar = panel->AddComponent<HUDBossBar>();
    bar->m_fillRenderer = FillRenderer(Content(panel));
    bar->Init(&Progress());
    ASSERT_TRUE(WaitLevelCreated());
    EXPECT_TRUE(Content(panel)->activeSelf());
    std::shared_ptr<Gameplay::Brick> boss = bar->BossBrick();
    ASSERT_NE(boss, nullptr);
    // Guarantees enough hit points for the steps below, which take off up to 1.4 from the whole
    // part.
    ASSERT_GT(boss->InitialHp(), 4.0f);
    // The fill is the rounded current hit points over the unrounded initial ones.
    EXPECT_NEAR(Fill(bar->m_fillRenderer.get()),
                static_cast<float>(HUDBossBar::RoundHitPoints(boss->CurrentHp())) / boss->InitialHp(), 1e-5f);

    const float whole = std::floor(boss->CurrentHp());
    boss->SetCurrentHp(whole - 1.0f);  // e.g. 9: a step the bar shows
    // The health is written before the event is raised, so the bar finds the new value when it
    // handles the damage.
    boss->Damaged.Invoke(boss.get(), nullptr, 1.0f);
    const float shown = Fill(bar->m_fillRenderer.get());
    EXPECT_NEAR(shown, (whole - 1.0f) / boss->InitialHp(), 1e-5f);
    // With a whole part of 10 this is 8.6, which rounds to 9, the same count as after the step
    // before.
    boss->SetCurrentHp(whole - 1.4f);  // still counts as whole - 1
    // A marker that no real fill can equal. Any write by the bar would replace it, even one with
    // the same fill as before.
    bar->m_fillRenderer->sharedMaterial()->SetFloat("progress", -2.0f);
    boss->Damaged.Invoke(boss.get(), nullptr, 0.4f);
    EXPECT_FLOAT_EQ(Fill(bar->m_fillRenderer.get()), -2.0f);  // untouched

    // The boss brick dies: the bar lets go of it.
    boss->SetIsIndestructible(false);
    boss->Destroy(true);
    // The test still holds the brick through its own shared pointer, so the null result shows that
    // the bar dropped it and not that the object expired.
    EXPECT_EQ(bar->BossBrick(), nullptr);
}

TEST_F(FirstGenPanelsTest, TimersShowOnlyInTheirModes) {
    struct Case {
        GameMode mode;
        bool timeAttack, bossRush;
    };
    // Both timer panels are built in each mode, so a round checks the one that hides as well as
    // the one that shows.
    for (const Case& c : {Case{GameMode::Classic, false, false}, Case{GameMode::TimeAttack, true, false},
                          Case{GameMode::BossRush, false, true}}) {
        SCOPED_TRACE(Gameplay::ToString(c.mode));
        BuildWorld(c.mode);
        Engine::GameObject* ta = Panel("TimeAttackTimer");
        auto* countdown = ta->AddComponent<HUDTimeAttackTimer>();
        countdown->m_counter = Counter(Content(ta), 6);
        countdown->Init(&Progress());
        Engine::GameObject* br = Panel("BossRushTimer");
        auto* clock = br->AddComponent<HUDBossRushTimer>();
        clock->m_counter = Counter(Content(br), 6);
        clock->Init(world->ScoreController(), &Progress());
        ASSERT_TRUE(WaitLevelCreated());
        EXPECT_EQ(Content(ta)->activeSelf(), c.timeAttack);
        EXPECT_EQ(Content(br)->activeSelf(), c.bossRush);
        if (c.timeAttack) {
            // The countdown follows the level's time condition each frame.
            auto* level = dynamic_cast<Gameplay::Levels::LevelController*>(Level());
            // In time attack the first end condition is the timed one. The cast gives null for any
            // other kind, and the assertion below stops the test then.
            auto time = std::dynamic_pointer_cast<Gameplay::LevelEndConditionTime>(
                level->LevelGoalsController()->GetConditions().front());
            ASSERT_NE(time, nullptr);
            Seconds(0.1);
            // The counter holds a whole number, so the condition's time goes through the same
            // formatter before it is compared.
            EXPECT_EQ(countdown->m_counter->CurrentValue(), VitrelFormatter::TimeToLong_MinSecMilsec(time->CurrentTimer));
            // Rules out a match between a counter and a clock that both stand at zero.
            EXPECT_GT(countdown->m_counter->CurrentValue(), 0);
        }
        DestroyPanels();
        EndWorld();
    }
}

TEST_F(FirstGenPanelsTest, EndlessPowerupIndicatorShowsTheKindsObjectWithItsLoop) {
    BuildWorld(GameMode::Endless);
    Engine::GameObject* panel = Panel("PowerupTimer");
    auto* indicator = panel->AddComponent<HUDPowerupTimer>();
    indicator->m_animator = Animator(Content(panel), {{"Rest", HUDPowerupTimer::kLoopState}});
    Engine::GameObject* kinds[4];
    int k = 0;
    // Each new object goes into the panel's slot and into kinds at the same time, so the flags
    // returned by shown() follow this order.
    for (auto* slot : {&indicator->m_modifierUnstopaball, &indicator->m_modifierManuveraball, &indicator->m_modifierS,
                       &indicator->m_modifier2x})
        *slot = kinds[k++] = Child("Kind", Content(panel));
    indicator->Init(&Progress());
    ASSERT_TRUE(WaitLevelCreated());
    auto* endless = dynamic_cast<Gameplay::Levels::EndlessLevelController*>(Level());
    ASSERT_NE(endless, nullptr);
    // Reads the objects afresh at each call and returns one flag per kind, so a check also covers
    // the kinds that must be off.
    auto shown = [&] {
        std::vector<bool> on;
        for (auto* object : kinds) on.push_back(object->activeSelf());
        return on;
    };
    // The multiplier lights the fourth object, the one in m_modifier2x, and the animator enters
    // its loop.
    endless->SetCurrentModifier(Gameplay::PowerupType::Node_PUMultiplier_001);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(InState(indicator->m_animator.get(), 0, HUDPowerupTimer::kLoopState));
    // These two kinds have no object of their own. The first of them also shows that the
    // multiplier's object goes off again.
    for (Gameplay::PowerupType nothing : {Gameplay::PowerupType::Node_PUExtra_001, Gameplay::PowerupType::Node_PUPower_001}) {
        endless->SetCurrentModifier(nothing);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    }
    endless->SetCurrentModifier(Gameplay::PowerupType::Node_PUUltimate_001);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    // An empty optional means that no modifier is running, which hides the object that was lit.
    endless->SetCurrentModifier(std::nullopt);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(FirstGenPanelsTest, TargetPanelShowsTheHalfOfItsModeAndTheBossRushRivalStartsHidden) {
    struct Case {
        GameMode mode;
        bool score, time, name;
    };
    // No rival time is loaded at a world's start: the time half hides with the name.
    for (const Case& c : {Case{GameMode::Classic, true, false, true}, Case{GameMode::BossRush, false, false, false}}) {
        SCOPED_TRACE(Gameplay::ToString(c.mode));
        BuildWorld(c.mode);
        Engine::GameObject* panel = Panel("Target");
        auto* target = panel->AddComponent<HUDTarget>();
        target->m_hudTargetScore = Child("Score", Content(panel))->AddComponent<HUDTargetScore>();
        target->m_hudTargetTime = Child("Time", Content(panel))->AddComponent<HUDTargetTime>();
        target->m_playerName = Child("Name", Content(panel))->AddComponent<HUDPlayerName>();
        // The halves refer back to their panel, and that link is set before Init() runs.
        target->m_hudTargetScore->m_parent = target;
        target->m_hudTargetTime->m_parent = target;
        target->Init(world->TargetController(), c.mode);
        // Checked straight after Init() without waiting for the level, so this is the panel's
        // starting state.
        EXPECT_EQ(target->m_hudTargetScore->gameObject()->activeSelf(), c.score);
        EXPECT_EQ(target->m_hudTargetTime->gameObject()->activeSelf(), c.time);
        EXPECT_EQ(target->m_playerName->gameObject()->activeSelf(), c.name);
        DestroyPanels();
        EndWorld();
    }
}

// Needs no world, since the name plate depends only on its mesh and its label.
TEST_F(FirstGenPanelsTest, NamePlateStretchesItsMiddleAndMovesItsEndToTheText) {
    Engine::GameObject* panel = Panel("Name");
    Engine::GameObject* plateObject = Child("Plate", Content(panel));
    // The plate stays off until its mesh and end are wired, so that it finds them, with their
    // authored places, when it is switched on.
    plateObject->SetActive(false);
    auto* plate = plateObject->AddComponent<HUDPlayerNameBg>();
    Engine::GameObject* middle = Child("Middle", plateObject);
    auto mesh = Engine::Mesh::Create();
    mesh->SetBounds(Engine::Bounds({0, 0, 0}, {0.5f, 0.2f, 0}));  // 0.5 wide
    middle->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    middle->transform()->SetLocalScale({-2, 1, 1});  // mirrored: the plate grows leftwards
    middle->transform()->SetLocalPosition({0.1f, 0, 0});
    Engine::GameObject* end = Child("End", plateObject);
    end->transform()->SetLocalPosition({0.6f, 0, 0});
    plate->m_middle = middle->GetComponent<Engine::MeshFilter>();
    plate->m_end = end->transform();
    plateObject->SetActive(true);

    Engine::GameObject* labelObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Label", Content(panel)->transform());
    labelObject->transform()->SetLocalPosition({0.4f, 0, 0});
    auto* label = labelObject->AddComponent<Engine::MeshTextLabel>();
    auto* name = Child("PlayerName", Content(panel))->AddComponent<HUDPlayerName>();
    name->m_playerName = label;
    name->m_playerNameBg = plate;
    // Setting the text is what makes the plate measure the label and lay itself out, so the label,
    // its place and the plate are assigned before.
    name->SetText("RIVAL");

    const float halfWidth = label->textBounds().extents.x;
    // The distance along x between the middle piece at 0.1 and the left end of the text, taken
    // from the label's place at 0.4.
    const float gap = std::fabs(0.1f - (0.4f - label->firstCharacterBottomLeft().x));
    // The text's width is 2 * halfWidth. The plate takes it twice, then adds the gap and one mesh
    // width of 0.5.
    const float w = 2 * halfWidth * 2 + gap + 0.5f;
    // A label without any width would leave the checks below with nothing to measure.
    EXPECT_GT(halfWidth, 0.0f);
    // The scale is the wanted width over the mesh's 0.5, and the minus keeps the mirroring. A w of
    // 2 would give -4.
    EXPECT_NEAR(middle->transform()->localScale().x, -(w / 0.5f), 1e-4f);
    // The end moves left by the growth beyond one mesh width. For a w of 2 it would stand at 0.6 -
    // 1.5 = -0.9.
    EXPECT_NEAR(end->transform()->localPosition().x, 0.6f - (w - 0.5f), 1e-4f);
    EXPECT_FLOAT_EQ(middle->transform()->localScale().y, 1.0f);
}

}  // namespace
}  // namespace Vitrel::UI::Test
