/*
 * Notes the time on construction; the first Dispose freezes the stop time and reports the
 * difference.
 */
#include "core/StopwatchLog.h"

#include "base/Format.h"
#include "core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Corvane::Core {

StopwatchLog::StopwatchLog(std::string name) : StopwatchLog(std::move(name), LogID::CORE()) {}

StopwatchLog::StopwatchLog(std::string name, int logCategory)
    : m_start(std::chrono::steady_clock::now()), m_name(std::move(name)), m_logID(logCategory) {}

// Gives the running time while open and the frozen total after Dispose. The steady clock is not
// moved by changes to the system time.
double StopwatchLog::ElapsedSeconds() const {
    const auto end = m_stopped ? m_stop : std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - m_start).count();
}

void StopwatchLog::Dispose() {
    if (m_stopped) return;
    // Stop time and flag are both set before ElapsedSeconds, which would otherwise read the clock
    // again.
    m_stop = std::chrono::steady_clock::now();
    m_stopped = true;
    const double seconds = ElapsedSeconds();
    if (Engine::Application::isPlaying()) Log::Verbose(m_logID, "{0} took {1}s", m_name, seconds);
    else Engine::Debug::Log(Base::Format("{0} took {1}s", m_name, seconds));
}

}  // namespace Corvane::Core
