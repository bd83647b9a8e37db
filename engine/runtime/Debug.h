#pragma once
// The engine's own log output: stdout for messages, stderr for warnings and
// errors. Tests and the game may replace the sink to capture or forward it.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    // Replaces the sink (empty restores the console); returns the previous one.
    // Thread-safe: messages may come from any thread.
    static Sink SetSink(Sink sink);
};

// Captures everything logged while it lives (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::string& Text() const { return m_text; }
    int Count(LogType type) const;

private:
    Debug::Sink m_previous;
    std::string m_text;
    int m_counts[4] = {};
};

}  // namespace Engine
