/*
 * Tells the content system how the core library's authored data maps onto C++ types: enums as name
 * and value pairs, structs and assets as field names bound to member pointers. It all runs inside
 * one guarded block, so several callers may ask for the registration and it is still done once.
 * The strings are the names used in authored data, so changing one breaks the match with existing
 * content even when the C++ member stays the same.
 */
#include "core/CoreContentTypes.h"

#include <mutex>

#include "core/AutoConsoleLogInitializer.h"
#include "core/BuildFacts.h"
#include "core/ConfigManager.h"
#include "core/ConsoleLogConfig.h"
#include "core/LogConfigCollectionSO.h"
#include "core/PlatformUtility.h"
#include "core/ProjectConfig.h"
#include "engine/content/ContentType.h"

namespace Corvane::Core {

void RegisterContentTypes() {
    static std::once_flag s_once;
    // Concurrent callers wait here until the first has finished, so none returns with the types
    // half registered. If the lambda throws, the flag stays unset and the next call runs it again
    // from the start.
    std::call_once(s_once, [] {
        // NoVerbose and All are combined masks, 30 and 31, offered as names beside the single
        // bits.
        Engine::ContentEnum<LogLevel>("LogLevel", {{"None", LogLevel::None},
                                                   {"Verbose", LogLevel::Verbose},
                                                   {"Info", LogLevel::Info},
                                                   {"Warning", LogLevel::Warning},
                                                   {"Error", LogLevel::Error},
                                                   {"Exception", LogLevel::Exception},
                                                   {"NoVerbose", LogLevel::NoVerbose},
                                                   {"All", LogLevel::All}});

        // Masks are authored as numbers (-1 for every platform) or by one name.
        using Platform = PlatformUtility::Platform;
        Engine::ContentEnum<Platform>("Corvane.Core.PlatformUtility.Platform",
                                      {{"Unknown", Platform::Unknown},
                                       {"Android", Platform::Android},
                                       {"iOS", Platform::iOS},
                                       {"XBoxOne", Platform::XBoxOne},
                                       {"PS4", Platform::PS4},
                                       {"PC", Platform::PC},
                                       {"Switch", Platform::Switch},
                                       {"tvOS", Platform::tvOS},
                                       {"PS5", Platform::PS5},
                                       {"XBoxSeries", Platform::XBoxSeries},
                                       {"Everything", Platform::Everything}});

        // ConsoleLogConfig below has a member of this type, m_color.
        Engine::ContentType<LogColour>("Corvane.Core.LogColour")
            .Field("r", &LogColour::r)
            .Field("g", &LogColour::g)
            .Field("b", &LogColour::b)
            .Field("a", &LogColour::a);

        Engine::ContentType<ConsoleLogConfig>("Corvane.Core.ConsoleLogConfig")
            .Field("m_categoryName", &ConsoleLogConfig::m_categoryName)
            .Field("m_includeTimestamp", &ConsoleLogConfig::m_includeTimestamp)
            .Field("m_enabledLogLevels", &ConsoleLogConfig::m_enabledLogLevels)
            .Field("m_color", &ConsoleLogConfig::m_color)
            .Field("m_placeHolder", &ConsoleLogConfig::m_placeHolder);

        // The list holds ConsoleLogConfig values, so its entries use the fields registered just
        // above.
        Engine::ContentType<LogConfigCollectionSO>("Corvane.Core.LogConfigCollectionSO")
            .Field("m_allConfigs", &LogConfigCollectionSO::m_allConfigs);

        Engine::ContentType<ConfigManager>("Corvane.Core.ConfigManager").Field("AllConfigs", &ConfigManager::AllConfigs);

        // The AfterRead hook hands the config BuildFacts::Current() once its authored fields are
        // read, so the read cannot overwrite what TakeBuildFacts sets.
        Engine::ContentType<ProjectConfig>("Corvane.Core.ProjectConfig")
            .Field("m_appName", &ProjectConfig::m_appName)
            .Field("m_appShortName", &ProjectConfig::m_appShortName)
            .Field("m_buildNumber", &ProjectConfig::m_buildNumber)
            .Field("m_buildTime", &ProjectConfig::m_buildTime)
            .Field("m_buildBundleIdentifier", &ProjectConfig::m_buildBundleIdentifier)
            .Field("m_buildVersion", &ProjectConfig::m_buildVersion)
            .Field("m_iTunesApplicationIdentifier", &ProjectConfig::m_iTunesApplicationIdentifier)
            .Field("m_googlePlayProjectIdentifier", &ProjectConfig::m_googlePlayProjectIdentifier)
            .Field("Configs", &ProjectConfig::Configs)
            .AfterRead([](ProjectConfig& config, Engine::ContentReader&) { config.TakeBuildFacts(BuildFacts::Current()); });

        // No fields are bound, so only the type name is made known.
        Engine::ContentType<AutoConsoleLogInitializer>("Corvane.Core.AutoConsoleLogInitializer");
    });
}

}  // namespace Corvane::Core
