/*
 * Holds the table of shaders by name, the list of global keywords, and for each shader a cache of
 * programs compiled on demand. A definition enters through Register or, for the built-in ones,
 * through the first Find. GetVariant then joins keyword defines, a standard header and the pass
 * body into source, compiles it and records which property feeds each uniform. Cached programs are
 * tied to the device generation they were made on, so a new generation leads to a fresh compile.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/ShaderProperty.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

// Put ahead of each vertex body, which therefore must not declare these names again. The text has
// no #version line, because GetVariant places the keyword defines before it and GLSL ES wants
// #version ahead of them.
constexpr const char* kVertexHeader = R"(precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_tangent;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_uv0;
layout(location = 5) in vec4 a_uv1;
layout(location = 6) in vec4 a_uv2;
layout(location = 7) in vec4 a_uv3;
uniform mat4 u_ObjectToWorld;
uniform mat4 u_WorldToObject;
uniform mat4 u_MatrixV;
uniform mat4 u_MatrixP;
uniform mat4 u_MatrixVP;
uniform vec4 _Time;
uniform vec4 _ScreenParams;
)";

// Uniforms declared in both stages must agree in precision or the program does not link, so both
// headers set highp for floats.
constexpr const char* kFragmentHeader = R"(precision highp float;
uniform vec4 _Time;
uniform vec4 _ScreenParams;
)";

// The mutex guards every other field. Built-in shaders join without raising the revision; that is
// enough because AnyShaderReads has them loaded before it caches its first answer.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
    bool builtinsDone = false;
    // Raised with every registration; AnyShaderReads answers from its cache until then.
    uint64_t revision = 0;
    std::unordered_map<std::string, std::pair<uint64_t, bool>> reads;
};
Registry& GetRegistry() {
    static Registry s_registry;
    return s_registry;
}

std::vector<std::string>& GlobalKeywordList() {
    static std::vector<std::string> s_keywords;
    return s_keywords;
}

}  // namespace

Shader::Shader(ShaderDefinition definition) : m_def(std::move(definition)) {
    for (ShaderPropertyInfo& p : m_def.properties) p.id = ShaderProperty::PropertyToID(p.name);
    // Variant masks are 32 bits wide with one bit per keyword, so a keyword at index 32 could not
    // be represented.
    if (m_def.keywords.size() > 32) {
        Debug::LogError("Shader " + m_def.name + " declares more than 32 keywords; the rest are ignored");
        m_def.keywords.resize(32);
    }
}

Shader::~Shader() { ReleaseVariants(); }

void Shader::DestroyNow() {
    ReleaseVariants();
    EndObjectLifetime();
}

void Shader::ReleaseVariants() {
    IRenderDevice* d = IRenderDevice::Current();
    // A handle from another generation means nothing to the current device, or could name a
    // different program there, so such entries are only forgotten.
    for (auto& [key, cached] : m_variants)
        if (d && cached.generation == d->generation() && cached.variant.program) d->DestroyProgram(cached.variant.program);
    m_variants.clear();
}

std::shared_ptr<Shader> Shader::Register(ShaderDefinition definition) {
    auto shader = std::make_shared<Shader>(std::move(definition));
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.shaders[shader->name()] = shader;
    ++r.revision;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    Registry& r = GetRegistry();
    {
        std::lock_guard lock(r.mutex);
        if (!r.builtinsDone) {
            r.builtinsDone = true;
            // Runs with the registry locked, so neither the definitions nor the Shader constructor
            // may call Find or Register: the mutex is not recursive. Using emplace keeps a shader
            // that was registered earlier under a built-in name.
            for (ShaderDefinition& def : BuiltinShaders::Definitions()) {
                auto shader = std::make_shared<Shader>(std::move(def));
                r.shaders.emplace(shader->name(), shader);
            }
        }
        auto it = r.shaders.find(std::string(name));
        if (it != r.shaders.end() && !it->second->IsDestroyed()) return it->second;
    }
    return nullptr;
}

int Shader::PropertyToID(std::string_view name) { return ShaderProperty::PropertyToID(name); }

bool Shader::AnyShaderReads(std::string_view name) {
    // This has to precede the lock below, since Find takes the same mutex.
    Find(name);  // the built-in shaders join the registry on first use
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto [it, added] = r.reads.try_emplace(std::string(name), 0, false);
    auto& [revision, reads] = it->second;
    if (!added && revision == r.revision) return reads;
    // Pass sources are searched as plain text, so the answer can be true too often: "_Stencil" is
    // also found inside "_StencilComp". It errs on the side of keeping a global that nothing
    // reads.
    reads = std::any_of(r.shaders.begin(), r.shaders.end(), [name](const auto& entry) {
        const ShaderDefinition& def = entry.second->m_def;
        return std::any_of(def.properties.begin(), def.properties.end(), [name](const auto& p) { return p.name == name; }) ||
               std::any_of(def.passes.begin(), def.passes.end(), [name](const ShaderPassSource& pass) {
                   return pass.vertex.find(name) != std::string::npos || pass.fragment.find(name) != std::string::npos;
               });
    });
    revision = r.revision;
    return reads;
}

int Shader::FindPass(std::string_view passName) const {
    for (size_t i = 0; i < m_def.passes.size(); ++i)
        if (m_def.passes[i].name == passName) return static_cast<int>(i);
    return -1;
}

int Shader::KeywordIndex(std::string_view keyword) const {
    for (size_t i = 0; i < m_def.keywords.size(); ++i)
        if (m_def.keywords[i] == keyword) return static_cast<int>(i);
    return -1;
}

std::string Shader::GetTag(std::string_view tag, bool searchFallbacks) const {
    const Shader* s = this;
    // The depth limit ends the walk when fallbacks name each other in a circle.
    for (int depth = 0; s && depth < 8; ++depth) {
        auto it = s->m_def.tags.find(std::string(tag));
        if (it != s->m_def.tags.end()) return it->second;
        if (!searchFallbacks || s->m_def.fallback.empty()) break;
        auto next = Find(s->m_def.fallback);
        s = next.get();  // registered shaders outlive this call
    }
    return {};
}

const ShaderPropertyInfo* Shader::FindProperty(int id) const {
    for (const ShaderPropertyInfo& p : m_def.properties)
        if (p.id == id) return &p;
    return nullptr;
}

int Shader::FindPropertyIndex(std::string_view name) const {
    for (size_t i = 0; i < m_def.properties.size(); ++i)
        if (m_def.properties[i].name == name) return static_cast<int>(i);
    return -1;
}

PropertyBag& Shader::globals() {
    static PropertyBag s_globals;
    return s_globals;
}

void Shader::EnableKeyword(std::string_view keyword) {
    auto& list = GlobalKeywordList();
    if (std::find(list.begin(), list.end(), keyword) == list.end()) list.emplace_back(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) { std::erase(GlobalKeywordList(), std::string(keyword)); }

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    auto& list = GlobalKeywordList();
    return std::find(list.begin(), list.end(), keyword) != list.end();
}

const std::vector<std::string>& Shader::globalKeywords() { return GlobalKeywordList(); }

// Bits are positions in this shader's own keyword list, so the same global keyword can have
// another bit elsewhere. With keywords A, B, C and globals C and X, the mask is 4; X is ignored.
uint32_t Shader::GlobalKeywordMask() const {
    uint32_t mask = 0;
    for (const std::string& k : GlobalKeywordList()) {
        int bit = KeywordIndex(k);
        if (bit >= 0) mask |= 1u << bit;
    }
    return mask;
}

const Shader::Variant* Shader::GetVariant(int passIndex, uint32_t keywordMask) {
    if (passIndex < 0 || passIndex >= passCount() || IsDestroyed()) return nullptr;
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return nullptr;
    keywordMask |= GlobalKeywordMask();
    // The pass sits above the 32 mask bits: pass 1 with mask 5 gives 0x100000005. Map nodes do not
    // move, so returned pointers survive later insertions.
    const uint64_t key = (static_cast<uint64_t>(passIndex) << 32) | keywordMask;
    CachedVariant& cached = m_variants[key];
    // A new entry starts at generation 0, so the device must report a nonzero generation for it to
    // be compiled.
    if (cached.generation == d->generation()) return &cached.variant;

    cached = {};
    // Stamped before compiling, so a failure is cached too and is not retried or logged again at
    // each draw.
    cached.generation = d->generation();
    std::string defines;
    for (size_t i = 0; i < m_def.keywords.size(); ++i)
        if (keywordMask & (1u << i)) defines += "#define " + m_def.keywords[i] + " 1\n";
    const ShaderPassSource& pass = m_def.passes[passIndex];
    std::string log;
    GpuHandle program = d->CreateProgram(defines + kVertexHeader + pass.vertex, defines + kFragmentHeader + pass.fragment, log);
    if (!program) {
        Debug::LogError("Shader " + m_def.name + " pass " + std::to_string(passIndex) + " does not compile: " + log);
        cached.variant.failed = true;
        return &cached.variant;
    }
    cached.variant.program = program;
    // Names are turned into property ids once here, so that drawing compares integers. The suffix
    // is cut off to find the texture: "u_Foo_TexelSize" loses 10 characters and refers to "u_Foo".
    for (const ProgramUniform& u : d->ProgramUniforms(program)) {
        Binding b{u.location, u.type, u.count, ShaderProperty::PropertyToID(u.name)};
        std::string_view n = u.name;
        if (n.ends_with("_ST")) {
            b.derived = Derived::ScaleOffset;
            b.textureId = ShaderProperty::PropertyToID(n.substr(0, n.size() - 3));
        } else if (n.ends_with("_TexelSize")) {
            b.derived = Derived::TexelSize;
            b.textureId = ShaderProperty::PropertyToID(n.substr(0, n.size() - 10));
        }
        cached.variant.bindings.push_back(b);
    }
    return &cached.variant;
}

}  // namespace Engine
