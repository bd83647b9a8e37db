#pragma once
// A material authored in content, loaded by path ("$type": "Material"):
//   {"$type": "Material", "shader": "Vitrel/Sprite", "renderQueue": 3000,
//    "floats": {"keys": ["_Glow"], "values": [2]},
//    "colors": {"keys": ["_Color"], "values": [{"r": 1, "g": 0.5, "b": 0, "a": 1}]},
//    "vectors": {"keys": ["_Wind"], "values": [{"x": 1, "y": 0, "z": 0, "w": 0}]},
//    "textures": {"keys": ["_MainTex"], "values": [{"$ref": "Placeholder/SoftGlow"}]},
//    "keywords": ["LOW_QUALITY"]}
// The shader is named as registered; a name no shader has is logged and the
// error shader drawn instead, so the mistake shows. Members referring to the
// asset ({"$ref": path}) share the one Material it makes.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Material.h"

namespace Engine {

class MaterialAsset : public DataAsset {
public:
    std::shared_ptr<Shader> shader;  // null: the error shader
    int renderQueue = -1;            // -1: the shader's
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::vector<std::string> keywords;

    // The material, made on first use.
    std::shared_ptr<Material> material();

    // Registers the asset's fields (the shader is read by name).
    static void Register();

private:
    std::shared_ptr<Material> m_material;
};

}  // namespace Engine
