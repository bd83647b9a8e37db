/*
 * Exercises toggles alone and in a group, then a visual that tints by type and state. The fixture
 * builds toggles from a shared config and logs their value changes in one list, so a test can
 * check both who was notified and in which order. Group rules take effect inside the calls that
 * change a toggle, apart from the first member being switched on, which waits for the group to
 * start. What a visual sees is checked after Frames or ForceVisualUpdate has run.
 */
#include <gtest/gtest.h>

#include "ButtonTestScene.h"
#include "base/Exceptions.h"
#include "ui/framework/widgets/ButtonTypeGraphicTintVisual.h"
#include "ui/framework/widgets/SuperToggle.h"
#include "ui/framework/widgets/SuperToggleGroup.h"

namespace ButtonTest {
namespace {

using Corvane::UI::SuperToggle;
using Corvane::UI::SuperToggleGroup;
using Corvane::UI::SuperButtonVisuals::ButtonTypeGraphicTintVisual;

class Toggles : public ButtonScene {
protected:
    // The base set-up has to come first, since the canvas used below belongs to it.
    void SetUp() override {
        ButtonScene::SetUp();
        UseVisuals({MakeVisual("Background")});
        group = GameObject::CreateWith<RectTransform>("Options", canvas->transform())->AddComponent<SuperToggleGroup>();
    }
    SuperToggle* MakeToggle(const std::string& name, bool on, SuperToggleGroup* in) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, canvas->transform());
        // The object stays inactive while its fields are filled in, so that the toggle already has
        // its config, value and group when it is enabled.
        go->SetActive(false);
        auto* toggle = go->AddComponent<SuperToggle>();
        toggle->m_config = config;
        toggle->m_isOn = on;
        toggle->m_group = in;
        go->SetActive(true);
        // The listener is added after activation, so the list holds only changes that happen
        // later, not any made while the toggle was being enabled.
        toggle->OnValueChanged.Add([this, toggle](bool v) { changes.emplace_back(toggle, v); });
        return toggle;
    }

    SuperToggleGroup* group = nullptr;
    std::vector<std::pair<SuperToggle*, bool>> changes;
};

TEST_F(Toggles, TheOnlyToggleOnStaysOnWhenTheGroupRefusesAllOff) {
    SuperToggle* a = MakeToggle("A", true, group);
    SuperToggle* b = MakeToggle("B", false, group);
    a->SetIsOn(false);
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());
    ASSERT_EQ(changes.size(), 1u);
    // The refused change still notifies once, with the value the toggle kept, so a listener may
    // receive true although nothing has changed.
    EXPECT_EQ(changes[0], std::make_pair(a, true));

    // Turning another on switches the first off, both notified.
    changes.clear();
    b->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    // Comparing the whole list fixes the order as well: the old toggle reports off before the new
    // one reports on.
    EXPECT_EQ(changes, (std::vector<std::pair<SuperToggle*, bool>>{{a, false}, {b, true}}));

    // Allowed, the last one goes off.
    group->AllowSwitchOff = true;
    b->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Toggles, TheGroupTurnsItsFirstMemberOnWhenItStartsAndAllOffOnRequest) {
    SuperToggle* a = MakeToggle("A", false, group);
    SuperToggle* b = MakeToggle("B", false, group);
    // Both members were made off and the group does not allow that, so its start turns on the one
    // registered first.
    Frames(1);  // the group starts
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());

    // An explicit request overrides the rule against all being off, and the check below shows that
    // the rule itself is left as it was.
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(group->AllowSwitchOff);

    // A disabled member leaves the group.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(group->RegisteredToggles(), std::vector<SuperToggle*>{a});
}

TEST_F(Toggles, AStrangerToggleIsRefusedByName) {
    MakeToggle("Member", true, group);
    SuperToggle* stranger = MakeToggle("Stranger", false, nullptr);
    try {
        group->NotifyToggleOn(stranger);
        // Reached only if the call above did not throw; it then fails the test and leaves it.
        FAIL() << "no exception";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Toggle Stranger is not part of ToggleGroup Options");
    }
    EXPECT_THROW(group->NotifyToggleOn(nullptr), Base::ArgumentException);
}

TEST_F(Toggles, ClicksFlipAToggleAndItsOnStateJoinsTheFlags) {
    SuperToggle* toggle = MakeToggle("Sound", false, nullptr);
    Frames(1);
    StateRecorder* recorder = Recorder(toggle->ActiveVisualInstances().at(0));
    Engine::PointerEventData click(events);
    toggle->OnPointerClick(click);
    Frames(1);
    EXPECT_TRUE(toggle->IsOn());
    // The click handler is called directly, without a press that would select the toggle, so the
    // base state is still Normal and the flags are 1 + 32 = 33.
    EXPECT_EQ(std::get<0>(recorder->calls.back()), State::Normal | State::ToggleOn);

    click.button = Engine::PointerEventData::InputButton::Right;
    toggle->OnPointerClick(click);
    // A right click is ignored: the toggle was on and would be off had the click counted.
    EXPECT_TRUE(toggle->IsOn());

    Engine::BaseEventData submit(events);
    toggle->OnSubmit(submit);
    EXPECT_FALSE(toggle->IsOn());

    toggle->SetInteractable(false);
    // The toggle is off at this point, so a submit that got through would turn it on. Staying off
    // shows that it was refused.
    toggle->OnSubmit(submit);
    EXPECT_FALSE(toggle->IsOn());
}

