#pragma once
// The UI shaders of the menu widgets: the sheen band over a graphic and the
// tint-overlay graphic shader whose colour the sheen keeps.
#include <vector>

#include "engine/render/Shader.h"

namespace Vitrel::UI {

class SheenShaders {
public:
    static constexpr const char* kSheen = "Vitrel/UI/Sheen";
    static constexpr const char* kTintOverlay = "Corvane/UI/TintOverlay";

    static std::vector<Engine::ShaderDefinition> Definitions();
    // Registers them once; later calls keep the registered ones.
    static void Register();
};

}  // namespace Vitrel::UI
