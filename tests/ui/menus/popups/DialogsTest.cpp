// The shipped dialogs on the game's screen stack: their buttons take the
// content items' labels in order and run the items' lists; content with
// the wrong number of items is logged and then does nothing. The rate
// popup's three steps and the schedule they write.
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "core/platform/Links.h"
#include "engine/runtime/Application.h"
#include "ui/menus/popups/ConfirmationScreen.h"
#include "ui/menus/popups/ConfirmationScreenPlaystationPCControllers.h"
#include "ui/menus/popups/OKMenuScreen.h"
#include "ui/menus/popups/RateGamePopup.h"
#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/generic/SelectableWidget.h"

using namespace PopupsTest;
using Vitrel::UI::Data::Content::MenuContentData;

namespace {

// Each test here begins with the main menu alone on the stack, so a dialog that goes back or
// clears down uncovers it. Opened URLs go into a list instead of to the platform.
class Dialogs : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        // A fatal assertion in the base only leaves the base's SetUp, so without this check the
        // code would go on to push onto a manager that may be null.
        if (HasFatalFailure()) return;
        // The setter hands back the opener it replaces, which is kept for TearDown. The new one
        // captures this fixture and must not stay installed after it.
        previousOpener = Engine::Application::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
        Push(VitrelUIId::MainMenu, Load<Vitrel::UI::Data::Content::GenericContentData>("UI/Screens/MainMenu/MainMenuContent"));
    }
    void TearDown() override {
        Engine::Application::SetURLOpener(previousOpener);
        Popups::TearDown();
    }
    // Menu content whose items' lists go back (the first) or clear down to
    // the main menu, with `count` items labelled OPTION_0, OPTION_1, ...
    std::shared_ptr<MenuContentData> Content(int count, const std::string& text = "POPUP_LOCKED_TEXT") {
        std::string items;
        // With a count of 2 this gives OPTION_0 running BackScreen and OPTION_1 running
        // CleanUIStackToMainMenu, joined by a comma. With 0 the loop never runs and the button
        // list is a valid empty array.
        for (int i = 0; i < count; ++i)
            items += std::string(i ? ", " : "") + R"({"$type": "Vitrel.UI.Data.UIItemData", "_uiContext": {"$ref": "UI/ActionsContext"},
                "_label": "OPTION_)" + std::to_string(i) + R"(", "Actions": [{"$ref": "UI/Actions/)" +
                     (i == 0 ? "BackScreen" : "CleanUIStackToMainMenu") + R"("}]})";
        std::string problem;
        auto asset = Engine::Resources::BuildFromBytes(
            "Test/Dialog", "test", "",
            R"({"$type": "Vitrel.UI.Data.Content.MenuContentData", "_uiContext": {"$ref": "UI/ActionsContext"},
                "_text": ")" + text + R"(", "_buttons": [)" + items + "]}",
            problem);
        // This check is not fatal: after a failed build the cast below yields null, and the test
        // goes on with null content.
        EXPECT_TRUE(asset) << problem;
        return std::dynamic_pointer_cast<MenuContentData>(asset);
    }
    // Presses the button whose submit name is `submit` once input is live.
    template <typename Screen>
    void Press(Screen& screen, const std::string& submit) {
        for (auto* widget : screen.gameObject()->template GetComponentsInChildren<Vitrel::UI::SelectableWidget>(true))
            if (widget->m_submitAction == submit) {
                // The handler is called directly rather than through an input event. The loop must
                // end here, because the click can take the screen, and the widgets being walked,
                // off the stack.
                screen.OnWidgetClicked(*widget);
                return;
            }
        ADD_FAILURE() << "no button " << submit;
    }
    // The manager knows screens by its own ids, so the current one is converted back to the enum
    // for comparison.
    VitrelUIId Top() const { return UIIdConverter::ToEnum(manager->GetCurrentUiId()); }

    std::vector<std::string> opened;
    Engine::Application::URLOpener previousOpener;
};

TEST_F(Dialogs, AConfirmationLabelsItsButtonsInItemOrderAndYesRunsTheFirst) {
    Push(VitrelUIId::Confirm, Content(2), Mirel::UI::Data::ModalType::Popup);
    auto* confirm = Current<Vitrel::UI::ConfirmationScreen>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_yesButton->Key(), "OPTION_0");
    EXPECT_EQ(confirm->m_noButton->Key(), "OPTION_1");
    EXPECT_EQ(confirm->m_text->Key(), "POPUP_LOCKED_TEXT");
    Frames(1);
    Press(*confirm, "Yes");
    EXPECT_EQ(Top(), VitrelUIId::MainMenu);  // the first item went back
}

// Too many or too few items: the count error, labels untouched, and no
// button runs anything (with too few, "No" would name a missing item).
TEST_F(Dialogs, AConfirmationWithTheWrongItemCountLogsItAndSubmitsNothing) {
    // Three is one item too many and one is one too few, since the dialog pairs exactly two items
    // with its two buttons.
    for (int count : {3, 1}) {
        SCOPED_TRACE(count);
        Push(VitrelUIId::Confirm, Content(count), Mirel::UI::Data::ModalType::Popup);
        auto* confirm = Current<Vitrel::UI::ConfirmationScreen>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_TRUE(Logged(Vitrel::UI::ConfirmationScreen::CountError));
        EXPECT_EQ(confirm->m_yesButton->Key(), "");
        EXPECT_EQ(confirm->m_noButton->Key(), "");
        Frames(1);
        Press(*confirm, "Yes");
        Press(*confirm, "No");
        // The first item's list would have gone back to the main menu, so the dialog still being
        // on top shows that neither press reached an item.
        EXPECT_EQ(Top(), VitrelUIId::Confirm);
        // The dialog does not close itself here, so it is popped by hand to let the next count
        // start over the main menu again.
        manager->Pop();
        Frames(1);
    }
}

