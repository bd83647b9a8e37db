#pragma once
// What a key press asks of an editable field, decoded from the key and its
// modifiers. Control means the Control key (the game runs on Android, where
// no Command key stands in for it); "control only" is control without Shift
// or Alt. Keys that ask for nothing type their character.
#include <cstdint>

#include "engine/text/InputEvent.h"

namespace Corvane::UI {

enum class InputFieldKey : int32_t {
    Type = 0,  // not a command: the event's character is typed
    Backspace,
    Delete,
    Home,
    End,
    SelectAll,
    Copy,
    Paste,
    Cut,
    Left,
    Right,
    Up,
    Down,
    Submit,
    Cancel,
};

// `returnSubmits` is false for fields where Return types a new line.
InputFieldKey DecodeInputFieldKey(const Engine::InputEvent& e, bool returnSubmits);

}  // namespace Corvane::UI
