/*
 * Stores the input of a frame and answers queries with neutral values for an unknown name or an
 * index out of range. Presses and releases set flags that last until ConsumeFrame, while the held
 * flags, axes and mouse position stay until written again.
 */
#include "engine/ui/BaseInput.h"

#include <algorithm>

namespace Engine {

Touch BaseInput::GetTouch(int index) const {
    return index >= 0 && index < touchCount() ? m_touches[static_cast<size_t>(index)] : Touch{};
}

float BaseInput::GetAxisRaw(const std::string& axisName) const {
    auto it = m_axes.find(axisName);
    return it == m_axes.end() ? 0.0f : it->second;
}

bool BaseInput::GetButtonDown(const std::string& buttonName) const {
    auto it = m_buttonsDown.find(buttonName);
    return it != m_buttonsDown.end() && it->second;
}

void BaseInput::PressMouseButton(int button) {
    if (!Valid(button)) return;
    // A press and a release before the same update leave both flags set and held false, so a quick
    // click is still seen.
    m_down[static_cast<size_t>(button)] = true;
    m_held[static_cast<size_t>(button)] = true;
}

void BaseInput::ReleaseMouseButton(int button) {
    if (!Valid(button)) return;
    m_up[static_cast<size_t>(button)] = true;
    m_held[static_cast<size_t>(button)] = false;
}

void BaseInput::ConsumeFrame() {
    m_down = {};
    m_up = {};
    m_scrollDelta = Vector2::zero();
    m_buttonsDown.clear();
    // Finished touches must go before the loop, which would otherwise overwrite their phase with
    // Stationary and keep them in the list.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
}

}  // namespace Engine
