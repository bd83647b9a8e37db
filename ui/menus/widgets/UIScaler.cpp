#include "ui/menus/widgets/UIScaler.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::UI {

namespace {

constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;

// A screen not yet reported (size 0) would divide by zero and blow the
// rect up to infinity; such an axis keeps its size.
float AxisScale(float reference, float screen, float f) {
    if (screen <= 0.0f) return 1.0f;
    return (reference / screen - 1.0f) * f + 1.0f;
}

}  // namespace

Engine::Vector2 UIScaler::GetResolution() {
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

Engine::Vector2 UIScaler::ScaleFor(float factor, Engine::Vector2 resolution) {
    const float f = std::clamp(factor, 0.0f, 1.0f);
    return {AxisScale(kReferenceWidth, resolution.x, f), AxisScale(kReferenceHeight, resolution.y, f)};
}

void UIScaler::Start() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    const Engine::Vector2 scale = ScaleFor(factor, GetResolution());
    const Engine::Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta({size.x * scale.x, size.y * scale.y});
}

}  // namespace Vitrel::UI
