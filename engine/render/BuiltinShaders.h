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

    // For shaders defined elsewhere in the same style: the vertex stage of
    // the textured shaders (position, vertex colour "v_color", "_MainTex"
    // tiled and offset uv "v_uv") and property declarations.
    static const char* TexturedVertex();
    static ShaderPropertyInfo TextureProperty(const char* name, const char* defaultTexture = "white");
    static ShaderPropertyInfo ColorProperty(const char* name, Vector4 value = {1, 1, 1, 1});
    static ShaderPropertyInfo FloatProperty(const char* name, float value);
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
