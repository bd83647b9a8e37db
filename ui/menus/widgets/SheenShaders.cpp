/*
 * Builds two UI shader definitions from GLSL text and registers those the engine does not know
 * yet. Both go through UIDefinition, which gives them the same vertex stage, base properties, clip
 * keywords and render state, so they differ in their fragment text and in the extras passed in.
 * WithClipTail completes each fragment with the shared ending before it goes into the definition.
 */
#include "ui/menus/widgets/SheenShaders.h"

#include <string>
#include <utility>

#include "engine/render/BuiltinShaders.h"
#include "engine/ui/UIShader.h"

namespace Vitrel::UI {

namespace {

using Engine::PropertyKind;
using Engine::ShaderPropertyInfo;

// The UI vertex stage with the second texture coordinates passed on: the
// vertex's normalised place in the graphic's rectangle.
constexpr const char* kVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_world;
out vec2 v_rect;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_color = a_color;
    v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_world = world.xy;
    v_rect = a_uv1.xy;
}
)";

// The graphic as the UI shader draws it (optionally tinted towards the
// overlay colour), then the band: one thickness wide across the sheared
// axis x + shear y, in thickness units, at _SheenValue along it.
constexpr const char* kSheenFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_world;
in vec2 v_rect;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform vec4 _OverlayColour;
uniform sampler2D _SheenTex;
uniform vec4 _SheenColour;
uniform vec4 _SheenRect;
uniform float _SheenValue;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
#ifdef TINT_OVERLAY
    c.rgb = mix(c.rgb, _OverlayColour.rgb, _OverlayColour.a);
#endif
    vec2 p = v_rect * _SheenRect.xy;
    float s = p.x + _SheenRect.z * p.y - _SheenValue;
    float inside = step(0.0, s) * step(s, 1.0);
    vec4 band = texture(_SheenTex, vec2(s, v_rect.y)) * _SheenColour;
    float amount = band.a * inside;
#ifdef SHEEN_MASKED
    amount *= c.a;
#endif
#if defined(SHEEN_ADDITIVE)
    c.rgb += band.rgb * amount;
#elif defined(SHEEN_OVERLAY)
    vec3 lit = mix(2.0 * c.rgb * band.rgb, 1.0 - 2.0 * (1.0 - c.rgb) * (1.0 - band.rgb), step(0.5, c.rgb));
    c.rgb = mix(c.rgb, lit, amount);
#else
    c.rgb = mix(c.rgb, band.rgb, amount);
#endif
#ifndef SHEEN_MASKED
    c.a = max(c.a, amount);
#endif
{CLIP})";

// Tints with the same formula as the sheen shader's TINT_OVERLAY branch, here without a keyword,
// so a change to one needs the same change in the other. The overlay's alpha is the weight: 0
// keeps the graphic's colour, 1 replaces it, and the graphic's own alpha is not touched by the
// tint.
constexpr const char* kTintOverlayFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_world;
in vec2 v_rect;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform vec4 _OverlayColour;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    c.rgb = mix(c.rgb, _OverlayColour.rgb, _OverlayColour.a);
{CLIP})";

// The end of both fragment stages: the masks' clip rectangle and alpha clip.
constexpr const char* kClipTail = R"(#ifdef UI_CLIP_RECT
    vec2 clip = step(_ClipRect.xy, v_world) * step(v_world, _ClipRect.zw);
    c.a *= clip.x * clip.y;
#endif
#ifdef UI_ALPHA_CLIP
    if (c.a < 0.001) discard;
#endif
    fragColor = c;
}
)";

// Swaps the {CLIP} marker for the shared tail. The tail also writes fragColor and closes main, so
// a fragment must stop at the marker with main still open.
std::string WithClipTail(const char* fragment) {
    std::string source(fragment);
    const std::string marker = "{CLIP}";
    // Replaces the first marker only. With no marker, find returns npos and replace throws
    // std::out_of_range, so a fragment that lacks it fails here and not in the GLSL compiler.
    source.replace(source.find(marker), marker.size(), kClipTail);
    return source;
}

// The number goes into the first of the four value slots; the rest stay 0.
ShaderPropertyInfo Float(const char* name, float v) { return {name, PropertyKind::Float, {v, 0, 0, 0}}; }

// The UI shader's properties (stencil and colour mask for masks) and more.
Engine::ShaderDefinition UIDefinition(const char* name, const char* fragment, std::vector<ShaderPropertyInfo> extra,
                                      std::vector<std::string> keywords) {
    using B = Engine::BuiltinShaders;
    // _OverlayColour starts with alpha 0, so the tint changes nothing until a colour is set.
    std::vector<ShaderPropertyInfo> properties = {
        B::TextureProperty("_MainTex"),
        B::ColorProperty("_Color"),
        {"_ClipRect", PropertyKind::Vector, {-32767, -32767, 32767, 32767}},
        B::ColorProperty("_OverlayColour", {1, 1, 1, 0}),
        Float("_StencilComp", 8),
        Float("_Stencil", 0),
        Float("_StencilOp", 0),
        Float("_StencilWriteMask", 255),
        Float("_StencilReadMask", 255),
        Float("_ColorMask", 15),
    };
    properties.insert(properties.end(), extra.begin(), extra.end());
    // The clip keywords are added for both shaders, because both fragments end in the tail whose
    // blocks depend on them; the tint shader passes no keywords of its own.
    keywords.insert(keywords.begin(), {Engine::UIShader::kAlphaClipKeyword, Engine::UIShader::kClipRectKeyword});
    Engine::RenderState state = Engine::RenderState::AlphaBlended();
    // With the depth test and depth writes off, overlapping graphics are layered by draw order
    // alone.
    state.depthTest = Engine::CompareFunction::Disabled;
    state.depthWrite = false;
    return {name,  std::move(properties), {{"Queue", "Transparent"}, {"RenderType", "Transparent"}},
            std::move(keywords), {{"Default", kVertex, WithClipTail(fragment), state}}, 3000, {}};
}

}  // namespace

std::vector<Engine::ShaderDefinition> SheenShaders::Definitions() {
    using B = Engine::BuiltinShaders;
    std::vector<Engine::ShaderDefinition> out;
    // The default _SheenRect has scale 1 by 1 and no shear, so at _SheenValue 0 the band spans the
    // whole graphic. With _SheenRect (4, 2, 0.5, 0) the centre lies at 2 + 0.5 * 1 = 2.5 along the
    // axis: value 2 gives s = 0.5, the middle of the band, and value 3 gives -0.5, outside it.
    // SHEEN_ADDITIVE wins if SHEEN_OVERLAY is set too, and with neither the band is blended in
    // plainly. Without SHEEN_MASKED the band also raises alpha, so it shows over transparent
    // parts.
    out.push_back(UIDefinition(kSheen, kSheenFragment,
                               {B::TextureProperty("_SheenTex"), B::ColorProperty("_SheenColour"),
                                {"_SheenRect", PropertyKind::Vector, {1, 1, 0, 0}}, Float("_SheenValue", 0)},
                               {"TINT_OVERLAY", "SHEEN_MASKED", "SHEEN_ADDITIVE", "SHEEN_OVERLAY"}));
    out.push_back(UIDefinition(kTintOverlay, kTintOverlayFragment, {}, {}));
    return out;
}

// The definitions are built anew on every call, and those whose name is already found are dropped.
// The name is looked up before the move, which may leave the definition empty.
void SheenShaders::Register() {
    for (Engine::ShaderDefinition& definition : Definitions())
        if (!Engine::Shader::Find(definition.name)) Engine::Shader::Register(std::move(definition));
}

}  // namespace Vitrel::UI
