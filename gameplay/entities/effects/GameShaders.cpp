/*
 * Pairs GLSL fragment bodies with the engine's textured vertex stage and hands the resulting
 * definitions to the shader registry. Register builds a fresh list through Definitions on each
 * call and moves its entries out. The property names in a definition repeat the uniform names in
 * its fragment text, so a rename has to touch both, along with the components that write the
 * property by name.
 */
#include "gameplay/entities/effects/GameShaders.h"

#include "engine/render/BuiltinShaders.h"

namespace Vitrel::Gameplay {

namespace {

using Engine::ShaderPropertyInfo;

// Body in the wall colour, brightening to the rim colour towards the edges;
// the low tier draws a hard rim instead of the soft gradient.
constexpr const char* kWallFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Colour;
uniform vec4 _RimLightColour;
uniform float _Fade;
out vec4 fragColor;
void main() {
    vec2 d = abs(v_uv - 0.5) * 2.0;
    float edge = max(d.x, d.y);
#ifdef LOW_QUALITY
    float rim = step(0.85, edge);
#else
    float rim = smoothstep(0.55, 1.0, edge);
#endif
    vec3 colour = mix(_Colour.rgb, _RimLightColour.rgb, rim) * v_color.rgb;
    float alpha = texture(_MainTex, v_uv).a * v_color.a * _Colour.a * clamp(_Fade, 0.0, 1.0);
    fragColor = vec4(colour, alpha);
}
)";

// The tint goes through abs, so a negative component acts by its magnitude: -0.5 tints like 0.5.
// The scroll moves only the u coordinate.
constexpr const char* kWallSparksFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 Math_color_abs_1_input;
uniform float Particle_1_Scroll;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, v_uv + vec2(Particle_1_Scroll, 0.0));
    fragColor = t * v_color * abs(Math_color_abs_1_input);
}
)";

// Two u offsets are summed, so a scroll step and a running timer can drive the same material
// without overwriting each other: 0.25 and 0.5 shift the lookup by 0.75. TexturedOffset_1_alpha
// scales the alpha channel alone and leaves the colour as it is.
constexpr const char* kEffectScrollFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
uniform float TexturedOffset_1_offset_u;
uniform float TexturedOffset_1_alpha;
uniform float m_animation_time;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, v_uv + vec2(TexturedOffset_1_offset_u + m_animation_time, 0.0));
    fragColor = t * v_color * _TintColor * vec4(1.0, 1.0, 1.0, TexturedOffset_1_alpha);
}
)";

// The ST vector holds the scale in xy and the offset in zw. fract wraps the result into 0 to 1
// before the lookup: u 0.5 with scale 2 and offset 0.25 gives 1.25, which samples at 0.25.
constexpr const char* kAmbientDustFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D m_Texture_lookup_2d_1_tex;
uniform vec4 m_Texture_lookup_2d_1_tex_ST;
uniform vec4 _TintColor;
out vec4 fragColor;
void main() {
    vec2 uv = v_uv * m_Texture_lookup_2d_1_tex_ST.xy + m_Texture_lookup_2d_1_tex_ST.zw;
    fragColor = texture(m_Texture_lookup_2d_1_tex, fract(uv)) * v_color * _TintColor;
}
)";

// Unlike the scroll shader's single alpha float, this is a vector multiplied into the whole
// colour, so 0.5 in all components dims red, green and blue as well as alpha.
constexpr const char* kGustVortexFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
uniform vec4 GustVortex_1_alpha;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, v_uv) * v_color * _TintColor * GustVortex_1_alpha;
}
)";

ShaderPropertyInfo Tex(const char* name) { return Engine::BuiltinShaders::TextureProperty(name); }
// The white default leaves a multiplied tint unchanged. It also declares plain vectors such as a
// scale and offset, which need their own default: {1, 1, 0, 0} means scale 1 and no shift.
ShaderPropertyInfo Col(const char* name, Engine::Vector4 v = {1, 1, 1, 1}) {
    return Engine::BuiltinShaders::ColorProperty(name, v);
}
ShaderPropertyInfo Flt(const char* name, float v) { return Engine::BuiltinShaders::FloatProperty(name, v); }

}  // namespace

std::vector<Engine::ShaderDefinition> GameShaders::Definitions() {
    const Engine::RenderState blended = Engine::RenderState::AlphaBlended();
    const Engine::RenderState additive = Engine::RenderState::Additive();
    const std::map<std::string, std::string> transparent{{"Queue", "Transparent"}, {"RenderType", "Transparent"}};
    std::vector<Engine::ShaderDefinition> out;
    // The one alpha-blended entry and the one with a keyword, which selects the LOW_QUALITY
    // branch. At edge 0.9 that branch gives a full rim of 1, the soft one about 0.87. "_Fade"
    // defaults to 1, so a wall is not faded out until something writes a lower value.
    out.push_back({kWall,
                   {Tex("_MainTex"), Col("_Colour"), Col("_RimLightColour"), Flt("_Fade", 1.0f)},
                   transparent,
                   {"LOW_QUALITY"},
                   {{"", Engine::BuiltinShaders::TexturedVertex(), kWallFragment, blended}},
                   3000,
                   {}});
    out.push_back({kWallSparks,
                   {Tex("_MainTex"), Col("Math_color_abs_1_input"), Flt("Particle_1_Scroll", 0.0f)},
                   transparent,
                   {},
                   {{"", Engine::BuiltinShaders::TexturedVertex(), kWallSparksFragment, additive}},
                   3000,
                   {}});
    out.push_back({kEffectScroll,
                   {Tex("_MainTex"), Col("_TintColor"), Flt("TexturedOffset_1_offset_u", 0.0f),
                    Flt("TexturedOffset_1_alpha", 1.0f), Flt("m_animation_time", 0.0f)},
                   transparent,
                   {},
                   {{"", Engine::BuiltinShaders::TexturedVertex(), kEffectScrollFragment, additive}},
                   3000,
                   {}});
    out.push_back({kAmbientDust,
                   {Tex("m_Texture_lookup_2d_1_tex"), Col("m_Texture_lookup_2d_1_tex_ST", {1, 1, 0, 0}), Col("_TintColor")},
                   transparent,
                   {},
                   {{"", Engine::BuiltinShaders::TexturedVertex(), kAmbientDustFragment, additive}},
                   3000,
                   {}});
    out.push_back({kGustVortex,
                   {Tex("_MainTex"), Col("_TintColor"), Col("GustVortex_1_alpha")},
                   transparent,
                   {},
                   {{"", Engine::BuiltinShaders::TexturedVertex(), kGustVortexFragment, additive}},
                   3000,
                   {}});
    return out;
}

void GameShaders::Register() {
    // The loop keeps the returned vector alive until it ends, so moving each definition out of it
    // is fine.
    for (Engine::ShaderDefinition& definition : Definitions()) Engine::Shader::Register(std::move(definition));
}

}  // namespace Vitrel::Gameplay
