#pragma once
// A material: a shader plus the values of its properties and the keywords
// that pick its variant. Materials are engine objects held by shared
// pointers; several renderers may share one (the shared material) or each
// own a copy (an instance, made on first access to a renderer's material).
// Reads of a property the material has not set give the shader's default.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PropertyBag.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Texture;

class Material final : public Object {
public:
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy of another material: same shader, values, keywords and queue,
    // as a new object.
    Material(const Material& other);
    ~Material() override = default;

    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader) {
        return std::make_shared<Material>(std::move(shader));
    }
    // A material of a registered shader; null when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Copy(const Material& other) { return std::make_shared<Material>(other); }

    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    // Changing the shader keeps the values and keywords.
    void SetShader(std::shared_ptr<Shader> shader);

    // The render queue; -1 (the default) means the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { m_values.SetFloat(id, v); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetInt(std::string_view name, int v) { SetInt(Shader::PropertyToID(name), v); }
    void SetInt(int id, int v) { m_values.SetInt(id, v); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    int GetInt(int id) const;
    void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vector4 v) { m_values.SetVector(id, v); }
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, Color c) { m_values.SetColor(id, c); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetMatrix(std::string_view name, const Matrix4x4& m) { SetMatrix(Shader::PropertyToID(name), m); }
    void SetMatrix(int id, const Matrix4x4& m) { m_values.SetMatrix(id, m); }
    Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(Shader::PropertyToID(name)); }
    Matrix4x4 GetMatrix(int id) const { return m_values.GetMatrix(id); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { m_values.SetTexture(id, std::move(t)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const { return m_values.GetTexture(id); }
    void SetTextureOffset(std::string_view name, Vector2 offset);
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(std::string_view name) const;
    void SetFloatArray(std::string_view name, std::span<const float> v) { m_values.SetFloatArray(Shader::PropertyToID(name), v); }
    void SetVectorArray(std::string_view name, std::span<const Vector4> v) {
        m_values.SetVectorArray(Shader::PropertyToID(name), v);
    }
    void SetMatrixArray(std::string_view name, std::span<const Matrix4x4> v) {
        m_values.SetMatrixArray(Shader::PropertyToID(name), v);
    }

    // "_Color", "_MainTex" and its offset and scale.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(Vector2 v) { SetTextureScale("_MainTex", v); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return m_keywords; }
    void SetShaderKeywords(std::vector<std::string> keywords);
    // Bits of the enabled keywords the shader knows.
    uint32_t keywordMask() const { return m_keywordMask; }

    // Takes the other material's values and keywords (the shader stays).
    void CopyPropertiesFromMaterial(const Material& other);
    std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = {}) const;
    int passCount() const { return m_shader ? m_shader->passCount() : 0; }

    const PropertyBag& values() const { return m_values; }

protected:
    void DestroyNow() override { EndObjectLifetime(); }

private:
    void RefreshKeywordMask();

    std::string m_name;
    std::shared_ptr<Shader> m_shader;
    PropertyBag m_values;
    std::vector<std::string> m_keywords;
    uint32_t m_keywordMask = 0;
    int m_renderQueue = -1;
};

// Values that override a material's for one renderer, without making a new
// material (so renderers keep sharing theirs).
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float v) { m_values.SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { m_values.SetFloat(id, v); }
    void SetInt(std::string_view name, int v) { m_values.SetInt(Shader::PropertyToID(name), v); }
    void SetVector(std::string_view name, Vector4 v) { m_values.SetVector(Shader::PropertyToID(name), v); }
    void SetVector(int id, Vector4 v) { m_values.SetVector(id, v); }
    void SetColor(std::string_view name, Color c) { m_values.SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, Color c) { m_values.SetColor(id, c); }
    void SetMatrix(std::string_view name, const Matrix4x4& m) { m_values.SetMatrix(Shader::PropertyToID(name), m); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        m_values.SetTexture(Shader::PropertyToID(name), std::move(t));
    }
    void SetFloatArray(std::string_view name, std::span<const float> v) { m_values.SetFloatArray(Shader::PropertyToID(name), v); }
    void SetVectorArray(std::string_view name, std::span<const Vector4> v) {
        m_values.SetVectorArray(Shader::PropertyToID(name), v);
    }
    float GetFloat(std::string_view name) const { return m_values.GetFloat(Shader::PropertyToID(name)); }
    Vector4 GetVector(std::string_view name) const { return m_values.GetVector(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const {
        Vector4 v = GetVector(name);
        return {v.x, v.y, v.z, v.w};
    }
    bool isEmpty() const { return m_values.empty(); }
    void Clear() { m_values.Clear(); }
    const PropertyBag& values() const { return m_values; }
    void CopyFrom(const PropertyBag& values) { m_values = values; }

private:
    PropertyBag m_values;
};

}  // namespace Engine
