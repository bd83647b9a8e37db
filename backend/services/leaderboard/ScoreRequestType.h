#pragma once
// What a board read asks for ("lb_type") and how much of a partitioned
// board it covers ("leaderboard_size").
#include <cstdint>
#include <optional>

namespace Corvane::Zephron::Services::Leaderboard {

enum class ScoreRequestType : int32_t {
    AroundMe = 0,
    Leaders = 1,
    TopRanks = 2,
    User = 3,
    UserAndFriend = 4,
    LeadersAndAroundMe = 5,
    TopRanksAndAroundMe = 6,
};

// The "lb_type" text; none for a value outside the enumeration.
std::optional<const char*> LbTypeText(ScoreRequestType requestType);

enum class LeaderboardSizeType : int32_t { None = 0, Full = 1, SubPartition = 2 };

}  // namespace Corvane::Zephron::Services::Leaderboard
