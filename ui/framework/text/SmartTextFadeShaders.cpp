/*
 * Builds three text fade shaders from one vertex source and one fragment source. A define placed
 * in front of the vertex source selects the scale or slide movement, and Make registers the result
 * with its extra properties under a fixed name. Each accessor keeps its shader in a static, so
 * Make runs once per variant.
 */
#include "ui/framework/text/SmartTextFadeShaders.h"

#include <string>

#include "engine/render/Shader.h"
#include "engine/ui/UIShader.h"

namespace Corvane::UI {

namespace {

// Shared by the three vertex programs; a variant defines FADE_SCALE or
// FADE_SLIDE in front of it.
constexpr const char* kVertexBody = R"(
uniform vec4 _MainTex_ST;
uniform vec4 _fadeRange;
#ifdef FADE_SCALE
uniform float _fadeInScale;
uniform float _fadeOutScale;
#endif
#ifdef FADE_SLIDE
uniform float _slideGap;
#endif
out vec4 v_color;
out vec2 v_uv;
out vec2 v_world;
out float v_fade;
void main() {
    float u = a_uv1.x;
    float fadeIn = clamp((_fadeRange.z - u) * _fadeRange.w + 1.0, 0.0, 1.0);
    float fadeOut = clamp((u - _fadeRange.x) * _fadeRange.y, 0.0, 1.0);
    vec4 world = u_ObjectToWorld * vec4(a_position, 1.0);
#ifdef FADE_SCALE
    vec3 offset = (u_ObjectToWorld * vec4(a_normal, 0.0)).xyz;
    world.xyz += offset * (_fadeInScale * (1.0 - fadeIn) + _fadeOutScale * (1.0 - fadeOut));
#endif
#ifdef FADE_SLIDE
    world.y += _slideGap * (fadeIn - fadeOut);
#endif
    gl_Position = u_MatrixVP * world;
    v_color = a_color;
    v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_world = world.xy;
    v_fade = fadeIn * fadeOut;
}
)";

// The fade multiplies alpha before the alpha clip, so with that keyword on, hidden glyphs are
// discarded. Clipping uses the position after any scale or slide movement, so a moving glyph is
// cut where it is drawn.
constexpr const char* kFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_world;
in float v_fade;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    c.a *= v_fade;
#ifdef UI_CLIP_RECT
    vec2 inside = step(_ClipRect.xy, v_world) * step(v_world, _ClipRect.zw);
    c.a *= inside.x * inside.y;
#endif
#ifdef UI_ALPHA_CLIP
    if (c.a < 0.001) discard;
#endif
    fragColor = c;
}
)";

Engine::ShaderPropertyInfo Float(const char* name, float v) { return {name, Engine::PropertyKind::Float, {v, 0, 0, 0}}; }

// The defines must end with a newline, since the shader source follows directly. If the name is
// already registered, that shader is returned and the defines and extra properties are ignored.
std::shared_ptr<Engine::Shader> Make(const char* name, const std::string& defines,
                                     std::vector<Engine::ShaderPropertyInfo> extra) {
    if (auto existing = Engine::Shader::Find(name)) return existing;
    // The definition keeps its own copies of the sources.
    const std::string vertex = defines + kVertexBody;
    Engine::ShaderDefinition def = Engine::UIShader::TwinDefinition(name, vertex.c_str(), kFragment);
    // An all-zero range gives a fade-in factor of 1 and a fade-out factor of 0, so nothing shows
    // until the effect sets a real range.
    def.properties.push_back({"_fadeRange", Engine::PropertyKind::Vector, {0, 0, 0, 0}});
    for (auto& p : extra) def.properties.push_back(std::move(p));
    return Engine::Shader::Register(std::move(def));
}

}  // namespace

std::shared_ptr<Engine::Shader> SmartTextFadeShaders::Fade() {
    static const std::shared_ptr<Engine::Shader> s_shader = Make(kFadeName, "", {});
    return s_shader;
}

std::shared_ptr<Engine::Shader> SmartTextFadeShaders::ScaleFade() {
    // With -1, a vertex not yet faded in is moved back by its whole offset, so the glyph grows
    // from its centre; half faded in, it has half its size. With 1, a glyph grows to double size
    // as it fades out.
    static const std::shared_ptr<Engine::Shader> s_shader =
        Make(kScaleFadeName, "#define FADE_SCALE\n", {Float("_fadeInScale", -1.0f), Float("_fadeOutScale", 1.0f)});
    return s_shader;
}

std::shared_ptr<Engine::Shader> SmartTextFadeShaders::SlideFade() {
    // The shift is gap * (fadeIn - fadeOut): a glyph starts 20 units below its place, rests at 0
    // when fully shown and leaves to 20 above.
    static const std::shared_ptr<Engine::Shader> s_shader = Make(kSlideFadeName, "#define FADE_SLIDE\n", {Float("_slideGap", 20.0f)});
    return s_shader;
}

}  // namespace Corvane::UI
