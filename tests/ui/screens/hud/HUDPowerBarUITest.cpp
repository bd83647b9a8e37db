// One player's power bar and shard-storm button on a built world, driven
// through the world's power service and the player's shield input.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/WorldController.h"
#include "input/InputManager.h"
#include "input/TouchInputLayout.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/screens/hud/HUDPowerBarUI.h"
#include "ui/screens/hud/HUDShardStormUI.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;
using Gameplay::PowerController;

// Here the world is built first and the bar added to the running level, the reverse of the balls
// button and the boss bar, so the bar has to find its world by itself on activation.
class HUDPowerBar : public HUDElements {
public:
    static Engine::RectTransform* Rect(Engine::GameObject* o) { return dynamic_cast<Engine::RectTransform*>(o->transform()); }
    // Makes the bar and the shard-storm button for one player index, as two separate objects that
    // tests can switch off and on independently.
    void AddBar(int player = 0) {
        Engine::GameObject* object = Child("PowerBar");
        // Kept inactive while the fields are filled in. The player index above all must be set
        // before activation, since it decides whose power and shield input the bar follows.
        object->SetActive(false);
        bar = object->AddComponent<HUDPowerBarUI>();
        bar->m_playerIndex = player;
        Engine::GameObject* container = Child("Container", object);
        bar->m_canvasGroup = container->AddComponent<Engine::CanvasGroup>();
        Engine::GameObject* fills = Child("Fills", container);
        Rect(fills)->SetSizeDelta({200, 20});
        bar->m_chasingProgressBar = fills->AddComponent<Corvane::UI::ImageSlicedFilled>();
        bar->m_mainProgressBar = Child("Main", container)->AddComponent<Corvane::UI::ImageSlicedFilled>();
        bar->m_powerBarTipTarget = Rect(Child("Tip", container));
        bar->m_fullEffect = Child("Full", container)->AddComponent<Engine::ParticleSystem>();
        bar->m_drainEffect = Child("Drain", container)->AddComponent<Engine::ParticleSystem>();
        bar->m_shieldButtonCanvasGroup = Child("Shield", object)->AddComponent<Engine::CanvasGroup>();
        bar->m_shardstormControllerGlyph = Child("StormHint", object);
        bar->m_shieldControllerGlyph = Child("ShieldHint", object);
        object->SetActive(true);

        Engine::GameObject* button = Child("ShardStorm");
        button->SetActive(false);
        storm = button->AddComponent<HUDShardStormUI>();
        storm->m_playerIndex = player;
        storm->m_canvasGroup = button->AddComponent<Engine::CanvasGroup>();
        button->SetActive(true);
    }
    // Goes through the world without a check, so it is valid only after Build.
    PowerController& Power() const { return *world->PowerController(); }
    // Leaves a started level with an empty bar for player 0. Gameplay starts after the bar exists,
    // and two frames run before the test touches the power.
    void Level0() {
        Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
        ASSERT_TRUE(WaitLevelCreated());
        AddBar();
        Progress().StartGameplay();
        app.RunFrames(2, kFrame);
    }

    HUDPowerBarUI* bar = nullptr;
    HUDShardStormUI* storm = nullptr;
};

