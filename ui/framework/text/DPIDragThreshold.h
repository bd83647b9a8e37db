#pragma once
// Sits on the pointer event system's object and sets its drag threshold
// from the screen's density, so a drag needs the same finger travel on
// every device. It follows the program's own resolution changes, which
// change the reported density.
#include "base/Delegate.h"
#include "engine/runtime/Component.h"

namespace Corvane::UI {

class DPIDragThreshold : public Engine::Cloneable<DPIDragThreshold, Engine::Behaviour> {
public:
    float m_dragThresholdInInches = 0.125f;

    DPIDragThreshold() = default;
    DPIDragThreshold(const DPIDragThreshold& other)
        : Cloneable(other), m_dragThresholdInInches(other.m_dragThresholdInInches) {}

    void Awake() override;
    void OnDestroy() override;

    void UpdateDragThreshold();

private:
    bool m_subscribed = false;
};

}  // namespace Corvane::UI
