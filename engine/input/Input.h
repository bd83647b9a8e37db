#pragma once
// The legacy key queries: whether a key went down or up in this frame or is
// held, on the keyboard of the current input system.
#include "engine/runtime/KeyCode.h"

namespace Engine {

class Input {
public:
    // Any key code of the keyboard table answers, not only the named ones.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace Engine
