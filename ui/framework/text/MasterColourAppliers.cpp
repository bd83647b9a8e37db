#include "ui/framework/text/MasterColourAppliers.h"

namespace Corvane::UI {

void MasterColourParticleSystem::UpdateColour(Engine::Color colour) { m_target->main().startColor = colour; }

void MasterColourRenderer::UpdateColour(Engine::Color colour) {
    // The renderer's own copy of the slot's material carries the colour: the
    // shared material, and so every other renderer using it, stays as it is.
    // (A per-slot property block would avoid the copy once renderers have one.)
    auto materials = m_target->materials();
    if (m_materialIndex < 0 || m_materialIndex >= static_cast<int>(materials.size())) {
        Core::Log::Warning(LogID::UI(), "Material index {0} is outside the renderer's {1} materials.", m_materialIndex,
                           static_cast<int>(materials.size()));
        return;
    }
    if (auto& material = materials[static_cast<size_t>(m_materialIndex)]) material->SetColor(m_propertyName, colour);
}

}  // namespace Corvane::UI
