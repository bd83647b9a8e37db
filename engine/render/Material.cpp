/*
 * Resolves what a material draws with: its own values first, then the shader's defaults, then
 * plain fallbacks. Keywords are kept by name, and the bit mask is derived from those names and the
 * current shader. Whatever changes the list or the shader must therefore call RefreshKeywordMask
 * afterwards. The shader can still be null if even the error shader is not registered, so methods
 * test it before use.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/runtime/Debug.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader) : m_shader(std::move(shader)) {
    if (!m_shader) {
        Debug::LogError("A material was made without a shader; it draws with the error shader");
        m_shader = Shader::Find("Vitrel/Error");
    }
    if (m_shader) m_name = m_shader->name();
}

// The mask can be copied as it is because the shader and keyword list it derives from are copied
// too.
Material::Material(const Material& other)
    : Object(other),
      m_name(other.m_name),
      m_shader(other.m_shader),
      m_values(other.m_values),
      m_keywords(other.m_keywords),
      m_keywordMask(other.m_keywordMask),
      m_renderQueue(other.m_renderQueue) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) {
        Debug::LogError("Shader " + std::string(shaderName) + " not found");
        return nullptr;
    }
    return Create(std::move(shader));
}

// A null shader is ignored and the old one stays. The mask is rebuilt because the same keyword may
// have another index in the new shader.
void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    m_shader = std::move(shader);
    RefreshKeywordMask();
}

int Material::renderQueue() const {
    // Any negative value, not just -1, defers to the shader.
    if (m_renderQueue >= 0) return m_renderQueue;
    return m_shader ? m_shader->renderQueue() : 2000;
}

bool Material::HasProperty(int id) const { return m_values.Has(id) || (m_shader && m_shader->FindProperty(id)); }

float Material::GetFloat(int id) const {
    const ShaderPropertyInfo* p = m_shader ? m_shader->FindProperty(id) : nullptr;
    return m_values.GetFloat(id, p ? p->defaultValue.x : 0.0f);
}

int Material::GetInt(int id) const {
    const ShaderPropertyInfo* p = m_shader ? m_shader->FindProperty(id) : nullptr;
    // Defaults are stored as vectors, so an int takes x truncated toward zero: 2.7 reads as 2.
    return m_values.GetInt(id, p ? static_cast<int>(p->defaultValue.x) : 0);
}

Vector4 Material::GetVector(int id) const {
    const ShaderPropertyInfo* p = m_shader ? m_shader->FindProperty(id) : nullptr;
    return m_values.GetVector(id, p ? p->defaultValue : Vector4{});
}

Color Material::GetColor(int id) const {
    Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

namespace {
// Scale and offset share one vector named after the texture, "_MainTex_ST" for "_MainTex", with
// scale in x, y and offset in z, w.
int StId(std::string_view name) { return Shader::PropertyToID(std::string(name) + "_ST"); }
}  // namespace

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    int id = StId(name);
    // Reads the vector first so the scale survives. On an unset one, offset (0.5, 0) stores (1, 1,
    // 0.5, 0); the fallback is this identity, not the shader's default.
    Vector4 st = m_values.GetVector(id, {1, 1, 0, 0});
    m_values.SetVector(id, {st.x, st.y, offset.x, offset.y});
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    int id = StId(name);
    Vector4 st = m_values.GetVector(id, {1, 1, 0, 0});
    m_values.SetVector(id, {scale.x, scale.y, st.z, st.w});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    Vector4 st = m_values.GetVector(StId(name), {1, 1, 0, 0});
    return {st.z, st.w};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    Vector4 st = m_values.GetVector(StId(name), {1, 1, 0, 0});
    return {st.x, st.y};
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps the list free of duplicates and skips a needless rebuild.
    if (IsKeywordEnabled(keyword)) return;
    m_keywords.emplace_back(keyword);
    RefreshKeywordMask();
}

void Material::DisableKeyword(std::string_view keyword) {
    if (std::erase(m_keywords, std::string(keyword))) RefreshKeywordMask();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

void Material::SetShaderKeywords(std::vector<std::string> keywords) {
    m_keywords.clear();
    for (std::string& k : keywords)
        if (!IsKeywordEnabled(k)) m_keywords.push_back(std::move(k));
    RefreshKeywordMask();
}

void Material::RefreshKeywordMask() {
    m_keywordMask = 0;
    if (!m_shader) return;
    for (const std::string& k : m_keywords) {
        int bit = m_shader->KeywordIndex(k);
        // Index 3 sets bit value 8. A keyword the shader lacks sets no bit but stays listed, so it
        // can take effect after SetShader.
        if (bit >= 0) m_keywordMask |= 1u << bit;
    }
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_values = other.m_values;
    m_keywords = other.m_keywords;
    m_renderQueue = other.m_renderQueue;
    // The other mask may belong to a different shader, so it is rebuilt rather than copied.
    RefreshKeywordMask();
}

std::string Material::GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue) const {
    std::string v = m_shader ? m_shader->GetTag(tag, searchFallbacks) : std::string();
    // An empty tag counts as missing and gives the default.
    return v.empty() ? std::string(defaultValue) : v;
}

}  // namespace Engine
