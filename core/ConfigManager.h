#pragma once
// The registry of configuration assets, looked up by type. Loaded on first
// use from the resource "ConfigManagerData"; without it (or when it is of
// another type) the registry is empty, so lookups answer none.
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/content/Asset.h"

namespace Corvane::Core {

class ConfigManager : public Engine::DataAsset {
public:
    static constexpr const char* ASSET_NAME = "ConfigManagerData";

    // The registry, loaded on first use; the same object on every call.
    static std::shared_ptr<ConfigManager> Instance();

    // The first entry, in list order, that is a T or derives from T.
    template <typename T>
    std::shared_ptr<T> GetConfig() const {
        for (const auto& config : AllConfigs)
            if (auto typed = std::dynamic_pointer_cast<T>(config)) return typed;
        return nullptr;
    }

    // Drops empty entries and those of exactly newConfig's class, then
    // appends newConfig.
    void SetConfig(std::shared_ptr<Engine::DataAsset> newConfig);
    void Clear() { AllConfigs.clear(); }

    std::vector<std::shared_ptr<Engine::DataAsset>> AllConfigs;
    static std::shared_ptr<ConfigManager> s_instance;
};

}  // namespace Corvane::Core
