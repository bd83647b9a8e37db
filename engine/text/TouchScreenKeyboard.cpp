/*
 * Edits a text buffer for a field, with input reaching at most one keyboard through a weak static
 * pointer. Whoever holds the pointer returned by Open owns the keyboard, and once the last owner
 * lets go, routing stops by itself. RouteKey and RouteText turn input into Insert or Finish, while
 * the owner can change the same buffer through SetText and SetSelection.
 */
#include "engine/text/TouchScreenKeyboard.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

std::weak_ptr<TouchScreenKeyboard> TouchScreenKeyboard::s_active;
bool TouchScreenKeyboard::s_hideInput = false;
bool TouchScreenKeyboard::s_inPlaceEditingAllowed = true;

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::u16string text, TouchScreenKeyboardType type,
                                                               bool autocorrection, bool multiline, bool secure,
                                                               bool alert, std::u16string placeholder,
                                                               int characterLimit) {
    (void)autocorrection;  // the stand-in neither corrects, alerts nor shows a placeholder
    (void)alert;
    (void)placeholder;
    if (auto previous = s_active.lock()) previous->SetActive(false);
    auto keyboard = std::make_shared<TouchScreenKeyboard>();
    keyboard->m_type = type;
    keyboard->m_multiline = multiline;
    keyboard->m_secure = secure;
    keyboard->m_characterLimit = std::max(0, characterLimit);
    // The limit must already be set, since SetText cuts to it; the caret is then placed after the
    // text that remains.
    keyboard->SetText(std::move(text));
    keyboard->m_selection = {static_cast<int>(keyboard->m_text.size()), 0};
    keyboard->SetActive(true);
    return keyboard;
}

void TouchScreenKeyboard::SetText(std::u16string text) {
    if (m_characterLimit > 0 && text.size() > static_cast<size_t>(m_characterLimit)) text.resize(m_characterLimit);
    m_text = std::move(text);
    // The text may have become shorter, so the old selection is clamped again.
    SetSelection(m_selection);
}

void TouchScreenKeyboard::SetSelection(RangeInt selection) {
    const int size = static_cast<int>(m_text.size());
    const int start = std::clamp(selection.start, 0, size);
    // Length is clamped against what follows the clamped start. In a text of 5 units, {3, 10}
    // becomes {3, 2} and {9, 4} becomes {5, 0}.
    m_selection = {start, std::clamp(selection.length, 0, size - start)};
}

void TouchScreenKeyboard::SetCharacterLimit(int limit) {
    m_characterLimit = std::max(0, limit);
    SetText(m_text);
}

void TouchScreenKeyboard::SetActive(bool active) {
    // Finish has already cleared m_active, so deactivating a finished keyboard returns here and
    // keeps Done or Canceled.
    if (active == m_active) return;
    m_active = active;
    if (active) {
        m_status = Status::Visible;
        // Typing reaches the game as SDL text input.
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
        // weak_from_this yields an empty pointer unless a shared_ptr owns the object, which is why
        // Open uses make_shared.
        s_active = weak_from_this();
    } else if (m_status == Status::Visible) {
        m_status = Status::LostFocus;
    }
}

bool TouchScreenKeyboard::visible() {
    auto k = s_active.lock();
    return k && k->m_active && k->m_status == Status::Visible;
}

// True implies that s_active can be locked, so the routing methods use the locked pointer without
// a null check.
bool TouchScreenKeyboard::TakesInput() { return !s_inPlaceEditingAllowed && visible(); }

void TouchScreenKeyboard::Insert(const std::u16string& text) {
    std::u16string next = m_text.substr(0, static_cast<size_t>(m_selection.start));
    // Room is the limit less the text that survives the replacement. With limit 5, "abcd" and
    // selection {1, 2}, room is 5 - (4 - 2) = 3, so typing "wxyz" gives "awxyd" with the caret at
    // 4. The subtraction is unsigned and relies on the text being within the limit, as SetText and
    // SetCharacterLimit ensure.
    size_t room = m_characterLimit > 0 ? static_cast<size_t>(m_characterLimit) - (m_text.size() - m_selection.length) : text.size();
    const std::u16string typed = text.substr(0, std::min(room, text.size()));
    next += typed;
    next += m_text.substr(static_cast<size_t>(m_selection.end()));
    m_text = std::move(next);
    m_selection = {m_selection.start + static_cast<int>(typed.size()), 0};
}

void TouchScreenKeyboard::Finish(Status status) {
    m_status = status;
    m_active = false;
}

bool TouchScreenKeyboard::RouteKey(KeyCode key) {
    if (!TakesInput()) return false;
    auto k = s_active.lock();
    switch (key) {
        case KeyCode::Backspace:
            // A bare caret first selects the unit before it, and the empty insert then removes the
            // selection. At position 0 nothing changes.
            if (k->m_selection.length == 0 && k->m_selection.start > 0) k->m_selection = {k->m_selection.start - 1, 1};
            k->Insert(u"");
            break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            if (k->m_multiline)
                k->Insert(u"\n");
            else
                k->Finish(Status::Done);
            break;
        case KeyCode::Escape: k->Finish(Status::Canceled); break;
        // Other keys, such as arrows, are swallowed too: the method still returns true, so they do
        // not reach the event queue.
        default: break;
    }
    return true;
}

bool TouchScreenKeyboard::RouteText(const std::u16string& text) {
    if (!TakesInput()) return false;
    s_active.lock()->Insert(text);
    return true;
}

void TouchScreenKeyboard::RouteFocusLost() {
    // Unlike the other routes, this one also applies while editing in place is allowed.
    if (auto k = s_active.lock(); k && k->m_active) k->Finish(Status::LostFocus);
}

void TouchScreenKeyboard::CloseAll() {
    if (auto k = s_active.lock()) k->m_active = false;
    s_active.reset();
}

}  // namespace Engine
