/*
 * On Awake, looks up the log settings by type and gives each one a console logger; with no
 * settings registered it changes nothing.
 */
#include "core/AutoConsoleLogInitializer.h"

#include "core/ConfigManager.h"
#include "core/Log.h"
#include "core/LogConfigCollectionSO.h"

namespace Corvane::Core {

void AutoConsoleLogInitializer::Awake() {
    auto collection = ConfigManager::Instance()->GetConfig<LogConfigCollectionSO>();
    if (!collection) return;
    for (const ConsoleLogConfig& config : collection->AllConfigs())
        Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(config);
}

}  // namespace Corvane::Core
