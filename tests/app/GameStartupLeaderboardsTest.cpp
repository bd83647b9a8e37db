// The leaderboard service as the start-up sequence gets it from the game:
// one object that the play session also finds as its scores holder.
#include <gtest/gtest.h>

#include "app/GameStartupNeighbours.h"
#include "gameplay/levels/GameplayProgression.h"
#include "shell/startup/IScoresHolder.h"
#include "ui/leaderboards/LeaderboardsService.h"

namespace Vitrel {
namespace {

TEST(GameStartupLeaderboards, TheCacheIsAlsoTheScoresHolder) {
    GameStartupNeighbours neighbours;
    Gameplay::GameplayProgression progression;
    std::shared_ptr<ILeaderboardsService> service = neighbours.CreateLeaderboardsService(progression);
    ASSERT_NE(dynamic_cast<UI::Leaderboards::LeaderboardsService*>(service.get()), nullptr);
    EXPECT_NE(dynamic_cast<IScoresHolder*>(service.get()), nullptr);
}

}  // namespace
}  // namespace Vitrel
