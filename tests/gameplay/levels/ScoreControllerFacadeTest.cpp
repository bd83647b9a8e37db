// The world's score facade: parts chosen by mode, the score view, and when
// the world's result reaches the leaderboard cache.
#include <gtest/gtest.h>

#include "tests/gameplay/levels/ScoringWorldFixture.h"

namespace Vitrel::Gameplay::Testing {
namespace {

using Counted = GameStatistics::Counted;

class ScoreFacade : public ScoringFixture {
protected:
    // What the world controller does at completion: close each player's
    // count, then the progress raises completion.
    void CompleteWorld() {
        // Closing player 0 alone is enough here, because Make builds a one-player facade unless
        // told otherwise.
        scores->CountTotalScores(0, world.data);
        world.WorldCompleted.Invoke();
    }
};

// Brick(200) at multiplier 1 is worth 2,000 here, so the world ends at 2,000 + 5,000,000 +
// 10,000,000 = 15,002,000. The 1,000 carried in is added for the mode score, 15,003,000. If the
// world's result were counted twice, the mode score would read 30,005,000.
TEST_F(ScoreFacade, ACompletedWorldIsSavedOnceWithItsBonusesBeforeTheTotalGrows) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    auto carried = std::make_shared<GameStatistics>();
    carried->SetTotalScore(1000);
    facade.SetGameStatistics(carried);
    At(0.0);
    world.Create();
    world.LevelStarted.Invoke(false);
    facade.SetScoreMultiplier(1);
    facade.AddScore(0, Brick(200));
    facade.IncrementStatistics(Counted::BALL_TOUCHED_WALL);
    At(130.0);  // over par: no time bonus
    world.LevelEnded.Invoke();
    CompleteWorld();
    // Destroy also saves a world that was left early, so this call checks that a world already
    // saved at completion gets no second entry.
    facade.Destroy();

    // World clear 5,000,000 and no ball lost without a credit spent 10,000,000.
    ASSERT_EQ(holder.saved.size(), 1u);
    EXPECT_EQ(holder.saved[0].world, &world.data);
    EXPECT_EQ(holder.saved[0].scoreWorld, 15002000);
    EXPECT_EQ(holder.saved[0].scoreMode, 15003000);
    EXPECT_EQ(facade.GetGameStatistics()->TotalScore(), 15003000);
}

TEST_F(ScoreFacade, AWorldLeftBeforeCompletionIsSavedOnceWithoutBonuses) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    world.Create();
    facade.SetScoreMultiplier(1);
    facade.AddScore(0, Brick(200));
    // The first Destroy saves the unfinished world and the second must add nothing. With no
    // statistics carried in, the mode score equals the world score.
    facade.Destroy();
    facade.Destroy();
    ASSERT_EQ(holder.saved.size(), 1u);
    EXPECT_EQ(holder.saved[0].scoreWorld, 2000);
    EXPECT_EQ(holder.saved[0].scoreMode, 2000);
}

TEST_F(ScoreFacade, ABossRushWorldLeftIncompleteIsNotSaved) {
    ScoreControllerFacade& facade = Make(GameMode::BossRush);
    world.Create();
    // Leaving a Classic world at this point does store an entry; in boss rush the same exit leaves
    // the list empty.
    facade.Destroy();
    EXPECT_TRUE(holder.saved.empty());
}

TEST_F(ScoreFacade, BossRushScoresNothingAndRaisesNoScoreEvents) {
    world.SetLevels(2);
    ScoreControllerFacade& facade = Make(GameMode::BossRush);
    // One counter serves all three events, so a single zero at the end covers score, modifier and
    // combo together.
    int raised = 0;
    facade.AddScoreChanged([&raised](int, int64_t) { ++raised; });
    facade.AddModifierChanged([&raised](float) { ++raised; });
    facade.AddComboEnded([&raised](int) { ++raised; });
    world.Create();
    facade.SetScoreMultiplier(3);
    facade.AddScore(0, Brick(100));
    facade.AddBossBrickScore(0, 100);
    facade.FinishCombo();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(facade.GetMultiplyer(), 0);
    EXPECT_EQ(facade.GetScoreCount(0), 0);
    EXPECT_EQ(facade.GetTotalScoreCount(), 0);
    EXPECT_EQ(facade.GetWorldScoreCount(), 0);
    // Two levels are set on the world and the list still comes back empty, so its lines do not
    // follow from the level list alone.
    const auto [score, lines] = facade.CountTotalScores(0, world.data);
    EXPECT_EQ(score, 0);
    EXPECT_TRUE(lines.empty());  // no level was timed yet
}

TEST_F(ScoreFacade, OnlyClassicTogglesTheViewButEveryModeSetsIt) {
    for (GameMode mode : {GameMode::Classic, GameMode::Endless, GameMode::Bonus, GameMode::BossRush}) {
        ScoreControllerFacade& facade = Make(mode);
        int raised = 0;
        facade.AddScoreViewTypeChanged([&raised] { ++raised; });
        // Classic goes from World to Mode and raises one event; the other modes stay on World and
        // raise none.
        facade.ScoreTypeToggle();
        const bool classic = mode == GameMode::Classic;
        EXPECT_EQ(facade.CurrentScoreViewType(), classic ? ScoreViewType::Mode : ScoreViewType::World) << static_cast<int>(mode);
        EXPECT_EQ(raised, classic ? 1 : 0) << static_cast<int>(mode);
        // Setting the type already shown must not raise the event, so the count stays where the
        // toggle left it.
        facade.ScoreTypeSet(facade.CurrentScoreViewType());
        EXPECT_EQ(raised, classic ? 1 : 0) << static_cast<int>(mode);
        facade.ScoreTypeSet(classic ? ScoreViewType::World : ScoreViewType::Mode);
        EXPECT_EQ(raised, classic ? 2 : 1) << static_cast<int>(mode);
        // The handler holds this pass's counter by reference, so the facade has to be shut down
        // before the pass ends. Make also creates the next facade before the assignment frees this
        // one, and without Destroy both would be live on the same world.
        scores->Destroy();
    }
}

TEST_F(ScoreFacade, TheViewAskedForIsTheStartingView) {
    // Mode differs from Make's default of World, so the expected value cannot come from the
    // default.
    ScoreControllerFacade& facade = Make(GameMode::Classic, 1, ScoreViewType::Mode);
    EXPECT_EQ(facade.CurrentScoreViewType(), ScoreViewType::Mode);
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
