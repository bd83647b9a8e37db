#pragma once
// One player's statistics, and the bracket of gameplay stopwatches around
// each level: TOTAL_PLAYED resumes at every level start (so it sums the time
// inside levels), LEVEL_PLAYED runs from 0 and is recorded and reset at the
// level's end.
#include <cstdint>
#include <memory>

#include "gameplay/entities/GameStatistics.h"

namespace Vitrel::Gameplay {

class PlayerStatistics {
public:
    int64_t TotalScore() const { return Stats->TotalScore(); }
    void SetTotalScore(int64_t value) { Stats->SetTotalScore(value); }

    void AddStats(GameStatistics::Counted type) { Stats->IncrementCountedStats(type); }
    // The argument has no effect: LEVEL_PLAYED always starts from where the
    // last level end reset it.
    void StartGameplayTimers(bool toResetLevelTime);
    // Stops every running stopwatch, records the level's time when asked,
    // and resets LEVEL_PLAYED.
    void StopGameplayTimers(bool toRecord);

    std::shared_ptr<GameStatistics> Stats = std::make_shared<GameStatistics>();
};

}  // namespace Vitrel::Gameplay
