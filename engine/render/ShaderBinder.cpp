/*
 * Turns a material, an optional property block and the draw's matrices into one command for the
 * render device. Draw picks the compiled variant, has ResolveState work out the fixed-function
 * state, then walks the variant's bindings and finds a value for each uniform. Values are looked
 * for in the block, then the material, then the shader globals, and after those in derived texture
 * data or declared defaults. Uniform data is passed by pointer, so the scratch buffers and the
 * property bags have to stay unchanged until the device has taken the command.
 */
#include "engine/render/ShaderBinder.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Resolved once, on the first GetIds call, so that draws compare integers instead of strings.
struct Ids {
    int objectToWorld = ShaderProperty::PropertyToID(Shader::kObjectToWorld);
    int worldToObject = ShaderProperty::PropertyToID(Shader::kWorldToObject);
    int view = ShaderProperty::PropertyToID(Shader::kMatrixV);
    int projection = ShaderProperty::PropertyToID(Shader::kMatrixP);
    int viewProjection = ShaderProperty::PropertyToID(Shader::kMatrixVP);
    int time = ShaderProperty::PropertyToID(Shader::kTime);
    int screen = ShaderProperty::PropertyToID(Shader::kScreenParams);
    int zTest = ShaderProperty::PropertyToID("_ZTest");
    int zWrite = ShaderProperty::PropertyToID("_ZWrite");
    int cull = ShaderProperty::PropertyToID("_Cull");
    int srcBlend = ShaderProperty::PropertyToID("_SrcBlend");
    int dstBlend = ShaderProperty::PropertyToID("_DstBlend");
    int colorMask = ShaderProperty::PropertyToID("_ColorMask");
    int stencilRef = ShaderProperty::PropertyToID("_Stencil");
    int stencilComp = ShaderProperty::PropertyToID("_StencilComp");
    int stencilOp = ShaderProperty::PropertyToID("_StencilOp");
    int stencilRead = ShaderProperty::PropertyToID("_StencilReadMask");
    int stencilWrite = ShaderProperty::PropertyToID("_StencilWriteMask");
};
const Ids& GetIds() {
    static const Ids s_ids;
    return s_ids;
}

// The first source that holds the property.
const PropertyEntry* Lookup(const PropertyBag* block, const Material& material, int id) {
    // The first entry found ends the search whatever its kind: an unsuitable value in the block
    // still hides a usable one in the material.
    if (block)
        if (const PropertyEntry* e = block->Find(id)) return e;
    if (const PropertyEntry* e = material.values().Find(id)) return e;
    return Shader::globals().Find(id);
}

// A state property's value: set somewhere, else the shader's default when
// the shader declares it; `has` tells whether it applies at all.
float StateValue(const PropertyBag* block, const Material& material, int id, bool& has) {
    // An undeclared property has no effect on the state, even if the material or a global holds a
    // value for it. An entry without floats gives the declared default.
    const ShaderPropertyInfo* declared = material.shader()->FindProperty(id);
    has = declared != nullptr;
    if (!has) return 0;
    if (const PropertyEntry* e = Lookup(block, material, id); e && !e->floats.empty()) return e->floats[0];
    return declared->defaultValue.x;
}

std::shared_ptr<Texture> DefaultTexture(const std::string& name) {
    if (name == "black") return PlaceholderArt::Black();
    if (name == "grey" || name == "gray") return PlaceholderArt::Grey();
    if (name == "bump") return PlaceholderArt::Bump();
    return PlaceholderArt::White();
}

// The result is a raw pointer. When a default texture is chosen, keepAlive holds the reference and
// must last as long as the pointer is used; otherwise it stays empty and the property's entry
// holds the texture. A destroyed texture leads straight to the default, not to the next source.
Texture* ResolveTexture(const PropertyBag* block, const Material& material, int id,
                        std::shared_ptr<Texture>& keepAlive) {
    const PropertyEntry* e = Lookup(block, material, id);
    if (e && e->kind == PropertyKind::Texture && e->texture && !e->texture->IsDestroyed()) return e->texture.get();
    const ShaderPropertyInfo* declared = material.shader()->FindProperty(id);
    keepAlive = DefaultTexture(declared ? declared->defaultTexture : "white");
    return keepAlive.get();
}

}  // namespace

