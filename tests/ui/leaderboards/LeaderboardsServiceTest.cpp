// The leaderboard cache over the backend operator: when it reads, which
// page it cuts, how the player's row follows uploads, and what a world's
// end uploads.
#include "ui/leaderboards/LeaderboardsService.h"

#include <gtest/gtest.h>

#include "core/collections/ListPool.h"
#include "gameplay/data/WorldData.h"
#include "ui/leaderboards/LeaderboardTestSupport.h"

using namespace Vitrel;
using namespace Vitrel::UI::Leaderboards;
using Vitrel::Gameplay::ScoresSection;

namespace {

// Rows ranked from firstRank, scores in the order given.
ScoreNoteListPtr Rows(const std::vector<int64_t>& scores, int firstRank = 1) {
    ScoreNoteListPtr list = Corvane::Core::ListPool<ScoreNotePtr>::Get();
    for (size_t i = 0; i < scores.size(); ++i) {
        // The index is the rank less one: with firstRank 11, five rows get Index 10 to 14, Rating
        // 11 to 15 and the names p11 to p15.
        const int rank = firstRank + static_cast<int>(i);
        list->push_back(std::make_shared<ScoreNote>(rank - 1, static_cast<uint32_t>(rank), "p" + std::to_string(rank),
                                                    scores[i]));
    }
    return list;
}

ScoreNoteListPtr Descending(int count) {
    std::vector<int64_t> scores;
    // Row i holds 10000 - 10 * i, so a test can work out the score at an index without looking at
    // the list.
    for (int i = 0; i < count; ++i) scores.push_back(10000 - 10 * i);
    return Rows(scores);
}

std::vector<int64_t> ScoresOf(const ScoreNoteList& rows) {
    std::vector<int64_t> out;
    for (const auto& row : rows) out.push_back(row->Scores);
    return out;
}

std::vector<uint32_t> RatingsOf(const ScoreNoteList& rows) {
    std::vector<uint32_t> out;
    for (const auto& row : rows) out.push_back(row->Rating);
    return out;
}

class LeaderboardsServiceTest : public Vitrel::Tests::LeaderboardsTest {
protected:
    Gameplay::GameplayProgressionData& Doc() { return *progression.ProgressionData; }

    // The same three rows serve as the top list and as the list around the player. The player is
    // second in both, so either page has the player at index 1.
    void AnswerBoard() {
        const std::string rows = "[" + Vitrel::Tests::RowJson(5, "top", 900, 1) + "," +
                                 Vitrel::Tests::RowJson(Vitrel::Tests::kPlayerId, "me", 800, 2) + "," +
                                 Vitrel::Tests::RowJson(6, "third", 700, 3) + "]";
        Answer(Vitrel::Tests::kScoresGet, R"({"scores":)" + rows + R"(,"user_scores":)" + rows + R"(,"meta":{}})");
    }
    // Counts requests rather than pages: one request can fill the pages of two filters.
    size_t Reads() const { return RequestsTo(Vitrel::Tests::kScoresGet).size(); }
};

TEST_F(LeaderboardsServiceTest, FirstReadWaitsThenLoadsBothPages) {
    AnswerBoard();
    auto task = service->GetScores(ScoresSection::KineticHarvest, ScoresFilter::Overall, 2, false, false, {});
    // Seven frames of 50 ms make 350 ms, one frame short of the end of the wait.
    RunFor(0.35);
    EXPECT_EQ(Reads(), 0u) << "sent before the 400 ms wait ended";
    auto page = Run(std::move(task));
    ASSERT_NE(page, nullptr);

    const auto sent = RequestsTo(Vitrel::Tests::kScoresGet);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["lb_type"], "all_top_with_user");
    EXPECT_EQ(sent[0].msg["lb_name"], "KineticHarvest");
    EXPECT_EQ(sent[0].msg["with_public_user_state"], false);
    EXPECT_EQ(sent[0].msg["score_metadata"], true);
    EXPECT_EQ(sent[0].msg["force_get_partition_data"], true);
    // A page of 2 goes out with a limit of 4, yet the cache entries below keep the 2 that was
    // asked for as their RequestedLength.
    EXPECT_EQ(sent[0].msg["limit_results"], 4);
    // One answer fills both entries, so a later read with the other filter needs no request of its
    // own.
    for (ScoresFilter filter : {ScoresFilter::Overall, ScoresFilter::User}) {
        const auto* data = service->CachedData(ScoresSection::KineticHarvest, filter);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->RequestedLength, 2);
        EXPECT_EQ(data->UserIndex, 1);
    }
    // The answer held three rows; the page is cut to the two asked for.
    EXPECT_EQ(ScoresOf(page->Scores()), (std::vector<int64_t>{900, 800}));
    EXPECT_EQ(page->UserIndex, 1);
    // The backend sent this row as "me"; the page carries the profile name handed to the service
    // in SetUp.
    EXPECT_EQ(page->Scores()[1]->Name, "Kit");
    // The player's row records what the backend holds.
    EXPECT_FALSE(service->CanSubmitScore(ScoresSection::KineticHarvest, 800));
    EXPECT_EQ(Doc().PlayerScore(ScoresSection::KineticHarvest), 800);
}

