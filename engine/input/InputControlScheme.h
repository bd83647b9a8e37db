#pragma once
// A control scheme: a binding group and the devices it needs
// ("PC-Player1" needs a keyboard and may use a mouse).
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class InputDevice;

struct InputControlScheme {
    struct DeviceRequirement {
        std::string controlPath;  // a layout in angle brackets: "<Keyboard>"
        bool isOptional = false;
    };

    std::string name;
    std::string bindingGroup;  // the group its bindings carry; defaults to the name
    std::vector<DeviceRequirement> deviceRequirements;

    const std::string& group() const { return bindingGroup.empty() ? name : bindingGroup; }
    // True when some requirement accepts a device of this kind.
    bool SupportsDevice(const InputDevice& device) const;
    // True when every required device is among `devices` and every one of
    // `devices` is accepted by some requirement.
    bool UsesAll(const std::vector<std::shared_ptr<InputDevice>>& devices) const;
};

}  // namespace Engine
