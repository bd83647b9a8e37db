#pragma once
// The shaders the engine brings along: sprites, unlit colour and texture,
// particles, the canvas default with stencil properties, the blur used by
// the post-processing stack, a plain copy and the error shader.
#include <vector>

#include "engine/render/Shader.h"

namespace Engine {

class BuiltinShaders {
public:
    static std::vector<ShaderDefinition> Definitions();
    static constexpr const char* kSprite = "Vitrel/Sprite";
    static constexpr const char* kUnlitColor = "Vitrel/UnlitColor";
    static constexpr const char* kUnlitTexture = "Vitrel/UnlitTexture";
    static constexpr const char* kUnlitTransparent = "Vitrel/UnlitTransparent";
    static constexpr const char* kParticleAlpha = "Vitrel/ParticleAlpha";
    static constexpr const char* kParticleAdditive = "Vitrel/ParticleAdditive";
    static constexpr const char* kCanvas = "Vitrel/Canvas";
    static constexpr const char* kCopy = "Vitrel/Copy";
    static constexpr const char* kKawaseBlur = "Hidden/Custom/KawaseBlur";
    // Drawn instead of a shader that does not compile.
    static constexpr const char* kErrorShader = "Vitrel/Error";
};

}  // namespace Engine
