#pragma once
// The base of the on-screen (touch) controls: each writes floats or 2D
// vectors to one control path of a virtual device ("<Gamepad>/start"), which
// the action maps read like any other device. Values take effect at the
// start of the next frame. Disabling the control puts its control back to 0,
// so a control switched off while held leaves nothing pressed.
#include <memory>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class InputControl;
class InputDevice;

class OnScreenControl : public Behaviour {
public:
    // Each control class keeps its own path field.
    virtual const std::string& controlPath() const = 0;
    virtual void SetControlPath(std::string path) = 0;

    // The virtual control the path names (made on first use), or null for an
    // unknown path.
    InputControl* control();
    std::shared_ptr<InputDevice> device();

    void OnEnable() override {}
    void OnDisable() override;

protected:
    OnScreenControl() = default;
    OnScreenControl(const OnScreenControl& other) : Behaviour(other) {}

    void SendValueToControl(float value);
    void SendValueToControl(Vector2 value);

private:
    InputControl* m_control = nullptr;
    std::weak_ptr<InputDevice> m_device;
    std::string m_resolvedPath;
    bool m_wrote = false;
};

}  // namespace Engine
