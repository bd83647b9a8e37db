#include "engine/ui/CanvasSystem.h"

#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

CanvasSystem& CanvasSystem::instance() {
    static CanvasSystem s_instance;
    return s_instance;
}

void CanvasSystem::CanvasEnabled() {
    if (m_liveCanvases++ > 0) return;
    m_app = Application::Current();
    if (m_app) m_app->AddFrameSystem(this, kOrder);
}

// The application disables every canvas while it shuts down, so the last
// one leaves before the application goes.
void CanvasSystem::CanvasDisabled() {
    if (m_liveCanvases == 0 || --m_liveCanvases > 0) return;
    if (m_app) m_app->RemoveFrameSystem(this);
    m_app = nullptr;
    // A render system that is no longer current may be gone: leave it alone.
    if (m_renderSystem && m_renderSystem == RenderSystem::Current()) m_renderSystem->RemoveOverlay(&CanvasBatcher::instance());
    m_renderSystem = nullptr;
}

void CanvasSystem::CanvasWillRender() {
    // Joining is cheap and repeated: a render system made later (or anew at
    // the same address) gets the canvases too.
    if (RenderSystem* rs = RenderSystem::Current()) {
        rs->AddOverlay(&CanvasBatcher::instance());
        m_renderSystem = rs;
    }
    for (Canvas* c : Canvas::activeCanvases())
        if (c->isRootCanvas()) c->UpdateRootRect();
    Canvas::willRenderCanvases.Invoke();
}

void CanvasSystem::CanvasRebuild() { CanvasUpdateRegistry::instance().PerformUpdate(); }


}  // namespace Engine
