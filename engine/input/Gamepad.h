#pragma once
// A game controller. Its two rumble motors take speeds from 0 to 1; a real
// pad passes them to the hardware at once and the input system keeps
// non-zero speeds alive every frame until they are set back to 0.
#include <functional>

#include "engine/input/InputDevice.h"

namespace Engine {

class Gamepad : public InputDevice {
public:
    using MotorWriter = std::function<void(float low, float high)>;

    Gamepad(std::string layout, std::string name, std::string description, MotorWriter writer = {});

    InputControl& buttonSouth() const { return *TryGetControl("buttonSouth"); }
    InputControl& start() const { return *TryGetControl("start"); }
    InputControl& leftStick() const { return *TryGetControl("leftStick"); }

    // Speeds are clamped to [0, 1].
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    void ResetHaptics() { SetMotorSpeeds(0.0f, 0.0f); }
    float lowFrequencyMotorSpeed() const { return m_low; }
    float highFrequencyMotorSpeed() const { return m_high; }

    // Sends non-zero speeds to the hardware again (once per frame).
    void RefreshMotors();
    // The device is gone: nothing is written any more.
    void DetachMotors() { m_writer = nullptr; }

private:
    MotorWriter m_writer;
    float m_low = 0.0f;
    float m_high = 0.0f;
};

class Keyboard : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard", std::string description = "Keyboard")
        : InputDevice("Keyboard", std::move(name), std::move(description)) {}
};

class Mouse : public InputDevice {
public:
    explicit Mouse(std::string name = "Mouse", std::string description = "Mouse")
        : InputDevice("Mouse", std::move(name), std::move(description)) {}
};

class Touchscreen : public InputDevice {
public:
    explicit Touchscreen(std::string name = "Touchscreen", std::string description = "Touchscreen")
        : InputDevice("Touchscreen", std::move(name), std::move(description)) {}
};

}  // namespace Engine
