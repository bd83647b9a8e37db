#pragma once
// Render-resolution caps that keep the native aspect ratio. The native size
// is recorded on the first change and kept, so later caps are computed from
// the true screen and never compound; `DPI` scales the screen's density by
// how far the image was scaled down.
#include "base/Event.h"
#include "engine/runtime/Rect.h"

namespace Corvane::Core {

class ScreenUtils {
public:
    // The recorded native size, or the current screen size while none is recorded.
    static int NativeWidth();
    static int NativeHeight();
    static Engine::Rect NativeSafeArea();
    // The density of the scaled-down image as shown on the physical screen.
    static float DPI();

    static void SetMaxWidthScreenResolution(int maxWidth);
    static void SetMaxHeightScreenResolution(int maxHeight);
    static void ResetToNativeResolution();

    // Raised after each change made by the three operations above.
    static Base::Event<>& OnScreenResolutionChanged();

    // Forgets the recorded native size and the scale (a new screen; tests).
    static void Reset();
};

}  // namespace Corvane::Core