TEST_F(LeaderboardsServiceTest, CacheServesShorterPagesForSixtySeconds) {
    AnswerBoard();
    ASSERT_NE(Read(ScoresSection::Endless, ScoresFilter::Overall, 3), nullptr);
    ASSERT_EQ(Reads(), 1u);
    EXPECT_NE(Read(ScoresSection::Endless, ScoresFilter::User, 3), nullptr);  // loaded with the top page
    // Two rows fit into the three already loaded, so no request goes out. The five asked for next
    // do not.
    EXPECT_NE(Read(ScoresSection::Endless, ScoresFilter::Overall, 2), nullptr);
    EXPECT_EQ(Reads(), 1u);
    EXPECT_NE(Read(ScoresSection::Endless, ScoresFilter::Overall, 5), nullptr);
    EXPECT_EQ(Reads(), 2u) << "a longer page reloads";
    // 61 simulated seconds are 1220 frames, just past the sixty seconds a page is served from the
    // cache.
    RunFor(61.0);
    EXPECT_NE(Read(ScoresSection::Endless, ScoresFilter::Overall, 5), nullptr);
    EXPECT_EQ(Reads(), 3u) << "an old page reloads";
}

TEST_F(LeaderboardsServiceTest, ReadCancelledDuringTheWaitSendsNothing) {
    AnswerBoard();
    Base::CancellationTokenSource cancel;
    auto task = service->GetScores(ScoresSection::Endless, ScoresFilter::Overall, 3, false, false, cancel.Token());
    // Four frames are 200 ms, so the cancel lands halfway through the 400 ms wait.
    RunFor(0.2);
    cancel.Cancel();
    EXPECT_EQ(Run(std::move(task)), nullptr);
    // Gives a request that slipped out time to arrive; without it, the empty list below could
    // merely mean that it was checked too early.
    Settle();
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(LeaderboardsServiceTest, PagesAreCutAroundThePlayer) {
    struct Case {
        ScoresSection board;
        ScoresFilter filter;
        int32_t cachedIndex;
        int32_t firstRow;
        int32_t pageIndex;
    };
    // An Overall page starts at the top: with length 10 it covers rows 0 to 9, so a player at 10
    // is off it and the index is -1. A User page starts five rows before the player, but not above
    // row 0: index 12 gives first row 7 and page index 5, while index 2 gives first row 0 and page
    // index 2.
    const Case cases[] = {
        {ScoresSection::Endless, ScoresFilter::Overall, 3, 0, 3},
        {ScoresSection::EndlessCoop, ScoresFilter::Overall, 10, 0, -1},
        {ScoresSection::TimeAttack, ScoresFilter::User, 12, 7, 5},
        {ScoresSection::TimeAttackCoop, ScoresFilter::User, 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BoardName(c.board));
        // Stored with a length of 30, so the read of 10 below is served from the cache and each
        // case tests the cutting alone.
        service->CacheScores(c.board, c.filter, Descending(30), c.cachedIndex, 30);
        auto page = Read(c.board, c.filter, 10);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->Scores().size(), 10u);
        EXPECT_EQ(page->Scores()[0]->Index, c.firstRow);
        EXPECT_EQ(page->UserIndex, c.pageIndex);
        const int64_t playerScore = 10000 - 10 * c.cachedIndex;
        // Reading a page that shows the player records that score as held by the backend, so the
        // same score can no longer be submitted. Index 3, for instance, means 10000 - 30 = 9970.
        if (c.pageIndex >= 0) {
            EXPECT_EQ(page->Scores()[static_cast<size_t>(c.pageIndex)]->Name, "Kit");
            EXPECT_FALSE(service->CanSubmitScore(c.board, playerScore));
        } else {
            EXPECT_TRUE(service->CanSubmitScore(c.board, 1)) << "a player off the page is not recorded";
            EXPECT_FALSE(Doc().HaveScoreSection(c.board));
        }
    }
    EXPECT_EQ(Reads(), 0u) << "pages came from the cache";
}

