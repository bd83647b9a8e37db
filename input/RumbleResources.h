#pragma once
// The rumble table: for every pattern, its values at the strengths Low,
// Medium and High (rows 0 to 2), and the strength the controls settings
// chose. Loaded once from "Gameplay/RumbleResources".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "shell/startup/IRumbleController.h"

namespace Engine {
class TextAsset;
}

namespace Vitrel::Input {

// One motor's ramp over a pattern, speeds 0 to 1.
struct Actuator {
    Actuator() = default;
    Actuator(float startStrenght, float endStrenght) : StartStrength(startStrenght), EndStrength(endStrenght) {}

    // A pattern without duration stands at its end strength.
    float CurrentStrenght(float startTime, float currentTime, float duration) const;
    // "start: {0}. end: {1}"
    std::string ToString() const;

    float StartStrength = 0.0f;
    float EndStrength = 0.0f;
};

// One pattern at one strength; the default value is the silent pattern.
struct RumblePatternValues {
    RumblePatternValues() = default;
    // Takes actuators[0] as the low-frequency motor and actuators[1] as the
    // high-frequency one; fewer than two leave the missing ones silent.
    RumblePatternValues(float lenght, const std::vector<Actuator>& actuators);

    // 0 is the low-frequency motor, any other index the high-frequency one.
    const Actuator& GetActuator(int index) const { return index == 0 ? m_first : m_second; }

    float Lenght = 0.0f;
    Actuator m_first;
    Actuator m_second;
};

class RumblePatternValuesCollection {
public:
    static constexpr int kStrengthRows = 3;

    explicit RumblePatternValuesCollection(int capacity = kStrengthRows)
        : _values(static_cast<size_t>(capacity > 0 ? capacity : 0)) {}

    // Throws Base::ArgumentOutOfRangeException outside the rows.
    const RumblePatternValues& Get(int index) const;
    void Set(int index, const RumblePatternValues& values);
    int Lenght() const { return static_cast<int>(_values.size()); }

    std::vector<RumblePatternValues> _values;
};

using RumbleValuesDictionary = std::map<RumblePattern, RumblePatternValuesCollection>;

class Rumbles {
public:
    // The pattern's row; a pattern the table lacks logs "No rumble values for
    // {0} pattern" and answers the silent pattern.
    RumblePatternValues Get(RumblePattern pattern, int index) const;
    void Add(RumblePattern pattern, const RumblePatternValues& values, int index);
    std::string ToString() const;

    RumbleValuesDictionary _rumbles;
};

class RumbleResources : public Engine::DataAsset {
public:
    enum class RumbleStrength : int32_t { Off = 0, Low = 1, Medium = 2, High = 3 };

    // Off gives the silent pattern, Low to High rows 0 to 2.
    RumblePatternValues GetValues(RumblePattern pattern) const;
    void SetVibrationStrength(int strength) { m_strengthIndex = strength; }
    int StrengthIndex() const { return m_strengthIndex; }

    // The rumble file the table was imported from (kept with the asset).
    std::shared_ptr<Engine::TextAsset> m_rumbleSettings;
    Rumbles m_rumbles;
    int m_strengthIndex = static_cast<int>(RumbleStrength::Medium);
};

// The name of a pattern as the table's log lines and dump give it.
const char* RumblePatternName(RumblePattern pattern);

}  // namespace Vitrel::Input
