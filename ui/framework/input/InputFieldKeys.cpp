/*
 * Turns one key press and its modifiers into the editing command it stands for, reading nothing
 * but its arguments. Keys such as Backspace and the arrows give the same command whatever
 * modifiers are held, so a caller that treats those differently must read the modifiers itself.
 */
#include "ui/framework/input/InputFieldKeys.h"

namespace Corvane::UI {

InputFieldKey DecodeInputFieldKey(const Engine::InputEvent& e, bool returnSubmits) {
    using Engine::KeyCode;
    const bool ctrl = e.control();
    const bool ctrlOnly = ctrl && !e.alt() && !e.shift();
    switch (e.keyCode) {
        case KeyCode::Backspace: return InputFieldKey::Backspace;
        case KeyCode::Delete: return InputFieldKey::Delete;
        case KeyCode::Home: return InputFieldKey::Home;
        case KeyCode::End: return InputFieldKey::End;
        // Adding Alt or Shift makes it typing again, which matters on keyboard layouts that
        // produce characters with Control and Alt together.
        case KeyCode::A: return ctrlOnly ? InputFieldKey::SelectAll : InputFieldKey::Type;
        case KeyCode::C: return ctrlOnly ? InputFieldKey::Copy : InputFieldKey::Type;
        case KeyCode::Insert:
            if (ctrlOnly) return InputFieldKey::Copy;
            // Shift alone pastes; a plain Insert falls back to Type.
            return e.shift() && !ctrl && !e.alt() ? InputFieldKey::Paste : InputFieldKey::Type;
        case KeyCode::V: return ctrlOnly ? InputFieldKey::Paste : InputFieldKey::Type;
        case KeyCode::X: return ctrlOnly ? InputFieldKey::Cut : InputFieldKey::Type;
        case KeyCode::LeftArrow: return InputFieldKey::Left;
        case KeyCode::RightArrow: return InputFieldKey::Right;
        case KeyCode::UpArrow: return InputFieldKey::Up;
        case KeyCode::DownArrow: return InputFieldKey::Down;
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return returnSubmits ? InputFieldKey::Submit : InputFieldKey::Type;
        case KeyCode::Escape: return InputFieldKey::Cancel;
        default: return InputFieldKey::Type;
    }
}

}  // namespace Corvane::UI
