#pragma once
// A one-inch square for checking the canvas calibration: its image is sized
// to the DPI of the CanvasDPI among its parents.
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/menus/widgets/CanvasDPI.h"

namespace Vitrel::UI {

class InchBox : public Engine::Cloneable<InchBox, Engine::Behaviour> {
public:
    Engine::Ref<Engine::UI::Image> m_image;

    void Start() override;
    void OnEnable() override { Refresh(); }
    // Sizes the image once a CanvasDPI is known; before that it keeps its size.
    void Refresh();

private:
    Engine::Ref<CanvasDPI> m_canvasDPI;
};

}  // namespace Vitrel::UI
