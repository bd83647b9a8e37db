#pragma once
// Pairs ordinary shaders with their soft-masked twins, for graphics whose
// shader cannot be masked itself. Loaded once from the resource
// "SoftMaskConfig"; without it, a fresh one with the default pairs.
// Content names shaders by their registered names.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Corvane::UI {

class SoftMaskConfig : public Engine::DataAsset {
public:
    static constexpr const char* ASSET_NAME = "SoftMaskConfig";
    static constexpr const char* ASSET_NAME_WITH_PATH = "content/Resources/SoftMaskConfig.json";

    struct ShaderReplacement {
        std::string Original;
        std::string Replacement;
    };

    std::vector<ShaderReplacement> m_shaderReplacements;

    static SoftMaskConfig& Instance();
    // The twin of the material's shader, or null.
    std::shared_ptr<Engine::Shader> FindReplacementShader(const Engine::Material& material) const;
    // Replaces the pair of the same original; a pair with a missing shader is ignored.
    void AddReplacementPair(const std::shared_ptr<Engine::Shader>& shader,
                            const std::shared_ptr<Engine::Shader>& replacement);
    void SetDefaultShaders();
    // Rebuilds the lookup from the list: pairs whose two shaders exist, the first of an original winning.
    void ReloadCache();

private:
    static std::shared_ptr<SoftMaskConfig> s_instance;
    std::unordered_map<std::string, std::shared_ptr<Engine::Shader>> m_shaderReplacementsDict;
};

}  // namespace Corvane::UI
