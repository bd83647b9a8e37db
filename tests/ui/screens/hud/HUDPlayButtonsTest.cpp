// The balls button, the boss bar and the pause button on built worlds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/levels/WorldController.h"
#include "input/InputManager.h"
#include "shell/startup/IUIInput.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/screens/hud/HUDBallsUI.h"
#include "ui/screens/hud/HUDBossBarUI.h"
#include "ui/screens/hud/HUDButtonVisuals.h"
#include "ui/screens/hud/HUDPauseButtonUI.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;
using State = HUDButtonVisuals::State;

// Each element helper creates an object, sets its fields and keeps raw pointers to the parts for
// the tests to read. The pointers stay null until the matching helper has run, so BarY needs
// AddBossBar first and Playing needs AddBalls.
class HUDPlayButtons : public HUDElements {
public:
    // Elements made before the world: they bind when the world binds the canvas.
    HUDBallsUI* AddBalls(Engine::GameObject* root) {
        Engine::GameObject* object = Child("Balls", root);
        // The object stays inactive until all its fields are set, so whatever its components do on
        // activation finds them complete.
        object->SetActive(false);
        balls = object->AddComponent<HUDBallsUI>();
        visuals = object->AddComponent<HUDButtonVisuals>();
        pressedMark = Child("Pressed", object);
        // Only the last flag is set. The balls test sees the mark turn on in the Pressed state and
        // off again in Default.
        visuals->m_visibilityStates.push_back({pressedMark, false, false, true});
        balls->m_buttonVisuals = visuals;
        balls->m_ballCountText = Text("Count", object);
        auto* animation = object->AddComponent<Engine::Animation>();
        for (const char* name : {"BallsIdle", "BallsCTA"}) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetLength(1.0f);
            animation->AddClip(clip, name);
        }
        // The clips last one second. Looping keeps the current one playing until the button
        // switches it; otherwise Playing could answer "none" just because a clip had run out.
        animation->SetWrapMode(Engine::WrapMode::Loop);
        balls->m_animation = animation;
        object->SetActive(true);
        return balls;
    }
    HUDBossBarUI* AddBossBar(Engine::GameObject* root) {
        Engine::GameObject* object = Child("BossBar", root);
        object->SetActive(false);
        bar = object->AddComponent<HUDBossBarUI>();
        // The content is a child object, so the bar can hide what it shows and keep its own object
        // active to hear about the next level.
        bar->m_childObj = Child("Content", object);
        bar->m_progressBar = Child("Health", bar->m_childObj.get())->AddComponent<Corvane::UI::ImageSlicedFilled>();
        bar->m_ImpactBarImage = Child("Impact", bar->m_childObj.get())->AddComponent<Corvane::UI::ImageSlicedFilled>();
        bar->m_bossName = Child("Name", bar->m_childObj.get())->AddComponent<VitrelLocaliseSmartText>();
        object->SetActive(true);
        return bar;
    }
    Engine::GameObject* Root() { return Engine::GameObject::CreateWith<Engine::RectTransform>("HUDElements"); }
    // The bar's y is 0 when it is in place and m_hideYOffset when it has slid out. The cast is not
    // checked, so the bar's transform must be a RectTransform.
    float BarY() const { return dynamic_cast<Engine::RectTransform*>(bar->transform())->anchoredPosition().y; }
    // Gives the name of the first clip found playing, idle before call to launch, or "none" if
    // neither is.
    std::string Playing() const {
        for (const char* name : {"BallsIdle", "BallsCTA"})
            if (balls->m_animation->IsPlaying(name)) return name;
        return "none";
    }

    HUDBallsUI* balls = nullptr;
    HUDButtonVisuals* visuals = nullptr;
    Engine::GameObject* pressedMark = nullptr;
    HUDBossBarUI* bar = nullptr;
};

