/*
 * Stores the rumble rows and answers what a motor should do at a given moment. GetValues turns the
 * chosen strength into a row number, Rumbles finds the pattern's rows, and the row comes back as a
 * copy whose actuators interpolate their own speed. Unlisted patterns answer silence, whereas row
 * numbers out of range throw.
 */
#include "input/RumbleResources.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Input {

float Actuator::CurrentStrenght(float startTime, float currentTime, float duration) const {
    // The test avoids dividing by zero, and the clamp holds the ramp at its ends outside the
    // pattern's time. From 0.2 to 1.0 over 2 seconds, one second in gives t = 0.5 and a speed of
    // 0.6.
    const float t = duration > 0.0f ? std::clamp((currentTime - startTime) / duration, 0.0f, 1.0f) : 1.0f;
    return StartStrength + t * (EndStrength - StartStrength);
}

std::string Actuator::ToString() const { return Base::Format("start: {0}. end: {1}", StartStrength, EndStrength); }

RumblePatternValues::RumblePatternValues(float lenght, const std::vector<Actuator>& actuators) : Lenght(lenght) {
    if (!actuators.empty()) m_first = actuators[0];
    if (actuators.size() > 1) m_second = actuators[1];
}

const RumblePatternValues& RumblePatternValuesCollection::Get(int index) const {
    // Checked before the cast to size_t, which would turn a negative index into a huge one.
    if (index < 0 || index >= Lenght()) throw Base::ArgumentOutOfRangeException(Base::Format("Rumble row {0} is outside the {1} rows", index, Lenght()));
    return _values[static_cast<size_t>(index)];
}

void RumblePatternValuesCollection::Set(int index, const RumblePatternValues& values) {
    if (index < 0 || index >= Lenght()) throw Base::ArgumentOutOfRangeException(Base::Format("Rumble row {0} is outside the {1} rows", index, Lenght()));
    _values[static_cast<size_t>(index)] = values;
}

RumblePatternValues Rumbles::Get(RumblePattern pattern, int index) const {
    const auto found = _rumbles.find(pattern);
    if (found == _rumbles.end()) {
        Engine::Debug::LogError(Base::Format("No rumble values for {0} pattern", RumblePatternName(pattern)));
        // Zero length and zero strengths. This needs a fresh value, which is why the method
        // returns a copy and not a reference.
        return {};
    }
    return found->second.Get(index);
}

void Rumbles::Add(RumblePattern pattern, const RumblePatternValues& values, int index) {
    // The first row of a pattern creates all three, silent until set; later calls find the
    // existing rows and leave the others alone. A pattern given only Low therefore stays silent at
    // Medium and High, without the log line of Get.
    auto [entry, added] = _rumbles.try_emplace(pattern, RumblePatternValuesCollection::kStrengthRows);
    entry->second.Set(index, values);
}

std::string Rumbles::ToString() const {
    std::string text = "Patterns:\n";
    // The map is ordered, so patterns are listed by enum value, not in file order.
    for (const auto& [pattern, rows] : _rumbles) {
        text += "\n";
        text += RumblePatternName(pattern);
        text += ":";
        for (int i = 0; i < rows.Lenght(); ++i) {
            const RumblePatternValues& row = rows.Get(i);
            text += Base::Format("\n Index: {0}\n Len: {1}\n", i, row.Lenght) + row.m_first.ToString() + "\n" +
                    row.m_second.ToString();
        }
    }
    return text;
}

RumblePatternValues RumbleResources::GetValues(RumblePattern pattern) const {
    if (m_strengthIndex == static_cast<int>(RumbleStrength::Off)) return {};
    // Strengths count from 1 and rows from 0: Medium (2) reads row 1. The setter does not check
    // its value, so a strength of 4 asks for row 3 and throws for a listed pattern.
    return m_rumbles.Get(pattern, m_strengthIndex - 1);
}

const char* RumblePatternName(RumblePattern pattern) {
    switch (pattern) {
        case RumblePattern::BossDamage: return "BossDamage";
        case RumblePattern::BatBrickCollision: return "BatBrickCollision";
        case RumblePattern::BallBrickCollision: return "BallBrickCollision";
        case RumblePattern::ShardStorm: return "ShardStorm";
        case RumblePattern::BallLost: return "BallLost";
        case RumblePattern::LevelComplete: return "LevelComplete";
        case RumblePattern::BonusBallLost: return "BonusBallLost";
        case RumblePattern::BonusBallContact: return "BonusBallContact";
        case RumblePattern::BallLaunch: return "BallLaunch";
        case RumblePattern::BatPickupCollision: return "BatPickupCollision";
        case RumblePattern::BatBallCollision: return "BatBallCollision";
        case RumblePattern::Settings: return "Settings";
        case RumblePattern::Count: return "Count";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

}  // namespace Vitrel::Input
