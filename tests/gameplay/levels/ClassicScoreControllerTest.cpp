// Classic scoring through the world's score facade: the multiplier, the
// combo clock on the real frame hub, the endless multiplier power-up, two
// players, and the totals the HUD is told.
#include <gtest/gtest.h>

#include "tests/gameplay/levels/ScoringWorldFixture.h"

namespace Vitrel::Gameplay::Testing {
namespace {

using Counted = GameStatistics::Counted;

// Adds nothing to the shared fixture; the derived type gives these tests their own suite. A test
// takes its facade from Make(), raises the world's events by hand where it needs them, and reads
// scores back through the same facade.
class ClassicScoring : public ScoringFixture {};

TEST_F(ClassicScoring, ABrickScoresPointsTimesTheTruncatedMultiplierTimesTen) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    facade.SetScoreMultiplier(5);
    // Creating the level discards the 5 set just before: the brick that follows scores 0, where a
    // kept 5 would give 5000.
    world.Create();
    // Every level starts at multiplier 0: bricks score nothing yet.
    facade.AddScore(0, Brick(100));
    EXPECT_EQ(facade.GetScoreCount(0), 0);
    // The multiplier goes from 0 to 2.7 and is cut to 2 for scoring: 100 x 2 x 10 = 2000. Rounding
    // would give 3000, and the raw fraction 2700.
    facade.AddToScoreMultiplier(2.7f, 0.0f);
    EXPECT_EQ(facade.GetMultiplyer(), 2);
    facade.AddScore(0, Brick(100));
    EXPECT_EQ(facade.GetScoreCount(0), 2000);
}

TEST_F(ClassicScoring, LoweringTheMultiplierStopsAtTheFloor) {
    struct Case {
        float from;
        float expected;
    };
    // The second argument of the lowering call is the floor, here 2. From 2.5 the step of -1 would
    // reach 1.5, so it stops at 2; from 3.5 it lands on 2.5, above the floor, and stays there.
    for (const Case& c : {Case{2.5f, 2.0f}, Case{3.5f, 2.5f}}) {
        ScoreControllerFacade& facade = Make(GameMode::Classic);
        // Starts at a value neither case expects, so a listener that is not called fails the
        // check.
        float told = -1.0f;
        facade.AddModifierChanged([&told](float m) { told = m; });
        facade.AddToScoreMultiplier(c.from, 0.0f);
        facade.AddToScoreMultiplier(-1.0f, 2.0f);
        EXPECT_FLOAT_EQ(told, c.expected) << c.from;
        // The listener holds a reference to this pass's local, so the scores go before the local
        // does and before Make() runs again.
        scores->Destroy();
    }
}

TEST_F(ClassicScoring, QuickHitsBuildAComboPaidWhenItsClockRunsOut) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    world.Create();
    facade.SetScoreMultiplier(1);
    int64_t pending = 0;
    int ended = 0;
    facade.AddComboScoreAdded([&pending](int, int64_t combo) { pending = combo; });
    facade.AddComboEnded([&ended](int) { ++ended; });

    // Each hit a quarter second after the last: the combo grows by the 0.75 s
    // left on its clock, and pays only once it has passed 1.
    facade.AddScore(0, Brick(100));
    // The first hit starts a one-second clock. The second finds 0.75 s left, so the combo is 0.75
    // and not yet worth telling; the third adds another 0.75 and makes it 1.5.
    Frames(1, 0.25);
    facade.AddScore(0, Brick(100));
    EXPECT_EQ(pending, 0);
    Frames(1, 0.25);
    facade.AddScore(0, Brick(100));
    EXPECT_EQ(pending, 15000);  // trunc(1.5 x 1000) x 10
    // The three bricks' own points, 3 x 100 x 1 x 10, are in the score at once; the combo's 15000
    // is still apart from it.
    EXPECT_EQ(facade.GetScoreCount(0), 3000);

    // Three quarters of a second leave the last hit's clock running, and the fourth quarter uses
    // it up. The payout then brings 3000 + 15000 = 18000.
    Frames(3, 0.25);
    EXPECT_EQ(ended, 0);
    Frames(1, 0.25);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(facade.GetScoreCount(0), 18000);
}

TEST_F(ClassicScoring, AComboThatNeverPassedOneIsKeptForTheNextHits) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    world.Create();
    facade.SetScoreMultiplier(1);
    int64_t pending = 0;
    facade.AddComboScoreAdded([&pending](int, int64_t combo) { pending = combo; });
    facade.AddScore(0, Brick(100));
    Frames(1, 0.25);
    facade.AddScore(0, Brick(100));  // combo 0.75
    Frames(5, 0.25);                 // its clock runs out; nothing is paid
    facade.AddScore(0, Brick(100));  // no time was left: still 0.75
    EXPECT_EQ(pending, 0);
    // The hit above restarted the clock although it added nothing. Half a second of it is used
    // here, which leaves the 0.5 that lifts the combo past 1.
    Frames(2, 0.25);
    facade.AddScore(0, Brick(100));  // 0.75 + 0.5
    EXPECT_EQ(pending, 12500);       // trunc(1.25 x 1000) x 10
}