// The empty button list leaves the notice's Ok with no item to run, so pressing it must neither
// close the notice nor fail.
TEST_F(Dialogs, ANoticeWithoutItsOneItemLogsAndStaysUp) {
    Push(VitrelUIId::OKPopup, Content(0), Mirel::UI::Data::ModalType::Popup);
    auto* notice = Current<Vitrel::UI::OKMenuScreen>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(Logged(Vitrel::UI::OKMenuScreen::CountError));
    Frames(1);
    Press(*notice, "Ok");
    EXPECT_EQ(Top(), VitrelUIId::OKPopup);
}

// Before any world the session's mode is the story's, a single-player one.
TEST_F(Dialogs, TheReconnectDialogAsksInItsOwnWordsInASinglePlayerMode) {
    Push(VitrelUIId::ConfirmationScreenPC, Content(2), Mirel::UI::Data::ModalType::Popup);
    auto* reconnect = Current<Vitrel::UI::ConfirmationScreenPlaystationPCControllers>();
    ASSERT_NE(reconnect, nullptr);
    // The content carries POPUP_LOCKED_TEXT, the helper's default, so this key can only come from
    // the dialog itself. The two button labels still come from the items.
    EXPECT_EQ(reconnect->m_text->Key(), "PLEASE_RECONNECT_MENU_TEXT");
    EXPECT_EQ(reconnect->m_continueButtonText->Key(), "OPTION_0");
    EXPECT_EQ(reconnect->m_mainMenuButtonText->Key(), "OPTION_1");
    Frames(1);
    // This button stands for the second item, whose list clears the stack down to the main menu.
    Press(*reconnect, "MainMenu");
    EXPECT_EQ(Top(), VitrelUIId::MainMenu);
}

// The popup gets content without items, so its steps are driven by its own buttons. Their effect
// is read from the blocks shown, the stored schedule and the opened URLs.
class RateGame : public Dialogs {
protected:
    Vitrel::UI::RateGamePopup* Open() {
        // Game mode is set before the push so that the popup's switch to UI, and the return to
        // Game on closing, can both be observed.
        inputManager->SetMode(Vitrel::InputMode::Game);
        Push(VitrelUIId::RateGamePopup, Content(0, ""), Mirel::UI::Data::ModalType::Popup);
        auto* rate = Current<Vitrel::UI::RateGamePopup>();
        EXPECT_NE(rate, nullptr);
        if (rate) Frames(1);
        return rate;
    }
    // Reads the schedule from the fixture's own progression: the tests find 1 while it is
    // untouched and -1 once later offers are stopped.
    int NextRateWorld() const { return progression.ProgressionData->NextRateGameWorld(); }
    static bool Shown(const Engine::Ref<Vitrel::UI::SelectionGroupHandler>& block) {
        return block->gameObject()->activeSelf();
    }
};

TEST_F(RateGame, AThumbDownStopsLaterOffersEvenWhenDeclinedAfter) {
    auto* rate = Open();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(Shown(rate->m_havingFunBlock));
    EXPECT_EQ(inputManager->GetMode(), Vitrel::InputMode::UI);
    Press(*rate, "ThumbDown");
    EXPECT_TRUE(Shown(rate->m_sorryToHearBlockGoogle));
    EXPECT_FALSE(Shown(rate->m_sorryToHearBlockApple));
    EXPECT_FALSE(Shown(rate->m_havingFunBlock));
    // The value is already -1 before Cancel is called, so the thumb down itself writes it and
    // declining afterwards is not needed for it.
    EXPECT_EQ(NextRateWorld(), -1);
    rate->Cancel();
}

TEST_F(RateGame, RatingOpensTheStoreAndStopsLaterOffers) {
    auto* rate = Open();
    ASSERT_NE(rate, nullptr);
    Press(*rate, "ThumbUp");
    EXPECT_TRUE(Shown(rate->m_greatToHearBlock));
    // A thumb up only moves to the next step. The schedule stays at 1 until Rate is pressed.
    EXPECT_EQ(NextRateWorld(), 1);
    Press(*rate, "Rate");
    // Comparing the whole list also proves that the store link was opened once and nothing else
    // was.
    EXPECT_EQ(opened, std::vector<std::string>{Corvane::Core::Links::RateGame()});
    EXPECT_EQ(NextRateWorld(), -1);
}

TEST_F(RateGame, DecliningAtTheFirstStepKeepsTheScheduleAndClosingRestoresTheInputMode) {
    auto* rate = Open();
    ASSERT_NE(rate, nullptr);
    // Popping while the first block is still up is the decline: no thumb was pressed, so the
    // schedule keeps its 1.
    manager->Pop();
    EXPECT_EQ(NextRateWorld(), 1);
    EXPECT_EQ(inputManager->GetMode(), Vitrel::InputMode::Game);
}

}  // namespace
