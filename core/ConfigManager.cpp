/*
 * Creates the configuration registry on first use and replaces entries by class.
 */
#include "core/ConfigManager.h"

#include <algorithm>
#include <typeindex>

#include "base/Exceptions.h"
#include "core/CoreContentTypes.h"
#include "engine/content/Resources.h"

namespace Corvane::Core {

std::shared_ptr<ConfigManager> ConfigManager::s_instance;

std::shared_ptr<ConfigManager> ConfigManager::Instance() {
    if (!s_instance) {
        RegisterContentTypes();
        s_instance = Engine::Resources::Load<ConfigManager>(ASSET_NAME);
        // The empty registry is kept as well, so later calls do not try the load again.
        if (!s_instance) s_instance = std::make_shared<ConfigManager>();
    }
    return s_instance;
}

void ConfigManager::SetConfig(std::shared_ptr<Engine::DataAsset> newConfig) {
    if (!newConfig) throw Base::NullReferenceException();
    const std::type_index type = typeid(*newConfig);
    // Matches the exact class only: an entry of a derived class stays, and GetConfig may still
    // find it ahead of the new one.
    std::erase_if(AllConfigs, [&](const auto& c) { return !c || std::type_index(typeid(*c)) == type; });
    AllConfigs.push_back(std::move(newConfig));
}

}  // namespace Corvane::Core
