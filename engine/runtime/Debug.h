#pragma once
// The engine's own log output: stdout for messages, stderr for warnings and
// errors. Tests and the game may replace the sink to capture or forward it.
//
// Every message is also raised on the log-message event (text, stack text -
// empty where there is none - and level), which the other logging layers
// feed as well (the core library's category loggers), so debug consoles and
// crash reporting see every line from one place. A message may name the
// engine object it is about (its context); the console names it after the
// text.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "base/Delegate.h"

namespace Engine {

class Object;

enum class LogType { Log, Warning, Error, Exception, Assert };

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;
    using LogHandler = Base::Delegate<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    static void LogException(std::exception_ptr e, const Object* context = nullptr);

    // Replaces the sink (empty restores the console); returns the previous one.
    // Thread-safe: messages may come from any thread.
    static Sink SetSink(Sink sink);

    // The log-message event. Handlers run on the thread that logged, in the
    // order added, each seeing the list as it was when the message came; one
    // that throws is reported on stderr and the rest still run. Messages a
    // handler logs itself reach the sink but not the event again.
    // Thread-safe.
    static void AddLogMessageHandler(LogHandler handler);
    // Removes the last handler equal to `handler`.
    static void RemoveLogMessageHandler(const LogHandler& handler);
    // Raises the event for a line another logging layer wrote to its own
    // output (the sink is not used).
    static void RaiseLogMessage(LogType type, std::string_view text, std::string_view stackTrace = {});
};

// Captures everything logged while it lives (tests). Lines may come from any
// thread while a test reads what came so far.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    // A copy taken under the sink's lock: a worker may be logging meanwhile.
    std::string Text() const;
    int Count(LogType type) const;

private:
    Debug::Sink m_previous;
    std::string m_text;
    int m_counts[5] = {};
};

}  // namespace Engine
