#pragma once
// The leaderboard cache as game flow knows it. At the end of each world
// (completed or left) the world's score and the running total of its game
// mode are handed in; while a world is played its friends pages are read
// for the next score to beat. The leaderboard service implements it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace Vitrel::Gameplay {
class WorldData;
enum class ScoresSection : int32_t;
}  // namespace Vitrel::Gameplay

namespace Vitrel {

// One row of a leaderboard page, best first.
struct ScoresPageRow {
    int32_t Index = 0;
    // The 1-based rank.
    uint32_t Rating = 0;
    // As the backend sent it: other players' names are not escaped.
    std::string Name;
    // The score; for BossRush a time in milliseconds (lower is better).
    int64_t Scores = 0;
};

// A page lent by the cache; Dispose gives it back (the destructor does too).
class IScoresPage {
public:
    virtual ~IScoresPage() = default;
    // The player's row on the page; -1 when the player is not on it.
    virtual int32_t UserIndex() const = 0;
    virtual std::vector<ScoresPageRow> Rows() const = 0;
    virtual void Dispose() = 0;
};
using ScoresPagePtr = std::shared_ptr<IScoresPage>;

class IScoresHolder {
public:
    virtual ~IScoresHolder() = default;
    virtual void SaveTotalScores(const Gameplay::WorldData& worldData, int64_t scoreWorld, int64_t scoreMode) = 0;
    // The first `length` rows of the player's friends page of a board,
    // without error popups; none when it could not be had (or was
    // cancelled). A holder without boards has no pages.
    virtual Base::Task<ScoresPagePtr> GetFriendsScores(Gameplay::ScoresSection section, int32_t length,
                                                       Base::CancellationToken cancellationToken) {
        (void)section;
        (void)length;
        (void)cancellationToken;
        return Base::Task<ScoresPagePtr>::FromResult(ScoresPagePtr());
    }
};

}  // namespace Vitrel
