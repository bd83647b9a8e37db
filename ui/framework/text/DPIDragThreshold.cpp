/*
 * Converts a distance in inches to the event system's drag threshold in pixels, at Awake and on
 * each resolution change until OnDestroy.
 */
#include "ui/framework/text/DPIDragThreshold.h"

#include "core/Log.h"
#include "core/ScreenUtils.h"
#include "engine/ui/EventSystem.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {

void DPIDragThreshold::Awake() {
    UpdateDragThreshold();
    Core::ScreenUtils::OnScreenResolutionChanged().Add(Base::Delegate<void()>(this, &DPIDragThreshold::UpdateDragThreshold));
    m_subscribed = true;
}

void DPIDragThreshold::OnDestroy() {
    // Awake is what subscribes, so without it there is no handler to remove.
    if (!m_subscribed) return;
    Core::ScreenUtils::OnScreenResolutionChanged().Remove(Base::Delegate<void()>(this, &DPIDragThreshold::UpdateDragThreshold));
    m_subscribed = false;
}

void DPIDragThreshold::UpdateDragThreshold() {
    auto* eventSystem = GetComponent<Engine::EventSystem>();
    if (!eventSystem) {
        Core::Log::Warning(LogID::UI(), "DPIDragThreshold on {0} has no event system beside it", name());
        return;
    }
    // At 320 dpi the default 0.125 inch gives 40 pixels; the cast drops fractions, so 100 dpi
    // gives 12.
    eventSystem->SetPixelDragThreshold(static_cast<int>(Core::ScreenUtils::DPI() * m_dragThresholdInInches));
}

}  // namespace Corvane::UI
