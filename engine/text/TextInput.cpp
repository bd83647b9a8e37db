/*
 * Turns SDL events into queued key events and keeps the composition, its cursor and the modifier
 * keys in one shared state. FeedSDLEvent offers keys and text to the touch-screen keyboard first
 * and queues only what that declines. Every queued event carries the number of the frame it was
 * pushed in, and pushing, popping and counting all discard older frames before they touch the
 * queue.
 */
#include "engine/text/TextInput.h"

#include <SDL.h>

#include <deque>

#include "base/Unicode.h"
#include "engine/runtime/Time.h"
#include "engine/text/TouchScreenKeyboard.h"

namespace Engine {
namespace {

struct Queued {
    InputEvent event;
    int frame;
};

struct State {
    std::deque<Queued> queue;
    std::u16string composition;
    int compositionCursor = 0;
    IMECompositionMode mode = IMECompositionMode::Auto;
    Vector2 cursorPos;
    EventModifiers modifiers = EventModifiers::None;
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other globals.
State& S() {
    static State s;
    return s;
}

EventModifiers FromSDL(Uint16 mod) {
    EventModifiers m = EventModifiers::None;
    // The KMOD masks cover the left and right key together, so either one sets the flag.
    if (mod & KMOD_SHIFT) m |= EventModifiers::Shift;
    if (mod & KMOD_CTRL) m |= EventModifiers::Control;
    if (mod & KMOD_ALT) m |= EventModifiers::Alt;
    if (mod & KMOD_GUI) m |= EventModifiers::Command;
    return m;
}

// SDL numbers keys without a character, such as the arrows, far outside the ASCII range, so they
// need the table instead of a cast. Keys not listed become None, yet FeedSDLEvent still queues an
// event for them.
KeyCode FromSDL(SDL_Keycode key) {
    // Printable keys and the ASCII control keys share their codes.
    if ((key >= 32 && key < 127) || key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN ||
        key == SDLK_ESCAPE || key == SDLK_DELETE)
        return static_cast<KeyCode>(key);
    switch (key) {
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        default: return KeyCode::None;
    }
}

// Keys that type a control character SDL sends no text for.
char16_t CharacterOf(KeyCode key) {
    // Other keys get 0 here because their character arrives separately as SDL_TEXTINPUT. Typing
    // "a" thus queues two events: the key with character 0, then key None with 'a'.
    switch (key) {
        case KeyCode::Return:
        case KeyCode::KeypadEnter: return u'\n';
        case KeyCode::Tab: return u'\t';
        default: return 0;
    }
}

void SetComposition(const char* utf8, int cursor) {
    State& s = S();
    // SetImeCompositionMode emptied the composition when it switched to Off, so returning here
    // keeps it empty.
    if (s.mode == IMECompositionMode::Off) return;
    s.composition = utf8 ? Base::Utf8ToUtf16(utf8) : std::u16string();
    s.compositionCursor = cursor;
}

}  // namespace

// Events of earlier frames nobody popped.
void DropStale(State& s) {
    // Events are appended in frame order, so the scan can stop at the first current one. In frame
    // 8, events stamped 7 are dropped and those stamped 8 stay.
    const int frame = Time::frameCount();
    while (!s.queue.empty() && s.queue.front().frame < frame) s.queue.pop_front();
}

void TextInput::FeedSDLEvent(const void* sdlEvent) {
    if (!sdlEvent) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    State& s = S();
    switch (e.type) {
        case SDL_KEYDOWN: {
            // Stored before routing, so modifiers() is up to date even when the touch-screen
            // keyboard takes the key.
            s.modifiers = FromSDL(e.key.keysym.mod);
            const KeyCode key = FromSDL(e.key.keysym.sym);
            if (TouchScreenKeyboard::RouteKey(key)) break;
            PushEvent(InputEvent::KeyboardEvent(key, CharacterOf(key), s.modifiers));
            break;
        }
        case SDL_KEYUP: s.modifiers = FromSDL(e.key.keysym.mod); break;
        case SDL_TEXTINPUT: {
            // Committed text ends the composition; each UTF-16 unit is a key
            // event without a key, as typed characters are.
            s.composition.clear();
            s.compositionCursor = 0;
            const std::u16string text = Base::Utf8ToUtf16(e.text.text);
            if (TouchScreenKeyboard::RouteText(text)) break;
            // A character beyond U+FFFF arrives as two events, high surrogate first, and the
            // reader has to join them.
            for (char16_t c : text) PushEvent(InputEvent::KeyboardEvent(KeyCode::None, c, s.modifiers));
            break;
        }
        case SDL_TEXTEDITING: SetComposition(e.edit.text, e.edit.start); break;
        case SDL_TEXTEDITING_EXT: SetComposition(e.editExt.text, e.editExt.start); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The key-up of a modifier released while another window has focus does not arrive
                // here, so without this the flag would stay set.
                s.modifiers = EventModifiers::None;
                TouchScreenKeyboard::RouteFocusLost();
            }
            break;
        default: break;
    }
}

void TextInput::PushEvent(const InputEvent& e) {
    State& s = S();
    // Dropping on push as well keeps the queue to one frame's events even if nobody ever pops.
    DropStale(s);
    s.queue.push_back({e, Time::frameCount()});
}

void TextInput::SendCommand(EventType type, std::string name) {
    InputEvent e;
    e.type = type;
    e.commandName = std::move(name);
    PushEvent(e);
}

bool TextInput::PopEvent(InputEvent& out) {
    State& s = S();
    DropStale(s);
    // On false, `out` keeps whatever the caller had in it.
    if (s.queue.empty()) return false;
    // The event must be moved out before pop_front destroys it.
    out = std::move(s.queue.front().event);
    s.queue.pop_front();
    return true;
}

int TextInput::PendingEventCount() {
    State& s = S();
    DropStale(s);
    return static_cast<int>(s.queue.size());
}

const std::u16string& TextInput::compositionString() { return S().composition; }
int TextInput::compositionCursor() { return S().compositionCursor; }
IMECompositionMode TextInput::imeCompositionMode() { return S().mode; }

void TextInput::SetImeCompositionMode(IMECompositionMode mode) {
    State& s = S();
    s.mode = mode;
    // Off discards the pending composition but does not stop SDL text input, so committed
    // characters are still queued.
    if (mode == IMECompositionMode::Off) {
        s.composition.clear();
        s.compositionCursor = 0;
    } else if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
    }
}

Vector2 TextInput::compositionCursorPos() { return S().cursorPos; }

void TextInput::SetCompositionCursorPos(Vector2 position) {
    // The position is kept even without SDL video, so the getter returns it either way; only the
    // SDL call is skipped.
    S().cursorPos = position;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // The casts drop the fraction, so x = 12.7 becomes 12.
    SDL_Rect r{static_cast<int>(position.x), static_cast<int>(position.y), 1, 1};
    SDL_SetTextInputRect(&r);
}

EventModifiers TextInput::modifiers() { return S().modifiers; }

// Clears only the state held here; an open touch-screen keyboard is closed separately by
// TouchScreenKeyboard::CloseAll.
void TextInput::Reset() {
    State& s = S();
    s.queue.clear();
    s.composition.clear();
    s.compositionCursor = 0;
    s.mode = IMECompositionMode::Auto;
    s.cursorPos = {};
    s.modifiers = EventModifiers::None;
}

}  // namespace Engine
