/*
 * Lowers the render resolution to a width or height cap. Each cap derives the other side from the
 * native size and passes both to SetScaledResolution, which applies them, stores the scale and
 * raises the event. A reset takes the same path with the native size and a scale of 1.
 */
#include "core/ScreenUtils.h"

#include "engine/render/Screen.h"

namespace Corvane::Core {
namespace {
struct State {
    int nativeWidth = -1;
    int nativeHeight = -1;
    float dpiScale = 1.0f;
};
State s_state;

Base::Event<>& Changed() {
    static Base::Event<> s_changed;
    return s_changed;
}

// Records the native size once, so later caps are computed from the true
// screen and never compound, then renders at width x height.
void SetScaledResolution(int width, int height, float dpiScale) {
    // Must run before SetResolution, after which the screen may report the reduced size.
    if (s_state.nativeWidth == -1) s_state.nativeWidth = Engine::Screen::width();
    if (s_state.nativeHeight == -1) s_state.nativeHeight = Engine::Screen::height();
    Engine::Screen::SetResolution(width, height, true);
    // Set before the event, so a handler that calls DPI gets the new scale.
    s_state.dpiScale = dpiScale;
    Changed().Invoke();
}
}  // namespace

int ScreenUtils::NativeWidth() { return s_state.nativeWidth == -1 ? Engine::Screen::width() : s_state.nativeWidth; }
int ScreenUtils::NativeHeight() { return s_state.nativeHeight == -1 ? Engine::Screen::height() : s_state.nativeHeight; }
Engine::Rect ScreenUtils::NativeSafeArea() { return Engine::Screen::safeArea(); }
float ScreenUtils::DPI() { return Engine::Screen::dpi() * s_state.dpiScale; }

void ScreenUtils::SetMaxHeightScreenResolution(int maxHeight) {
    // A cap at or above the native height does nothing; it does not lift an earlier, lower cap,
    // which is the job of ResetToNativeResolution.
    if (maxHeight >= NativeHeight()) return;
    // On a 1000 x 2000 screen a cap of 1000 gives 1000 / 2000 * 1000 = 500, and the scale becomes
    // 500 / 1000 = 0.5. The cast drops any fraction.
    const int width = static_cast<int>(static_cast<float>(NativeWidth()) / static_cast<float>(NativeHeight()) *
                                       static_cast<float>(maxHeight));
    SetScaledResolution(width, maxHeight, static_cast<float>(width) / static_cast<float>(NativeWidth()));
}

void ScreenUtils::SetMaxWidthScreenResolution(int maxWidth) {
    if (maxWidth >= NativeWidth()) return;
    const int height = static_cast<int>(static_cast<float>(NativeHeight()) / static_cast<float>(NativeWidth()) *
                                        static_cast<float>(maxWidth));
    SetScaledResolution(maxWidth, height, static_cast<float>(maxWidth) / static_cast<float>(NativeWidth()));
}

void ScreenUtils::ResetToNativeResolution() {
    // While no size is recorded both sides read the live width, so a reset before the first cap
    // raises no event.
    if (NativeWidth() == Engine::Screen::width()) return;
    SetScaledResolution(NativeWidth(), NativeHeight(), 1.0f);
}

Base::Event<>& ScreenUtils::OnScreenResolutionChanged() { return Changed(); }

// The event lives outside State, so its handlers stay subscribed; the screen's resolution is not
// touched either.
void ScreenUtils::Reset() { s_state = State(); }

}  // namespace Corvane::Core
