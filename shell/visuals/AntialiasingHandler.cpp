/*
 * Without an entry or a layer nothing is touched, so the camera keeps its last mode and enabled
 * state.
 */
#include "shell/visuals/AntialiasingHandler.h"

namespace Vitrel {

void AntialiasingHandler::Apply(const Entry* entry) {
    Engine::PostProcessLayer* layer = m_postProcessLayer.get();
    if (!entry || !layer) return;
    layer->antialiasingMode = entry->Antialiasing;
    layer->SetEnabled(entry->Antialiasing != Engine::PostProcessAntialiasing::None);
}

}  // namespace Vitrel
