#include "engine/ui/CanvasSystem.h"

#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"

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
}

void CanvasSystem::CanvasWillRender() {
    for (Canvas* c : Canvas::activeCanvases())
        if (c->isRootCanvas()) c->UpdateRootRect();
    Canvas::willRenderCanvases.Invoke();
}

void CanvasSystem::CanvasRebuild() { CanvasUpdateRegistry::instance().PerformUpdate(); }

void CanvasSystem::Render() {
    if (m_drawer) m_drawer();
}

}  // namespace Engine
