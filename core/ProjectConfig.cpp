/*
 * Loads the configuration on first request and shares that one object afterwards, looks up its
 * entries by class and fills in build texts.
 */
#include "core/ProjectConfig.h"

#include "core/BuildFacts.h"
#include "core/CoreContentTypes.h"
#include "engine/content/Resources.h"

namespace Corvane::Core {

std::shared_ptr<ProjectConfig> ProjectConfig::s_instance;

std::shared_ptr<ProjectConfig> ProjectConfig::Instance() {
    if (!s_instance) {
        RegisterContentTypes();
        s_instance = Engine::Resources::Load<ProjectConfig>(ASSET_NAME);
        // The empty substitute is kept like a loaded asset, so a failed load is not tried again
        // and callers never get null.
        if (!s_instance) s_instance = std::make_shared<ProjectConfig>();
    }
    return s_instance;
}

std::shared_ptr<Engine::DataAsset> ProjectConfig::GetConfig(std::type_index type) const {
    // typeid on the dereferenced pointer yields the entry's runtime class; the null check must
    // come first.
    for (const auto& config : Configs)
        if (config && std::type_index(typeid(*config)) == type) return config;
    return nullptr;
}

void ProjectConfig::TakeBuildFacts(const BuildFacts& facts) {
    auto fill = [](std::string& field, const std::string& fact) {
        // A filled field stays, so a second call changes only what is still empty.
        if (field.empty()) field = fact;
    };
    fill(m_buildVersion, facts.version);
    fill(m_buildNumber, facts.buildNumber);
    fill(m_buildTime, facts.buildTime);
    fill(m_buildBundleIdentifier, facts.bundleIdentifier);
}

}  // namespace Corvane::Core
