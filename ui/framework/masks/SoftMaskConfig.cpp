#include "ui/framework/masks/SoftMaskConfig.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/masks/SoftMaskShader.h"

namespace Corvane::UI {

std::shared_ptr<SoftMaskConfig> SoftMaskConfig::s_instance;

SoftMaskConfig& SoftMaskConfig::Instance() {
    if (s_instance) return *s_instance;
    // The twins must be registered before the pairs are looked up by name.
    Engine::UIShader::shader();
    SoftMaskShader::Register();
    s_instance = Engine::Resources::Load<SoftMaskConfig>(ASSET_NAME);
    if (!s_instance) {
        s_instance = std::make_shared<SoftMaskConfig>();
        s_instance->SetDefaultShaders();
    }
    s_instance->ReloadCache();
    return *s_instance;
}

std::shared_ptr<Engine::Shader> SoftMaskConfig::FindReplacementShader(const Engine::Material& material) const {
    if (!material.shader()) return nullptr;
    auto it = m_shaderReplacementsDict.find(material.shader()->name());
    return it == m_shaderReplacementsDict.end() ? nullptr : it->second;
}

void SoftMaskConfig::AddReplacementPair(const std::shared_ptr<Engine::Shader>& shader,
                                        const std::shared_ptr<Engine::Shader>& replacement) {
    if (!shader || !replacement) return;
    auto same = std::find_if(m_shaderReplacements.begin(), m_shaderReplacements.end(),
                             [&](const ShaderReplacement& r) { return r.Original == shader->name(); });
    if (same != m_shaderReplacements.end()) m_shaderReplacements.erase(same);
    m_shaderReplacements.push_back({shader->name(), replacement->name()});
}

void SoftMaskConfig::SetDefaultShaders() {
    // The canvas default is the only original that exists here: there is no
    // alpha-split default and no distance-field text package, so their
    // pairs have nothing to replace and drop.
    AddReplacementPair(Engine::UIShader::shader(), Engine::Shader::Find(SoftMaskShader::kName));
    ReloadCache();
}

void SoftMaskConfig::ReloadCache() {
    m_shaderReplacementsDict.clear();
    for (const ShaderReplacement& pair : m_shaderReplacements) {
        if (!Engine::Shader::Find(pair.Original)) continue;
        if (auto replacement = Engine::Shader::Find(pair.Replacement))
            m_shaderReplacementsDict.try_emplace(pair.Original, std::move(replacement));
    }
}

}  // namespace Corvane::UI
