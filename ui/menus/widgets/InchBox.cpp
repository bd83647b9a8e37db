/*
 * Sizes an image to one inch square from the nearest calibration component found above it.
 */
#include "ui/menus/widgets/InchBox.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::UI {

void InchBox::Start() {
    m_canvasDPI = Engine::Ref<CanvasDPI>(gameObject()->GetComponentInParent<CanvasDPI>());
    // An OnEnable that ran before the lookup had no CanvasDPI and changed nothing, so the size is
    // applied here.
    Refresh();
}

void InchBox::Refresh() {
    CanvasDPI* dpi = m_canvasDPI.get();
    Engine::UI::Image* image = m_image.get();
    if (!dpi || !image) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(image->transform()))
        rect->SetSizeDelta({dpi->DPI(), dpi->DPI()});
}

}  // namespace Vitrel::UI
