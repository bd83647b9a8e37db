/*
 * Keeps one process-wide record of the display and of the size the game renders at, and answers
 * the queries from it. Native facts come in through SetNativeFacts or OnWindowResized and pull the
 * rendering size along, while SetResolution changes only the rendering size and the full-screen
 * flag. The changed event is raised after the new values are stored, so a handler can read them
 * back.
 */
#include "engine/render/Screen.h"

#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
struct State {
    bool hasFacts = false;
    int nativeWidth = 1920;
    int nativeHeight = 1080;
    float dpi = 160.0f;
    Rect nativeSafeArea{0, 0, 1920, 1080};
    int width = 1920;
    int height = 1080;
    bool fullScreen = true;
    int sleepTimeout = -2;  // the platform's default ("system setting")
    std::vector<Resolution> resolutions;
    Base::Event<> changed;
};
State& S() {
    static State s_state;
    return s_state;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().fullScreen; }
int Screen::nativeWidth() { return S().nativeWidth; }
int Screen::nativeHeight() { return S().nativeHeight; }
bool Screen::hasNativeFacts() { return S().hasFacts; }

Rect Screen::safeArea() {
    // The native safe area scaled to the current rendering size.
    const State& s = S();
    // Each axis has its own factor: with a native 1920x1080 and rendering at 960x540 both are 0.5,
    // so a safe area starting at x 100 is returned as starting at 50.
    const float sx = s.nativeWidth > 0 ? static_cast<float>(s.width) / s.nativeWidth : 1.0f;
    const float sy = s.nativeHeight > 0 ? static_cast<float>(s.height) / s.nativeHeight : 1.0f;
    const Rect& r = s.nativeSafeArea;
    return {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
}

Resolution Screen::currentResolution() { return {S().width, S().height, 60}; }

const std::vector<Resolution>& Screen::resolutions() {
    State& s = S();
    // An empty list is filled on demand with the native size.
    if (s.resolutions.empty()) s.resolutions.push_back({s.nativeWidth, s.nativeHeight, 60});
    return s.resolutions;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen resolution " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    State& s = S();
    const bool changed = width != s.width || height != s.height || fullScreen != s.fullScreen;
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
    if (changed) s.changed.Invoke();
}

Base::Event<>& Screen::resolutionChanged() { return S().changed; }

int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { S().sleepTimeout = seconds; }

void Screen::SetNativeFacts(int width, int height, float dpi, Rect safeArea) {
    if (width <= 0 || height <= 0) return;
    State& s = S();
    s.hasFacts = true;
    s.nativeWidth = width;
    s.nativeHeight = height;
    s.dpi = dpi > 0 ? dpi : 160.0f;
    s.nativeSafeArea = safeArea.width > 0 && safeArea.height > 0 ? safeArea
                                                                 : Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    s.width = width;
    s.height = height;
    // This also drops a list given to SetSupportedResolutions, so that list has to be set after
    // the native facts.
    s.resolutions.clear();
}

void Screen::OnWindowResized(int width, int height, float dpi) {
    if (width <= 0 || height <= 0) return;
    State& s = S();
    // Taken before SetNativeFacts overwrites the sizes. The comparison is with the rendering size:
    // after SetResolution to 960x540, a report of the same 1920x1080 window still counts as a
    // change and restores 1920x1080.
    const bool changed = width != s.width || height != s.height;
    SetNativeFacts(width, height, dpi, {});
    if (changed) s.changed.Invoke();
}

void Screen::SetSupportedResolutions(std::vector<Resolution> list) { S().resolutions = std::move(list); }

void Screen::Reset() {
    State& s = S();
    Base::Event<> keep = s.changed;
    s = State();
    s.changed = keep;  // subscribers stay subscribed
}

}  // namespace Engine
