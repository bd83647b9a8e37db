/*
 * Holds the layout tree and the control tables, and answers the name lookups that devices, paths
 * and schemes rely on. IsA climbs the tree from a layout towards its root, while ControlsOf uses
 * Root to reduce a layout to the one whose table it shares. The tables are constant or built once,
 * so the spans and pointers handed out stay valid while the program runs.
 */
#include "engine/input/InputLayouts.h"

#include <vector>

#include "engine/input/KeyTable.h"

namespace Engine::InputLayouts {
namespace {

struct LayoutInfo {
    std::string_view name;
    std::string_view base;  // empty at a root
    bool device;            // false for an abstract base
};

// A `base` is found again by name through Find, so it must equal the name of another row. The
// order of the rows is also the order of DeviceLayouts.
constexpr LayoutInfo kLayouts[] = {
    {Keyboard, {}, true},
    {Pointer, {}, false},
    {Mouse, Pointer, true},
    {Touchscreen, Pointer, true},
    {Gamepad, {}, true},
    {XInputController, Gamepad, true},
    {DualShock3, Gamepad, true},
    {DualShock4, Gamepad, true},
    {DualSense, Gamepad, true},
    {SwitchPro, Gamepad, true},
};

const LayoutInfo* Find(std::string_view name) {
    for (const LayoutInfo& l : kLayouts)
        if (l.name == name) return &l;
    return nullptr;
}

using T = InputControlType;

// Pointer controls are shared by mice and touch screens.
constexpr InputControlLayout kMouse[] = {
    {"position", T::Vector2, "Position"},
    {"delta", T::Vector2, "Delta"},
    {"press", T::Button, "Press"},
    {"scroll", T::Vector2, "Scroll"},
    {"leftButton", T::Button, "Left Button"},
    {"rightButton", T::Button, "Right Button"},
    {"middleButton", T::Button, "Middle Button"},
};

constexpr InputControlLayout kPointer[] = {
    {"position", T::Vector2, "Position"},
    {"delta", T::Vector2, "Delta"},
    {"press", T::Button, "Press"},
};

constexpr InputControlLayout kTouchscreen[] = {
    {"position", T::Vector2, "Position"},
    {"delta", T::Vector2, "Delta"},
    {"press", T::Button, "Press"},
    {"primaryTouch/position", T::Vector2, "Primary Touch Position"},
    {"primaryTouch/delta", T::Vector2, "Primary Touch Delta"},
    {"primaryTouch/press", T::Button, "Primary Touch Press"},
};

// Triggers are typed as buttons, so they get press edges at PressPoint while ReadValue still
// returns the analog amount. "dpad" and "dpad/up" are separate controls, each with its own value;
// setting one leaves the other as it was.
constexpr InputControlLayout kGamepad[] = {
    {"buttonSouth", T::Button, "Button South"},
    {"buttonEast", T::Button, "Button East"},
    {"buttonWest", T::Button, "Button West"},
    {"buttonNorth", T::Button, "Button North"},
    {"leftShoulder", T::Button, "Left Shoulder"},
    {"rightShoulder", T::Button, "Right Shoulder"},
    {"leftTrigger", T::Button, "Left Trigger"},
    {"rightTrigger", T::Button, "Right Trigger"},
    {"start", T::Button, "Start"},
    {"select", T::Button, "Select"},
    {"leftStickPress", T::Button, "Left Stick Press"},
    {"rightStickPress", T::Button, "Right Stick Press"},
    {"dpad/up", T::Button, "D-Pad Up"},
    {"dpad/down", T::Button, "D-Pad Down"},
    {"dpad/left", T::Button, "D-Pad Left"},
    {"dpad/right", T::Button, "D-Pad Right"},
    {"dpad", T::Vector2, "D-Pad"},
    {"leftStick", T::Vector2, "Left Stick"},
    {"rightStick", T::Vector2, "Right Stick"},
};

// Only the text pointers are copied from the key table, so its strings must outlive the returned
// list.
std::vector<InputControlLayout> BuildKeyboard() {
    std::vector<InputControlLayout> keys;
    for (const Detail::KeyInfo& k : Detail::KeyTable()) keys.push_back({k.name, T::Button, k.displayName});
    keys.push_back({"anyKey", T::Button, "Any Key"});
    return keys;
}

// Stops one step below Pointer, because mice and touch screens have different tables: "Mouse"
// stays "Mouse", whereas "DualSenseGamepadHID" climbs to "Gamepad". An unknown layout gives an
// empty view.
std::string_view Root(std::string_view layout) {
    for (const LayoutInfo* l = Find(layout); l; l = Find(l->base))
        if (l->base.empty() || l->base == Pointer) return l->name;
    return {};
}

}  // namespace

std::vector<std::string> DeviceLayouts() {
    std::vector<std::string> out;
    for (const LayoutInfo& l : kLayouts)
        if (l.device) out.emplace_back(l.name);
    return out;
}

// The relation runs one way: a "DualSenseGamepadHID" is a "Gamepad", but not the reverse. An
// unknown layout is not even itself, since the first Find already returns null.
bool IsA(std::string_view layout, std::string_view ancestor) {
    for (const LayoutInfo* l = Find(layout); l; l = l->base.empty() ? nullptr : Find(l->base))
        if (l->name == ancestor) return true;
    return false;
}

bool IsKnown(std::string_view layout) { return Find(layout) != nullptr; }

std::span<const InputControlLayout> ControlsOf(std::string_view layout) {
    // Built on the first call and kept, because the returned span and the pointers from
    // FindControl refer to its elements.
    static const std::vector<InputControlLayout> s_keyboard = BuildKeyboard();
    std::string_view root = Root(layout);
    if (root == Keyboard) return s_keyboard;
    if (root == Mouse) return kMouse;
    if (root == Touchscreen) return kTouchscreen;
    if (root == Gamepad) return kGamepad;
    if (layout == Pointer) return kPointer;
    return {};
}

// The whole name is compared, slash included, so "dpad/up" finds its own entry and not "dpad".
const InputControlLayout* FindControl(std::string_view layout, std::string_view control) {
    for (const InputControlLayout& c : ControlsOf(layout))
        if (control == c.name) return &c;
    return nullptr;
}

}  // namespace Engine::InputLayouts
