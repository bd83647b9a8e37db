// The shipped leaderboards screen drawn offscreen with a page of the
// Endless board around the player, scrolled so that the player's row is
// pinned at the bottom edge: leaderboards.png in the test output folder.
#include <gtest/gtest.h>

#include "LeaderboardScreensFixture.h"
#include "ui/menus/leaderboards/LeaderboardsScreen.h"

using namespace LeaderboardScreensTest;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::UI::LeaderboardsScreen;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

class LeaderboardsPng : public LeaderboardScreens {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenOffscreen(kWidth, kHeight));
        LeaderboardScreens::SetUp();
    }
    void TearDown() override {
        LeaderboardScreens::TearDown();
        CloseOffscreen();
    }
};

TEST_F(LeaderboardsPng, APageWithThePlayersRowPinnedAtTheBottom) {
    scores.SetRows("Endless", ScoresBackend::Ranked(100, 40, 250000));
    Vitrel::UI::Data::Content::LeaderboardsMenuData::SetCurrentBoardType(ScoresSection::Endless);
    std::shared_ptr<Vitrel::UI::Data::Content::LeaderboardsMenuData> content;
    auto* screen = Open<LeaderboardsScreen>("UI/Screens/Leaderboards/Leaderboards",
                                            "UI/Screens/Leaderboards/LeaderboardsContent", content);
    ASSERT_NE(screen, nullptr);
    auto* grid = screen->m_leaderboardsScrollGrid.get();
    ASSERT_TRUE(StepUntil([&] { return !grid->Loading() && grid->PlayerIndex() >= 0; }));
    // The player's row (index 39) well below the view: the pinned copy shows.
    grid->m_scrollGrid->MoveToIndex(20, 0.5f);
    RunFor(1.5);
    EXPECT_TRUE(grid->m_playerItemBottom->gameObject()->activeSelf());
    EXPECT_FALSE(grid->m_playerItemTop->gameObject()->activeSelf());
    Engine::Image shot = this->screen->Frame(2, 0.02);
    this->screen->Save(shot, "leaderboards.png");
}

}  // namespace
