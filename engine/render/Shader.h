#pragma once
// Shaders: GLSL ES 3.0 programs with named properties (and their defaults),
// tags, keywords that select compiled variants, and one or more passes each
// with its fixed-function state. Shaders are registered by name and found
// with Find; programs are compiled on the current device when first drawn,
// once per keyword combination that is used.
//
// A pass's state may follow material properties of these standard names
// when the shader declares them: "_ZTest", "_ZWrite", "_Cull", "_SrcBlend",
// "_DstBlend", "_ColorMask", "_Stencil", "_StencilComp", "_StencilOp",
// "_StencilReadMask", "_StencilWriteMask".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PropertyBag.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/Object.h"

namespace Engine {

struct ShaderPropertyInfo {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    Vector4 defaultValue;  // x for floats and ints
    std::string defaultTexture = "white";  // "white", "black", "grey" or "bump"
    int id = -1;  // filled in when registered
};

struct ShaderPassSource {
    std::string name;
    std::string vertex;    // GLSL ES 3.0 body; the version, precision and the
    std::string fragment;  // standard inputs and uniforms are prepended
    RenderState state;
};

struct ShaderDefinition {
    std::string name;
    std::vector<ShaderPropertyInfo> properties;
    std::map<std::string, std::string> tags;
    std::vector<std::string> keywords;  // each on or off per material (at most 32)
    std::vector<ShaderPassSource> passes;
    int renderQueue = 2000;
    std::string fallback;  // searched for tags
};

class Shader final : public Object {
public:
    // The standard per-draw uniforms every program may read.
    static constexpr const char* kObjectToWorld = "u_ObjectToWorld";
    static constexpr const char* kWorldToObject = "u_WorldToObject";
    static constexpr const char* kMatrixV = "u_MatrixV";
    static constexpr const char* kMatrixP = "u_MatrixP";
    static constexpr const char* kMatrixVP = "u_MatrixVP";
    static constexpr const char* kTime = "_Time";
    static constexpr const char* kScreenParams = "_ScreenParams";

    explicit Shader(ShaderDefinition definition);
    ~Shader() override;

    // Registers (or replaces) a shader under its name.
    static std::shared_ptr<Shader> Register(ShaderDefinition definition);
    // A registered shader (the built-in ones included), or null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static int PropertyToID(std::string_view name);
    // Whether any registered shader declares the property or names it in a
    // pass: false means no material can sample a global of that name.
    static bool AnyShaderReads(std::string_view name);

    const std::string& name() const override { return m_def.name; }
    int renderQueue() const { return m_def.renderQueue; }
    int passCount() const { return static_cast<int>(m_def.passes.size()); }
    int FindPass(std::string_view passName) const;
    const ShaderPassSource& pass(int index) const { return m_def.passes[index]; }
    const std::vector<std::string>& keywords() const { return m_def.keywords; }
    // Bit of a keyword in variant masks, or -1 when the shader has no such keyword.
    int KeywordIndex(std::string_view keyword) const;
    // The tag's value, searching the fallback chain when asked; empty when absent.
    std::string GetTag(std::string_view tag, bool searchFallbacks = false) const;

    const std::vector<ShaderPropertyInfo>& properties() const { return m_def.properties; }
    const ShaderPropertyInfo* FindProperty(int id) const;
    int FindPropertyIndex(std::string_view name) const;

    // Global values and keywords seen by every material.
    static PropertyBag& globals();
    static void SetGlobalFloat(std::string_view name, float value) { globals().SetFloat(PropertyToID(name), value); }
    static void SetGlobalInt(std::string_view name, int value) { globals().SetInt(PropertyToID(name), value); }
    static void SetGlobalVector(std::string_view name, Vector4 value) { globals().SetVector(PropertyToID(name), value); }
    static void SetGlobalColor(std::string_view name, Color value) { globals().SetColor(PropertyToID(name), value); }
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
        globals().SetMatrix(PropertyToID(name), value);
    }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        globals().SetTexture(PropertyToID(name), std::move(texture));
    }
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture) { globals().SetTexture(id, std::move(texture)); }
    static float GetGlobalFloat(std::string_view name) { return globals().GetFloat(PropertyToID(name)); }
    static Vector4 GetGlobalVector(std::string_view name) { return globals().GetVector(PropertyToID(name)); }
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    static const std::vector<std::string>& globalKeywords();

    // One compiled variant: the program and, per uniform, the property it reads.
    // Uniforms named "<texture>_ST" and "<texture>_TexelSize" are derived
    // from that texture property when not set themselves.
    enum class Derived : int32_t { None, ScaleOffset, TexelSize };
    struct Binding {
        int location;
        UniformType type;
        int count;
        int propertyId;
        Derived derived = Derived::None;
        int textureId = -1;
    };
    struct Variant {
        GpuHandle program = 0;
        std::vector<Binding> bindings;
        bool failed = false;
    };
    // The variant of a pass for a keyword mask (global keywords added), made
    // on the current device when needed. A variant that does not compile is
    // reported once and comes back with failed set.
    const Variant* GetVariant(int pass, uint32_t keywordMask);
    uint32_t GlobalKeywordMask() const;

protected:
    void DestroyNow() override;

private:
    void ReleaseVariants();

    ShaderDefinition m_def;
    struct CachedVariant {
        Variant variant;
        uint32_t generation = 0;
    };
    std::map<uint64_t, CachedVariant> m_variants;
};

}  // namespace Engine