TEST_F(HUDPowerBar, FullPowerTurnsTheBarFullAndBringsTheShardStormButtonOnlyWhileFull) {
    Level0();
    Power().SetPower(0, 400);
    EXPECT_FLOAT_EQ(bar->m_mainProgressBar->fillAmount(), 0.4f);
    // No frame has run since the gain, so the main bar is already at 0.4 and the chasing bar still
    // below it. After 0.4 s they must be equal.
    EXPECT_LT(bar->m_chasingProgressBar->fillAmount(), 0.4f) << "the chase follows";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->m_chasingProgressBar->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->m_canvasGroup->alpha(), 1.0f) << "the bar slid in at the first gain";
    EXPECT_FALSE(storm->Shown());

    Power().SetPower(0, PowerController::MaxPower);
    EXPECT_EQ(bar->CurrentState(), HUDPowerBarUI::State::Full);
    EXPECT_TRUE(bar->m_fullEffect->isPlaying());
    EXPECT_TRUE(storm->Shown());

    // The storm hides the button even though the power has not changed. Ending it brings the
    // button back only because the bar is still full.
    Power().OnShardStormStarted();
    EXPECT_FALSE(storm->Shown());
    Power().OnShardStormEnded();
    EXPECT_TRUE(storm->Shown()) << "still full after the storm";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(storm->m_canvasGroup->alpha(), 1.0f);

    // The same start and end again, but with the power drained in between, so this time the end
    // must not bring the button back.
    Power().OnShardStormStarted();
    Power().SetPower(0, 0);
    EXPECT_EQ(bar->CurrentState(), HUDPowerBarUI::State::Filling);
    // Checked without running a frame: on a gain the chasing bar lags behind, on a loss it drops
    // together with the main one.
    EXPECT_FLOAT_EQ(bar->m_chasingProgressBar->fillAmount(), 0.0f) << "a loss shows at once";
    Power().OnShardStormEnded();
    EXPECT_FALSE(storm->Shown()) << "drained by the storm: stays out";
}

TEST_F(HUDPowerBar, FragmentsWaitOnTheCollectorsCounterAndNotWhileFull) {
    Level0();
    // The list is indexed below, so an empty one has to stop the test here.
    ASSERT_FALSE(bar->PendingFragments().empty());
    Power().FragmentCollected.Invoke(0, 3, false);
    EXPECT_EQ(bar->PendingFragments()[0], 3);
    Power().FragmentCollected.Invoke(1, 2, false);  // another player's own
    // Player 1's 2 fragments must not be added to player 0's 3, which would give 5.
    EXPECT_EQ(bar->PendingFragments()[0], 3);
    Power().SetPower(0, PowerController::MaxPower);
    Power().FragmentCollected.Invoke(0, 5, true);
    // The 5 collected at full power are left out: the count stays 3 instead of going to 8.
    EXPECT_EQ(bar->PendingFragments()[0], 3) << "no flight while full";
}

TEST_F(HUDPowerBar, ShieldingDrainsOnlyWithPower) {
    Level0();
    input.p1.shield.SetValue(true);
    EXPECT_FALSE(bar->IsShielded()) << "under 1 power";
    // Released before power is given, so that the next press is a new change of the input and not
    // a repeat of the same value.
    input.p1.shield.SetValue(false);
    Power().SetPower(0, 300);
    input.p1.shield.SetValue(true);
    EXPECT_TRUE(bar->IsShielded());
    EXPECT_TRUE(bar->m_drainEffect->isPlaying());
    // The shield input is still held here. The drain effect has to stop because the power ran out,
    // not because of a release.
    Power().SetPower(0, 0);
    EXPECT_FALSE(bar->m_drainEffect->isPlaying()) << "nothing left to drain";
}

