/*
 * Holds the masked twin of the canvas default shader and registers it under kName. The vertex
 * stage takes each vertex into the local space of up to four masks, and the fragment stage
 * multiplies the colour's alpha by the value of each mask in use. Keywords choose how many masks
 * are read and whether nine-slice code is compiled in. The uniforms mirror the records computed in
 * SoftMaskParameters.cpp, so layout and index order must change on both sides together.
 */
#include "ui/framework/masks/SoftMaskShader.h"

#include "engine/render/Shader.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/masks/AllMaskParameters.h"

namespace Corvane::UI {
namespace {

// Two mask positions share one vec4 to save interpolators. All four are computed whatever the
// depth keyword, while v_world serves the clip rectangle.
constexpr const char* kVertex = R"(
uniform vec4 _MainTex_ST;
uniform mat4 _SoftMask_WorldToMask[4];
out vec4 v_color;
out vec2 v_uv;
out vec2 v_world;
out vec4 v_mask01;
out vec4 v_mask23;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_color = a_color;
    v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_world = world.xy;
    v_mask01 = vec4((_SoftMask_WorldToMask[0] * world).xy, (_SoftMask_WorldToMask[1] * world).xy);
    v_mask23 = vec4((_SoftMask_WorldToMask[2] * world).xy, (_SoftMask_WorldToMask[3] * world).xy);
}
)";

// Each mask owns 16 consecutive table entries, hence 64 for four; mask 2 with segment 11 reads
// entry 43. Multiplying Q by P keeps a point below the first border out of the last segment.
// Tiling wraps the position inside the segment: t = 0.3 with 4 repeats becomes fract(1.2) = 0.2.
// Outside its rectangle a mask yields _SoftMask_InvertOutsides instead of the texture's alpha.
// Mask 0 is read even without a depth keyword, and a deeper keyword includes the shallower masks.
constexpr const char* kFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_world;
in vec4 v_mask01;
in vec4 v_mask23;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform sampler2D _SoftMask0;
uniform sampler2D _SoftMask1;
uniform sampler2D _SoftMask2;
uniform sampler2D _SoftMask3;
uniform vec4 _SoftMask_Rect[4];
uniform vec4 _SoftMask_UVRect[4];
uniform float _SoftMask_InvertOutsides[4];
#ifndef SOFTMASK_SIMPLE
uniform float _SoftMask_BorderMode[4];
uniform vec4 _SoftMask_BorderRect[4];
uniform vec4 _SoftMask_uu1_uu2[64];
uniform vec4 _SoftMask_aa1_w[64];
uniform vec4 _SoftMask_repeat[64];
#endif
out vec4 fragColor;

// Where mask k's texture is read for the point p of its local space.
vec2 MaskUV(int k, vec2 p) {
    vec4 r = _SoftMask_Rect[k];
    vec4 uvRect = _SoftMask_UVRect[k];
#ifndef SOFTMASK_SIMPLE
    float mode = _SoftMask_BorderMode[k];
    if (mode > 0.5) {
        // The nine-slice segment per axis: first (0, 0), middle (1, 0), last (1, 1).
        vec4 b = _SoftMask_BorderRect[k];
        vec2 P = step(b.xy, p);
        vec2 Q = step(b.zw, p) * P;
        int index = 16 * k + int(P.x + 2.0 * P.y + 4.0 * Q.x + 8.0 * Q.y + 0.5);
        vec4 aa = _SoftMask_aa1_w[index];
        vec4 uu = _SoftMask_uu1_uu2[index];
        vec2 t = (p - aa.xy) / aa.zw;
        if (mode > 1.5) {
            vec2 rep = _SoftMask_repeat[index].xy;
            t = mix(t, fract(t * rep), step(vec2(1e-5), rep));
        }
        return mix(uu.xy, uu.zw, t);
    }
#endif
    return mix(uvRect.xy, uvRect.zw, (p - r.xy) / max(r.zw - r.xy, vec2(1e-6)));
}

float MaskValue(sampler2D tex, int k, vec2 p) {
    vec4 r = _SoftMask_Rect[k];
    float value = texture(tex, MaskUV(k, p)).a;
    vec2 inside = step(r.xy, p) * step(p, r.zw);
    return mix(_SoftMask_InvertOutsides[k], value, inside.x * inside.y);
}

void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    float m = MaskValue(_SoftMask0, 0, v_mask01.xy);
#if defined(SOFTMASK_DEPTH_2) || defined(SOFTMASK_DEPTH_3) || defined(SOFTMASK_DEPTH_4)
    m *= MaskValue(_SoftMask1, 1, v_mask01.zw);
#endif
#if defined(SOFTMASK_DEPTH_3) || defined(SOFTMASK_DEPTH_4)
    m *= MaskValue(_SoftMask2, 2, v_mask23.xy);
#endif
#if defined(SOFTMASK_DEPTH_4)
    m *= MaskValue(_SoftMask3, 3, v_mask23.zw);
#endif
    c.a *= m;
#ifdef UI_CLIP_RECT
    vec2 clip = step(_ClipRect.xy, v_world) * step(v_world, _ClipRect.zw);
    c.a *= clip.x * clip.y;
#endif
#ifdef UI_ALPHA_CLIP
    if (c.a < 0.001) discard;
#endif
    fragColor = c;
}
)";

}  // namespace

// May be called repeatedly: once the name is registered, the existing shader is returned.
std::shared_ptr<Engine::Shader> SoftMaskShader::Register() {
    if (auto existing = Engine::Shader::Find(kName)) return existing;
    // The canvas default's properties, keywords and pass state, plus the masks'.
    const auto canvasDefault = Engine::UIShader::shader();
    Engine::ShaderDefinition def;
    def.name = kName;
    def.properties = canvasDefault->properties();
    // A slot with no texture assigned reads as white.
    for (const char* texture : {"_SoftMask0", "_SoftMask1", "_SoftMask2", "_SoftMask3"})
        def.properties.push_back({texture, Engine::PropertyKind::Texture, {}, "white"});
    // The Auto tag makes SoftMask::GetShaderType accept a material that already uses this shader,
    // so it is copied without a search for a twin.
    def.tags = {{"Queue", "Transparent"}, {"RenderType", "Transparent"}, {"SoftMaskMaterial", "Auto"}};
    def.keywords = canvasDefault->keywords();
    // These names have to equal the ones tested by the #if lines of the fragment source, or the
    // matching branch is not compiled.
    for (const char* k : AllMaskParameters::kDepthKeywords) def.keywords.emplace_back(k);
    def.keywords.emplace_back(AllMaskParameters::kSimpleKeyword);
    const Engine::RenderState state = canvasDefault->pass(0).state;
    def.passes = {{"Default", kVertex, kFragment, state}};
    def.renderQueue = canvasDefault->renderQueue();
    return Engine::Shader::Register(std::move(def));
}

}  // namespace Corvane::UI
