/*
 * Turns an SDL window, or an SDL window event, into a size in pixels and a density and passes both
 * to Screen::OnWindowResized. Read and HandleEvent both go through Report, which prefers the
 * window's own pixel size to the numbers it is handed. Screen then decides whether subscribers
 * hear of it.
 */
#include "engine/render/ScreenWindow.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Screen.h"

namespace Engine {
namespace {

void Report(SDL_Window* window, int fallbackWidth, int fallbackHeight) {
    int w = fallbackWidth, h = fallbackHeight;
    if (window) {
        // Pixels, not window units: they differ on high-density displays.
        int pw = 0, ph = 0;
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        if (pw > 0 && ph > 0) {
            w = pw;
            h = ph;
        }
    }
    const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
    Screen::OnWindowResized(w, h, ScreenWindow::DisplayDpi(display));
}

}  // namespace

float ScreenWindow::DisplayDpi(int displayIndex) {
    float ddpi = 0.0f;
    if (displayIndex < 0 || SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) != 0) return kDefaultDpi;
    return std::isfinite(ddpi) && ddpi > 0.0f ? ddpi : kDefaultDpi;
}

void ScreenWindow::Read(SDL_Window* window) {
    if (!window) return;
    // With fallbacks of 0, a window that has no pixels yet changes nothing, since Screen ignores
    // such sizes.
    Report(window, 0, 0);
}

bool ScreenWindow::HandleEvent(const void* sdlEvent) {
    if (!sdlEvent) return false;
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            break;
        default:
            return false;
    }
    // The event's own size stands when the window is gone or has no pixels yet.
    SDL_Window* window = SDL_GetWindowFromID(e.window.windowID);
    // For a display change data1 is the display's index, not a width, so the known native size
    // serves as the fallback.
    const bool sized = e.window.event != SDL_WINDOWEVENT_DISPLAY_CHANGED;
    Report(window, sized ? e.window.data1 : Screen::nativeWidth(), sized ? e.window.data2 : Screen::nativeHeight());
    return true;
}

}  // namespace Engine
