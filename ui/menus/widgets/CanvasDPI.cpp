/*
 * Measures canvas units per inch once at start and keeps the result.
 */
#include "ui/menus/widgets/CanvasDPI.h"

#include "core/ScreenUtils.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::UI {

float CanvasDPI::Measure(float dpi, float canvasWidth, float screenWidth) {
    // At 160 dpi, a canvas 960 wide on 1920 pixels gives 160 * 0.5 = 80.
    return screenWidth > 0.0f ? dpi * (canvasWidth / screenWidth) : dpi;
}

void CanvasDPI::Start() {
    Engine::Canvas* canvas = m_canvas.get();
    auto* rect = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->transform()) : nullptr;
    const float screenWidth = static_cast<float>(Engine::Screen::width());
    // Without a canvas rectangle the ratio is 1, leaving the raw DPI.
    m_dpi = Measure(Corvane::Core::ScreenUtils::DPI(), rect ? rect->rect().width : screenWidth, screenWidth);
}

}  // namespace Vitrel::UI
