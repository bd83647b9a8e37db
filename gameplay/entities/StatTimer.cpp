/*
 * Runs each stopwatch on one number whose meaning depends on the started flag. Start and Stop both
 * replace it with the clock minus itself, which switches between total and virtual start time, so
 * the flag must change together with it.
 */
#include "gameplay/entities/StatTimer.h"

#include "base/Assert.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {

namespace {
double Clock() { return Engine::Time::timeAsDouble(); }
}  // namespace

void StatTimer::Timer::Start() {
    if (m_started) return;
    // With a total of 4 at clock 10 this stores 6; at clock 13 the total reads 13 - 6 = 7.
    m_startOrTotalTime = Clock() - m_startOrTotalTime;
    m_started = true;
}

float StatTimer::Timer::Stop() {
    if (m_started) {
        m_startOrTotalTime = Clock() - m_startOrTotalTime;
        m_started = false;
    }
    return static_cast<float>(m_startOrTotalTime);
}

void StatTimer::Timer::Reset() {
    m_started = false;
    m_startOrTotalTime = 0.0;
}

float StatTimer::Timer::GetTime() const {
    return static_cast<float>(m_started ? Clock() - m_startOrTotalTime : m_startOrTotalTime);
}

void StatTimer::StopAll() {
    for (auto& timer : timers) timer.Stop();
}

int StatTimer::Index(Type type) {
    const int index = static_cast<int>(type);
    // An unknown type falls back to the total so release builds keep going.
    return VITREL_CHECK(index >= 0 && index < kTypeCount) ? index : 0;
}

}  // namespace Vitrel::Gameplay
