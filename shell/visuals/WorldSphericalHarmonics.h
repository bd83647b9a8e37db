#pragma once
// A world's ambient lighting: nine second-order spherical-harmonics
// coefficients per colour channel, packed at start into the seven global
// shader vectors every material reads.
#include <array>

#include "engine/render/Renderer.h"
#include "engine/runtime/Ref.h"

namespace Vitrel {

class WorldSphericalHarmonics : public Engine::Cloneable<WorldSphericalHarmonics> {
public:
    // Authored for the editor's bake; not read while the game runs.
    Engine::Ref<Engine::Renderer> m_skySphere;
    float m_intensity = 1.0f;
    // Coefficient i of channel c (0 red, 1 green, 2 blue) at GetIndex(c, i).
    std::array<float, 27> m_shL2{};

    static constexpr int GetIndex(int c, int i) { return c + 3 * i; }

    void Start() override;
};

}  // namespace Vitrel
