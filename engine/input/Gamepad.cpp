#include "engine/input/Gamepad.h"

#include <algorithm>

namespace Engine {

Gamepad::Gamepad(std::string layout, std::string name, std::string description, MotorWriter writer)
    : InputDevice(std::move(layout), std::move(name), std::move(description)), m_writer(std::move(writer)) {}

void Gamepad::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    // NaN reads as 0 so a bad value never leaves a motor running.
    auto clamp01 = [](float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; };
    m_low = clamp01(lowFrequency);
    m_high = clamp01(highFrequency);
    if (m_writer) m_writer(m_low, m_high);
}

void Gamepad::RefreshMotors() {
    if (m_writer && (m_low > 0.0f || m_high > 0.0f)) m_writer(m_low, m_high);
}

}  // namespace Engine
