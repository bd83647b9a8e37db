#pragma once
// The counted kinds of play that end-of-world bonuses are paid for. The
// statistics record that counts them lives with scoring (game flow); entity
// code only names the kinds.
#include <cstdint>

namespace Vitrel::Gameplay::GameStatistics {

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

}  // namespace Vitrel::Gameplay::GameStatistics
