// The shipped message popups on the game's screen stack: the in-game popup
// stops game time while it is up, animates on unscaled time, ignores
// answers while it animates, answers cancel as submit and gives time back
// only to play; the plain popup's touch text falls back to the message.
#include <gtest/gtest.h>

#include "PopupsFixture.h"
#include "gameplay/entities/PopupInGameScreenEvents.h"
#include "input/UIContentDataHolder.h"
#include "ui/menus/popups/PopupInGameScreen.h"
#include "ui/menus/popups/PopupScreen.h"
#include "ui/screens/data/PopupContentData.h"
#include "ui/screens/generic/SelectableWidget.h"

using namespace PopupsTest;
using Vitrel::UI::PopupInGameScreen;
using Vitrel::UI::PopupScreen;
using Vitrel::UI::Data::Content::PopupContentData;

namespace {

class InGamePopup : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        if (HasFatalFailure()) return;
        popupContent = Build(R"({"$type": "Vitrel.UI.Data.Content.PopupContentData",
            "_uiContext": {"$ref": "UI/ActionsContext"},
            "_header": {"$type": "Vitrel.UI.Data.Content.MenuHeader", "_text": "POPUP_LOCKED_TITLE"},
            "_text": "POPUP_LOCKED_TEXT", "SubmitActions": [{"$ref": "UI/Actions/BackScreen"}],
            "CancelActions": [{"$ref": "UI/Actions/Pause"}]})");
        ASSERT_NE(popupContent, nullptr);
        Vitrel::Gameplay::PopupInGameScreenEvents::OnPopupShowing.Add(showing);
        Vitrel::Gameplay::PopupInGameScreenEvents::OnPopupDismissed.Add(dismissed);
    }
    void TearDown() override {
        Vitrel::Gameplay::PopupInGameScreenEvents::OnPopupShowing.Remove(showing);
        Vitrel::Gameplay::PopupInGameScreenEvents::OnPopupDismissed.Remove(dismissed);
        Vitrel::Input::UIContentDataHolder::GetInstance().IsPaused = false;
        Popups::TearDown();
    }
    std::shared_ptr<PopupContentData> Build(const std::string& json) {
        std::string problem;
        auto asset = Engine::Resources::BuildFromBytes("Test/Popup", "test", "", json, problem);
        EXPECT_TRUE(asset) << problem;
        return std::dynamic_pointer_cast<PopupContentData>(asset);
    }
    // Play, then the in-game popup over it, with the game's time scale 0.
    PopupInGameScreen* OpenOverPlay(VitrelUIId under = VitrelUIId::GameplayMain) {
        if (under == VitrelUIId::GameplayMain)
            Push(under, Load<Vitrel::UI::Data::Content::GenericContentData>("UI/Screens/GameplayMain/GameplayMainContent"));
        else
            Push(under, Load<Vitrel::UI::Data::Content::GenericContentData>("UI/Screens/MainMenu/MainMenuContent"));
        Push(VitrelUIId::PopupDarkBackground, popupContent, Mirel::UI::Data::ModalType::Overlay);
        return Current<PopupInGameScreen>();
    }
    // The popup's OK button pressed.
    void PressOk(PopupInGameScreen& popup) {
        auto* ok = popup.gameObject()->GetComponentInChildren<Vitrel::UI::SelectableWidget>(true);
        ASSERT_NE(ok, nullptr);
        popup.OnWidgetClicked(*ok);
    }
    VitrelUIId Top() const { return UIIdConverter::ToEnum(manager->GetCurrentUiId()); }

    std::shared_ptr<PopupContentData> popupContent;
    int shows = 0, dismissals = 0;
    Base::Delegate<void()> showing{[this] { ++shows; }};
    Base::Delegate<void()> dismissed{[this] { ++dismissals; }};
};

TEST_F(InGamePopup, ItStopsTimeAnimatesUnscaledAndGivesTimeBackToPlay) {
    PopupInGameScreen* popup = OpenOverPlay();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(time->IsPaused());
    Run(0.1);
    ASSERT_TRUE(popup->m_animation->IsPlaying());
    PressOk(*popup);  // during the show animation: not an answer
    EXPECT_EQ(Top(), VitrelUIId::PopupDarkBackground);

    Run(0.4);  // shown, though game time stands still
    EXPECT_FALSE(popup->m_animation->IsPlaying());
    EXPECT_TRUE(time->IsPaused());
    PressOk(*popup);
    EXPECT_EQ(Top(), VitrelUIId::GameplayMain);
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(time->IsPaused());  // the hide animation plays first
    Run(0.5);
    EXPECT_FALSE(time->IsPaused());
}

TEST_F(InGamePopup, ClosedOntoAMenuItLeavesTimePaused) {
    PopupInGameScreen* popup = OpenOverPlay(VitrelUIId::MainMenu);
    ASSERT_NE(popup, nullptr);
    Run(0.5);
    PressOk(*popup);
    Run(0.5);
    EXPECT_EQ(Top(), VitrelUIId::MainMenu);
    EXPECT_TRUE(time->IsPaused());
}

TEST_F(InGamePopup, CancelAnswersAsSubmit) {
    PopupInGameScreen* popup = OpenOverPlay();
    ASSERT_NE(popup, nullptr);
    Run(0.5);
    inputManager->UIInput1()->Cancel.Invoke();
    EXPECT_EQ(Top(), VitrelUIId::GameplayMain);
    // The content's cancel list (a pause) never ran.
    EXPECT_FALSE(Vitrel::Input::UIContentDataHolder::GetInstance().IsPaused);
}

TEST_F(InGamePopup, AfterTheWorldEndedClosingSkipsTheHideAnimation) {
    PopupInGameScreen* popup = OpenOverPlay();
    ASSERT_NE(popup, nullptr);
    Run(0.5);
    session->OnWorldEnded.Invoke();
    EXPECT_TRUE(popup->WorldEnded());
    PressOk(*popup);
    Run(0.04);  // the hiding routine's first frames: nothing to wait for
    EXPECT_FALSE(time->IsPaused());
}

TEST_F(InGamePopup, WithoutATouchTextTheTouchLabelShowsTheMessage) {
    Push(VitrelUIId::Popup, popupContent, Mirel::UI::Data::ModalType::Popup);
    auto* popup = Current<PopupScreen>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_header->Key(), "POPUP_LOCKED_TITLE");
    EXPECT_EQ(popup->m_content->Key(), "POPUP_LOCKED_TEXT");
    EXPECT_EQ(popup->m_touchContent->Key(), "POPUP_LOCKED_TEXT");
}

}  // namespace
