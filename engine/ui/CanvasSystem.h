#pragma once
// The canvas module's part in the frame: the "will render" event and the
// rebuild in step 6, drawing the canvases in step 7. It joins the running
// application when the first canvas is enabled and leaves when the last
// one goes.
#include <functional>

#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;

class CanvasSystem final : public IFrameSystem {
public:
    static CanvasSystem& instance();
    // Draws after the scene's own rendering.
    static constexpr int kOrder = 100;

    void CanvasWillRender() override;
    void CanvasRebuild() override;
    void Render() override;

    // Set by the canvas drawing code once it is linked in.
    static void SetDrawer(std::function<void()> drawer) { instance().m_drawer = std::move(drawer); }

    void CanvasEnabled();
    void CanvasDisabled();

private:
    Application* m_app = nullptr;
    int m_liveCanvases = 0;
    std::function<void()> m_drawer;
};

}  // namespace Engine
