/*
 * Stores a control's value and derives press and release edges from each change; the edge flags
 * stay set until BeginFrame clears them.
 */
#include "engine/input/InputControl.h"

#include <cmath>

#include "engine/input/InputDevice.h"

namespace Engine {

InputControl::InputControl(InputDevice& device, const InputControlLayout& layout)
    : m_device(&device), m_name(layout.name), m_displayName(layout.displayName), m_type(layout.type) {}

std::string InputControl::path() const { return "/" + m_device->name() + "/" + m_name; }

float InputControl::magnitude() const {
    if (m_type != InputControlType::Vector2) return std::fabs(m_value.x);
    return std::sqrt(m_value.x * m_value.x + m_value.y * m_value.y);
}

bool InputControl::SetValue(Vector2 value) {
    if (m_type != InputControlType::Vector2) value.y = 0.0f;
    if (value.x == m_value.x && value.y == m_value.y) return false;
    // Taken before the assignment, since isPressed reads m_value. A trigger going from 0.4 to 0.6
    // sets the pressed flag; going on to 0.9 returns true but sets no flag.
    bool was = isPressed();
    m_value = value;
    bool now = isPressed();
    if (now && !was) m_pressedThisFrame = true;
    if (was && !now) m_releasedThisFrame = true;
    return true;
}

}  // namespace Engine
