#pragma once
// One immediate-mode text-entry event: a key going down (with the UTF-16
// character it typed, if any) or a named editing command such as
// "SelectAll".
#include <cstdint>
#include <string>

#include "base/Flags.h"
#include "engine/runtime/KeyCode.h"

namespace Engine {

enum class EventType : int32_t { KeyDown = 4, Ignore = 11, ValidateCommand = 13, ExecuteCommand = 14 };

enum class EventModifiers : int32_t { None = 0, Shift = 1, Control = 2, Alt = 4, Command = 8 };
VITREL_FLAGS(EventModifiers)

class InputEvent {
public:
    EventType type = EventType::Ignore;
    KeyCode keyCode = KeyCode::None;
    char16_t character = 0;
    EventModifiers modifiers = EventModifiers::None;
    std::string commandName;

    bool shift() const { return HasFlag(modifiers, EventModifiers::Shift); }
    bool control() const { return HasFlag(modifiers, EventModifiers::Control); }
    bool alt() const { return HasFlag(modifiers, EventModifiers::Alt); }
    bool command() const { return HasFlag(modifiers, EventModifiers::Command); }

    static InputEvent KeyboardEvent(KeyCode key, char16_t character = 0, EventModifiers modifiers = EventModifiers::None) {
        InputEvent e;
        e.type = EventType::KeyDown;
        e.keyCode = key;
        e.character = character;
        e.modifiers = modifiers;
        return e;
    }
};

}  // namespace Engine
