/*
 * Routes log calls to the loggers of a category and hands out category ids. Emit first asks CanLog
 * and only then builds the arguments and calls TryLog; both find the loggers by id, and an unknown
 * id gets the default list, whose EmptyLogger declines every level. Categories made in code start
 * with a placeholder logger, which an authored config of the same name takes over through
 * CreateOrGet. One recursive mutex guards the maps, and the private lookup helpers expect their
 * caller to hold it.
 */
#include "core/Log.h"

namespace Corvane::Core {

Log& Log::Instance() {
    static Log* s_instance = [] {
        auto* log = new Log();  // lives for the whole process, past static destructors
        log->m_defaultLoggers.push_back(std::make_unique<EmptyLogger>());
        return log;
    }();
    return *s_instance;
}

const Log::LoggerList& Log::operator[](int category) const {
    auto it = m_loggers.find(category);
    return it == m_loggers.end() ? m_defaultLoggers : it->second;
}

bool Log::CanLog(LogLevel level, int category) {
    Log& log = Instance();
    std::lock_guard lock(log.m_mutex);
    bool any = false;
    // The call stands before the ||, so each logger is asked even after one has accepted.
    for (const auto& logger : log[category]) any = logger->CanLog(level) || any;
    return any;
}

void Log::TryLog(LogLevel level, int category, std::string_view message, const Base::FormatArg* args, size_t count) {
    std::lock_guard lock(m_mutex);
    for (const auto& logger : (*this)[category]) {
        // CanLog passes if a single logger accepts, so each is tested again here; the lock was
        // also released in between.
        if (logger->CanLog(level)) logger->Log(level, nullptr, message, args, count);
    }
}

void Log::AddLogger(std::unique_ptr<ILogger> logger, const ILogConfig& config, int id) {
    Log& log = Instance();
    std::lock_guard lock(log.m_mutex);
    // Initialize comes first so that a config of the wrong type throws before the logger joins the
    // list.
    logger->Initialize(config);
    log.m_loggers[id].push_back(std::move(logger));
}

int Log::CreateCategoryId(const std::string& name) {
    if (m_registeredCategoryIDs.count(name)) return -1;
    // Ids start at 1, which leaves -1 free to mean a name already taken or, in GetCategoryId, a
    // name not found.
    m_registeredCategoryIDs[name] = ++m_currentId;
    return m_currentId;
}

int Log::GetCategoryId(const std::string& name) const {
    auto it = m_registeredCategoryIDs.find(name);
    return it == m_registeredCategoryIDs.end() ? -1 : it->second;
}

bool Log::LoggerOfTypeExistsAtCategory(int category, std::type_index loggerClass) const {
    for (const auto& logger : (*this)[category]) {
        // Compares the exact dynamic class; a subclass does not match.
        if (std::type_index(typeid(*logger)) == loggerClass) return true;
    }
    return false;
}

// For example, CORE() creates "Core" as id 1 with a placeholder logger. An authored "Core" config
// then gets -1 from CreateCategoryId, looks up 1, re-initialises that logger and returns 1. In the
// opposite order the placeholder finds a ConsoleLogger present and returns the id, leaving the
// authored settings alone.
int Log::CreateOrGet(const ILogConfig& config, std::type_index loggerClass, std::unique_ptr<ILogger> (*make)()) {
    std::unique_lock lock(m_mutex);
    int created = CreateCategoryId(config.CategoryName());
    int id = created != -1 ? created : GetCategoryId(config.CategoryName());
    bool exists = LoggerOfTypeExistsAtCategory(id, loggerClass);
    if (config.PlaceHolder()) m_registeredPlaceHolderConfigs[id][std::type_index(typeid(config))] = config.Clone();
    if (created == -1) {
        if (!config.PlaceHolder()) {
            bool converted = false;
            for (auto& logger : m_loggers[id]) {
                if (logger->IsPlaceHolder() && std::type_index(typeid(*logger)) == loggerClass) {
                    // The new config has PlaceHolder false, so this logger is not converted a
                    // second time.
                    logger->Initialize(config);
                    converted = true;
                }
            }
            if (converted) return id;
        } else if (exists) {
            return id;
        }
    }
    lock.unlock();
    AddLogger(make(), config, id);
    return id;
}

int LogCategories::CreateCategory(const std::string& name) {
    return CreateCategory(name, ConsoleLogConfig::White, LogLevel::NoVerbose);
}
int LogCategories::CreateCategory(const std::string& name, ColourEnum colour, LogLevel level) {
    int index = static_cast<int>(colour);
    return CreateCategory(name, ConsoleLogConfig::ColourMap[index >= 0 && index < 9 ? index : 7], level);
}
int LogCategories::CreateCategory(const std::string& name, LogLevel level) {
    return CreateCategory(name, ConsoleLogConfig::White, level);
}
int LogCategories::CreateCategory(const std::string& name, LogColour colour) {
    return CreateCategory(name, colour, LogLevel::NoVerbose);
}
int LogCategories::CreateCategory(const std::string& name, LogColour colour, LogLevel level) {
    ConsoleLogConfig config(name, true, level, colour, true);
    return Log::CreateOrGetCategoryWithLogger<ConsoleLogger>(config);
}

// Created on first use, like a static initialiser run when the class is
// first touched.
int LogID::CORE() {
    // The static runs CreateCategory on the first call only. Ids follow the order of first use, so
    // the number can differ between runs and should not be stored.
    static const int id = LogCategories::CreateCategory("Core", LogColour{0, 0.5f, 1, 1}, LogLevel::NoVerbose);
    return id;
}
int LogID::GAME_OBJECT_POOL() {
    static const int id =
        LogCategories::CreateCategory("SceneObjectPool", LogColour{0.7173107f, 0.3820755f, 1, 1}, LogLevel::NoVerbose);
    return id;
}
int LogID::PLATFORM() {
    static const int id = LogCategories::CreateCategory("Platform", LogColour{0, 0.4f, 1, 1}, LogLevel::NoVerbose);
    return id;
}
int LogID::KVS() {
    static const int id = LogCategories::CreateCategory("KVS");
    return id;
}

}  // namespace Corvane::Core
