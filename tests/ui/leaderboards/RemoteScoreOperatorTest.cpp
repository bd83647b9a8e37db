// The two score operators: the backend one's conversion of answer rows
// (including rows it cannot place) and the generated boards of the dummy.
#include <gtest/gtest.h>

#include "ui/leaderboards/LeaderboardTestSupport.h"
#include "ui/leaderboards/RemoteScoreOperatorDummy.h"
#include "ui/leaderboards/RemoteScoreOperatorZephron.h"

using namespace Vitrel;
using namespace Vitrel::UI::Leaderboards;
using Vitrel::Gameplay::ScoresSection;
using Vitrel::Tests::RowJson;

namespace {

class RemoteScoreOperatorTest : public Vitrel::Tests::LeaderboardsTest {};

TEST_F(RemoteScoreOperatorTest, RowsThatCannotBePlacedAreLeftOut) {
    // A row the models keep as null, a row without rank, then the player.
    const std::string rows = "[" + RowJson(5, "top", 900, 1) + R"(,{"user_id":{},"alias":"odd","score":850,"rank":2})" +
                             R"(,{"user_id":8,"alias":"unranked","score":820})" + "," +
                             RowJson(Vitrel::Tests::kPlayerId, "me", 800, 7) + "]";
    Answer(Vitrel::Tests::kScoresGet, R"({"scores":)" + rows + R"(,"meta":{}})");  // no around-me list

    auto page = Read(ScoresSection::Endless, ScoresFilter::Overall, 4);
    ASSERT_NE(page, nullptr);
    // Four rows came in. The one whose user_id is an object and the one without a rank are
    // dropped, which leaves the top row and the player.
    ASSERT_EQ(page->Scores().size(), 2u);
    EXPECT_EQ(page->Scores()[0]->Name, "top");
    const ScoreNote& mine = *page->Scores()[1];
    // Index follows the rank, 7 less one, and not the place on the page; that place is UserIndex,
    // which is 1 because the dropped rows leave no gap.
    EXPECT_EQ(mine.Index, 6);
    EXPECT_EQ(mine.Rating, 7u);
    EXPECT_EQ(mine.Scores, 800);
    EXPECT_EQ(page->UserIndex, 1);

    // A list absent from the answer still gets a cache entry: an empty list, no player and the
    // length that was asked for.
    const auto* around = service->CachedData(ScoresSection::Endless, ScoresFilter::User);
    ASSERT_NE(around, nullptr);
    ASSERT_NE(around->Scores, nullptr);
    EXPECT_TRUE(around->Scores->empty());
    EXPECT_EQ(around->UserIndex, -1);
    EXPECT_EQ(around->RequestedLength, 4);
}

TEST_F(RemoteScoreOperatorTest, PlayerPastThirtyTwoBitsIsFound) {
    // This id lies above 2147483647, the largest signed 32-bit value. Narrowed on one side only,
    // in the session or in the row, it would become -1294967296 and the player's row would not be
    // found.
    SignIn("S-2", 3000000000);
    const std::string rows = "[" + RowJson(5, "top", 900, 1) + "," + RowJson(3000000000, "me", 800, 2) + "]";
    Answer(Vitrel::Tests::kScoresGet, R"({"scores":)" + rows + R"(,"user_scores":)" + rows + R"(,"meta":{}})");
    auto page = Read(ScoresSection::Endless, ScoresFilter::User, 4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->UserIndex, 1);
}

TEST_F(RemoteScoreOperatorTest, FriendsAreNotOffered) {
    EXPECT_EQ(Read(ScoresSection::Endless, ScoresFilter::Friends, 5), nullptr);
    const auto* friends = service->CachedData(ScoresSection::Endless, ScoresFilter::Friends);
    // Either state of the cache passes, no entry or an entry without a list; what matters is that
    // there are no rows and that no request was sent.
    EXPECT_TRUE(friends == nullptr || friends->Scores == nullptr);
    EXPECT_TRUE(RequestsTo(Vitrel::Tests::kScoresGet).empty());
}

TEST_F(RemoteScoreOperatorTest, DummyBoardsAreGenerated) {
    RemoteScoreOperatorDummy dummy(progression);
    auto* board = dummy.GetBoard(ScoresSection::KineticHarvest);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Items.size(), 150u);
    EXPECT_EQ(board->Items[3]->Name, "john doe (3)");
    // Item 3 lies 300000 below 16000000, and its rating is its index plus one.
    EXPECT_EQ(board->Items[3]->Scores, 16000000 - 300000);
    EXPECT_EQ(board->Items[3]->Rating, 4u);
    // On the board of times the same item holds a different value, so scores are generated per
    // board.
    EXPECT_EQ(dummy.GetBoard(ScoresSection::BossRush)->Items[3]->Scores, 80000);
}

TEST_F(RemoteScoreOperatorTest, DummyUploadPutsThePlayerOnTop) {
    auto owned = std::make_unique<RemoteScoreOperatorDummy>(progression);
    // Taken before the move: the service then owns the dummy, and the object stays where it is, so
    // the reference holds as long as the service keeps it.
    RemoteScoreOperatorDummy& dummy = *owned;
    service->OverrideService(std::move(owned), progression);

    const auto result = Run(dummy.UploadScoresAsync(ScoresSection::KineticHarvest, 16050000, {}, false));
    // The returned rank counts from 0, while the Rating of the same row counts from 1.
    EXPECT_EQ(result.Rank, 0);
    // A reference and not a copy, so the checks after the second upload see the changed list.
    const auto& items = dummy.GetBoard(ScoresSection::KineticHarvest)->Items;
    ASSERT_EQ(items.size(), 150u + 1u);
    EXPECT_EQ(items[0]->Name, "USER");
    EXPECT_EQ(items[0]->Index, 0);
    EXPECT_EQ(items[0]->Rating, 1u);
    EXPECT_EQ(items[1]->Name, "john doe (0)");
    EXPECT_EQ(items[1]->Index, 1);
    EXPECT_EQ(items[1]->Rating, 2u);

    // A second upload replaces the player's row instead of adding one.
    (void)Run(dummy.UploadScoresAsync(ScoresSection::KineticHarvest, 15850000, {}, false));
    EXPECT_EQ(items.size(), 151u);
    // 15850000 falls behind two generated rows, so the player moves from index 0 to 2.
    EXPECT_EQ(items[2]->Name, "USER");

    auto page = Read(ScoresSection::KineticHarvest, ScoresFilter::User, 10);
    ASSERT_NE(page, nullptr);
    // The player at index 2 is too close to the top for five rows above, so the page starts at row
    // 0 and the index stays 2. The name USER gives way to the profile's.
    EXPECT_EQ(page->UserIndex, 2);
    EXPECT_EQ(page->Scores()[2]->Name, "Kit");
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
