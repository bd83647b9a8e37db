/*
 * Turns a material definition read from content into one live Material. Register describes the
 * fields to the content system, with a custom reader that looks the shader up by name. When a
 * member refers to the asset, ContentValue's Read resolves the definition and takes its
 * material(), which builds the object once and caches it.
 */
#include "engine/render/MaterialAsset.h"

#include "base/Format.h"
#include "engine/content/ContentLog.h"
#include "engine/content/ContentType.h"
#include "engine/render/BuiltinShaders.h"

namespace Engine {

std::shared_ptr<Material> MaterialAsset::material() {
    // The fields must be filled before the first call: later changes to them do not reach the
    // cached material.
    if (m_material) return m_material;
    m_material = Material::Create(shader ? shader : Shader::Find(BuiltinShaders::kErrorShader));
    m_material->SetName(name());
    m_material->SetRenderQueue(renderQueue);
    for (const auto& [property, v] : floats) m_material->SetFloat(property, v);
    for (const auto& [property, v] : colors) m_material->SetColor(property, v);
    for (const auto& [property, v] : vectors) m_material->SetVector(property, v);
    for (const auto& [property, v] : textures) m_material->SetTexture(property, v);
    m_material->SetShaderKeywords(keywords);
    return m_material;
}

void MaterialAsset::Register() {
    ContentType<MaterialAsset> type("Material");
    type.Field("renderQueue", &MaterialAsset::renderQueue)
        .Field("floats", &MaterialAsset::floats)
        .Field("colors", &MaterialAsset::colors)
        .Field("vectors", &MaterialAsset::vectors)
        .Field("textures", &MaterialAsset::textures)
        .Field("keywords", &MaterialAsset::keywords);
    // An unknown shader is a content mistake the game can still draw past:
    // logged, not an error that fails the whole load.
    ContentField shaderField;
    shaderField.name = "shader";
    shaderField.read = [](void* o, const ContentNode& n, ContentReader& r) {
        auto& self = *static_cast<MaterialAsset*>(o);
        std::string name;
        // Comparing error counts shows whether this read failed. If it did, that error is already
        // recorded, so the lookup is skipped and shader stays as it was.
        int before = r.errorCount();
        ContentValue<std::string>::Read(n, name, r);
        if (r.errorCount() != before) return;
        self.shader = Shader::Find(name);
        if (!self.shader)
            ContentLog::Error(Base::Format("Content '{0}': shader: '{1}' is not a registered shader; '{2}' is drawn",
                                           r.file(), name, BuiltinShaders::kErrorShader));
    };
    // Appended directly because this field needs its own reader rather than a plain member
    // pointer.
    type.info().fields.push_back(std::move(shaderField));
}

void ContentValue<std::shared_ptr<Material>>::Read(const ContentNode& node, std::shared_ptr<Material>& value,
                                                   ContentReader& reader) {
    bool isNull = false;
    auto* definition = ContentDetail::ReadAssetReference<MaterialAsset>(node, reader, "material", "Material", isNull);
    // An explicit null clears the member; a reference that gave no definition leaves its value
    // untouched.
    if (isNull) value.reset();
    else if (definition) value = definition->material();
}

}  // namespace Engine
