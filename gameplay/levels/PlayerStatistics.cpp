/*
 * Brackets each level by starting and stopping the stopwatches held in Stats.
 */
#include "gameplay/levels/PlayerStatistics.h"

namespace Vitrel::Gameplay {

void PlayerStatistics::StartGameplayTimers(bool) {
    Stats->statTimer.Start(StatTimer::Type::TOTAL_PLAYED);
    Stats->statTimer.Start(StatTimer::Type::LEVEL_PLAYED);
}

void PlayerStatistics::StopGameplayTimers(bool toRecord) {
    Stats->statTimer.StopAll();
    // Recording must come before the reset, which clears the level's time.
    if (toRecord) Stats->RecordLevelTime();
    Stats->statTimer.Reset(StatTimer::Type::LEVEL_PLAYED);
}

}  // namespace Vitrel::Gameplay
