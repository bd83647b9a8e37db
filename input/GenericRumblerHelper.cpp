/*
 * Keeps a list of timed rumbles and mixes them on request into one strength per motor. Adding
 * stamps a start time, a completed pause pushes that start later, and the mix measures expiry and
 * strength from the shifted start.
 */
#include "input/GenericRumblerHelper.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Vitrel::Input {
namespace {

float Now() { return Engine::Time::realtimeSinceStartup(); }

}  // namespace

void GenericRumblerHelper::AddRumble(RumblePattern pattern, const RumblePatternValues& values) {
    m_rumbles.push_back(Rumble{values, pattern, Now()});
}

void GenericRumblerHelper::StopRumble(RumblePattern pattern) {
    std::erase_if(m_rumbles, [pattern](const Rumble& r) { return r.Pattern == pattern; });
}

void GenericRumblerHelper::PauseVibration() {
    const float now = Now();
    for (Rumble& r : m_rumbles) {
        // A rumble already paused keeps its first pause start; restarting it here would lose the
        // time paused so far.
        if (r.IsPaused) continue;
        r.IsPaused = true;
        r.m_pauseStart = now;
    }
}

void GenericRumblerHelper::UnPauseVibration() {
    const float now = Now();
    for (Rumble& r : m_rumbles) {
        if (!r.IsPaused) continue;
        r.IsPaused = false;
        // With start 10, length 2 and a pause from 11 to 14, this adds 3, so the rumble plays on
        // until 15 instead of ending at 12.
        r.m_pauseLength += now - r.m_pauseStart;
    }
}

std::pair<float, float> GenericRumblerHelper::CurrentVibration() {
    const float now = Now();
    std::erase_if(m_rumbles,
                  [now](const Rumble& r) { return now > r.StartTime + r.m_pauseLength + r.PatternValues.Lenght; });
    float low = 0.0f, high = 0.0f;
    for (const Rumble& r : m_rumbles) {
        if (r.IsPaused) continue;
        const float start = r.StartTime + r.m_pauseLength;
        low = std::max(low, r.PatternValues.m_first.CurrentStrenght(start, now, r.PatternValues.Lenght));
        high = std::max(high, r.PatternValues.m_second.CurrentStrenght(start, now, r.PatternValues.Lenght));
    }
    return {low, high};
}

}  // namespace Vitrel::Input
