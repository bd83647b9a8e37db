#pragma once
// The broken wall shown after a boss: the same colours on every listed
// renderer, applied when it starts.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::Gameplay {

class WallVitreledMatSetter : public Engine::Cloneable<WallVitreledMatSetter> {
public:
    std::vector<Engine::Ref<Engine::Renderer>> m_meshRenderers;
    Engine::Color m_wallColour{1, 1, 1, 0};
    Engine::Color m_wallRimColour{1, 1, 1, 0};

    void SetWallColour(Engine::Color wall, Engine::Color rim) {
        m_wallColour = wall;
        m_wallRimColour = rim;
    }
    void Start() override;
};

}  // namespace Vitrel::Gameplay
