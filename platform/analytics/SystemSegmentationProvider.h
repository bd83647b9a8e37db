#pragma once
// The library's own common parameters: the backend user's id, when someone
// is signed in, and the device's advertising id (or "null" while the player
// does not allow tracking).
#include "platform/analytics/ICommonSegmentationProvider.h"

namespace Corvane::Analytics {

class SystemSegmentationProvider : public ICommonSegmentationProvider {
public:
    void AttachCommonSegmentationParams(AnalyticEvent& e) override;

    static void AddZephronID(AnalyticEvent& e);
    static void AddAdvertisingID(AnalyticEvent& e);
};

}  // namespace Corvane::Analytics
