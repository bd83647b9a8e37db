/*
 * Decides whether devices fit a scheme by testing their layouts against its requirements; a base
 * layout such as "<Gamepad>" also accepts the pads derived from it.
 */
#include "engine/input/InputControlScheme.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputLayouts.h"

namespace Engine {
namespace {
bool Accepts(const InputControlScheme::DeviceRequirement& r, const InputDevice& device) {
    const std::string& p = r.controlPath;
    if (p.size() < 3 || p.front() != '<' || p.back() != '>') return false;
    return InputLayouts::IsA(device.layout(), std::string_view(p).substr(1, p.size() - 2));
}
}  // namespace

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
    for (const DeviceRequirement& r : deviceRequirements)
        if (Accepts(r, device)) return true;
    return false;
}

bool InputControlScheme::UsesAll(const std::vector<std::shared_ptr<InputDevice>>& devices) const {
    for (const DeviceRequirement& r : deviceRequirements) {
        if (r.isOptional) continue;
        bool found = false;
        for (const auto& d : devices) found = found || (d && Accepts(r, *d));
        if (!found) return false;
    }
    // The reverse check: a scheme that asks only for a keyboard fails here when given a keyboard
    // and a gamepad.
    for (const auto& d : devices)
        if (d && !SupportsDevice(*d)) return false;
    // With no requirements and no devices both loops pass, so a scheme without requirements is
    // turned down here.
    return !deviceRequirements.empty();
}

}  // namespace Engine
