/*
 * Checks two controls that use left and right to change their own value, an option list and a
 * slider, inside a selection group with one plain neighbour. A test creates the control and wires
 * its fields, FocusOn() adds the group and activates the scene, and Reset() then gives the start
 * value. Moves are sent to the control directly or through the group, and the returned bool tells
 * whether the move was claimed. Counting actions and a list of reported values show what each move
 * set off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "FocusScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "ui/screens/generic/SelectableOption.h"
#include "ui/screens/generic/SelectableSlider.h"

using namespace FocusTest;
using Vitrel::UI::SelectableOption;
using Vitrel::UI::SelectableSlider;

namespace {

// Counts its runs, so a test can tell which option ran its action and how often.
struct CountingAction : Vitrel::UI::Actions::AbstractUIAction {
    int runs = 0;
    bool Do(const std::shared_ptr<Vitrel::UI::Data::IUIItemData>&) override {
        ++runs;
        return true;
    }
};

// A group with a plain widget "side" to the left of the control under test.
class Controls : public FocusScene {
protected:
    // The base set-up comes first because it provides rootObject. "side" spans x 100 to 200 and
    // the controls start at x 300 on the same height, so a left move from a control has "side"
    // straight ahead.
    void SetUp() override {
        FocusScene::SetUp();
        groupObject = Rect("Group", rootObject->transform(), {0, 0, 800, 600});
        side = Widget("side", groupObject->transform(), {100, 300, 100, 40});
    }

    // Builds an option list of three values. The action of option i is also kept at actions[i], so
    // its run count can be read from the test.
    SelectableOption* MakeOption(bool disableLeftRight) {
        GameObject* o = Rect("Option", groupObject->transform(), {300, 300, 200, 40});
        leftButton = Rect("Left", o->transform(), {0, 0, 40, 40})->AddComponent<Engine::Button>();
        rightButton = Rect("Right", o->transform(), {160, 0, 40, 40})->AddComponent<Engine::Button>();
        selectedState = Rect("Selected", o->transform(), {0, 0, 200, 40});
        auto* option = o->AddComponent<SelectableOption>();
        option->m_disableLeftRightNavigation = disableLeftRight;
        option->m_leftButton = leftButton;
        option->m_rightButton = rightButton;
        option->m_selectedState = selectedState;
        for (const char* label : {"LOW", "MID", "HIGH"}) {
            auto action = std::make_shared<CountingAction>();
            actions.push_back(action);
            option->m_options.push_back({label, {action}});
        }
        return option;
    }

    // Shows the focus on the given control. The group is added before the scene is activated and
    // gets its default before the focus is shown, since the default decides what is selected. Each
    // call adds another group, so a test calls it once.
    SelectionGroupHandler* FocusOn(Vitrel::UI::SelectableWidgetBase* control) {
        auto* group = groupObject->AddComponent<SelectionGroupHandler>();
        group->m_defaultSelection = control;
        Activate();
        group->SetSelectionActive(true);
        return group;
    }

    GameObject* groupObject = nullptr;
    SelectableWidget* side = nullptr;
    Engine::Button* leftButton = nullptr;
    Engine::Button* rightButton = nullptr;
    GameObject* selectedState = nullptr;
    std::vector<std::shared_ptr<CountingAction>> actions;
};

// The parameter is the value of m_disableLeftRightNavigation: true means side moves are off.
class FirstValue : public Controls, public ::testing::WithParamInterface<bool> {};

// Side moves off: the option keeps the focus; on: the group moves to "side".
TEST_P(FirstValue, LeftIsSwallowedOnlyWhenSideMovesAreOff) {
    const bool disable = GetParam();
    SelectableOption* option = MakeOption(disable);
    SelectionGroupHandler* group = FocusOn(option);
    option->Reset(0);
    ASSERT_TRUE(selectedState->activeSelf());
    // True in both cases, once because the option claims the move and once because the group moves
    // on. Only the selected widget below tells them apart.
    EXPECT_TRUE(group->OnInputNavigationLeft());
    EXPECT_EQ(option->CurrentIndex(), 0);
    // The cast gives both branches of the conditional a common type; the two pointers point to
    // different classes derived from the base.
    EXPECT_EQ(group->SelectedWidget(), disable ? static_cast<Vitrel::UI::SelectableWidgetBase*>(option) : side);
}

INSTANTIATE_TEST_SUITE_P(SideMoves, FirstValue, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Off" : "On"; });

TEST_F(Controls, LeftAndRightStepThroughTheOptionsRunningTheirActions) {
    SelectableOption* option = MakeOption(false);
    FocusOn(option);
    option->Reset(0);
    EXPECT_FALSE(leftButton->interactable());
    EXPECT_TRUE(option->OnInputNavigationRight());
    EXPECT_TRUE(option->OnInputNavigationRight());
    EXPECT_EQ(option->CurrentIndex(), 2);
    EXPECT_FALSE(rightButton->interactable());
    EXPECT_TRUE(leftButton->interactable());
    // No move lands on option 0, so its one run comes from the set-up before the moves. The two
    // moves add one run each for options 1 and 2.
    EXPECT_EQ(actions[0]->runs, 1);
    EXPECT_EQ(actions[1]->runs, 1);
    EXPECT_EQ(actions[2]->runs, 1);
    // At the last value the move is not claimed.
    EXPECT_FALSE(option->OnInputNavigationRight());
    // A right click at index 2 changes nothing, then the left click goes from 2 to 1. Had the
    // right click wrapped to 0, the result would not be 1.
    rightButton->onClick().Invoke();
    leftButton->onClick().Invoke();
    EXPECT_EQ(option->CurrentIndex(), 1);
}

TEST_F(Controls, BeforeItIsSelectedAMoveSelectsTheOption) {
    SelectableOption* option = MakeOption(true);
    // The focus starts on "side", so the option has a value but is not selected. Its first move
    // only selects it, and the index stays at 1 in both directions.
    FocusOn(side);
    option->Reset(1);
    ASSERT_FALSE(selectedState->activeSelf());
    EXPECT_FALSE(option->OnInputNavigationLeft());  // the group may move on
    EXPECT_EQ(Selected(), option->gameObject());
    EXPECT_TRUE(selectedState->activeSelf());
    EXPECT_EQ(option->CurrentIndex(), 1);

    system->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(selectedState->activeSelf());
    EXPECT_TRUE(option->OnInputNavigationRight());  // and stops there
    EXPECT_EQ(Selected(), option->gameObject());
    EXPECT_EQ(option->CurrentIndex(), 1);
}

TEST_F(Controls, AnIndexOutsideTheOptionsIsAnArgumentError) {
    SelectableOption* option = MakeOption(false);
    Activate();
    // These lie just outside the valid indices 0 to 2. The 3 in the message is the number of
    // options, which is itself refused.
    for (int bad : {-1, 3}) {
        try {
            option->SetOption(bad);
            // Makes the test fail when no exception comes; otherwise a bad index that was accepted
            // would pass unnoticed.
            ADD_FAILURE() << bad << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Option index should be in 0..3");
        }
    }
}

TEST_F(Controls, ASliderMovesByATenthAndAlwaysClaimsSideMoves) {
    GameObject* s = Rect("Slider", groupObject->transform(), {300, 300, 200, 40});
    auto* engineSlider = s->AddComponent<Engine::Slider>();
    GameObject* state = Rect("Selected", s->transform(), {0, 0, 200, 40});
    auto* slider = s->AddComponent<SelectableSlider>();
    slider->m_slider = engineSlider;
    slider->m_selectedState = state;
    std::vector<float> reported;
    // Subscribed before Reset(), so the empty list afterwards proves that setting the start value
    // reports nothing.
    slider->SliderValueChanged.Add([&](float v) { reported.push_back(v); });
    SelectionGroupHandler* group = FocusOn(side);
    slider->Reset(0, 1, 0.5f);
    EXPECT_TRUE(reported.empty());

    // Not yet selected: the move selects it and stays claimed.
    EXPECT_TRUE(slider->OnInputNavigationLeft());
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_EQ(Selected(), s);

    EXPECT_TRUE(slider->OnInputNavigationRight());
    EXPECT_TRUE(slider->OnInputNavigationLeft());
    EXPECT_TRUE(slider->OnInputNavigationLeft());
    // The value goes 0.5, 0.6, 0.5, 0.4 with one report per step. The earlier move that only
    // selected the slider reported nothing.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[0], 0.6f, 1e-5f);
    EXPECT_NEAR(reported[2], 0.4f, 1e-5f);
    // Four steps lead from 0.4 to 0 and two more press against the end. Those are still claimed,
    // and clamping removes any rounding error left by the steps.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(slider->OnInputNavigationLeft());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);  // clamped by the slider
    EXPECT_EQ(slider->SelectedWidget(), nullptr);
    (void)group;
}

}  // namespace
