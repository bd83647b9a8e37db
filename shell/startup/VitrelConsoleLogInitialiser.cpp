/*
 * Walks the authored log configs and asks for a category with a console logger for each, guarded
 * by a static flag that all instances share.
 */
#include "shell/startup/VitrelConsoleLogInitialiser.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/LogConfigCollectionSO.h"

namespace Vitrel {

void VitrelConsoleLogInitialiser::Awake() {
    if (s_initialised) return;
    auto collection = Corvane::Core::ConfigManager::Instance()->GetConfig<Corvane::Core::LogConfigCollectionSO>();
    if (!collection) return;
    for (const Corvane::Core::ConsoleLogConfig& config : collection->AllConfigs())
        Corvane::Core::Log::CreateOrGetCategoryWithLogger<Corvane::Core::ConsoleLogger>(config);
    // Set last, so a pass that found no collection does not count.
    s_initialised = true;
}

}  // namespace Vitrel