// The material must have a shader and the pass must be in range, as neither is checked here. The
// pass's own state is the starting point, and only properties the shader declares replace parts of
// it.
RenderState ShaderBinder::ResolveState(const Material& material, int pass, const PropertyBag* block) {
    const Shader& shader = *material.shader();
    RenderState s = shader.pass(pass).state;
    const Ids& ids = GetIds();
    bool has = false;
    float v = StateValue(block, material, ids.zTest, has);
    // Values are clamped before the cast so that the result stays in the enum's range: 12 becomes
    // 8 and -1 becomes 0.
    if (has) s.depthTest = static_cast<CompareFunction>(std::clamp(static_cast<int>(v), 0, 8));
    v = StateValue(block, material, ids.zWrite, has);
    if (has) s.depthWrite = v != 0;
    v = StateValue(block, material, ids.cull, has);
    if (has) s.cull = static_cast<CullMode>(std::clamp(static_cast<int>(v), 0, 2));
    v = StateValue(block, material, ids.srcBlend, has);
    if (has) s.srcColor = s.srcAlpha = static_cast<BlendFactor>(std::clamp(static_cast<int>(v), 0, 10));
    v = StateValue(block, material, ids.dstBlend, has);
    if (has) {
        s.dstColor = s.dstAlpha = static_cast<BlendFactor>(std::clamp(static_cast<int>(v), 0, 10));
        // One and Zero write the source unchanged, so blending can be off. This is decided only
        // when "_DstBlend" is declared, and after the source factor is set, because it reads both.
        s.blend = !(s.srcColor == BlendFactor::One && s.dstColor == BlendFactor::Zero);
    }
    v = StateValue(block, material, ids.colorMask, has);
    if (has) s.colorMask = std::clamp(static_cast<int>(v), 0, 15);
    // "_StencilComp" is the switch for the whole group: unless the shader declares it, the other
    // stencil properties are ignored and the pass's stencil state stands.
    float comp = StateValue(block, material, ids.stencilComp, has);
    if (has) {
        StencilState& st = s.stencil;
        bool h = false;
        st.compare = static_cast<CompareFunction>(std::clamp(static_cast<int>(comp), 0, 8));
        st.reference = static_cast<int>(StateValue(block, material, ids.stencilRef, h));
        st.pass = static_cast<StencilOp>(std::clamp(static_cast<int>(StateValue(block, material, ids.stencilOp, h)), 0, 7));
        float read = StateValue(block, material, ids.stencilRead, h);
        // An undeclared mask comes back from StateValue as 0, which would mask out every bit, so
        // it is replaced by 255, all eight bits.
        st.readMask = h ? static_cast<int>(read) : 255;
        float write = StateValue(block, material, ids.stencilWrite, h);
        st.writeMask = h ? static_cast<int>(write) : 255;
        // Comparing "always" and keeping the value is the same as no test.
        st.enabled = !((st.compare == CompareFunction::Always || st.compare == CompareFunction::Disabled) &&
                       st.pass == StencilOp::Keep);
    }
    return s;
}