// A best that is already uploaded but absent from a newly cached user page is put among its rows.
// The page keeps its five rows, so the last one falls off.
TEST_F(LeaderboardsServiceTest, UploadedBestTakesItsPlaceInAFullUserPage) {
    struct Case {
        ScoresSection board;
        int64_t best;
        std::vector<int64_t> scores;
        std::vector<uint32_t> ratings;
        int32_t userIndex;
    };
    // 550 goes in after 700 and takes rating 13; 500 and 300 move down to 14 and 15, and 100 drops
    // out. 50 is worse than all five, so it replaces the last row; the row it pushes out held 15,
    // so the page cannot tell its rank and it gets kUnknownRating. For a time the order turns
    // round, and 250 goes between 200 and 300.
    const Case cases[] = {
        {ScoresSection::Endless, 550, {900, 700, 550, 500, 300}, {11, 12, 13, 14, 15}, 2},
        {ScoresSection::EndlessCoop, 50, {900, 700, 500, 300, 50}, {11, 12, 13, 14, ScoreNote::kUnknownRating}, 4},
        // A time: lower is better.
        {ScoresSection::BossRush, 250, {100, 200, 250, 300, 400}, {11, 12, 13, 14, 15}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BoardName(c.board));
        // The best is stored and uploaded first, so the page cached afterwards meets a score the
        // backend has already accepted.
        Doc().TrySetPlayerScore(c.board, c.best, true);
        ASSERT_TRUE(Run(service->UploadScore(c.board, {}, false)));
        EXPECT_FALSE(Doc().IsScoresDirty(c.board));
        const std::vector<int64_t> page = c.board == ScoresSection::BossRush
                                              ? std::vector<int64_t>{100, 200, 300, 400, 500}
                                              : std::vector<int64_t>{900, 700, 500, 300, 100};
        // The index of -1 says that the player is not among these rows, so the row checked below
        // can only come from the stored best.
        service->CacheScores(c.board, ScoresFilter::User, Rows(page, 11), -1, 5);

        const auto* data = service->CachedData(c.board, ScoresFilter::User);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(ScoresOf(*data->Scores), c.scores);
        EXPECT_EQ(RatingsOf(*data->Scores), c.ratings);
        EXPECT_EQ(data->UserIndex, c.userIndex);
        EXPECT_EQ((*data->Scores)[static_cast<size_t>(c.userIndex)]->Name, LeaderboardsService::kPlaceholderName);
        // Rows built it with Index 10 and up; from the player's row down, the index is now the
        // place in the list. The rows above the player are not checked here.
        for (size_t i = static_cast<size_t>(c.userIndex); i < data->Scores->size(); ++i)
            EXPECT_EQ((*data->Scores)[i]->Index, static_cast<int32_t>(i));
    }
    // The served page names the row after the profile.
    auto page = Read(ScoresSection::Endless, ScoresFilter::User, 5);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Scores()[2]->Name, "Kit");
    EXPECT_EQ(Reads(), 0u);
}

TEST_F(LeaderboardsServiceTest, BossRushCountsLowerTimesAsBetter) {
    // The same two numbers on two boards: 95 beats 100 as a time and loses to it as a score.
    EXPECT_TRUE(LeaderboardsService::Beats(ScoresSection::BossRush, 95, 100));
    EXPECT_FALSE(LeaderboardsService::Beats(ScoresSection::Endless, 95, 100));
    Doc().TrySetPlayerScore(ScoresSection::BossRush, 95, true);
    // Once uploaded, 95 is the value CanSubmitScore compares with, so only a lower time gets
    // through.
    ASSERT_TRUE(Run(service->UploadScore(ScoresSection::BossRush, {}, false)));
    EXPECT_FALSE(service->CanSubmitScore(ScoresSection::BossRush, 100));
    EXPECT_FALSE(service->CanSubmitScore(ScoresSection::BossRush, 95)) << "equal scores are not submitted";
    EXPECT_TRUE(service->CanSubmitScore(ScoresSection::BossRush, 90));
}

