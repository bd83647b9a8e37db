#pragma once
// Text entry from the platform: an immediate-mode queue of key and command
// events for the focused text field, and the input method's composition.
// The application feeds it every SDL event it polls; the queue holds the
// events of the current frame, and what the frame did not pop is dropped
// once the next frame begins, so a field focused later never sees old keys.
#include <string>

#include "engine/runtime/Vector2.h"
#include "engine/text/InputEvent.h"

namespace Engine {

enum class IMECompositionMode : int32_t { Auto = 0, On = 1, Off = 2 };

class TextInput {
public:
    // One polled event; `sdlEvent` is a `const SDL_Event*`. Key and text
    // events go to the open touch-screen keyboard while it owns the text,
    // else into the queue.
    static void FeedSDLEvent(const void* sdlEvent);

    static void PushEvent(const InputEvent& e);
    // A named editing command (for example "SelectAll") from a platform menu.
    static void SendCommand(EventType type, std::string name);
    // The oldest queued event; false when the queue is empty.
    static bool PopEvent(InputEvent& out);
    static int PendingEventCount();

    // The input method's uncommitted text and the cursor inside it.
    static const std::u16string& compositionString();
    static int compositionCursor();
    static IMECompositionMode imeCompositionMode();
    static void SetImeCompositionMode(IMECompositionMode mode);
    // Where the input method places its window, in screen pixels from the
    // top-left corner.
    static Vector2 compositionCursorPos();
    static void SetCompositionCursorPos(Vector2 position);

    // The modifier keys as the last key event left them.
    static EventModifiers modifiers();

    // Empties the queue and the composition (tests, shutdown).
    static void Reset();
};

}  // namespace Engine
