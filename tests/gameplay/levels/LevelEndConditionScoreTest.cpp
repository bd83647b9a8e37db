// The score goal over the world's real score service.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/data/LevelData.h"
#include "gameplay/levels/LevelEndCondition.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/ScoringWorldFixture.h"

namespace Vitrel::Gameplay::Testing {
namespace {

// Ties a score goal to the real score service through a LevelEndController and checks when it is
// reached and when it stops listening. Both tests create the world and set the multiplier to 1
// before scoring.
class ScoreGoal : public ScoringFixture {};

TEST_F(ScoreGoal, AnyPlayersScoreThatMeetsTheAmountReachesIt) {
    world.SetLevels(1);
    ScoreControllerFacade& facade = Make(GameMode::Classic, 2);
    world.Create();
    facade.SetScoreMultiplier(1);
    facade.AddScore(1, Brick(100));
    // Measures what one brick scores, so the goal can be set at exactly two bricks without
    // assuming a value.
    const int64_t step = facade.GetScoreCount(1);
    ASSERT_GT(step, 0);

    auto goals = std::make_unique<LevelEndController>(nullptr, nullptr, &facade, nullptr, nullptr, hub, nullptr);
    goals->AddGoal(std::make_shared<LevelGoalScoreData>(static_cast<int32_t>(2 * step)));
    int reached = 0;
    goals->GoalsReached.Add([&reached] { ++reached; });
    facade.AddScore(0, Brick(100));
    // Both players now have one step each, 2 * step together, so the goal does not add scores up.
    EXPECT_EQ(reached, 0) << "player one has half the amount";
    EXPECT_NEAR(goals->Progress(), 0.5f, 0.01f);
    facade.AddScore(1, Brick(100));
    EXPECT_EQ(facade.GetScoreCount(1), 2 * step);
    EXPECT_EQ(reached, 1) << "player two's score meets it";

    goals->Destroy();
}

// The score service outlives the level: a goal destroyed with its level
// before it was reached is no longer among the service's listeners.
TEST_F(ScoreGoal, AGoalDestroyedWithItsLevelStopsListening) {
    world.SetLevels(1);
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    world.Create();
    facade.SetScoreMultiplier(1);
    auto goals = std::make_unique<LevelEndController>(nullptr, nullptr, &facade, nullptr, nullptr, hub, nullptr);
    // An amount of 1 would be met by the first brick if the goal were still listening.
    goals->AddGoal(std::make_shared<LevelGoalScoreData>(1));
    goals->Destroy();
    facade.AddScore(0, Brick(100));
    EXPECT_GT(facade.GetScoreCount(0), 0);
    EXPECT_FALSE(goals->GetConditions().at(0)->IsReached());
    // Scoring again with the controller freed shows that the service no longer calls into it.
    goals.reset();
    facade.AddScore(0, Brick(100));
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
