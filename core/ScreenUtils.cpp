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

void RecordNativeSize() {
    if (s_state.nativeWidth == -1) s_state.nativeWidth = Engine::Screen::width();
    if (s_state.nativeHeight == -1) s_state.nativeHeight = Engine::Screen::height();
}
}  // namespace

int ScreenUtils::NativeWidth() { return s_state.nativeWidth == -1 ? Engine::Screen::width() : s_state.nativeWidth; }
int ScreenUtils::NativeHeight() { return s_state.nativeHeight == -1 ? Engine::Screen::height() : s_state.nativeHeight; }
Engine::Rect ScreenUtils::NativeSafeArea() { return Engine::Screen::safeArea(); }
float ScreenUtils::DPI() { return Engine::Screen::dpi() * s_state.dpiScale; }

void ScreenUtils::SetMaxHeightScreenResolution(int maxHeight) {
    if (maxHeight >= NativeHeight()) return;
    const int width = static_cast<int>(static_cast<float>(NativeWidth()) / static_cast<float>(NativeHeight()) *
                                       static_cast<float>(maxHeight));
    RecordNativeSize();
    Engine::Screen::SetResolution(width, maxHeight, true);
    s_state.dpiScale = static_cast<float>(width) / static_cast<float>(NativeWidth());
    Changed().Invoke();
}

void ScreenUtils::SetMaxWidthScreenResolution(int maxWidth) {
    if (maxWidth >= NativeWidth()) return;
    const int height = static_cast<int>(static_cast<float>(NativeHeight()) / static_cast<float>(NativeWidth()) *
                                        static_cast<float>(maxWidth));
    RecordNativeSize();
    Engine::Screen::SetResolution(maxWidth, height, true);
    s_state.dpiScale = static_cast<float>(maxWidth) / static_cast<float>(NativeWidth());
    Changed().Invoke();
}

void ScreenUtils::ResetToNativeResolution() {
    if (NativeWidth() == Engine::Screen::width()) return;
    Engine::Screen::SetResolution(NativeWidth(), NativeHeight(), true);
    s_state.dpiScale = 1.0f;
    Changed().Invoke();
}

Base::Event<>& ScreenUtils::OnScreenResolutionChanged() { return Changed(); }

void ScreenUtils::Reset() { s_state = State(); }

}  // namespace Corvane::Core
