// Statistics and stopwatches over the game clock, moved by hand: a
// stopwatch reads the clock only when asked.
#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/levels/PlayerStatistics.h"

namespace {

using Vitrel::Gameplay::GameStatistics;
using Vitrel::Gameplay::PlayerStatistics;
using Vitrel::Gameplay::StatTimer;
using Type = StatTimer::Type;

// The clock moves only when a test calls At, so each expected duration is a plain difference of
// the times set. Every test gets its own fixture and with it a new Application.
class GameClock : public ::testing::Test {
protected:
    void At(double seconds) { app.mutableClock().time = seconds; }
    Engine::Application app;
};

TEST_F(GameClock, AStopwatchSumsTheTimeItRan) {
    StatTimer::Timer watch;
    At(10.0);
    watch.Start();
    At(12.5);
    EXPECT_FLOAT_EQ(watch.Stop(), 2.5f);
    At(20.0);
    watch.Start();
    At(20.5);
    // Reading a running stopwatch adds the open run to the total, 2.5 + (20.5 - 20.0) = 3.0, and
    // leaves it running, so the Stop at 21.0 still counts from 20.0 and answers 3.5.
    EXPECT_FLOAT_EQ(watch.GetTime(), 3.0f);
    At(21.0);
    EXPECT_FLOAT_EQ(watch.Stop(), 3.5f);
    At(30.0);
    EXPECT_FLOAT_EQ(watch.GetTime(), 3.5f);
    // Stopping a stopped one answers its total and changes nothing.
    EXPECT_FLOAT_EQ(watch.Stop(), 3.5f);
}

TEST_F(GameClock, StartingARunningStopwatchKeepsItsStart) {
    StatTimer::Timer watch;
    At(1.0);
    watch.Start();
    At(4.0);
    // This second Start must not move the start to 4.0: the reading at 5.0 is 5 - 1 = 4, where a
    // restart would give 1.
    watch.Start();
    At(5.0);
    EXPECT_FLOAT_EQ(watch.GetTime(), 4.0f);
}

TEST_F(GameClock, AResetStopwatchIsStoppedAtZero) {
    StatTimer timers;
    At(1.0);
    timers.Start(Type::LEVEL_PLAYED);
    At(3.0);
    // The reset hits a running stopwatch and drops its 2 seconds. The clock then moves on to 8.0,
    // so one left running would show a time above 0.
    timers.Reset(Type::LEVEL_PLAYED);
    At(8.0);
    EXPECT_FLOAT_EQ(timers.GetTime(Type::LEVEL_PLAYED), 0.0f);
    EXPECT_FALSE(timers.IsRunning(Type::LEVEL_PLAYED));
}

TEST_F(GameClock, StopAllFreezesEveryRunningStopwatch) {
    StatTimer timers;
    At(2.0);
    timers.Start(Type::TOTAL_PLAYED);
    At(3.0);
    timers.Start(Type::BALLS_MAX);
    At(5.0);
    timers.StopAll();
    At(50.0);
    // The runs end at 5.0, giving 5 - 2 = 3 and 5 - 3 = 2, while a stopwatch that was not started
    // stays at 0 through StopAll.
    EXPECT_FLOAT_EQ(timers.GetTime(Type::TOTAL_PLAYED), 3.0f);
    EXPECT_FLOAT_EQ(timers.GetTime(Type::BALLS_MAX), 2.0f);
    EXPECT_FLOAT_EQ(timers.GetTime(Type::GUST_USED), 0.0f);
}

TEST_F(GameClock, NewStatisticsCountNothingAndTimeNothing) {
    At(7.0);
    GameStatistics stats;
    ASSERT_EQ(stats.CountedStats().size(), 13u);
    int kind = 0;
    for (const auto& [type, count] : stats.CountedStats()) {
        // The types must come out as 0, 1, 2 up to 12 in iteration order, so a missing or
        // misplaced entry fails here even when the size is right.
        EXPECT_EQ(static_cast<int>(type), kind++);
        EXPECT_EQ(count, 0);
    }
    for (int t = 0; t < StatTimer::kTypeCount; ++t) EXPECT_FLOAT_EQ(stats.statTimer.GetTime(static_cast<Type>(t)), 0.0f);
    EXPECT_TRUE(stats.GetLevelsTimes().empty());
    EXPECT_EQ(stats.TotalScore(), 0);

    stats.IncrementCountedStats(GameStatistics::Counted::SHARD_STORMS);
    stats.IncrementCountedStats(GameStatistics::Counted::SHARD_STORMS);
    EXPECT_EQ(stats.CountedStats().at(GameStatistics::Counted::SHARD_STORMS), 2);
}

// Two levels: a won one recorded, then one that ends with or without
// recording; LEVEL_PLAYED starts again from 0 and TOTAL_PLAYED sums both.
TEST_F(GameClock, TheLevelBracketRecordsWhenAskedAndAlwaysResetsTheLevelTime) {
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "recorded" : "not recorded");
        PlayerStatistics player;
        StatTimer& timers = player.Stats->statTimer;
        At(100.0);
        player.StartGameplayTimers(true);
        At(161.25);
        player.StopGameplayTimers(true);
        At(200.0);
        player.StartGameplayTimers(false);
        timers.Start(Type::BALLS_2_PLUS);
        At(230.0);
        player.StopGameplayTimers(record);
        At(300.0);
        // The levels last 161.25 - 100 = 61.25 and 230 - 200 = 30, and the pause between them
        // counts for neither. These values are exact in a float, so the vectors can be compared
        // with plain equality.
        const std::vector<float> expected = record ? std::vector<float>{61.25f, 30.0f} : std::vector<float>{61.25f};
        EXPECT_EQ(player.Stats->GetLevelsTimes(), expected);
        EXPECT_FLOAT_EQ(timers.GetTime(Type::LEVEL_PLAYED), 0.0f);
        EXPECT_FLOAT_EQ(timers.GetTime(Type::TOTAL_PLAYED), 91.25f);
        // Started by hand, yet stopped by StopGameplayTimers at 230: it reads 30 although the
        // clock has reached 300.
        EXPECT_FLOAT_EQ(timers.GetTime(Type::BALLS_2_PLUS), 30.0f);
    }
}

TEST(PlayerStatistics, TheTotalScoreIsTheStatisticsOwn) {
    PlayerStatistics player;
    player.SetTotalScore(1234);
    EXPECT_EQ(player.Stats->TotalScore(), 1234);
    player.AddStats(GameStatistics::Counted::BALLS_LOST);
    EXPECT_EQ(player.Stats->CountedStats().at(GameStatistics::Counted::BALLS_LOST), 1);
}

}  // namespace
