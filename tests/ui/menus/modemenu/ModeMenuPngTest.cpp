// The shipped mode carousel drawn offscreen: the open time-attack co-op
// card in the middle with the locked bonus card to its right, its name and
// a preview of its board around the player: mode_menu.png in the test
// output folder; and with the focus moved down to the back button, the
// card unmarked and the button lit: mode_menu_back_focused.png.
#include <gtest/gtest.h>

#include "ModeMenuFixture.h"
#include "app/GameStartupNeighbours.h"
#include "ui/screens/framework/UIResources.h"

using namespace ModeMenuTest;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

class ModeMenuPng : public ModeMenu {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        ModeMenu::SetUp();
    }
    void TearDown() override {
        ModeMenu::TearDown();
        CloseOffscreen();
    }
};

TEST_F(ModeMenuPng, AnOpenCardInTheMiddleBesideALockedOneWithItsPreview) {
    // The icon table, given to the shipped provider as start-up gives it.
    Vitrel::GameStartupNeighbours neighbours;
    auto provider = neighbours.RequestUIResourcesProvider();
    auto table = neighbours.RequestUIResources();
    ASSERT_TRUE(StepUntil([&] { return provider.IsCompleted() && table.IsCompleted(); }));
    ASSERT_TRUE(provider.Result() && table.Result());
    provider.Result()->SetResources(table.Result());
    auto icons = std::dynamic_pointer_cast<Vitrel::Resources::IUIResources>(table.Result());
    ASSERT_NE(icons, nullptr);

    Saved().SetWorldsOpened(2);
    scores.SetRows("TimeAttackCoop", {{5, "Ada", 48200, 1}, {kPlayerId, "me", 41000, 2}, {6, "Bo", 39950, 3}});
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    strip->SetSelectedIndex(4);
    Settle();
    RunFor(0.5);
    ASSERT_EQ(strip->ActiveMiddleIndex(), 4);
    EXPECT_FALSE(menu->MenuItemStatesList()[4].Locked);
    EXPECT_TRUE(menu->MenuItemStatesList()[5].Locked);
    EXPECT_EQ(PreviewRow(1), (Strings{"2", "Kit", "41,000"}));
    const auto& middle = menu->MenuItemStatesList()[4];
    ASSERT_NE(middle.Data, nullptr);
    ASSERT_NE(middle.Data->Icon(), nullptr);
    EXPECT_EQ(middle.Data->Icon(), icons->GetIcon(Vitrel::UI::Data::IconType::TimeAttackCoop));
    EXPECT_EQ(log->Text().find("UI resources asked for icon"), std::string::npos) << log->Text();
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "mode_menu.png");
}

TEST_F(ModeMenuPng, TheBackButtonLitOnceTheFocusMovesDownFromTheStrip) {
    Saved().SetWorldsOpened(1);
    ASSERT_NO_FATAL_FAILURE(OpenMenu());
    Step(2);
    stick.NextV.Invoke();
    ASSERT_FALSE(strip->StripSelected());
    ASSERT_EQ(events->currentSelectedGameObject(), strip->m_backButton.get());
    Engine::Image shot = screen->Frame(2, 0.02);
    screen->Save(shot, "mode_menu_back_focused.png");
}

}  // namespace
