#pragma once
// One player's rumble mixer: every active pattern plays at once and each of
// the gamepad's two motors takes the strongest current value. Times are
// real seconds since start-up, so rumble ignores the game's time scale.
#include <utility>
#include <vector>

#include "input/RumbleResources.h"

namespace Vitrel::Input {

class GenericRumblerHelper {
public:
    struct Rumble {
        RumblePatternValues PatternValues;
        RumblePattern Pattern = RumblePattern::First;
        float StartTime = 0.0f;
        bool IsPaused = false;
        float m_pauseStart = 0.0f;
        // The total of completed pauses.
        float m_pauseLength = 0.0f;
    };

    GenericRumblerHelper() { m_rumbles.reserve(10); }

    // A pattern already playing is not replaced: both play.
    void AddRumble(RumblePattern pattern, const RumblePatternValues& values);
    // Removes every rumble of the pattern.
    void StopRumble(RumblePattern pattern);
    void PauseVibration();
    void UnPauseVibration();
    void Clear() { m_rumbles.clear(); }
    // (low, high): drops the rumbles past their end, the pause in progress
    // not counted, then mixes the others.
    std::pair<float, float> CurrentVibration();
    const std::vector<Rumble>& Rumbles() const { return m_rumbles; }

private:
    std::vector<Rumble> m_rumbles;
};

}  // namespace Vitrel::Input
