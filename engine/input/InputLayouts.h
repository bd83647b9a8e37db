#pragma once
// The fixed vocabulary of device layouts and the controls each layout has.
// A control path names a layout in angle brackets and a control inside it:
// "<Gamepad>/buttonSouth". Layouts form a small tree (every pad layout is a
// "Gamepad", mice and touch screens are "Pointer"s), so a path written for a
// base layout matches every device of a derived one.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class InputControlType { Button, Axis, Vector2 };

struct InputControlLayout {
    const char* name;         // "buttonSouth", "dpad/up"
    InputControlType type;
    const char* displayName;  // "Button South", "D-Pad Up"
};

namespace InputLayouts {
inline constexpr std::string_view Keyboard = "Keyboard";
inline constexpr std::string_view Mouse = "Mouse";
inline constexpr std::string_view Pointer = "Pointer";
inline constexpr std::string_view Touchscreen = "Touchscreen";
inline constexpr std::string_view Gamepad = "Gamepad";
inline constexpr std::string_view XInputController = "XInputController";
inline constexpr std::string_view DualShock3 = "DualShock3GamepadHID";
inline constexpr std::string_view DualShock4 = "DualShock4GamepadHID";
inline constexpr std::string_view DualSense = "DualSenseGamepadHID";
inline constexpr std::string_view SwitchPro = "SwitchProControllerHID";

// Every layout a device can have (the abstract "Pointer" is not one).
std::vector<std::string> DeviceLayouts();
// True when `layout` is `ancestor` or derives from it.
bool IsA(std::string_view layout, std::string_view ancestor);
bool IsKnown(std::string_view layout);
// The controls of a device of this layout (derived layouts share their
// base's controls); empty for an unknown layout.
std::span<const InputControlLayout> ControlsOf(std::string_view layout);
// The control of that name in the layout, or null.
const InputControlLayout* FindControl(std::string_view layout, std::string_view control);
}  // namespace InputLayouts

}  // namespace Engine
