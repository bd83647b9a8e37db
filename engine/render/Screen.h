#pragma once
// Facts about the screen the game draws to: the size it renders at (which
// SetResolution may lower below the native size; the frame is then scaled
// up to the window), density, safe area, and the resolution-changed event.
// The platform layer (or the render device, when nothing else does) reports
// the native facts.
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Rect.h"

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The area not covered by notches and rounded corners, in pixels of the
    // current resolution.
    static Rect safeArea();
    static bool fullScreen();
    static Resolution currentResolution();
    static const std::vector<Resolution>& resolutions();

    // Renders at width x height from the next frame on; sizes of 0 or less
    // are refused. The resolution-changed event follows a real change.
    static void SetResolution(int width, int height, bool fullScreen);
    static Base::Event<>& resolutionChanged();

    // Seconds of inactivity before the device sleeps (-1: never).
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Platform side: the native size, density and safe area (in native
    // pixels). Resets the rendering size to the native one.
    static void SetNativeFacts(int width, int height, float dpi, Rect safeArea);
    static void SetSupportedResolutions(std::vector<Resolution> list);
    // Platform side: the window is now width x height pixels on a display of
    // this density. The native facts follow (the safe area is the whole
    // window) and the resolution-changed event is raised when the rendering
    // size changed.
    static void OnWindowResized(int width, int height, float dpi);
    static int nativeWidth();
    static int nativeHeight();
    static bool hasNativeFacts();
    // Back to the state before any facts were reported (tests).
    static void Reset();
};

}  // namespace Engine
