/*
 * Checks which name and score the player is told to beat, from the friends pages of the world
 * board and the mode board. Loaded brings a Classic world to the state with both pages read, and
 * the tests then query GetNameAndScore. Its first argument is true for the running display, which
 * holds a row between calls, and false for the results, which search afresh. The second picks the
 * world page or the mode page. Since the running search keeps state, the order of the queries
 * matters.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/levels/TargetTestSupport.h"

namespace Vitrel::Gameplay::Testing {
namespace {

// Friends page of ranks 1 to 5, the player ("Kit") on row 4 with 800.
std::vector<ScoresPageRow> FriendsPage() {
    return Rows({{1, "Ada", 3000}, {2, "Bo", 2000}, {3, "Cy", 1200}, {4, "Di", 900}, {5, "Kit", 800}});
}

class TargetScoreTest : public TargetFixture {
protected:
    // A classic world whose world and mode pages both loaded.
    TargetScore& Loaded(std::vector<ScoresPageRow> worldPage, int32_t worldUser, std::vector<ScoresPageRow> modePage,
                        int32_t modeUser) {
        // World index 2 is what makes the world board GranuleExtractor in the tests below.
        Build(GameMode::Classic, 2);
        // The constructor's second Init cancelled the first read.
        EXPECT_EQ(pages.requests.size(), 2u);
        pages.Answer(1, worldUser, std::move(worldPage));
        Pump();
        // The mode page is asked for only after the world page is in. ASSERT_EQ cannot be used in
        // a function that returns a value; if the read is missing, Answer's bounds-checked access
        // throws.
        EXPECT_EQ(pages.requests.size(), 3u);
        pages.Answer(2, modeUser, std::move(modePage));
        Pump();
        return targets->TargetScore();
    }
};

TEST_F(TargetScoreTest, ClassicReadsTheWorldPageThenTheModePageOfFriends) {
    // User rows count from 0, so 4 is the fifth row, Kit.
    TargetScore& target = Loaded(FriendsPage(), 4, FriendsPage(), 4);
    ASSERT_EQ(pages.requests.size(), 3u);
    EXPECT_EQ(pages.requests[1].section, ScoresSection::GranuleExtractor);
    EXPECT_EQ(pages.requests[2].section, ScoresSection::StoryMode);
    EXPECT_EQ(pages.requests[2].length, TargetScore::BATCH_LENGTH);
    EXPECT_EQ(scoreLoaded, 1);
    EXPECT_FALSE(target.DataLoading());
    EXPECT_FALSE(target.LoadingFailed());
}

TEST_F(TargetScoreTest, TargetClimbsThePageUntilThePlayerHasTheHighScore) {
    TargetScore& target = Loaded(FriendsPage(), 4, FriendsPage(), 4);
    struct Step {
        int64_t score;
        TargetEntry expected;
    };
    const Step steps[] = {
        {500, {"Di", 900}},   {900, {"Cy", 1200}},   {1199, {"Cy", 1200}},
        {1500, {"Bo", 2000}}, {2500, {"Ada", 3000}},
        // Everyone passed on a page that starts at rank 1.
        {3100, {"Kit", 3100}},
        // The high score stays the player's, at least the stored best.
        {100, {"Kit", 800}},
    };
    // The steps share one held row and must run in this order. A score equal to the target passes
    // it: 900 moves on from Di to Cy, while 1199 stays on Cy. At 3100 nobody is left and the
    // player's own score is shown; falling back to 100 then shows the stored 800.
    for (const Step& step : steps)
        EXPECT_EQ(target.GetNameAndScore(true, true, step.score), step.expected) << "at " << step.score;
    EXPECT_TRUE(target.UserHasHighScore());
    EXPECT_EQ(pages.requests.size(), 3u) << "no reload on a page that starts at the top";
}

TEST_F(TargetScoreTest, PageBelowTheTopReloadsInsteadOfDeclaringAHighScore) {
    auto page = Rows({{7, "Ada", 3000}, {8, "Bo", 2000}, {9, "Kit", 800}});
    TargetScore& target = Loaded(page, 2, page, 2);
    EXPECT_EQ(target.GetNameAndScore(true, true, 2500), (TargetEntry{"Ada", 3000}));
    // 3500 beats all three rows, but the page starts at rank 7, so players above it are unknown.
    // The answer stays empty and a new load starts, again from the world page.
    EXPECT_EQ(target.GetNameAndScore(true, true, 3500), TargetEntry{});
    EXPECT_FALSE(target.UserHasHighScore());
    EXPECT_TRUE(target.DataLoading());
    EXPECT_EQ(OpenReads(), std::vector<ScoresSection>{ScoresSection::GranuleExtractor});
    EXPECT_EQ(pages.counts.lent, pages.counts.returned);
}

TEST_F(TargetScoreTest, FailedWorldPageSkipsTheModePageAndHidesTheTarget) {
    struct Case {
        const char* name;
        bool none;
        int32_t user;
        std::vector<ScoresPageRow> rows;
    };
    // The last case points at row 5 of a page whose rows run from 0 to 4.
    const Case cases[] = {
        {"no page", true, -1, {}},
        {"empty page", false, -1, {}},
        {"player missing", false, -1, FriendsPage()},
        {"player row past the page", false, 5, FriendsPage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the requests makes the live read number 1 again in each case. The page counts
        // are not cleared, so the check after the loop covers all the cases.
        pages.requests.clear();
        scoreShown.clear();
        Build(GameMode::Classic, 2);
        if (c.none)
            pages.AnswerNone(1);
        else
            pages.Answer(1, c.user, c.rows);
        Pump();
        EXPECT_EQ(pages.requests.size(), 2u) << "the mode page is not asked for";
        TargetScore& target = targets->TargetScore();
        EXPECT_TRUE(target.LoadingFailed());
        ASSERT_FALSE(scoreShown.empty());
        EXPECT_FALSE(scoreShown.back());
        EXPECT_EQ(target.GetNameAndScore(true, true, 500), TargetEntry{});
        EXPECT_EQ(target.GetNameAndScore(true, false, 500), TargetEntry{});
        EXPECT_EQ(scoreLoaded, 0);
        // Online, a failed load is not retried by itself.
        SetOnline(false);
        // The device was online when the load failed, so a connection coming back is no reason to
        // read again.
        SetOnline(true);
        EXPECT_EQ(pages.requests.size(), 2u);
    }
    EXPECT_EQ(pages.counts.lent, pages.counts.returned);
}

TEST_F(TargetScoreTest, ViewSwitchForgetsTheHeldTarget) {
    TargetScore& target = Loaded(FriendsPage(), 4, FriendsPage(), 4);
    // With 2500 the search climbs past Di, Cy and Bo and holds Ada.
    EXPECT_EQ(target.GetNameAndScore(true, true, 2500), (TargetEntry{"Ada", 3000}));
    // Held: the search goes on from the row it holds.
    EXPECT_EQ(target.GetNameAndScore(true, true, 500), (TargetEntry{"Ada", 3000}));
    scores->ScoreTypeToggle();
    // The toggle drops the held row, so the search starts again from the player's row and 500
    // finds Di just above.
    EXPECT_EQ(target.GetNameAndScore(true, false, 500), (TargetEntry{"Di", 900}));
}

TEST_F(TargetScoreTest, ResultsAskForTheNextFriendAboveTheFinalScore) {
    auto top = Rows({{1, "Kit", 5000}, {2, "Ada", 3000}});
    TargetScore& target = Loaded(FriendsPage(), 4, top, 0);
    // Moves the held row up to Ada first; otherwise the next query could not show that the results
    // ignore it.
    EXPECT_EQ(target.GetNameAndScore(true, true, 2500), (TargetEntry{"Ada", 3000}));
    // Asked afresh, not from the HUD's held row.
    EXPECT_EQ(target.GetNameAndScore(false, true, 950), (TargetEntry{"Cy", 1200}));
    // Above 3000 there is no friend left, and the results then name nobody, where the running
    // display would show the player.
    EXPECT_EQ(target.GetNameAndScore(false, true, 3500), TargetEntry{});
    // The player leads the mode page: nobody to name.
    EXPECT_EQ(target.GetNameAndScore(false, false, 100), TargetEntry{});
}

TEST_F(TargetScoreTest, OtherModesReadOnlyTheirModePage) {
    Build(GameMode::Endless);
    ASSERT_EQ(OpenReads(), std::vector<ScoresSection>{ScoresSection::Endless});
    pages.Answer(1, 1, Rows({{3, "Ada", 3000}, {4, "Kit", 800}}));
    Pump();
    EXPECT_EQ(targets->TargetScore().GetNameAndScore(true, false, 500), (TargetEntry{"Ada", 3000}));
    // Two requests are the cancelled one and the live one; no further page follows as it does in
    // Classic.
    EXPECT_EQ(pages.requests.size(), 2u);
}

TEST_F(TargetScoreTest, DisabledTargetHidesAndAnswersNothing) {
    TargetScore& target = Loaded(FriendsPage(), 4, FriendsPage(), 4);
    targets->SetEnabled(false);
    EXPECT_FALSE(scoreShown.back());
    EXPECT_FALSE(timeShown.back());
    EXPECT_EQ(target.GetNameAndScore(true, true, 500), TargetEntry{});
    // The query on a disabled target must not start a load either, so the count stays at the three
    // reads made by Loaded.
    EXPECT_EQ(pages.requests.size(), 3u);
    // Enabled again, both targets start over.
    targets->SetEnabled(true);
    EXPECT_EQ(OpenReads(), std::vector<ScoresSection>{ScoresSection::GranuleExtractor});
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