TEST_F(HUDPowerBar, TheSecondPlayersBarInASinglePlayerWorldStaysHidden) {
    Build(WorldAs(0, GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    // Player index 1 does not exist in this one-player world, and the bar must not fall back to
    // showing player 0's power.
    AddBar(1);
    Progress().StartGameplay();
    Power().SetPower(0, PowerController::MaxPower);
    // As long as the first test gives the bar to fade in, so an alpha of 0 means that it never
    // started.
    Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->m_canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(storm->Shown());
}

TEST_F(HUDPowerBar, ButtonHintsShowForControllerPlayersWhereTheLayoutAllows) {
    using Input::InputControls;
    // Each row is played through three power levels in turn: 0, the maximum, then 200. The last is
    // neither empty nor full and expects the same hints as empty, so it is leaving full that
    // switches them back.
    struct Case {
        const char* what;
        ActiveInputType input;
        bool layout;  // a touch layout whose tutorial allows only the move stick
        bool hideShieldWhenFull;
        // {storm, shield} at 0 power, when full, after a loss.
        bool empty[2], full[2], drained[2];
    };
    // With a controller the shield hint shows below full and the storm hint at full; the second
    // row keeps both at full. A pointer alone shows neither, but a pointer with a keyboard counts
    // like a controller.
    const Case cases[] = {
        {"controller", ActiveInputType::Controller, false, true, {false, true}, {true, false}, {false, true}},
        {"controller, shield hint kept when full", ActiveInputType::Controller, false, false, {false, true},
         {true, true}, {false, true}},
        {"touch", ActiveInputType::Pointer, false, true, {false, false}, {false, false}, {false, false}},
        {"touch with a keyboard is not touch", ActiveInputType::Pointer | ActiveInputType::Keyboard, false, true,
         {false, true}, {true, false}, {false, true}},
        {"controls the layout does not allow", ActiveInputType::Controller, true, true, {false, false},
         {false, false}, {false, false}},
    };
    // LastActiveInputType is static and shared with other tests, so it is copied here and put back
    // at the end.
    const auto saved = Input::InputManager::LastActiveInputType;
    Level0();
    for (const Case& c : cases) {
        Input::InputManager::LastActiveInputType[0] = c.input;
        Input::TouchInputLayout* layout = nullptr;
        if (c.layout) {
            layout = Engine::GameObject::Create("Touch")->AddComponent<Input::TouchInputLayout>();
            // Allowing the move stick alone rules out both the storm and the shield, so neither
            // hint may show even for a controller.
            layout->SetTutorialInputActive(InputControls::MoveStick);
        }
        // The previous row left the power at 200, and each row has to start from empty.
        Power().SetPower(0, 0);
        // Switching the bar off and on makes it take up the new input type, layout and setting,
        // which were changed without any event.
        bar->gameObject()->SetActive(false);
        bar->m_hideShieldGlyphWhenBarFull = c.hideShieldWhenFull;
        bar->gameObject()->SetActive(true);
        auto hints = [&](const bool (&expected)[2], const char* when) {
            EXPECT_EQ(bar->m_shardstormControllerGlyph->activeSelf(), expected[0]) << c.what << ", " << when;
            EXPECT_EQ(bar->m_shieldControllerGlyph->activeSelf(), expected[1]) << c.what << ", " << when;
        };
        hints(c.empty, "empty");
        Power().SetPower(0, PowerController::MaxPower);
        hints(c.full, "full");
        Power().SetPower(0, 200);
        hints(c.drained, "drained");
        // Destroyed at once, so that the next row does not still find this layout and its
        // restriction.
        if (layout) Engine::Object::DestroyImmediate(layout->gameObject());
    }
    Input::InputManager::LastActiveInputType = saved;
}

TEST_F(HUDPowerBar, InputModeSwitchesLeaveOneSubscriptionPerEvent) {
    Level0();
    // Counts are taken with both elements active and compared with themselves later, since others
    // may be subscribed to the same events.
    const size_t changed = Power().PowerChanged.Count(), fragments = Power().FragmentCollected.Count();
    const size_t shield = input.p1.shield.SubscriberCount();
    // Three rounds make a leak plain: a handler not removed on switching off would add 3 to a
    // count, and one not added again would lower it.
    for (int i = 0; i < 3; ++i) {
        bar->gameObject()->SetActive(false);
        storm->gameObject()->SetActive(false);
        bar->gameObject()->SetActive(true);
        storm->gameObject()->SetActive(true);
    }
    EXPECT_EQ(Power().PowerChanged.Count(), changed);
    EXPECT_EQ(Power().FragmentCollected.Count(), fragments);
    EXPECT_EQ(input.p1.shield.SubscriberCount(), shield);
}

}  // namespace
}  // namespace Vitrel::UI::Test
