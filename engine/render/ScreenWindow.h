#pragma once
// Keeps the screen facts following the game's window: its size in pixels
// and its display's density. The platform layer reads the window once it is
// made and offers every SDL event afterwards; a resize then reaches
// Screen (and so the cameras' aspect and the canvas scalers) before the
// frame's callbacks run, and raises the resolution-changed event.
struct SDL_Window;

namespace Engine {

class ScreenWindow {
public:
    // The density used where SDL knows none for the display.
    static constexpr float kDefaultDpi = 160.0f;

    // Reports the window's current size in pixels and its display's density.
    static void Read(SDL_Window* window);
    // An SDL_Event* (untyped): a window's size change or move to another
    // display updates the screen facts. Returns whether the event was one.
    static bool HandleEvent(const void* sdlEvent);
    // SDL's diagonal DPI of a display, or kDefaultDpi when it has none.
    static float DisplayDpi(int displayIndex);
};

}  // namespace Engine
