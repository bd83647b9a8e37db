#include "gameplay/entities/EntityShaders.h"

#include <utility>

#include "engine/render/BuiltinShaders.h"

namespace Vitrel::Gameplay {

namespace {

using Engine::ShaderPropertyInfo;

// Two families of wavy lines make the cracks; they widen and the whole body
// darkens as the damage grows, and nothing shows on a whole brick. Damage
// is clamped here only: the value itself may leave [0, 1] (a healed brick).
constexpr const char* kBrickDamageFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float Brick_1_Damage;
out vec4 fragColor;
void main() {
    float damage = clamp(Brick_1_Damage, 0.0, 1.0);
    float a = abs(fract(dot(v_uv, vec2(2.3, 1.1)) + 0.08 * sin(v_uv.y * 19.0)) - 0.5);
    float b = abs(fract(dot(v_uv, vec2(-3.1, 0.9)) + 0.06 * sin(v_uv.x * 23.0) + 0.37) - 0.5);
    float width = 0.01 + 0.06 * damage;
    float crack = 1.0 - smoothstep(width, width + 0.02, min(a, b));
    float shade = 0.6 * damage;
    float alpha = max(shade, crack * step(0.001, damage)) * texture(_MainTex, v_uv).a * _Color.a * v_color.a;
    fragColor = vec4(_Color.rgb * v_color.rgb, alpha);
}
)";

// Brightest along the ribbon's middle (u runs across it), faded by age.
constexpr const char* kTrailFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D m_Textured_1_tex;
uniform vec4 _TintColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(m_Textured_1_tex, v_uv);
    float life = clamp(v_color.a, 0.0, 1.0);
    float across = 1.0 - abs(v_uv.x * 2.0 - 1.0);
    fragColor = vec4(t.rgb * _TintColor.rgb, t.a * _TintColor.a * life * (0.25 + 0.75 * across));
}
)";

// A single-pass, alpha-blended shader in the transparent queue over the
// engine's textured vertex stage.
Engine::ShaderDefinition Blended(const char* name, std::vector<ShaderPropertyInfo> properties, const char* fragment) {
    return {name,
            std::move(properties),
            {{"Queue", "Transparent"}, {"RenderType", "Transparent"}},
            {},
            {{"", Engine::BuiltinShaders::TexturedVertex(), fragment, Engine::RenderState::AlphaBlended()}},
            3000,
            {}};
}

}  // namespace

std::vector<Engine::ShaderDefinition> EntityShaders::Definitions() {
    using B = Engine::BuiltinShaders;
    std::vector<Engine::ShaderDefinition> out;
    out.push_back(Blended(kBrickDamage,
                          {B::TextureProperty("_MainTex"), B::ColorProperty("_Color", {0.05f, 0.03f, 0.03f, 1}),
                           B::FloatProperty("Brick_1_Damage", 0.0f)},
                          kBrickDamageFragment));
    out.push_back(Blended(kTrail, {B::TextureProperty("m_Textured_1_tex"), B::ColorProperty("_TintColor")},
                          kTrailFragment));
    return out;
}

void EntityShaders::Register() {
    for (Engine::ShaderDefinition& definition : Definitions()) Engine::Shader::Register(std::move(definition));
}

}  // namespace Vitrel::Gameplay
