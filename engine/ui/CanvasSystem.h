#pragma once
// The canvas module's part in the frame: the "will render" event and the
// rebuild in step 6; the canvases are then drawn as the render system's
// overlay in step 7. It joins the running application when the first canvas
// is enabled and leaves when the last one goes.
#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;
class RenderSystem;

class CanvasSystem final : public IFrameSystem {
public:
    static CanvasSystem& instance();
    static constexpr int kOrder = 100;

    void CanvasWillRender() override;
    void CanvasRebuild() override;

    void CanvasEnabled();
    void CanvasDisabled();

private:
    Application* m_app = nullptr;
    int m_liveCanvases = 0;
    RenderSystem* m_renderSystem = nullptr;
};

}  // namespace Engine
