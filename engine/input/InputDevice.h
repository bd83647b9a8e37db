#pragma once
// A device known to the input system: its layout name (one of
// InputLayouts), a description (empty for virtual devices such as the one
// on-screen controls write to), the time of its latest input and its
// controls. Devices are shared: code may keep one after it is unplugged;
// it then reads `added()` false and keeps its last values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

class InputDevice : public std::enable_shared_from_this<InputDevice> {
public:
    InputDevice(std::string layout, std::string name, std::string description);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    int deviceId() const { return m_deviceId; }
    const std::string& layout() const { return m_layout; }
    const std::string& name() const { return m_name; }
    // The product name a real device reports; empty for virtual devices.
    const std::string& description() const { return m_description; }
    // Input-system time (real seconds since start-up) of the latest input;
    // -1 before any.
    double lastUpdateTime() const { return m_lastUpdateTime; }
    bool added() const { return m_added; }

    bool IsKeyboard() const;
    bool IsMouse() const;
    bool IsTouchscreen() const;
    bool IsGamepad() const;

    const std::vector<std::unique_ptr<InputControl>>& allControls() const { return m_controls; }
    // The control of that name ("buttonSouth", "dpad/up"), or null.
    InputControl* TryGetControl(std::string_view controlName) const;

    // Used by the input system.
    void SetDeviceId(int id) { m_deviceId = id; }
    void SetAdded(bool added) { m_added = added; }
    void MarkUpdated(double time) { m_lastUpdateTime = time; }
    void BeginFrame();

private:
    int m_deviceId = 0;
    std::string m_layout;
    std::string m_name;
    std::string m_description;
    double m_lastUpdateTime = -1.0;
    bool m_added = false;
    std::vector<std::unique_ptr<InputControl>> m_controls;
};

}  // namespace Engine
