// The main road through the real screen manager and the shipped UI data:
// the main menu's "Play" opens the mode carousel, its detail input opens
// the leaderboards on the middle card's board, and a deep link from there
// comes back to the carousel on the last open card.
#include <gtest/gtest.h>

#include "ModeMenuFixture.h"
#include "ui/menus/leaderboards/LeaderboardsScreen.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/framework/DummyUIManager.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

using namespace ModeMenuTest;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::Data::UIIdConverter;
using Vitrel::UI::Data::VitrelUIId;

namespace {

// Adds a screen manager to the carousel fixture and gives it to both the actions context and the
// deep-link tree, so button actions and deep links push onto the same stack of screens.
class ModeMenuRoad : public ModeMenu {
protected:
    void SetUp() override {
        ModeMenu::SetUp();
        auto data = Engine::Resources::Load<Vitrel::UI::Data::UIData>("UI/Data/UIData");
        ASSERT_NE(data, nullptr);
        screens = std::make_shared<Vitrel::UI::DummyUIManager>(&provider, &scores.progression, scores.service.get(),
                                                              services);
        screens->Init(std::shared_ptr<Mirel::UI::Data::IUIData>(data), canvas->transform());
        actions->SetManager(screens.get());
        deepLinks->StartHandlingDeeplink(screens.get());
    }
    void TearDown() override {
        // The actions context holds a plain pointer to the manager, so it must let go before the
        // reset destroys it. The two steps let that settle before the base fixture is torn down.
        actions->SetManager(nullptr);
        screens.reset();
        Step(2);
        ModeMenu::TearDown();
    }
    VitrelUIId Current() const { return UIIdConverter::ToEnum(screens->GetCurrentUiId()); }
    // Gives null when the current controller is of another type, so callers assert on the result
    // before using it.
    template <typename T>
    T* CurrentScreen() const { return dynamic_cast<T*>(screens->GetCurrentUi().Controller); }
    void PushView(VitrelUIId id, const char* view) {
        screens->Push(UIIdConverter::ToId(id), Engine::Resources::Load<Vitrel::UI::Data::UIViewData>(view));
        Step(2);
    }

    std::shared_ptr<Vitrel::UI::DummyUIManager> screens;
};

TEST_F(ModeMenuRoad, PlayOpensTheCarouselAndDetailItsBoardThenADeepLinkComesBack) {
    Saved().SetWorldsOpened(2);
    PushView(VitrelUIId::Start, "UI/Screens/Title/StartView");
    PushView(VitrelUIId::MainMenu, "UI/Screens/MainMenu/MainMenuView");
    auto menuContent =
        Engine::Resources::Load<Vitrel::UI::Data::Content::GenericContentData>("UI/Screens/MainMenu/MainMenuContent");
    ASSERT_NE(menuContent, nullptr);
    const auto* play = menuContent->GetActionSet("Play");
    ASSERT_NE(play, nullptr);
    // Runs the actions stored under "Play" directly, without a click on the menu's button.
    play->Do();
    Step(2);
    ASSERT_EQ(Current(), VitrelUIId::Play);
    // OpenMenu is not used here, so menu and strip are filled in by hand; Settle reads both and
    // must come after.
    menu = CurrentScreen<ModeMenuScreen>();
    ASSERT_NE(menu, nullptr);
    strip = menu->m_scrollGrid.get();
    Settle();
    // Card 1 is endless, which is why the leaderboards must open on the Endless board below.
    strip->SetSelectedIndex(1);
    Settle();

    stick.Detail.Invoke();
    Step(2);
    ASSERT_EQ(Current(), VitrelUIId::Leaderboards);
    ASSERT_NE(CurrentScreen<Vitrel::UI::LeaderboardsScreen>(), nullptr);
    EXPECT_EQ(Vitrel::UI::LeaderboardsScrollGrid::CurrentBoardType(), ScoresSection::Endless);

    EXPECT_TRUE(deepLinks->TryDeeplinkToStoryMode()) << log->Text();
    Step(2);
    ASSERT_EQ(Current(), VitrelUIId::Play);
    // Both pointers are fetched again from the current screen, as those from before the
    // leaderboards opened may no longer be valid.
    menu = CurrentScreen<ModeMenuScreen>();
    ASSERT_NE(menu, nullptr);
    strip = menu->m_scrollGrid.get();
    Settle();
    EXPECT_EQ(strip->ActiveMiddleIndex(), menu->LastUnlocked());
    // Two opened worlds unlock cards 0 to 4. The strip was left on card 1, so resting on 4 shows
    // that the deep link moved it.
    EXPECT_EQ(menu->LastUnlocked(), 4);
}

}  // namespace
