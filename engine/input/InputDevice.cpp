/*
 * Builds a device's controls from the table of its layout and answers lookups from that list. An
 * unknown layout gives a device without controls.
 */
#include "engine/input/InputDevice.h"

namespace Engine {

InputDevice::InputDevice(std::string layout, std::string name, std::string description)
    : m_layout(std::move(layout)), m_name(std::move(name)), m_description(std::move(description)) {
    // Reads m_layout because the parameter has been moved from. Each control points back to this
    // device, and unique_ptr keeps the control's own address fixed while the vector grows.
    for (const InputControlLayout& c : InputLayouts::ControlsOf(m_layout))
        m_controls.push_back(std::make_unique<InputControl>(*this, c));
}

bool InputDevice::IsKeyboard() const { return InputLayouts::IsA(m_layout, InputLayouts::Keyboard); }
bool InputDevice::IsMouse() const { return InputLayouts::IsA(m_layout, InputLayouts::Mouse); }
bool InputDevice::IsTouchscreen() const { return InputLayouts::IsA(m_layout, InputLayouts::Touchscreen); }
bool InputDevice::IsGamepad() const { return InputLayouts::IsA(m_layout, InputLayouts::Gamepad); }

InputControl* InputDevice::TryGetControl(std::string_view controlName) const {
    for (const auto& c : m_controls)
        if (c->name() == controlName) return c.get();
    return nullptr;
}

void InputDevice::BeginFrame() {
    for (const auto& c : m_controls) c->BeginFrame();
}

}  // namespace Engine
