#include "shell/platform/AnalyticsUtils.h"

#include <utility>

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel {

namespace {

AnalyticsUtils::FunnelSender& Sender() {
    static AnalyticsUtils::FunnelSender s_sender;
    return s_sender;
}

}  // namespace

const FunnelEvent AnalyticsUtils::IntroCutScene{3, "Intro cut sceen"};

void AnalyticsUtils::SendFunnelEvent(const FunnelEvent& evt) {
    Engine::Debug::LogWarning(Base::Format("Sending funnel event: {0}", evt.StepDetail));
    if (Sender()) Sender()(evt);
}

AnalyticsUtils::FunnelSender AnalyticsUtils::SetFunnelSender(FunnelSender sender) {
    return std::exchange(Sender(), std::move(sender));
}

}  // namespace Vitrel