TEST_F(LeaderboardsServiceTest, ClassicWorldEndUploadsWorldAndStoryWithoutWaiting) {
    Gameplay::WorldData world;
    world._worldIndex = 0;
    // World 0, in the game mode a new WorldData starts with, puts the first total on
    // KineticHarvest and the second on StoryMode.
    service->SaveTotalScores(world, 500, 1500);
    // Recorded at once; the uploads run on.
    EXPECT_EQ(Doc().PlayerScore(ScoresSection::KineticHarvest), 500);
    EXPECT_EQ(Doc().PlayerScore(ScoresSection::StoryMode), 1500);
    // No frame has run since the save, so the upload cannot have finished and the flag still
    // stands. It is cleared only once the answer is in.
    EXPECT_TRUE(Doc().IsScoresDirty(ScoresSection::KineticHarvest));
    Settle();

    auto sent = RequestsTo(Vitrel::Tests::kScoreSubmit);
    ASSERT_EQ(sent.size(), 2u);
    // Keyed by board name, so the check does not depend on which of the two uploads arrives first.
    std::map<std::string, int64_t> byBoard;
    for (const auto& request : sent) byBoard[request.msg["lb_name"]] = request.msg["score"];
    EXPECT_EQ(byBoard, (std::map<std::string, int64_t>{{"KineticHarvest", 500}, {"StoryMode", 1500}}));
    EXPECT_FALSE(Doc().IsScoresDirty(ScoresSection::KineticHarvest));
    EXPECT_FALSE(Doc().IsScoresDirty(ScoresSection::StoryMode));

    service->SaveTotalScores(world, 400, 1400);  // worse on both boards
    Settle();
    // Still the two from before: a worse total is neither stored nor sent.
    EXPECT_EQ(RequestsTo(Vitrel::Tests::kScoreSubmit).size(), 2u);
    EXPECT_EQ(Doc().PlayerScore(ScoresSection::KineticHarvest), 500);
}

TEST_F(LeaderboardsServiceTest, ModeWithoutBoardSavesNothing) {
    Gameplay::WorldData world;
    // This mode has no board, so both totals are dropped, the story total included, and a log line
    // naming the mode is the only trace.
    world._gameMode = Gameplay::GameMode::TimeTrail;
    service->SaveTotalScores(world, 500, 1500);
    Settle();
    // Walks every section up to Count, so a score saved under the wrong board would show as well.
    for (int b = 0; b < static_cast<int>(ScoresSection::Count); ++b)
        EXPECT_FALSE(Doc().HaveScoreSection(static_cast<ScoresSection>(b))) << b;
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_NE(log.All().find("No leaderboard for the world's game mode TimeTrail"), std::string::npos) << log.All();
}

TEST_F(LeaderboardsServiceTest, NothingStoredUploadsNothing) {
    // True here means that nothing is left to send, not that something was sent: with no best
    // stored, the upload ends without a request.
    EXPECT_TRUE(Run(service->UploadScore(ScoresSection::TimeAttack, {}, false)));
    Settle();
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(LeaderboardsServiceTest, FailedUploadKeepsTheDirtyFlagAndRefusesTheRead) {
    // The status is still 200; an answer that lists no submission is enough to make the upload
    // fail.
    Answer(Vitrel::Tests::kScoreSubmit, R"({"submissions":[]})");
    AnswerBoard();
    Doc().TrySetPlayerScore(ScoresSection::Endless, 10, true);
    EXPECT_FALSE(Run(service->UploadScore(ScoresSection::Endless, {}, false)));
    EXPECT_NE(log.All().find("UploadScore Error: Upload scores failed"), std::string::npos) << log.All();
    EXPECT_TRUE(Doc().IsScoresDirty(ScoresSection::Endless));
    // The backend never took the 10, so it does not count as the best held there and may be
    // submitted again.
    EXPECT_TRUE(service->CanSubmitScore(ScoresSection::Endless, 10));

    // A read of a board whose best is not uploaded tries again first.
    EXPECT_EQ(Read(ScoresSection::Endless, ScoresFilter::Overall, 3), nullptr);
    // One request is the upload above, the other the retry made by the read. As the retry fails
    // too, the read returns null and never asks for the scores.
    EXPECT_EQ(RequestsTo(Vitrel::Tests::kScoreSubmit).size(), 2u);
    EXPECT_EQ(Reads(), 0u);
}

TEST_F(LeaderboardsServiceTest, DisposedResultGivesItsListBack) {
    service->CacheScores(ScoresSection::Endless, ScoresFilter::Overall, Descending(5), 1, 5);
    auto page = Read(ScoresSection::Endless, ScoresFilter::Overall, 5);
    ASSERT_NE(page, nullptr);
    // Row 0 is the same object in the page and in the cache, but the two lists are separate.
    // Dispose therefore empties only the page's list, and the cached one keeps its five rows.
    const ScoreNote* shared = page->Scores()[0].get();
    EXPECT_EQ(shared, (*service->CachedData(ScoresSection::Endless, ScoresFilter::Overall)->Scores)[0].get());
    page->Dispose();
    EXPECT_TRUE(page->Scores().empty());
    EXPECT_EQ(service->CachedData(ScoresSection::Endless, ScoresFilter::Overall)->Scores->size(), 5u);
}

}  // namespace
