/*
 * Builds the shader, material and white texture that canvas graphics fall back on, each made on
 * first request and then shared for the rest of the run. The material pulls in the shader, and the
 * shader comes from the same definition routine that derived shaders use, so a twin keeps the
 * properties, keywords and render state and differs in name and program. Callers share one
 * material, so a property set on it shows on everything that draws with it.
 */
#include "engine/ui/UIShader.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
// The position is passed on in world space, before the view-projection step, because the fragment
// stage compares it with _ClipRect.
constexpr const char* kVertex = R"(
uniform vec4 _MainTex_ST;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_world;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_color = a_color;
    v_uv = a_uv0.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_world = world.xy;
}
)";

// step gives 1 on equality, so a pixel exactly on the clip rect's border is kept. Clipping runs
// before the discard, so with both keywords on, clipped pixels are dropped as well and write no
// stencil.
constexpr const char* kFragment = R"(
in vec4 v_color;
in vec2 v_uv;
in vec2 v_world;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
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

ShaderPropertyInfo Float(const char* name, float v) { return {name, PropertyKind::Float, {v, 0, 0, 0}}; }
}  // namespace

ShaderDefinition UIShader::TwinDefinition(std::string name, const char* vertex, const char* fragment) {
    ShaderDefinition def;
    def.name = std::move(name);
    // The default clip rect reaches 32767 units each way, so turning the clip keyword on before a
    // rect is set hides nothing within that range.
    def.properties = {
        {"_MainTex", PropertyKind::Texture, {}, "white"},
        {"_Color", PropertyKind::Vector, {1, 1, 1, 1}},
        {"_ClipRect", PropertyKind::Vector, {-32767, -32767, 32767, 32767}},
        Float("_StencilComp", 8),
        Float("_Stencil", 0),
        Float("_StencilOp", 0),
        Float("_StencilWriteMask", 255),
        Float("_StencilReadMask", 255),
        Float("_ColorMask", 15),
    };
    def.tags = {{"Queue", "Transparent"}, {"RenderType", "Transparent"}};
    def.keywords = {kAlphaClipKeyword, kClipRectKeyword};
    // Depth is neither tested nor written, so overlapping graphics cover each other by draw order.
    RenderState state = RenderState::AlphaBlended();
    state.depthTest = CompareFunction::Disabled;
    state.depthWrite = false;
    def.passes = {{"Default", vertex, fragment, state}};
    def.renderQueue = 3000;
    return def;
}

std::shared_ptr<Shader> UIShader::shader() {
    static std::shared_ptr<Shader> s_shader = [] {
        // A shader already registered under this name is reused instead of registering a second
        // one.
        if (auto existing = Shader::Find(kName)) return existing;
        return Shader::Register(TwinDefinition(kName, kVertex, kFragment));
    }();
    return s_shader;
}

const std::shared_ptr<Material>& UIShader::defaultMaterial() {
    static std::shared_ptr<Material> s_material = [] {
        auto m = Material::Create(shader());
        m->SetName("Default UI Material");
        return m;
    }();
    return s_material;
}

const std::shared_ptr<Texture2D>& UIShader::whiteTexture() {
    static std::shared_ptr<Texture2D> s_white = [] {
        auto t = Texture2D::Create(4, 4);
        // The 16 colours fill 4 by 4 pixels; the count has to change with the size.
        t->SetPixels(std::vector<Color>(16, Color::white()));
        t->Apply();
        t->SetName("UI White");
        return t;
    }();
    return s_white;
}

}  // namespace Engine
