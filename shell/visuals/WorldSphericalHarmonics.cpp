/*
 * Regroups the coefficients by channel so that a shader can evaluate them with a few dot products.
 */
#include "shell/visuals/WorldSphericalHarmonics.h"

#include "engine/render/Shader.h"

namespace Vitrel {

void WorldSphericalHarmonics::Start() {
    auto k = [this](int c, int i) { return m_shL2[static_cast<size_t>(GetIndex(c, i))]; };
    static constexpr const char* kA[3] = {"global_SHAr", "global_SHAg", "global_SHAb"};
    static constexpr const char* kB[3] = {"global_SHBr", "global_SHBg", "global_SHBb"};
    for (int c = 0; c < 3; ++c) {
        // Coefficient 6 multiplies 3z² - 1: its -1 joins the constant term here, its 3 scales z²
        // below.
        Engine::Shader::SetGlobalVector(kA[c], {k(c, 3), k(c, 1), k(c, 2), k(c, 0) - k(c, 6)});
        Engine::Shader::SetGlobalVector(kB[c], {k(c, 4), k(c, 5), 3 * k(c, 6), k(c, 7)});
    }
    Engine::Shader::SetGlobalVector("global_SHC", {k(0, 8), k(1, 8), k(2, 8), 1.0f});
}

}  // namespace Vitrel
