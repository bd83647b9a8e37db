#pragma once
// Keyboard key codes shared by the input system and text entry. Printable
// keys carry the ASCII code of their unshifted character ('a' for A), as key
// tables of editors expect; the others follow. Any code of the keyboard table
// is valid, not only the named ones.
#include <cstdint>

namespace Engine {

enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1 = 49,
    Alpha9 = 57,
    A = 97,
    C = 99,
    D = 100,
    S = 115,
    V = 118,
    W = 119,
    X = 120,
    Z = 122,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    RightCommand = 309,
    LeftCommand = 310,
};

}  // namespace Engine