TEST_F(HUDPlayButtons, TheBallsButtonCountsLivesAndTurnsDisabledWithNoneLeft) {
    Engine::GameObject* root = Root();
    // Added before Build, so the button is already there when the world binds its canvas.
    AddBalls(root);
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    Gameplay::LivesController* lives = world->LivesController();
    // Compared with the controller's own number, so the test does not depend on how many lives a
    // new game starts with.
    EXPECT_EQ(balls->m_ballCountText->text(), std::to_string(lives->CurrentLivesAmount()));
    EXPECT_EQ(visuals->CurrentState(), State::Default);

    // Takes away exactly what is there, n - n = 0, so the count lands on zero whatever it was.
    lives->ChangeCurrentLives(-lives->CurrentLivesAmount());
    EXPECT_EQ(balls->m_ballCountText->text(), "0");
    EXPECT_EQ(visuals->CurrentState(), State::Disabled);
    Engine::PointerEventData press(nullptr);
    visuals->OnPointerDown(press);
    EXPECT_EQ(visuals->CurrentState(), State::Disabled) << "a disabled button ignores presses";

    lives->ChangeCurrentLives(2);
    EXPECT_EQ(balls->m_ballCountText->text(), "2");
    EXPECT_EQ(visuals->CurrentState(), State::Default);
    visuals->OnPointerDown(press);
    EXPECT_EQ(visuals->CurrentState(), State::Pressed);
    EXPECT_TRUE(pressedMark->activeSelf());
    // The same event object is reused with another button. The right-button release must leave the
    // state at Pressed, so that the left-button release below is what ends the press.
    press.button = Engine::PointerEventData::InputButton::Right;
    visuals->OnPointerUp(press);
    EXPECT_EQ(visuals->CurrentState(), State::Pressed) << "only the primary button releases";
    press.button = Engine::PointerEventData::InputButton::Left;
    visuals->OnPointerUp(press);
    EXPECT_EQ(visuals->CurrentState(), State::Default);
    EXPECT_FALSE(pressedMark->activeSelf());
}

TEST_F(HUDPlayButtons, WithNoBallInPlayTheButtonCallsToLaunch) {
    Engine::GameObject* root = Root();
    AddBalls(root);
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    // No ball has been launched yet, so the call to launch plays as soon as the level is there.
    EXPECT_EQ(Playing(), "BallsCTA");
    Progress().StartGameplay();
    // Waits for a ball to be counted rather than for a fixed time, because it need not be in play
    // on the frame gameplay starts.
    ASSERT_TRUE(RunUntil([&] { return Level()->LevelEntitiesController()->BallsController().PlayerBallsCount() > 0; }));
    EXPECT_EQ(Playing(), "BallsIdle");
}

TEST_F(HUDPlayButtons, TheBossBarSlidesInFillsFollowsHitsAndSlidesOutAfterTheBossDies) {
    Engine::GameObject* root = Root();
    AddBalls(root);
    AddBossBar(root);
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated());
    // Level index 7 has a boss. The brick is needed from here on, so the test stops if the bar did
    // not find it.
    ASSERT_NE(bar->BossBrick(), nullptr);
    EXPECT_TRUE(bar->m_childObj->activeSelf());
    EXPECT_EQ(bar->m_bossName->Key(), Progress().CurrentLevelData()->Title());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->m_progressBar->fillAmount(), 0.0f) << "the filling waits half a second";
    // With the 0.4 s above this makes 2.1 s since the level was created, by which time both the
    // slide and the filling must be over.
    Seconds(1.7);
    EXPECT_FLOAT_EQ(BarY(), 0.0f);
    EXPECT_FLOAT_EQ(bar->m_progressBar->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar->m_ImpactBarImage->fillAmount(), 1.0f);

    Progress().StartGameplay();
    Gameplay::Brick* boss = bar->BossBrick();
    // Cleared first so that the damage counts. A quarter of the initial health then leaves 1 -
    // 0.25 = 0.75 of the bar.
    boss->SetIsIndestructible(false);
    boss->SetDamage(boss->InitialHp() / 4, nullptr);
    EXPECT_FLOAT_EQ(bar->m_progressBar->fillAmount(), 0.75f);
    // No frame has run since the hit: the main bar drops at once, and the impact bar gets there
    // within the next 0.3 s.
    EXPECT_FLOAT_EQ(bar->m_ImpactBarImage->fillAmount(), 1.0f) << "the impact bar trails";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bar->m_ImpactBarImage->fillAmount(), 0.75f);

    // The boss's death sequence, which the fights play out before the
    // level ends.
    Progress().LevelObjectivePreDestroy.Invoke();
    EXPECT_EQ(visuals->CurrentState(), State::Disabled) << "lives remain, the boss is dead";
    // The bar must still be in place 1.5 s after the death and fully out at 2.5 s, so the slide
    // out falls between those two times.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(BarY(), 0.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(BarY(), bar->m_hideYOffset);
    // Called directly, without building a level, to show that this handler alone clears the
    // dead-boss state. Lives remain, so the button goes back to Default.
    balls->OnLevelCreated();  // the boss level built again
    EXPECT_EQ(visuals->CurrentState(), State::Default) << "a rebuilt boss level has a living boss";
    DestroyObjectives();
    // The bar may let go some frames after the objectives are destroyed, so the test runs frames
    // until it does.
    ASSERT_TRUE(RunUntil([&] { return bar->BossBrick() == nullptr; })) << "the level's end lets the boss go";
}

