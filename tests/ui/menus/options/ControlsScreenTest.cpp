// The shipped controls screen over the real settings saver: which speed the
// slider edits, the "Hide" and "Default" submits, and the focus-loss save.
#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "base/Unicode.h"
#include "input/InputManager.h"
#include "platform/saving/DataType.h"
#include "ui/menus/options/ControlsScreen.h"
#include "ui/screens/generic/SelectableWidget.h"

using namespace OptionsTest;
using Vitrel::ActiveInputType;
using Vitrel::Saving::DataType;
using Vitrel::UI::ControlsScreen;

namespace {

// Reuses the options fixture's services and OpenScreen for another screen, so menu and list stay
// null here. Tests must call OpenControls before using SpeedLabel or controls.
class Controls : public Options {
protected:
    void TearDown() override {
        // The map is static and outlives the fixture, so an input kind left in it would leak into
        // later tests.
        Vitrel::Input::InputManager::LastActiveInputType.clear();
        Options::TearDown();
    }
    void OpenControls(ActiveInputType input) {
        // Entry 0 is set before the screen opens, because the slider's starting speed depends on
        // it.
        Vitrel::Input::InputManager::LastActiveInputType[0] = input;
        controls = OpenScreen<ControlsScreen>("UI/Screens/Controls/Controls", "UI/Screens/Controls/ControlsContent",
                                              controlsData);
        ASSERT_NE(controls, nullptr);
    }
    std::string SpeedLabel() const { return Base::Utf16ToUtf8(controls->m_sliderText->text()); }
    Vitrel::Saving::ControlsData& Saved() { return *saver->ControlsData(); }

    std::shared_ptr<Vitrel::UI::Data::Content::GenericContentData> controlsData;
    ControlsScreen* controls = nullptr;
};

// Keyboard and controller share one speed, and the pointer uses the touch speed. Each case moves
// the slider to 1.5 and expects exactly one of the two to follow.
TEST_F(Controls, TheSliderEditsTheSpeedOfThePlayersInputKind) {
    struct Case {
        ActiveInputType input;
        bool controller;
    };
    for (Case c : {Case{ActiveInputType::Keyboard, true}, Case{ActiveInputType::Controller, true},
                   Case{ActiveInputType::Pointer, false}}) {
        SCOPED_TRACE(static_cast<int>(c.input));
        // The saver lives across the cases, so both speeds go back to 1.0; otherwise the 1.5 from
        // the case before would hide a write to the wrong speed.
        Saved().SetControllerSpeed(1.0f);
        Saved().SetTouchSpeed(1.0f);
        ASSERT_NO_FATAL_FAILURE(OpenControls(c.input));
        EXPECT_EQ(SpeedLabel(), "1.0");
        controls->m_slider->m_slider->SetValue(1.5f);
        EXPECT_FLOAT_EQ(c.controller ? Saved().ControllerSpeed() : Saved().TouchSpeed(), 1.5f);
        EXPECT_FLOAT_EQ(c.controller ? Saved().TouchSpeed() : Saved().ControllerSpeed(), 1.0f);
        EXPECT_EQ(SpeedLabel(), "1.5");
        // Removes this case's screen before the next one opens; only the screen is rebuilt, while
        // the saver and its data stay.
        Engine::Object::DestroyImmediate(root);
        root = nullptr;
        Step(1);
    }
}

TEST_F(Controls, SwitchingInputKindMovesTheSliderToTheOtherSpeed) {
    Saved().SetControllerSpeed(2.0f);
    Saved().SetTouchSpeed(0.8f);
    ASSERT_NO_FATAL_FAILURE(OpenControls(ActiveInputType::Keyboard));
    EXPECT_EQ(SpeedLabel(), "2.0");
    // The map is updated before the event fires, so a listener sees the same kind whether it reads
    // the map or the argument. The label must go from 2.0 to 0.8 without reopening the screen.
    Vitrel::Input::InputManager::LastActiveInputType[0] = ActiveInputType::Pointer;
    Vitrel::Input::InputManager::OnActiveInputTypeChanged.Invoke(ActiveInputType::Pointer);
    EXPECT_EQ(SpeedLabel(), "0.8");
}

TEST_F(Controls, HideAndDefaultChangeMemoryOnlyUntilSaved) {
    // Starts away from the default of 1 expected below, so that the reset is visible.
    Saved().SetControllerVibration(3);
    ASSERT_NO_FATAL_FAILURE(OpenControls(ActiveInputType::Keyboard));
    EXPECT_TRUE(controls->m_showJoysticksMode->activeSelf());
    // The click is delivered straight to the screen with the widget as its argument. The widgets
    // are found by object name, so renaming "HideSticks" or "Default" in the template breaks this
    // test.
    controls->OnWidgetClicked(*Engine::GameObject::Find("HideSticks")->GetComponent<Vitrel::UI::SelectableWidget>());
    EXPECT_TRUE(Saved().HideJoysticks());
    EXPECT_TRUE(controls->m_hideJoysticksMode->activeSelf());
    EXPECT_TRUE(controls->m_hideJoysticksToggle->IsOn());
    controls->OnWidgetClicked(*Engine::GameObject::Find("Default")->GetComponent<Vitrel::UI::SelectableWidget>());
    EXPECT_FALSE(Saved().HideJoysticks());
    EXPECT_EQ(Saved().ControllerVibration(), 1);
    EXPECT_EQ(keeper.writes, 0) << "nothing is written by the screen itself";
}

TEST_F(Controls, FocusLossWhileActiveWritesBothDocuments) {
    ASSERT_NO_FATAL_FAILURE(OpenControls(ActiveInputType::Keyboard));
    // Changes the data in memory first, so that the stored text can be recognised as the current
    // state and not an older one.
    Saved().SetHideJoysticks(true);
    focus->OnFocusEvent.Invoke(false);
    EXPECT_TRUE(keeper.stored.count(DataType::Settings));
    ASSERT_TRUE(keeper.stored.count(DataType::Controls));
    EXPECT_NE(keeper.stored[DataType::Controls].find("\"_hideJoysticks\":true"), std::string::npos);
    // Remembers the count instead of assuming one, as a single focus loss here stores more than
    // one document.
    const int writes = keeper.writes;
    controls->Deactivate(Mirel::UI::Data::DeactivateMode::Input);
    focus->OnFocusEvent.Invoke(false);
    EXPECT_EQ(keeper.writes, writes);
}

}  // namespace
