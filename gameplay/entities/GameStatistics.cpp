/*
 * Seeds a zero for each counted kind, so CountedStats also lists those that never happened.
 */
#include "gameplay/entities/GameStatistics.h"

namespace Vitrel::Gameplay {

GameStatistics::GameStatistics() {
    for (int kind = 0; kind < kCountedCount; ++kind) _countedStats.emplace(static_cast<Counted>(kind), 0);
    _levelsTimes.reserve(10);
}

// A kind missing from the current map starts from 0.
void GameStatistics::IncrementCountedStats(Counted type) { ++_countedStats[type]; }

void GameStatistics::RecordLevelTime() { _levelsTimes.push_back(statTimer.GetTime(StatTimer::Type::LEVEL_PLAYED)); }

}  // namespace Vitrel::Gameplay
