/*
 * Drives one screen by raising input events on two player objects and checks which action sets
 * run, where the focus sits and what is visible. A test builds the scene, opens the screen and
 * lets a frame end before presses count. What the screen runs is recorded by name, and Take()
 * hands over the record and empties it, so each check covers what happened since the last one.
 * Settings on the content, the driving player or the last input device are made before opening,
 * because the screen takes them up then.
 */
#include <gtest/gtest.h>

#include "GenericScreenFixture.h"
#include "ui/screens/framework/ModalType.h"

using namespace GenericScreenTest;
using Mirel::UI::Data::DeactivateMode;
using Strings = std::vector<std::string>;

namespace {

TEST_F(ScreenScene, InputGoesLiveAtTheEndOfTheActivationFrame) {
    Build();
    Open();
    EXPECT_EQ(Take(), Strings{"after-show"});
    playerOne->Submit.Invoke();  // the press that opened the screen
    EXPECT_TRUE(Take().empty());
    // One frame has to end before the screen answers; otherwise the press that opened it would
    // also run "play" on the focused button.
    Frames(1);
    playerOne->Submit.Invoke();
    EXPECT_EQ(Take(), Strings{"play"});
    EXPECT_EQ(screen->GetCurrentSelectedIndex(), 0);
}

TEST_F(ScreenScene, CoveredScreensAreDeafUntilTheEndOfTheUncoveringFrame) {
    Build();
    OpenLive();
    struct Case {
        const char* cover;
        DeactivateMode mode;
        bool visible;
    };
    // The popup takes input and view, so the object goes inactive; the overlay takes only input,
    // so the screen stays visible beneath it. Both clear the event system's selection.
    for (const Case& c : {Case{"Popup", DeactivateMode::Input | DeactivateMode::View, false},
                          Case{"Overlay", DeactivateMode::Input, true}}) {
        SCOPED_TRACE(c.cover);
        screen->Deactivate(c.mode);
        EXPECT_EQ(screenObject->activeSelf(), c.visible);
        EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
        playerOne->Submit.Invoke();
        // A direction is tried as well as a submit. If the covered screen moved its focus here,
        // the submit after uncovering would run "options" instead of "play".
        playerOne->NextV.Invoke();
        // The second press comes after a frame end, which shows that the cover keeps the screen
        // deaf and not just the wait after activation.
        Frames(1);
        playerOne->Submit.Invoke();
        EXPECT_TRUE(Take().empty());

        screen->Activate();
        EXPECT_TRUE(screenObject->activeSelf());
        playerOne->Submit.Invoke();
        EXPECT_TRUE(Take().empty());
        Frames(1);
        playerOne->Submit.Invoke();
        EXPECT_EQ(Take(), Strings{"play"});  // the focus stayed on the first button
    }
}

TEST_F(ScreenScene, AllPlayerInputBindsBothPlayersOnlyWhilePlayerOneDrives) {
    content->SetAllowAllPlayerInput(true);
    struct Case {
        const char* driver;
        bool playerTwoDrives;
        Strings fromOne;
        Strings fromTwo;
    };
    // With player two driving, player one's press runs nothing although input from both players is
    // allowed.
    for (const Case& c : {Case{"player one", false, {"play"}, {"play"}}, Case{"player two", true, {}, {"play"}}}) {
        SCOPED_TRACE(c.driver);
        context->SetUIInput(c.playerTwoDrives ? playerTwo : playerOne);
        Build();
        Open();
        Frames(1);
        // Drops what opening recorded, so the next check holds only the result of the press.
        Take();
        playerOne->Submit.Invoke();
        EXPECT_EQ(Take(), c.fromOne);
        playerTwo->Submit.Invoke();
        EXPECT_EQ(Take(), c.fromTwo);
        // Closing releases the handlers. If the first round's screen still listened, player one's
        // press in the second round would run "play" where nothing is expected.
        screen->Close({});
        screenObject->SetActive(false);
    }
}

TEST_F(ScreenScene, ClosingUnsubscribesEveryHandler) {
    // Input from both players is switched on so that player two has subscriptions to lose as well.
    content->SetAllowAllPlayerInput(true);
    Build();
    OpenLive();
    screen->Close({});
    EXPECT_FALSE(playerOne->Submit.HasHandlers());
    EXPECT_FALSE(playerTwo->NextV.HasHandlers());
    EXPECT_FALSE(playerOne->Cancel.HasHandlers());
}

TEST_F(ScreenScene, DirectionsMoveTheFocusAndPickTheActionSet) {
    Build();
    OpenLive();
    playerOne->NextV.Invoke();
    EXPECT_EQ(system->currentSelectedGameObject(), buttons[1]->gameObject());
    playerOne->Submit.Invoke();
    EXPECT_EQ(Take(), Strings{"options"});
    playerOne->PrevV.Invoke();
    // From button 1 the first step back lands on 0 and this one wraps to 2.
    playerOne->PrevV.Invoke();  // wraps from the first to the last
    EXPECT_EQ(screen->GetCurrentSelectedIndex(), 2);
    // Cancel does not depend on the focus: button 2 has no action set of its own, yet "cancel"
    // runs.
    playerOne->Cancel.Invoke();
    EXPECT_EQ(Take(), Strings{"cancel"});
}

TEST_F(ScreenScene, AMissingActionSetIsNamedInAWarningAndDoesNothing) {
    Build();
    content->SetSelected(2);
    OpenLive();
    playerOne->Submit.Invoke();
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no action set named \"Missing\""), std::string::npos) << warnings[0];
}

