/*
 * Answers queries about named buttons and single keys from the current input system's devices. A
 * key is mapped through the key table to a keyboard control; a named button is mapped to its keys
 * and one pad button, and passes as soon as one of them passes the test. With no input system the
 * answer is false.
 */
#include "engine/input/Input.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyTable.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
// Null without a system or keyboard, or for a key the table lacks, so callers must check.
const InputControl* KeyControl(KeyCode key) {
    InputSystem* system = InputSystem::current();
    if (!system || !system->keyboard()) return nullptr;
    for (const Detail::KeyInfo& k : Detail::KeyTable())
        if (k.keyCode == static_cast<int>(key)) return system->keyboard()->TryGetControl(k.name);
    return nullptr;
}

struct NamedButton {
    std::string_view name;
    std::vector<KeyCode> keys;
    const char* padButton;
};

const NamedButton* FindButton(std::string_view name) {
    static const std::vector<NamedButton> s_buttons = {
        {"Submit", {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}, "buttonSouth"},
        {"Cancel", {KeyCode::Escape}, "buttonEast"},
    };
    for (const NamedButton& button : s_buttons)
        if (button.name == name) return &button;
    static std::mutex s_mutex;
    static std::set<std::string, std::less<>> s_reported;
    // The lock guards the set of names already reported, so an unknown button polled every frame
    // is logged once.
    std::lock_guard lock(s_mutex);
    if (s_reported.emplace(name).second)
        Debug::LogError("Input Button " + std::string(name) + " is not setup.");
    return nullptr;
}

// Whether any key or pad button bound to the named button passes `test`.
template <typename Test>
bool AnyControl(std::string_view name, Test test) {
    const NamedButton* button = FindButton(name);
    if (!button) return false;
    // Controls are tested one by one, so GetButtonUp of "Submit" is true when Return is released
    // even while Space is held.
    for (KeyCode key : button->keys)
        if (const InputControl* c = KeyControl(key); c && test(*c)) return true;
    InputSystem* system = InputSystem::current();
    if (!system) return false;
    for (const auto& pad : system->gamepads())
        if (const InputControl* c = pad ? pad->TryGetControl(button->padButton) : nullptr; c && test(*c)) return true;
    return false;
}
}  // namespace

bool Input::GetButton(std::string_view name) {
    // A press and release within one frame may leave the control up again, so the second test
    // keeps the press from being missed.
    return AnyControl(name, [](const InputControl& c) { return c.isPressed() || c.wasPressedThisFrame(); });
}

bool Input::GetButtonDown(std::string_view name) {
    return AnyControl(name, [](const InputControl& c) { return c.wasPressedThisFrame(); });
}

bool Input::GetButtonUp(std::string_view name) {
    return AnyControl(name, [](const InputControl& c) { return c.wasReleasedThisFrame(); });
}

bool Input::GetKey(KeyCode key) {
    const InputControl* c = KeyControl(key);
    return c && (c->isPressed() || c->wasPressedThisFrame());
}

bool Input::GetKeyDown(KeyCode key) {
    const InputControl* c = KeyControl(key);
    return c && c->wasPressedThisFrame();
}

bool Input::GetKeyUp(KeyCode key) {
    const InputControl* c = KeyControl(key);
    return c && c->wasReleasedThisFrame();
}

}  // namespace Engine
