// The end-of-world bonus lines of each mode, counted from real statistics
// and stopwatches over the game clock.
#include "gameplay/levels/BonusScoresController.h"

#include <gtest/gtest.h>

#include "tests/gameplay/levels/ScoringWorldFixture.h"

namespace Vitrel::Gameplay::Testing {
namespace {

using Counted = GameStatistics::Counted;
using Type = StatTimer::Type;

// These tests feed a BonusScoresController through the statistics object it is built on, then read
// back the bonus lines it would pay. A test raises counters or runs a stopwatch, calls a tally so
// the controller takes those figures in, and compares the lines by name and amount. The controller
// is handed the statistics at construction, so a test that swaps in fresh statistics does so
// before building it. The mode passed to the constructor decides which lines can appear, and the
// fixture's world supplies the credits.
class BonusLines : public ScoringFixture {
protected:
    std::vector<std::pair<std::string, int64_t>> Lines(BonusScoresController& bonuses) {
        std::vector<std::pair<std::string, int64_t>> lines;
        // A queue can't be iterated, so each line is read at the front and then popped, which
        // keeps the paying order in the result.
        for (auto queue = bonuses.GetFinalBonuses(); !queue.empty(); queue.pop()) {
            lines.emplace_back(queue.front()->Name(), queue.front()->ScoreAddition().LongValue());
        }
        return lines;
    }
    // One level of `seconds` on the TOTAL_PLAYED stopwatch, then its tally.
    void PlayLevel(BonusScoresController& bonuses, double from, double seconds) {
        // The clock is moved before Start and again before Stop, because the stopwatch measures
        // the gap between the two. A level from 500.0 lasting 110.0 runs from 500 to 610. The
        // tally comes after Stop, so it sees the finished time.
        At(from);
        stats->statTimer.Start(Type::TOTAL_PLAYED);
        At(from + seconds);
        stats->statTimer.Stop(Type::TOTAL_PLAYED);
        bonuses.TallyLevelScores();
    }
    std::shared_ptr<GameStatistics> stats = std::make_shared<GameStatistics>();
};

TEST_F(BonusLines, ABonusModeWorldHasNoLines) {
    BonusScoresController bonuses(stats, GameMode::Bonus, world);
    // A counter is raised on purpose: the empty result then comes from the mode and not from a
    // lack of anything to pay for.
    stats->IncrementCountedStats(Counted::SHARD_STORMS);
    bonuses.TallyLevelScores();
    EXPECT_TRUE(Lines(bonuses).empty());
    EXPECT_TRUE(BonusScoresController::GetPossibleScores(GameMode::Bonus).empty());
}

TEST_F(BonusLines, EachSecondUnderTheParOfALevelPaysTenThousand) {
    struct Case {
        double seconds;
        int64_t expected;
    };
    // The par is 120 s and unfinished seconds are dropped. 100.2 s leaves 19.8, so 19 seconds pay
    // 190000; 119.5 s leaves half a second, which pays nothing. At 150 s the level is over par,
    // and the amount stays at 0 instead of going negative.
    for (const Case& c : {Case{119.5, 0}, Case{120.0, 0}, Case{150.0, 0}, Case{100.2, 190000}}) {
        // Each case needs its own statistics, or the stopwatch would carry the seconds of the case
        // before.
        stats = std::make_shared<GameStatistics>();
        world.credits = 2;
        BonusScoresController bonuses(stats, GameMode::Classic, world);
        stats->IncrementCountedStats(Counted::BALL_TOUCHED_WALL);
        PlayLevel(bonuses, 0.0, c.seconds);
        // Starting from 0 lets a missing TIME_BONUS line and a line of 0 count as the same result.
        int64_t time = 0;
        for (const auto& [name, amount] : Lines(bonuses)) {
            if (name == "TIME_BONUS") time = amount;
        }
        EXPECT_EQ(time, c.expected) << c.seconds;
    }
}

TEST_F(BonusLines, TheTimeBonusSumsTheLevelsEachAgainstItsOwnPar) {
    world.credits = 2;
    BonusScoresController bonuses(stats, GameMode::Classic, world);
    stats->IncrementCountedStats(Counted::BALL_TOUCHED_WALL);
    PlayLevel(bonuses, 0.0, 100.0);    // 20 s under par
    // The stopwatch now totals 210 s, yet this level is judged on its own 110 s. The 400 s between
    // the two levels are not timed. Together 20 and 10 seconds under par pay 30 x 10000 = 300000.
    PlayLevel(bonuses, 500.0, 110.0);  // 10 s under
    EXPECT_EQ(Lines(bonuses).back(), (std::pair<std::string, int64_t>{"TIME_BONUS", 300000}));
}

TEST_F(BonusLines, NoBallsLostPaysOnlyWhileNoCreditWasSpent) {
    struct Case {
        int credits;
        bool paid;
    };
    // With credits at 3 the line is paid; at 2 or 0 it is not.
    for (const Case& c : {Case{3, true}, Case{2, false}, Case{0, false}}) {
        stats = std::make_shared<GameStatistics>();
        world.credits = c.credits;
        BonusScoresController bonuses(stats, GameMode::Classic, world);
        bool found = false;
        for (const auto& [name, amount] : Lines(bonuses)) {
            // The flag stays false both when the line is absent and when its amount differs from
            // 10000000.
            if (name == "NO_BALLS_LOST_BONUS") found = amount == 10000000;
        }
        EXPECT_EQ(found, c.paid) << c.credits;
    }
}

TEST_F(BonusLines, AWorldWhereOnlyTheClearQualifiedHasOneLine) {
    // Each other line is ruled out in turn: credits below 3 for the balls, a touched wall for the
    // walls, and 200 s against a par of 120 for the time.
    world.credits = 2;
    BonusScoresController bonuses(stats, GameMode::Classic, world);
    stats->IncrementCountedStats(Counted::BALL_TOUCHED_WALL);
    PlayLevel(bonuses, 0.0, 200.0);
    stats->IncrementCountedStats(Counted::WORLD_CLEAR);
    bonuses.TallyBossLevelScores();
    const auto lines = Lines(bonuses);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (std::pair<std::string, int64_t>{"WORLD_CLEAR_BONUS", 5000000}));
}

TEST_F(BonusLines, EndlessLinesPayForGrowthAndForTimeWithManyBalls) {
    BonusScoresController bonuses(stats, GameMode::Endless, world);
    stats->IncrementCountedStats(Counted::TARGET_BRICKS_DESTROYED);
    stats->IncrementCountedStats(Counted::TARGET_BRICKS_DESTROYED);
    At(0.0);
    stats->statTimer.Start(Type::BALLS_2_PLUS);
    // 25 s hold two whole stretches of 10 s; the last 5 s pay nothing.
    At(25.0);
    stats->statTimer.Stop(Type::BALLS_2_PLUS);
    bonuses.TallyLevelScores();
    stats->IncrementCountedStats(Counted::TARGET_BRICKS_DESTROYED);
    // The stopwatch has not run since the first tally, but its two stretches are paid again: 2 + 2
    // = 4 units of 100000. Targets pay for growth instead, so 2 + 1 = 3 units give 300000.
    bonuses.TallyLevelScores();
    // Targets: 2 then 1 more; two full 10 s with two balls, paid at each count.
    const std::vector<std::pair<std::string, int64_t>> expected{{"TARGET_BRICK_BONUS", 300000},
                                                                {"TIME_BALLS_2_PLUS_BONUS", 400000}};
    EXPECT_EQ(Lines(bonuses), expected);
}

TEST_F(BonusLines, ThePopupListsWhatEachModeCanPay) {
    const auto names = [](GameMode mode) {
        std::vector<std::string> list;
        for (const auto& [name, points] : BonusScoresController::GetPossibleScores(mode)) list.push_back(name);
        return list;
    };
    // The comparison covers the order of the names as well as the names themselves.
    EXPECT_EQ(names(GameMode::Classic), (std::vector<std::string>{"SHARDSTORM_BONUS", "WORLD_CLEAR_BONUS",
                                                                  "NO_BALLS_LOST_BONUS", "NO_WALLS_TOUCHED_BONUS",
                                                                  "TIME_BONUS"}));
    EXPECT_EQ(names(GameMode::TimeAttack).size(), 5u);
    EXPECT_EQ(names(GameMode::BossRush), (std::vector<std::string>{"SHARDSTORM_BONUS"}));
}

}  // namespace
}  // namespace Vitrel::Gameplay::Testing
