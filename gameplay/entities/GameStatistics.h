#pragma once
// The counted events of play that end-of-world bonuses are paid for, the
// player's stopwatches, the recorded level times and the score total carried
// from one world to the next. It is the one piece of scoring state that
// outlives a world: the session hands it to the next world build.
#include <cstdint>
#include <map>
#include <vector>

#include "gameplay/entities/StatTimer.h"

namespace Vitrel::Gameplay {

class GameStatistics {
public:
    enum class Counted : int32_t {
        BALL_HITS_BAT = 0,
        BRICKS_DESTROYED_TOTAL = 1,
        BRICKS_DESTROYED_BY_BALL = 2,
        BRICKS_DESTROYED_BY_SHARDS = 3,
        FRAGMENTS_COLLECTED = 4,
        SHARD_STORMS = 5,
        BALL_TOUCHED_WALL = 6,
        BALLS_LOST = 7,
        WORLD_CLEAR = 8,
        TARGET_BRICKS_DESTROYED = 9,
        ENDLESS_BRICKS_CLEARED = 10,
        TIMES_BALLS_2_PLUS = 11,
        TIMES_BALLS_MAX = 12,
    };
    static constexpr int kCountedCount = 13;

    // Every kind counted at 0, stopwatches stopped at 0, no level times.
    GameStatistics();

    void IncrementCountedStats(Counted type);
    // Appends the LEVEL_PLAYED stopwatch's reading in seconds.
    void RecordLevelTime();
    std::vector<float>& GetLevelsTimes() { return _levelsTimes; }
    const std::vector<float>& GetLevelsTimes() const { return _levelsTimes; }

    // In the order of the kinds.
    const std::map<Counted, int>& CountedStats() const { return _countedStats; }
    void SetCountedStats(std::map<Counted, int> countedStats) { _countedStats = std::move(countedStats); }
    int64_t TotalScore() const { return _totalScore; }
    void SetTotalScore(int64_t totalScore) { _totalScore = totalScore; }

    StatTimer statTimer;

private:
    std::map<Counted, int> _countedStats;
    std::vector<float> _levelsTimes;
    int64_t _totalScore = 0;
};

}  // namespace Vitrel::Gameplay