TEST_F(ClassicScoring, BossDamageWaitsInTheComboUntilTheLevelEnds) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    world.Create();
    world.LevelStarted.Invoke(false);
    facade.AddBossBrickScore(0, 500);
    // Both amounts wait together and arrive as 500 + 250 = 750, without the factor of ten a
    // brick's points get.
    facade.AddScoreBonusBallBounce(0, 250);
    EXPECT_EQ(facade.GetScoreCount(0), 0);
    EXPECT_EQ(facade.GetMultiplyer(), 1);
    world.LevelEnded.Invoke();
    EXPECT_EQ(facade.GetScoreCount(0), 750);
}

TEST_F(ClassicScoring, TheMultiplierPowerUpDoublesOnlyInEndlessLikeModes) {
    struct Case {
        GameMode mode;
        int64_t expected;
    };
    for (const Case& c : {Case{GameMode::Endless, 2000}, Case{GameMode::TimeAttackCoop, 2000},
                          Case{GameMode::Classic, 1000}, Case{GameMode::TimeTrail, 1000}}) {
        ScoreControllerFacade& facade = Make(c.mode);
        world.Create();
        // With the multiplier at 1 a brick of 100 is worth 1000, so 2000 can come only from the
        // power-up being active on the level.
        world.level->powerup = PowerupType::Node_PUMultiplier_001;
        facade.SetScoreMultiplier(1);
        facade.AddScore(0, Brick(100));
        EXPECT_EQ(facade.GetScoreCount(0), c.expected) << static_cast<int>(c.mode);
        scores->Destroy();
    }
}

TEST_F(ClassicScoring, TwoPlayersSumIntoTheWorldScoreAndOnlyPlayerOneCountsStatistics) {
    ScoreControllerFacade& facade = Make(GameMode::EndlessCoop, 2);
    world.Create();
    facade.SetScoreMultiplier(1);
    facade.AddScore(0, Brick(100));
    facade.AddScore(1, Brick(30));
    EXPECT_EQ(facade.GetScoreCount(1), 300);
    EXPECT_EQ(facade.GetWorldScoreCount(), 1300);
    // The call names no player. With two in the game the count still goes up by 1, so it is not
    // taken once for each of them.
    facade.IncrementStatistics(Counted::SHARD_STORMS);
    EXPECT_EQ(facade.GetGameStatistics()->CountedStats().at(Counted::SHARD_STORMS), 1);
}

TEST_F(ClassicScoring, TheTotalToldFollowsTheScoreView) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    auto carried = std::make_shared<GameStatistics>();
    carried->SetTotalScore(5000);
    carried->IncrementCountedStats(Counted::BALLS_LOST);
    facade.SetGameStatistics(carried);
    // Only the total comes across.
    EXPECT_EQ(facade.GetGameStatistics()->CountedStats().at(Counted::BALLS_LOST), 0);
    // A null hand-over is ignored: the 5000 carried in before it must survive.
    facade.SetGameStatistics(nullptr);
    EXPECT_EQ(facade.GetTotalScoreCount(), 5000);

    int64_t told = -1;
    facade.AddTotalScoreChanged([&told](int64_t total) { told = total; });
    world.Create();
    facade.SetScoreMultiplier(1);
    facade.AddScore(0, Brick(100));
    // In the first view the listener hears this run's 1000 without the carried 5000. After the
    // toggle it hears both: 5000 + 2 x 1000 = 7000.
    EXPECT_EQ(told, 1000);
    facade.ScoreTypeToggle();
    facade.AddScore(0, Brick(100));
    EXPECT_EQ(told, 7000);
    EXPECT_EQ(facade.FinalScoreCounter().GetFailStateScore(), 7000);
    EXPECT_EQ(facade.FinalScoreCounter().GetFailStateScoreReset(), 0);
    // Spending a credit restarts the run's total.
    world.LevelStarted.Invoke(true);
    // The carried 5000 is dropped, while the 2 x 1000 scored in the current level stay.
    EXPECT_EQ(facade.GetTotalScoreCount(), 2000);
}

TEST_F(ClassicScoring, ABonusLevelPaysItsComboWhenItsGoalIsMet) {
    ScoreControllerFacade& facade = Make(GameMode::Classic);
    // Set before the level is created, so that the level starts out as a bonus level.
    world.bonusLevel = true;
    world.Create();
    facade.AddBossBrickScore(0, 400);
    world.goalsReached.Invoke();
    EXPECT_EQ(facade.GetScoreCount(0), 400);
    // These 100 points stay unpaid. A handler still attached would raise the score to 500.
    facade.AddBossBrickScore(0, 100);
    world.goalsReached.Invoke();  // the handler went with the first call
    EXPECT_EQ(facade.GetScoreCount(0), 400);
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
