// A classic world of the game's content played with its leaderboard
// targets over the game's leaderboard service: the friends page of the
// world's board sits in the service's cache, as the backend operator
// hands pages in, and the targets read it through the service's own reads.
#include <gtest/gtest.h>

#include "core/NetworkState.h"
#include "core/collections/ListPool.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/TargetController.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"
#include "ui/leaderboards/LeaderboardsService.h"
#include "ui/leaderboards/RemoteScoreOperatorZephron.h"

namespace WorldFlowTest {
namespace {

using Vitrel::UI::Leaderboards::LeaderboardsService;
using Vitrel::UI::Leaderboards::ScoreNote;
using Vitrel::UI::Leaderboards::ScoreNotePtr;
using Vitrel::UI::Leaderboards::ScoresFilter;

class WorldTargets : public WorldFlow {
protected:
    WorldTargets() {
        Corvane::Core::NetworkState::Instance()->OnNetworkConnectivityChanged("true");
        service = std::make_unique<LeaderboardsService>(
            std::make_unique<Vitrel::UI::Leaderboards::RemoteScoreOperatorZephron>([] { return true; }), progression,
            [] { return std::optional<std::string>("Kit"); });
    }
    ~WorldTargets() override {
        if (world) EndWorld();
    }

    // A friends page of (rank, name, score) rows, the player on row `user`.
    void CacheFriends(ScoresSection board, const std::vector<std::tuple<uint32_t, std::string, int64_t>>& rows,
                      int32_t user) {
        auto list = Corvane::Core::ListPool<ScoreNotePtr>::Get();
        for (const auto& [rank, name, score] : rows)
            list->push_back(std::make_shared<ScoreNote>(static_cast<int32_t>(rank) - 1, rank, name, score));
        service->CacheScores(board, ScoresFilter::Friends, std::move(list), user, TargetScore::BATCH_LENGTH);
    }

    Vitrel::Gameplay::GameplayProgression progression;
    std::unique_ptr<LeaderboardsService> service;
};

TEST_F(WorldTargets, ScoringPastTheTargetMovesItToTheNextFriend) {
    const auto data = World(0);
    const auto friends = std::vector<std::tuple<uint32_t, std::string, int64_t>>{
        {1, "Ada", 1000000000}, {2, "Bo", 1}, {3, "me", 0}};
    CacheFriends(ScoresSection::KineticHarvest, friends, 2);
    CacheFriends(ScoresSection::StoryMode, friends, 2);

    scoresService = service.get();
    Build(data, {});
    TargetController* targets = world->TargetController();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(hud->initTargets, targets);
    TargetScore& target = targets->TargetScore();
    int loaded = 0;
    target.OnDataLoaded.Add([&] { ++loaded; });
    int64_t total = 0;
    // The world score the HUD shows.
    world->ScoreController()->AddScoreChanged(
        IScoreController::ScoreChangedHandler([&](int, int64_t shown) { total = shown; }));

    // The service's reads wait 400 ms before they look at the cache.
    ASSERT_TRUE(RunUntil([&] { return loaded > 0; })) << log.Text();
    EXPECT_EQ(target.GetNameAndScore(true, true, total), (TargetEntry{"Bo", 1}));
    ASSERT_TRUE(WaitLevelCreated());
    Progress().StartGameplay();
    app.RunFrames(1, kFrame);
    // A brick's worth of score, as a ball breaking it pays.
    BrickData brick;
    brick.Points = 50;
    world->ScoreController()->AddScore(0, brick);
    world->ScoreController()->FinishCombo();
    ASSERT_TRUE(RunUntil([&] { return total > 1; }));
    EXPECT_EQ(target.GetNameAndScore(true, true, total), (TargetEntry{"Ada", 1000000000}));
    // The results screen's question: the next friend above the world score.
    EXPECT_EQ(target.GetNameAndScore(false, true, 0), (TargetEntry{"Bo", 1}));
    EXPECT_EQ(loaded, 1);
    // The level played out before the world goes.
    const int levels = created;
    DestroyObjectives();
    ASSERT_TRUE(RunUntil([&] { return created > levels; }));
}

}  // namespace
}  // namespace WorldFlowTest
