#include "engine/render/BuiltinShaders.h"

namespace Engine {
namespace {

constexpr const char* kTexturedVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_color;
out vec2 v_uv;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_position, 1.0));
    v_color = a_color;
    v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
}
)";

constexpr const char* kTintedFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color * _Color; }
)";

constexpr const char* kParticleFragment = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color * _TintColor; }
)";

constexpr const char* kColorVertex = R"(
void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_position, 1.0)); }
)";

constexpr const char* kColorFragment = R"(
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";

constexpr const char* kErrorFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// Full-screen passes draw a quad already in clip space.
constexpr const char* kBlitVertex = R"(
out vec2 v_uv;
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
    v_uv = a_uv0.xy;
}
)";

constexpr const char* kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
)";

// Four taps at the corners of a square `_offset` texels out (plus half a
// texel, so each bilinear tap averages four texels).
constexpr const char* kKawaseBlurFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _offset;
out vec4 fragColor;
vec4 Blur() {
    vec2 d = _MainTex_TexelSize.xy * (_offset + 0.5);
    vec4 c = texture(_MainTex, v_uv + vec2(-d.x, d.y));
    c += texture(_MainTex, v_uv + vec2(d.x, d.y));
    c += texture(_MainTex, v_uv + vec2(d.x, -d.y));
    c += texture(_MainTex, v_uv + vec2(-d.x, -d.y));
    return c * 0.25;
}
#ifdef BLEND_OVER_SOURCE
uniform sampler2D _SourceTex;
uniform float _alpha;
void main() { fragColor = mix(texture(_SourceTex, v_uv), Blur(), _alpha); }
#else
void main() { fragColor = Blur(); }
#endif
)";

ShaderPropertyInfo Tex(const char* name, const char* def = "white") { return BuiltinShaders::TextureProperty(name, def); }
ShaderPropertyInfo Col(const char* name, Vector4 v = {1, 1, 1, 1}) { return BuiltinShaders::ColorProperty(name, v); }
ShaderPropertyInfo Flt(const char* name, float v) { return BuiltinShaders::FloatProperty(name, v); }

RenderState FullScreen() {
    RenderState s;
    s.depthTest = CompareFunction::Disabled;
    s.depthWrite = false;
    return s;
}

}  // namespace

const char* BuiltinShaders::TexturedVertex() { return kTexturedVertex; }

ShaderPropertyInfo BuiltinShaders::TextureProperty(const char* name, const char* defaultTexture) {
    return {name, PropertyKind::Texture, {}, defaultTexture};
}

ShaderPropertyInfo BuiltinShaders::ColorProperty(const char* name, Vector4 value) {
    return {name, PropertyKind::Vector, value};
}

ShaderPropertyInfo BuiltinShaders::FloatProperty(const char* name, float value) {
    return {name, PropertyKind::Float, {value, 0, 0, 0}};
}

std::vector<ShaderDefinition> BuiltinShaders::Definitions() {
    std::vector<ShaderDefinition> out;
    RenderState blended = RenderState::AlphaBlended();
    RenderState additive = RenderState::Additive();

    out.push_back({"Vitrel/Sprite",
                   {Tex("_MainTex"), Col("_Color")},
                   {{"Queue", "Transparent"}, {"RenderType", "Transparent"}},
                   {},
                   {{"", kTexturedVertex, kTintedFragment, blended}},
                   3000,
                   {}});
    out.push_back({"Vitrel/UnlitColor", {Col("_Color")}, {{"RenderType", "Opaque"}}, {},
                   {{"", kColorVertex, kColorFragment, RenderState::Opaque()}}, 2000, {}});
    out.push_back({"Vitrel/UnlitTexture", {Tex("_MainTex"), Col("_Color")}, {{"RenderType", "Opaque"}}, {},
                   {{"", kTexturedVertex, kTintedFragment, RenderState::Opaque()}}, 2000, {}});
    out.push_back({"Vitrel/UnlitTransparent", {Tex("_MainTex"), Col("_Color")}, {{"RenderType", "Transparent"}}, {},
                   {{"", kTexturedVertex, kTintedFragment, blended}}, 3000, {}});
    out.push_back({"Vitrel/ParticleAlpha", {Tex("_MainTex"), Col("_TintColor")},
                   {{"RenderType", "Transparent"}}, {}, {{"", kTexturedVertex, kParticleFragment, blended}}, 3000, {}});
    out.push_back({"Vitrel/ParticleAdditive", {Tex("_MainTex"), Col("_TintColor")}, {{"RenderType", "Transparent"}}, {},
                   {{"", kTexturedVertex, kParticleFragment, additive}}, 3000, {}});

    // The canvas default: stencil and colour mask follow the material, so
    // masks can write the stencil and masked graphics test it.
    out.push_back({"Vitrel/Canvas",
                   {Tex("_MainTex"), Col("_Color"), Flt("_StencilComp", 8), Flt("_Stencil", 0), Flt("_StencilOp", 0),
                    Flt("_StencilWriteMask", 255), Flt("_StencilReadMask", 255), Flt("_ColorMask", 15)},
                   {{"Queue", "Transparent"}, {"RenderType", "Transparent"}},
                   {},
                   {{"", kTexturedVertex, kTintedFragment,
                     [&] {
                         RenderState s = blended;
                         s.depthTest = CompareFunction::Disabled;
                         return s;
                     }()}},
                   3000,
                   {}});

    out.push_back({"Vitrel/Copy", {Tex("_MainTex")}, {}, {}, {{"", kBlitVertex, kCopyFragment, FullScreen()}}, 2000, {}});
    out.push_back({"Hidden/Custom/KawaseBlur",
                   {Tex("_MainTex"), Tex("_SourceTex"), Flt("_offset", 1.5f), Flt("_alpha", 1.0f)},
                   {},
                   {},
                   {{"Blur", kBlitVertex, kKawaseBlurFragment, FullScreen()},
                    {"BlendOverSource", kBlitVertex, std::string("#define BLEND_OVER_SOURCE 1\n") + kKawaseBlurFragment,
                     FullScreen()}},
                   2000,
                   {}});
    out.push_back({kErrorShader, {}, {}, {}, {{"", kColorVertex, kErrorFragment, RenderState::Opaque()}}, 2000, {}});
    return out;
}

}  // namespace Engine
