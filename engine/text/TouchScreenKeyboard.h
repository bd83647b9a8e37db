#pragma once
// A stand-in for the phone's on-screen keyboard over SDL text input. It
// holds the text being edited, its selection and its status. While it is
// active and the field may not edit in place, typing goes to the keyboard:
// characters replace the selection (up to the character limit), Backspace
// deletes, Return finishes (a new line when multi-line) and Escape cancels.
// When editing in place is allowed (the default, as on a desktop), the
// field edits from the key-event queue and gives the keyboard its text.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/InputEvent.h"

namespace Engine {

enum class TouchScreenKeyboardType : int32_t {
    Default = 0,
    ASCIICapable = 1,
    NumbersAndPunctuation = 2,
    URL = 3,
    NumberPad = 4,
    PhonePad = 5,
    NamePhonePad = 6,
    EmailAddress = 7,
};

struct RangeInt {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
};

class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
public:
    enum class Status : int32_t { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

    // Opens a keyboard, which becomes the active one (an earlier active
    // keyboard loses focus).
    static std::shared_ptr<TouchScreenKeyboard> Open(std::u16string text,
                                                     TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
                                                     bool autocorrection = true, bool multiline = false,
                                                     bool secure = false, bool alert = false,
                                                     std::u16string placeholder = {}, int characterLimit = 0);

    const std::u16string& text() const { return m_text; }
    // Cut to the character limit; the selection is kept inside the text.
    void SetText(std::u16string text);
    bool active() const { return m_active; }
    // Inactive keyboards lose focus; activating one shows it again.
    void SetActive(bool active);
    Status status() const { return m_status; }
    RangeInt selection() const { return m_selection; }
    void SetSelection(RangeInt selection);
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    bool canGetSelection() const { return true; }
    bool canSetSelection() const { return true; }
    TouchScreenKeyboardType type() const { return m_type; }
    bool multiline() const { return m_multiline; }
    bool secure() const { return m_secure; }

    // The game runs as on a phone: a keyboard is always available.
    static bool isSupported() { return true; }
    static bool visible();
    static bool hideInput() { return s_hideInput; }
    static void SetHideInput(bool hide) { s_hideInput = hide; }
    static bool isInPlaceEditingAllowed() { return s_inPlaceEditingAllowed; }
    static void SetInPlaceEditingAllowed(bool allowed) { s_inPlaceEditingAllowed = allowed; }

    // Input routed by TextInput: true when the active keyboard took it.
    static bool RouteKey(KeyCode key);
    static bool RouteText(const std::u16string& text);
    static void RouteFocusLost();
    // Closes every keyboard (tests, shutdown).
    static void CloseAll();

    TouchScreenKeyboard() = default;

private:
    static bool TakesInput();
    void Insert(const std::u16string& text);
    void Finish(Status status);

    std::u16string m_text;
    RangeInt m_selection;
    TouchScreenKeyboardType m_type = TouchScreenKeyboardType::Default;
    bool m_multiline = false;
    bool m_secure = false;
    int m_characterLimit = 0;
    bool m_active = false;
    Status m_status = Status::Visible;

    static std::weak_ptr<TouchScreenKeyboard> s_active;
    static bool s_hideInput;
    static bool s_inPlaceEditingAllowed;
};

}  // namespace Engine