// A tint visual greys out a plain disabled button, but a disabled toggle
// that is on (48) keeps its type colour.
TEST_F(Toggles, OnlyAPlainDisabledStateTakesTheDisabledColour) {
    const Engine::Color typeColour{0.9f, 0.4f, 0.1f, 1.0f}, disabled{0.5f, 0.5f, 0.5f, 1.0f};
    SuperButtonVisual* tinted = MakeVisual("Tinted");
    auto* image = tinted->gameObject()->AddComponent<Engine::UI::Image>();
    auto* tint = tinted->gameObject()->AddComponent<ButtonTypeGraphicTintVisual>();
    tint->m_graphics = {Engine::Ref<Engine::Graphic>(image)};
    tint->m_buttonTypeColourSet = {{Corvane::UI::SuperButtonType::Default, typeColour}};
    tint->m_handleDisabledColour = true;
    UseVisuals({tinted});

    struct Case {
        bool toggleOn;
        State flags;
        Engine::Color colour;
    };
    // The flags are 16 + 32 = 48 for the toggle that is on and 16 alone for the other, and only
    // the exact 16 gets the grey.
    for (const Case& c : {Case{true, State::Disabled | State::ToggleOn, typeColour}, Case{false, State::Disabled, disabled}}) {
        SuperToggle* toggle = MakeToggle("Toggle", c.toggleOn, nullptr);
        toggle->SetInteractable(false);
        // Switching off and on again makes the next state an immediate one, so the colour can be
        // read straight after the forced update.
        toggle->gameObject()->SetActive(false);
        toggle->gameObject()->SetActive(true);  // shown at once after enabling
        toggle->ForceVisualUpdate();
        EXPECT_EQ(toggle->CurrentState(), c.flags);
        auto* shown = toggle->ActiveVisualInstances().at(0)->GetComponent<Engine::UI::Image>();
        EXPECT_EQ(shown->color(), c.colour) << static_cast<int>(c.flags);
    }
}

TEST_F(Toggles, TintsFadeOnUnscaledTimeAndANewStateStopsTheOldFade) {
    const Engine::Color normal{0.2f, 0.6f, 1.0f, 1.0f}, disabled{0.5f, 0.5f, 0.5f, 1.0f};
    SuperButtonVisual* tinted = MakeVisual("Tinted");
    auto* image = tinted->gameObject()->AddComponent<Engine::UI::Image>();
    auto* tint = tinted->gameObject()->AddComponent<ButtonTypeGraphicTintVisual>();
    tint->m_graphics = {Engine::Ref<Engine::Graphic>(image)};
    tint->m_buttonTypeColourSet = {{0, normal}};
    tint->m_handleDisabledColour = true;
    tint->m_tweenDuration = 0.5f;
    UseVisuals({tinted});
    SuperButton* button = MakeButton("Play");
    Frames(1);
    auto* shown = button->ActiveVisualInstances().at(0)->GetComponent<Engine::UI::Image>();
    auto* fader = button->ActiveVisualInstances().at(0)->GetComponent<ButtonTypeGraphicTintVisual>();
    EXPECT_EQ(shown->color(), normal);  // immediate after enabling

    // With scaled time at a standstill, any movement in the colour must come from unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    button->SetInteractable(false);
    Frames(6);  // 0.1 s of unscaled time into a 0.5 s fade
    const Engine::Color midway = shown->color();
    // Blue runs from 1.0 down to 0.5, and a fifth of the fade has passed, so a linear fade would
    // stand at 0.9. The test asks only for a value strictly between the ends and does not depend
    // on the easing.
    EXPECT_LT(midway.b, normal.b);
    EXPECT_GT(midway.b, disabled.b);
    EXPECT_EQ(fader->RunningTweenCount(), 1u);

    // Back to interactable: the grey fade stops where it is (the late pass
    // kills it) and a fade back starts from there.
    button->SetInteractable(true);
    Frames(1);
    // A count of one means that the old fade is gone; had it kept running beside the new one there
    // would be two.
    EXPECT_EQ(fader->RunningTweenCount(), 1u);
    const Engine::Color stopped = shown->color();
    Frames(3);
    EXPECT_GT(shown->color().b, stopped.b);
    // Six frames make 0.1 s, so the 44 frames since the button became interactable are about 0.73
    // s, well past the 0.5 s fade.
    Frames(40);
    EXPECT_EQ(shown->color(), normal);
    // The time scale is set through a static call, so it is put back for whatever runs next. The
    // checks since it was changed are all EXPECTs, which let the test get this far even when one
    // fails.
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace ButtonTest
