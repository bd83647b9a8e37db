#pragma once
// How many canvas units make one inch on this screen, measured when the
// component starts: the screen's dots per inch scaled by the canvas's
// width over the screen's. The touch controls size themselves with it.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Canvas.h"

namespace Vitrel::UI {

class CanvasDPI : public Engine::Cloneable<CanvasDPI, Engine::Behaviour> {
public:
    Engine::Ref<Engine::Canvas> m_canvas;

    float DPI() const { return m_dpi; }
    // Canvas units per inch for a canvas `canvasWidth` wide on a screen
    // `screenWidth` pixels wide at `dpi`.
    static float Measure(float dpi, float canvasWidth, float screenWidth);

    void Start() override;

private:
    float m_dpi = 0.0f;
};

}  // namespace Vitrel::UI