TEST_F(ScreenScene, RightToLeftSwapsTheHorizontalMoves) {
    // The three buttons side by side, in a row that reads left to right.
    Build();
    for (int i = 0; i < 3; ++i) {
        // The buttons are 32 wide and start at x 0, 40 and 80, so index order is also
        // left-to-right order.
        UITest::Rt(buttons[static_cast<size_t>(i)]->gameObject())
            ->SetAnchorsAndOffsets({0, 0}, {0, 0}, {40.0f * i, 0}, {32, 32}, {0, 0});
        buttons[static_cast<size_t>(i)]->m_navigation.Mode = Vitrel::UI::NavigationMode::Horizontal;
        // Without this the left move from button 0 further down would wrap to button 2 and the
        // index would not stay at 0.
        buttons[static_cast<size_t>(i)]->m_navigation.WrapAround = false;
    }
    content->SetSelected(1);
    OpenLive();
    playerOne->PrevH.Invoke();
    EXPECT_EQ(screen->GetCurrentSelectedIndex(), 0);
    // The language changes while the screen is open, and the swap has to apply without reopening
    // it.
    ChangeLanguage("arabic");
    playerOne->NextH.Invoke();  // moves left, from 0 there is nothing
    EXPECT_EQ(screen->GetCurrentSelectedIndex(), 0);
    playerOne->PrevH.Invoke();
    EXPECT_EQ(screen->GetCurrentSelectedIndex(), 1);
}

TEST_F(ScreenScene, WithoutAFocusGroupTheIndexIsMinusOneAndSubmitRunsTheList) {
    // Built without the group there is no focused button to ask, so submit falls back to the
    // content's own "submit" list.
    Build(false);
    OpenLive();
    EXPECT_EQ(screen->GetCurrentSelectedIndex(), -1);
    Take();
    playerOne->Submit.Invoke();
    EXPECT_EQ(Take(), Strings{"submit"});
}

TEST_F(ScreenScene, TheFocusShowsOnlyForGamepadPlay) {
    struct Case {
        Vitrel::ActiveInputType last;
        bool shown;
    };
    for (const Case& c : {Case{Vitrel::ActiveInputType::Pointer, false}, Case{Vitrel::ActiveInputType::Keyboard, false},
                          Case{Vitrel::ActiveInputType::Controller, true}}) {
        SCOPED_TRACE(static_cast<int>(c.last));
        // This is static state that outlives a scene, so each case writes it before its screen
        // opens.
        Vitrel::Input::InputManager::LastActiveInputType[0] = c.last;
        Build();
        Open();
        EXPECT_EQ(group->ShowsSelection(), c.shown);
        EXPECT_EQ(system->currentSelectedGameObject() == buttons[0]->gameObject(), c.shown);
        screen->Close({});
        // Clears the selection so that the next case's check depends only on its own opening.
        system->SetSelectedGameObject(nullptr);
        screenObject->SetActive(false);
    }
}

TEST_F(ScreenScene, HintsShowTheContentsItemsAndHideWithoutOne) {
    content->SetHints(std::make_shared<HintItem>("BUTTON_BACK"), nullptr);
    Build();
    Open();
    EXPECT_TRUE(leftHint->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(leftHint), "Back");
    EXPECT_FALSE(rightHint->gameObject()->activeSelf());
}

TEST_F(ScreenScene, ClicksOnWidgetsRunTheirNamesAndTheTwoSpecialNames) {
    Build();
    OpenLive();
    // The name is changed after opening and read at the click. The empty name runs nothing, so
    // four clicks leave three records, in click order.
    for (const char* name : {"Options", "Cancel", "", "Play"}) {
        buttons[0]->m_submitAction = name;
        screen->OnWidgetClicked(*buttons[0]);
    }
    EXPECT_EQ(Take(), (Strings{"options", "cancel", "play"}));
}

}  // namespace
