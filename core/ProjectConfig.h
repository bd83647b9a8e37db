#pragma once
// The app's identity and build facts, with a second list of assets. Loaded
// on first use from the resource "ProjectConfig"; without it every text is
// empty and every lookup answers none.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Asset.h"

namespace Corvane::Core {

struct BuildFacts;

class ProjectConfig : public Engine::DataAsset {
public:
    static constexpr const char* ASSET_NAME = "ProjectConfig";

    static std::shared_ptr<ProjectConfig> Instance();

    // The first entry of exactly this class (derived classes do not count).
    std::shared_ptr<Engine::DataAsset> GetConfig(std::type_index type) const;
    // The first entry that is a T or derives from T.
    template <typename T>
    std::shared_ptr<T> GetConfig() const {
        for (const auto& config : Configs)
            if (auto typed = std::dynamic_pointer_cast<T>(config)) return typed;
        return nullptr;
    }

    // The build writes the version, build number, build time and bundle
    // identifier: each one the authored asset leaves empty is taken from
    // the facts (after every read of the asset).
    void TakeBuildFacts(const BuildFacts& facts);

    std::string m_appName;
    std::string m_appShortName;
    std::string m_buildNumber;
    std::string m_buildTime;
    std::string m_buildBundleIdentifier;
    std::string m_buildVersion;
    std::string m_iTunesApplicationIdentifier;
    std::string m_googlePlayProjectIdentifier;
    std::vector<std::shared_ptr<Engine::DataAsset>> Configs;
    static std::shared_ptr<ProjectConfig> s_instance;
};

}  // namespace Corvane::Core