bool ShaderBinder::Draw(IRenderDevice& device, const Material& material, int pass, const PropertyBag* block,
                        const DrawMatrices& m, GpuHandle mesh, int firstIndex, int indexCount, Topology topology) {
    // A false result means nothing was sent to the device; true means a command was handed over,
    // possibly with the error shader.
    if (!material.shader() || indexCount <= 0) return false;
    Shader* shader = material.shader().get();
    const Shader::Variant* variant = shader->GetVariant(pass, material.keywordMask());
    RenderState state;
    // The variant is null when the pass is out of range, the shader is destroyed or there is no
    // device. Testing it first is also what makes the pass index valid for ResolveState below.
    if (!variant || variant->failed) {
        // Draw in the error colour rather than not at all.
        static std::shared_ptr<Shader> s_error = Shader::Find(BuiltinShaders::kErrorShader);
        // When the material already uses the error shader there is nothing further to fall back
        // on.
        if (!s_error || s_error.get() == shader) return false;
        shader = s_error.get();
        variant = shader->GetVariant(0, 0);
        if (!variant || variant->failed) return false;
        // The error shader's own state is used as it is, so the material's state properties do not
        // affect it.
        state = shader->pass(0).state;
    } else {
        state = ResolveState(material, pass, block);
    }

    const Ids& ids = GetIds();
    // Scratch lists keep their capacity between draws, one set per thread. Nothing called below
    // may lead back into Draw on the same thread, since that would clear them in mid-use. The
    // references in s_keep hold default textures past the device call.
    static thread_local std::vector<UniformValue> s_values;
    static thread_local std::vector<float> s_floats;
    static thread_local std::vector<std::shared_ptr<Texture>> s_keep;
    s_values.clear();
    s_floats.clear();
    s_keep.clear();
    // Derived vectors are written here; reserve so pointers stay put.
    s_floats.reserve(variant->bindings.size() * 4);
    Matrix4x4 worldToObject;
    bool haveWorldToObject = false;

    for (const Shader::Binding& b : variant->bindings) {
        UniformValue u{b.location, b.type, b.count, nullptr, 0};
        const int id = b.propertyId;
        // The standard uniforms are matched first, so a material property of the same name cannot
        // replace them.
        if (id == ids.objectToWorld) u.data = m.objectToWorld.m;
        else if (id == ids.view) u.data = m.view.m;
        else if (id == ids.projection) u.data = m.projection.m;
        else if (id == ids.viewProjection) u.data = m.viewProjection.m;
        else if (id == ids.time) u.data = &m.time.x;
        else if (id == ids.screen) u.data = &m.screenParams.x;
        else if (id == ids.worldToObject) {
            // The inverse is computed only for programs that read it, and at most once per draw.
            if (!haveWorldToObject) worldToObject = m.objectToWorld.inverse();
            haveWorldToObject = true;
            u.data = worldToObject.m;
        } else if (b.type == UniformType::Texture) {
            std::shared_ptr<Texture> keep;
            Texture* t = ResolveTexture(block, material, id, keep);
            if (keep) s_keep.push_back(std::move(keep));
            u.texture = t ? t->DeviceTexture() : 0;
        } else if (const PropertyEntry* e = Lookup(block, material, id)) {
            if (e->kind == PropertyKind::Int && b.type == UniformType::Int) u.data = &e->intValue;
            else if (!e->floats.empty()) {
                if (b.type == UniformType::Int) {
                    // An int uniform set as a float: pass its integer value.
                    s_floats.push_back(0);
                    int iv = static_cast<int>(e->floats[0]);
                    static_assert(sizeof(int) == sizeof(float));
                    // The integer's bits are copied into a float slot because the device reads an
                    // int through this pointer. A value of 3.7 arrives as 3.
                    std::memcpy(&s_floats.back(), &iv, sizeof iv);
                    u.data = &s_floats.back();
                    u.count = 1;
                } else {
                    const int per = b.type == UniformType::Matrix ? 16 : (b.type == UniformType::Vector ? 4 : 1);
                    // Count is in elements, limited by both sides: a vector array of 8 given 12
                    // floats sends 3. A value too short for one element leaves the uniform out of
                    // the command.
                    u.count = std::min(b.count, static_cast<int>(e->floats.size()) / per);
                    if (u.count <= 0) continue;
                    u.data = e->floats.data();
                }
            }
        }
        if (!u.data && b.type != UniformType::Texture) {
            // Unset: a derived texture vector, else the shader's default.
            Vector4 v;
            bool haveValue = false;
            if (b.derived != Shader::Derived::None) {
                if (b.derived == Shader::Derived::ScaleOffset) {
                    // Without a value of its own the texture is used at scale 1 and offset 0.
                    v = {1, 1, 0, 0};
                } else {
                    std::shared_ptr<Texture> keep;
                    Texture* t = ResolveTexture(block, material, b.textureId, keep);
                    const float w = t ? static_cast<float>(t->width()) : 1.0f, h = t ? static_cast<float>(t->height()) : 1.0f;
                    // A 256x128 texture gives (1/256, 1/128, 256, 128). If none is set, the size
                    // is that of the default texture.
                    v = {1.0f / w, 1.0f / h, w, h};
                }
                haveValue = true;
            } else if (const ShaderPropertyInfo* declared = shader->FindProperty(id)) {
                v = declared->defaultValue;
                haveValue = true;
            }
            // A default is a single Vector4, which cannot fill a matrix's 16 floats.
            if (!haveValue || b.type == UniformType::Matrix) continue;
            if (b.type == UniformType::Int) continue;
            // All four components are stored whatever the uniform's type; a float uniform reads
            // just the first, x.
            s_floats.insert(s_floats.end(), {v.x, v.y, v.z, v.w});
            u.data = &s_floats[s_floats.size() - 4];
            u.count = 1;
        }
        s_values.push_back(u);
    }

    DrawCommand cmd;
    cmd.program = variant->program;
    cmd.mesh = mesh;
    cmd.firstIndex = firstIndex;
    cmd.indexCount = indexCount;
    cmd.topology = topology;
    cmd.state = state;
    cmd.uniforms = s_values;
    // The uniforms point into s_floats, the property bags, the caller's matrices and the local
    // worldToObject, so the device has to consume them before this call returns.
    device.Draw(cmd);
    return true;
}

}  // namespace Engine
