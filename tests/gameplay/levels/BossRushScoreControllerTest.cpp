// Boss rush timed over the game clock: won levels recorded, lost attempts
// shown on the continue screen only, and one line per timed level.
#include "gameplay/levels/BossRushScoreController.h"

#include <gtest/gtest.h>

#include "tests/gameplay/levels/ScoringWorldFixture.h"

namespace Vitrel::Gameplay::Testing {
namespace {

// Levels are played by moving the game clock and raising the world's events, and the score
// controller turns them into times in milliseconds. A won level is timed from its start to the
// killing blow, a lost one to its end. The tests then read the times back through the final score
// counter, the saved scores, the achievements and the statistics object that carries the recorded
// times between controllers.
class BossRushTimes : public ScoringFixture {
protected:
    void SetUp() override {
        ScoringFixture::SetUp();
        world.SetLevels(3);
        Make(GameMode::BossRush);
    }
    // A level from `from` for `seconds`, ended by the boss's killing blow
    // or, when lost, by the level's end.
    void PlayLevel(double from, double seconds, bool lost = false) {
        At(from);
        world.Create();
        world.LevelStarted.Invoke(false);
        At(from + seconds);
        // The flag has to be set before LevelEnded is raised, and is cleared afterwards so the
        // next level does not begin as a failed one.
        world.failed = lost;
        if (!lost) {
            // The blow stops the time. A level of 61.25 s ends at 64.25 on the clock but is
            // recorded as 61250 ms.
            world.LevelObjectivePreDestroyed.Invoke();
            At(from + seconds + 3.0);  // the outro: not timed
        }
        world.LevelEnded.Invoke();
        world.failed = false;
    }
    ScoreControllerFacade::IFinalScoreCounter& Counter() { return scores->FinalScoreCounter(); }
};

TEST_F(BossRushTimes, TheResultIsTheSumOfTheWonLevelsTimes) {
    PlayLevel(0.0, 61.25);
    PlayLevel(100.0, 48.5);
    // 61250 + 48500 = 109750; the gap between the levels and both outros are left out.
    EXPECT_EQ(Counter().CountBonusScores(), 109750);
    auto lines = Counter().CountEndgameBonuses();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.front()->Name(), "L0");
    EXPECT_EQ(lines.front()->ScoreAddition().LongValue(), 61250);
    lines.pop();
    EXPECT_EQ(lines.front()->Name(), "L1");
    EXPECT_EQ(lines.front()->ScoreAddition().LongValue(), 48500);
}

TEST_F(BossRushTimes, ALostAttemptShowsOnTheContinueScreenUntilACreditIsSpent) {
    PlayLevel(0.0, 61.25);
    PlayLevel(100.0, 48.5);
    PlayLevel(200.0, 30.0, true);
    // The continue screen adds the lost 30 s to the recorded times, 109750 + 30000 = 139750. The
    // reset score is what remains once that attempt is dropped.
    EXPECT_EQ(Counter().GetFailStateScore(), 139750);
    EXPECT_EQ(Counter().GetFailStateScoreReset(), 109750);
    EXPECT_EQ(Counter().CountEndgameBonuses().size(), 2u);
}

TEST_F(BossRushTimes, EveryEndgameCountReportsTheRun) {
    PlayLevel(0.0, 10.0);
    Counter().CountEndgameBonuses();
    // Counting the total scores counts the endgame as well, so the run is reported a second time.
    // The report is in seconds, while scores are in milliseconds.
    scores->CountTotalScores(0, world.data);
    EXPECT_EQ(achievements.bossRushTimes, (std::vector<float>{10.0f, 10.0f}));
}

TEST_F(BossRushTimes, CompletionSavesTheTotalTimeAsBothScores) {
    PlayLevel(0.0, 61.25);
    world.WorldCompleted.Invoke();
    ASSERT_EQ(holder.saved.size(), 1u);
    EXPECT_EQ(holder.saved[0].scoreWorld, 61250);
    EXPECT_EQ(holder.saved[0].scoreMode, 61250);
}

TEST_F(BossRushTimes, TheRecordedTimesTravelWithTheStatistics) {
    PlayLevel(0.0, 20.0);
    // The statistics are taken before the controller is destroyed, and hold the 20 s on behalf of
    // the next one.
    auto carried = scores->GetGameStatistics();
    scores->Destroy();
    Make(GameMode::BossRush);
    // Null statistics stand for a run with nothing recorded, so the sum is 0. Handing the carried
    // ones back restores 20000, and the new level adds 5000.
    scores->SetGameStatistics(nullptr);
    EXPECT_EQ(Counter().CountBonusScores(), 0);
    scores->SetGameStatistics(carried);
    PlayLevel(100.0, 5.0);
    EXPECT_EQ(Counter().CountBonusScores(), 25000);
    // Both indices give the same timer object, not two timers that happen to agree.
    EXPECT_EQ(&scores->Timer(1), &scores->Timer(0));
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
