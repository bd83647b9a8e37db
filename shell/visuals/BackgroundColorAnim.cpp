/*
 * Blends the material's colour between two neighbouring entries of the list while _canAnimate is
 * set. _elapsed is the fraction of the current transition, not seconds, and the two indexes pick
 * its ends. Awake must run before StopAnimateColor for the material's own colour to be the one put
 * back.
 */
#include "shell/visuals/BackgroundColorAnim.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace Vitrel {
namespace {

constexpr const char* kAdditiveColor = "AdditiveColor";

std::string Describe(const Engine::Color& c) {
    return Base::Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a);
}

Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void BackgroundColorAnim::Awake() {
    if (!_backgroundMaterial) return;
    _currentBackgroundColor = _backgroundMaterial->GetColor(kAdditiveColor);
    _defaultBackgroundColor = _currentBackgroundColor;
    Engine::Debug::Log(Base::Format("DefaultColor = {0}", Describe(_defaultBackgroundColor)));
}

void BackgroundColorAnim::Update() {
    if (!_canAnimate) return;
    const int count = static_cast<int>(_colorsToAnimate.size());
    if (count == 0 || !_backgroundMaterial) return;
    // Both indexes step together and wrap: with three colours the pairs run 0-1, 1-2, 2-0. Nothing
    // is drawn in this frame; the next one starts on the colour just reached.
    if (_elapsed >= 1.0f) {
        _elapsed = 0;
        _colorIndexNext = (_colorIndexNext + 1) % count;
        _colorIndexCurrent = (_colorIndexCurrent + 1) % count;
        return;
    }
    _currentBackgroundColor = _backgroundMaterial->GetColor(kAdditiveColor);
    Engine::Debug::Log(Base::Format("ELAPSED = {0} Color = {1}. name={2}", _elapsed, Describe(_currentBackgroundColor),
                                    gameObject()->name()));
    // Indexes authored past the list wrap instead of reading outside it.
    const Engine::Color& from = _colorsToAnimate[static_cast<size_t>(((_colorIndexCurrent % count) + count) % count)];
    // The second modulo handles negative indexes: with three colours, -1 gives -1, then 2, then 2.
    const Engine::Color& to = _colorsToAnimate[static_cast<size_t>(((_colorIndexNext % count) + count) % count)];
    _backgroundMaterial->SetColor(kAdditiveColor, Lerp(from, to, std::clamp(_elapsed, 0.0f, 1.0f)));
    // With a duration of 2, a frame of 0.02 seconds adds 0.01, so a transition takes about 100
    // frames.
    _elapsed += Engine::Time::deltaTime() / _transitionDuration;
}

void BackgroundColorAnim::StopAnimateColor() {
    // Restarting later begins the same colour pair from its first colour.
    _elapsed = 0;
    _canAnimate = false;
    if (_backgroundMaterial) _backgroundMaterial->SetColor(kAdditiveColor, _defaultBackgroundColor);
}

}  // namespace Vitrel
