#pragma once
// Ready-made parameter sets: the game's running totals, and the one-off
// description of the player's device.
#include <string>

#include "platform/analytics/AnalyticEvent.h"

namespace Corvane::Analytics {

class AnalyticsHelper {
public:
    template <typename W, typename L>
    static void SetAppSegmentationParams(AnalyticEvent& e, int levelEnds, int levelStarts, int playerProgress,
                                         const W& worldProgress, const L& levelProgress, int totalIVIsCompleted);
    // "User Info" without common segmentation; the caller sends it. The
    // backend id is added only when given.
    static AnalyticEvent UserInfoEvent(const std::string& id);
};

}  // namespace Corvane::Analytics

#include "platform/analytics/ParameterIDs.h"

namespace Corvane::Analytics {

template <typename W, typename L>
void AnalyticsHelper::SetAppSegmentationParams(AnalyticEvent& e, int levelEnds, int levelStarts, int playerProgress,
                                               const W& worldProgress, const L& levelProgress, int totalIVIsCompleted) {
    using Ov = ParameterIDs::OverallIDs;
    e.AddInt(Ov::OV_LEVEL_ENDS, levelEnds)
        .AddInt(Ov::OV_LEVEL_STARTS, levelStarts)
        .AddInt(Ov::OV_PLAYER_PROGRESS, playerProgress)
        .Add(Ov::OV_WORLD_PROGRESS, worldProgress)
        .Add(Ov::OV_LEVEL_PROGRESS, levelProgress)
        .AddInt(Ov::OV_IVIS_COMPLETED, totalIVIsCompleted);
}

}  // namespace Corvane::Analytics
