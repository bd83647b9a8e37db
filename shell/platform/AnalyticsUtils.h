#pragma once
// The game's door to analytics, for now the new-player funnel only: every
// funnel step goes through SendFunnelEvent. Until the analytics library is
// wired in, the step is logged and handed to the installed sender (none by
// default); the analytics library installs the real one, and tests install
// their own to see what was sent.
#include <cstdint>
#include <functional>
#include <string>

namespace Vitrel {

struct FunnelEvent {
    int32_t Progression = 0;
    std::string StepDetail;
};

class AnalyticsUtils {
public:
    static constexpr int32_t FUNNEL_VERSION = 1;
    static const FunnelEvent IntroCutScene;

    using FunnelSender = std::function<void(const FunnelEvent&)>;

    static void SendFunnelEvent(const FunnelEvent& evt);
    // Installs the sender the funnel steps go to; returns the previous one.
    static FunnelSender SetFunnelSender(FunnelSender sender);
};

}  // namespace Vitrel
