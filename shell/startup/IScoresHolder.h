#pragma once
// Where game flow hands a world's result to the leaderboard cache: once at
// the end of each world (completed or left), with the world's score and the
// running total of its game mode. The leaderboard service implements it.
#include <cstdint>

namespace Vitrel::Gameplay {
class WorldData;
}

namespace Vitrel {

class IScoresHolder {
public:
    virtual ~IScoresHolder() = default;
    virtual void SaveTotalScores(const Gameplay::WorldData& worldData, int64_t scoreWorld, int64_t scoreMode) = 0;
};

}  // namespace Vitrel
