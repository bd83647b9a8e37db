/*
 * Start fills one property block with both colours and gives it to each non-null renderer;
 * SetWallColour only stores, so it must run before Start.
 */
#include "gameplay/entities/effects/WallVitreledMatSetter.h"

#include "gameplay/entities/effects/WallMatSetter.h"

namespace Vitrel::Gameplay {

void WallVitreledMatSetter::Start() {
    Engine::MaterialPropertyBlock block;
    block.SetColor(WallMatSetter::ColourProperty, m_wallColour);
    block.SetColor(WallMatSetter::RimLightColourProperty, m_wallRimColour);
    for (const auto& renderer : m_meshRenderers)
        if (renderer) renderer->SetPropertyBlock(block);
}

}  // namespace Vitrel::Gameplay
