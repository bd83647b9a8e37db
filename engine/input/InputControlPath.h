#pragma once
// Control paths: "<Layout>/control" ("<Keyboard>/space", "<Gamepad>/dpad/up").
#include <string>
#include <string_view>

namespace Engine {

class InputControl;

struct InputControlPath {
    std::string_view layout;   // inside the angle brackets
    std::string_view control;  // after the first '/'

    // False for text that is not of the form "<Layout>/control".
    static bool TryParse(std::string_view path, InputControlPath& out);
    // True when the path names a control that the layout vocabulary knows.
    static bool IsKnown(std::string_view path);
    // True when the path names this control of this device (or of a base
    // layout of the device's layout).
    static bool Matches(std::string_view path, const InputControl& control);
    // The readable name of the control the path names: "Left Control",
    // "D-Pad Up". Unknown controls get their name split into capitalised
    // words; text that is not a path comes back unchanged.
    static std::string ToHumanReadableString(std::string_view path);
};

}  // namespace Engine