TEST_F(HUDPlayButtons, TheBossBarShowsOnlyOnBossBarLevelsAndARestartKeepsItInPlace) {
    Engine::GameObject* root = Root();
    AddBossBar(root);
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    EXPECT_FALSE(bar->m_childObj->activeSelf());
    // Only the world ends. The same bar then goes on to bind to the second world, going from
    // hidden content to shown.
    EndWorld();

    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated());
    // Longer than the 2.1 s the slide and the filling are given in the test above, so the bar is
    // at rest before the repeat.
    Seconds(2.5);
    ASSERT_FLOAT_EQ(BarY(), 0.0f);
    // The same level index built again: no slide and no refilling.
    bar->OnLevelCreated();
    // No frame runs after the repeated call, so a slide or a filling started over would show here
    // as a y away from 0 or a fill below 1.
    EXPECT_FLOAT_EQ(BarY(), 0.0f);
    EXPECT_FLOAT_EQ(bar->m_progressBar->fillAmount(), 1.0f);
}

// A UI input whose pause is counted.
struct CountingUIInput final : IUIInput {
    // These overrides return inert values; the test uses just the Pause event inherited from
    // IUIInput.
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    Engine::Vector2 Direction() const override { return {}; }
    IInputVariant* ActiveInputVariant() const override { return nullptr; }
    ActiveInputType LastActiveInputType() override { return {}; }
};

TEST_F(HUDPlayButtons, ThePauseButtonShowsOnlyInGameModeAndPausesOnAPrimaryClick) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    // Set before the button is added, so that it starts out visible without any mode event having
    // fired.
    input.mode = InputMode::Game;
    CountingUIInput ui;
    int pauses = 0;
    ui.Pause.Add([&] { ++pauses; });
    input.ui1 = &ui;
    Engine::GameObject* object = Child("Pause");
    auto* button = object->AddComponent<HUDPauseButtonUI>();
    EXPECT_TRUE(object->activeSelf());
    // Game comes last: this shows that the button comes back after being hidden, so it must go on
    // hearing the event while inactive, and it leaves the button active for the clicks below.
    for (InputMode mode : {InputMode::UI, InputMode::Disabled, InputMode::Game}) {
        Input::InputManager::OnInputModeChanged.Invoke(mode);
        EXPECT_EQ(object->activeSelf(), mode == InputMode::Game) << WorldFlowTest::ToName(mode);
    }
    Engine::PointerEventData click(nullptr);
    click.button = Engine::PointerEventData::InputButton::Right;
    button->OnPointerClick(click);
    EXPECT_EQ(pauses, 0) << "a secondary click does nothing";
    click.button = Engine::PointerEventData::InputButton::Left;
    button->OnPointerClick(click);
    EXPECT_EQ(pauses, 1);
    // The counting input lives on this function's stack, while the fixture's input outlasts the
    // test body and would be left with a dangling pointer.
    input.ui1 = nullptr;
}

}  // namespace
}  // namespace Vitrel::UI::Test
