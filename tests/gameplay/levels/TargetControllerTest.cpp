/*
 * Checks how the target controller handles overlapping and abandoned leaderboard reads. Build
 * makes a controller whose construction leaves two reads behind: request 0, already cancelled, and
 * request 1, the live one. The tests answer them in different orders, or after the controller is
 * gone, and pump frames so that the waiting loads resume. The lent and returned counts then show
 * whether the pages were given back.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/levels/TargetTestSupport.h"

namespace Vitrel::Gameplay::Testing {
namespace {

class TargetControllerTest : public TargetFixture {};

std::vector<ScoresPageRow> Page() { return Rows({{1, "Ada", 3000}, {2, "Kit", 800}}); }

TEST_F(TargetControllerTest, SecondInitCancelsTheFirstAndOnePageSetIsLoaded) {
    Build(GameMode::Endless);
    ASSERT_EQ(pages.requests.size(), 2u);
    EXPECT_TRUE(pages.requests[0].token.IsCancellationRequested());
    EXPECT_FALSE(pages.requests[1].token.IsCancellationRequested());
    // The cancelled read answers late, and with another page: it changes
    // nothing, and its page goes back.
    pages.Answer(1, 1, Page());
    pages.Answer(0, 0, Rows({{1, "Kit", 9000}}));
    Pump();
    EXPECT_EQ(scoreLoaded, 1);
    // Ada comes from the live page. Had the late page been taken, its only row, Kit with 9000,
    // would be there instead.
    EXPECT_EQ(targets->TargetScore().GetNameAndScore(true, false, 500), (TargetEntry{"Ada", 3000}));
    EXPECT_EQ(pages.counts.lent, 2);
    EXPECT_EQ(pages.counts.returned, 2);
}

TEST_F(TargetControllerTest, CancelledReadAnsweredFirstLeavesTheNewLoadAlone) {
    Build(GameMode::Classic);
    pages.Answer(0, 0, Rows({{1, "Kit", 9000}}));
    Pump();
    pages.Answer(1, 1, Page());
    Pump();
    // Classic needs a third read: the world page answered as request 1 is followed by the mode
    // page as request 2.
    ASSERT_EQ(pages.requests.size(), 3u);
    pages.Answer(2, 1, Page());
    Pump();
    EXPECT_FALSE(targets->TargetScore().LoadingFailed());
    EXPECT_EQ(targets->TargetScore().GetNameAndScore(true, true, 500), (TargetEntry{"Ada", 3000}));
    EXPECT_EQ(pages.counts.lent, pages.counts.returned);
}

TEST_F(TargetControllerTest, DestroyCancelsTheLoadAndItsPageStillGoesBack) {
    Build(GameMode::BossRush);
    targets->Destroy();
    // Request 0 was cancelled during construction, so the live request 1 is the one that shows
    // what Destroy did.
    EXPECT_TRUE(pages.requests[1].token.IsCancellationRequested());
    EXPECT_FALSE(timeShown.back());
    pages.Answer(1, 2, Rows({{1, "Ada", 60000}, {2, "Bo", 65000}, {3, "Kit", 70000}}));
    Pump();
    EXPECT_EQ(timeLoaded, 0);
    EXPECT_EQ(pages.counts.lent, pages.counts.returned);
}

TEST_F(TargetControllerTest, TargetsDestroyedWhileReadingTouchNothingWhenTheReadEnds) {
    Build(GameMode::Classic);
    // The loads are still waiting when their owner is freed, so on resuming they must give back
    // their pages without using it.
    targets.reset();
    pages.Answer(1, 1, Page());
    pages.Answer(0, 1, Page());
    Pump();
    EXPECT_EQ(pages.counts.lent, 2);
    EXPECT_EQ(pages.counts.returned, 2);
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
