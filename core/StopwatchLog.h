#pragma once
// Logs how long a block took: "{0} took {1}s" at Verbose level when the
// scope closes (to the console when the engine is not running).
#include <chrono>
#include <string>

namespace Corvane::Core {

class StopwatchLog {
public:
    explicit StopwatchLog(std::string name);  // the core category
    StopwatchLog(std::string name, int logCategory);
    ~StopwatchLog() { Dispose(); }
    StopwatchLog(const StopwatchLog&) = delete;
    StopwatchLog& operator=(const StopwatchLog&) = delete;

    // Stops the stopwatch and logs, once.
    void Dispose();
    double ElapsedSeconds() const;

private:
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_stop;
    bool m_stopped = false;
    std::string m_name;
    int m_logID;
};

}  // namespace Corvane::Core
