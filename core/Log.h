#pragma once
// The process-wide logging hub. A call names an integer category, a level, a
// composite format and up to four arguments; the hub hands it to every logger
// of the category that accepts the level. Loggers that decline cost one bit
// test: arguments are not even converted.
//
//   Log::Info(LogID::CORE, "Loaded {0} chunks", count);
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Logger.h"

namespace Corvane::Core {

class Log {
public:
    template <typename... A>
        requires(sizeof...(A) <= 2)
    static void Verbose(int category, std::string_view message, const A&... args) {
        Emit(LogLevel::Verbose, category, message, args...);
    }
    template <typename... A>
        requires(sizeof...(A) <= 4)
    static void Info(int category, std::string_view message, const A&... args) {
        Emit(LogLevel::Info, category, message, args...);
    }
    template <typename... A>
        requires(sizeof...(A) <= 4)
    static void Warning(int category, std::string_view message, const A&... args) {
        Emit(LogLevel::Warning, category, message, args...);
    }
    template <typename... A>
        requires(sizeof...(A) <= 3)
    static void Error(int category, std::string_view message, const A&... args) {
        Emit(LogLevel::Error, category, message, args...);
    }
    static void Exception(int category, std::string_view message) { Emit(LogLevel::Exception, category, message); }

    // Whether any logger of the category accepts the level.
    static bool CanLog(LogLevel level, int category);

    // The category id for the config's name, creating the category and/or a
    // logger of class L: a new category gets one logger; an authored
    // (non-placeholder) config re-initialises the placeholder loggers of
    // class L in place; a placeholder for an existing category changes nothing.
    template <typename L>
    static int CreateOrGetCategoryWithLogger(const ILogConfig& config) {
        return Instance().CreateOrGet(config, typeid(L), [] { return std::unique_ptr<ILogger>(std::make_unique<L>()); });
    }

    static void AddLogger(std::unique_ptr<ILogger> logger, const ILogConfig& config, int id);

private:
    using LoggerList = std::vector<std::unique_ptr<ILogger>>;

    static Log& Instance();

    template <typename... A>
    static void Emit(LogLevel level, int category, std::string_view message, const A&... args) {
        if (!CanLog(level, category)) return;
        if constexpr (sizeof...(A) == 0) {
            Instance().TryLog(level, category, message, nullptr, 0);
        } else {
            const Base::FormatArg list[] = {Base::FormatArg(args)...};
            Instance().TryLog(level, category, message, list, sizeof...(A));
        }
    }

    void TryLog(LogLevel level, int category, std::string_view message, const Base::FormatArg* args, size_t count);
    int CreateOrGet(const ILogConfig& config, std::type_index loggerClass, std::unique_ptr<ILogger> (*make)());
    int CreateCategoryId(const std::string& name);
    int GetCategoryId(const std::string& name) const;
    bool LoggerOfTypeExistsAtCategory(int category, std::type_index loggerClass) const;
    const LoggerList& operator[](int category) const;

    // Logging may come from worker threads (loaders, the audio thread), so
    // the maps are guarded; a logger formats under the same lock.
    mutable std::recursive_mutex m_mutex;
    std::map<int, LoggerList> m_loggers;
    std::map<std::string, int> m_registeredCategoryIDs;
    int m_currentId = 0;
    std::map<int, std::map<std::type_index, std::unique_ptr<ILogConfig>>> m_registeredPlaceHolderConfigs;
    LoggerList m_defaultLoggers;
};

// Category creation from code: every call makes a placeholder console
// config with timestamps on, which an authored config later takes over.
class LogCategories {
public:
    static int CreateCategory(const std::string& name);
    static int CreateCategory(const std::string& name, ColourEnum colour, LogLevel level = LogLevel::NoVerbose);
    static int CreateCategory(const std::string& name, LogLevel level);
    static int CreateCategory(const std::string& name, LogColour colour);
    static int CreateCategory(const std::string& name, LogColour colour, LogLevel level);
};

// The core library's categories.
struct LogID {
    static int CORE();
    static int GAME_OBJECT_POOL();
    static int PLATFORM();
    static int KVS();
};

}  // namespace Corvane::Core
