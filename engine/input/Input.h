#pragma once
// The legacy key queries: whether a key went down or up in this frame or is
// held, on the keyboard of the current input system; and the legacy named
// buttons "Submit" (return, keypad enter, space, a pad's south button) and
// "Cancel" (escape, a pad's east button) over the keyboard and every pad.
#include <string_view>

#include "engine/runtime/KeyCode.h"

namespace Engine {

class Input {
public:
    // Any key code of the keyboard table answers, not only the named ones.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // An unknown button name answers false (and is logged once per name).
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
};

}  // namespace Engine
