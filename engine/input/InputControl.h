#pragma once
// One control of a device: a key, a button, a trigger, a stick, a pointer
// position. It holds the value of the current frame and remembers whether a
// button went down or up during it, so a press and release that both land
// in one frame are still seen.
#include <string>

#include "engine/input/InputLayouts.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class InputDevice;

class InputControl {
public:
    // A button counts as pressed from this value on (analog triggers too).
    static constexpr float PressPoint = 0.5f;

    InputControl(InputDevice& device, const InputControlLayout& layout);
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    InputDevice& device() const { return *m_device; }
    const std::string& name() const { return m_name; }
    const std::string& displayName() const { return m_displayName; }
    // "/<device name>/<control name>", for messages.
    std::string path() const;
    InputControlType type() const { return m_type; }
    bool isButton() const { return m_type == InputControlType::Button; }

    float ReadValue() const { return m_type == InputControlType::Vector2 ? magnitude() : m_value.x; }
    Vector2 ReadVector2() const { return m_value; }
    float magnitude() const;

    bool isPressed() const { return isButton() && m_value.x >= PressPoint; }
    bool wasPressedThisFrame() const { return m_pressedThisFrame; }
    bool wasReleasedThisFrame() const { return m_releasedThisFrame; }

    // Written by the input system while it processes a frame's input.
    // Returns true when the value changed.
    bool SetValue(Vector2 value);
    void BeginFrame() { m_pressedThisFrame = m_releasedThisFrame = false; }

private:
    InputDevice* m_device;
    std::string m_name;
    std::string m_displayName;
    InputControlType m_type;
    Vector2 m_value;
    bool m_pressedThisFrame = false;
    bool m_releasedThisFrame = false;
};

}  // namespace Engine
