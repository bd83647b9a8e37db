#pragma once
// The live score values of classic scoring: the world's (multiplier, combo
// clock, all players' score summed) and each player's (score and the combo
// not yet paid). All start at 0.
#include <cstdint>

namespace Vitrel::Gameplay {

class WorldScore {
public:
    // Seconds on the combo clock after each scoring hit.
    static constexpr float ComboMultiplierTimerFull = 1.0f;

    void AddScore(int64_t score) { Score += score; }

    float Multiplier = 0.0f;
    float ComboMultiplier = 0.0f;
    float ComboMultiplierTimer = 0.0f;
    int64_t Score = 0;
};

class PlayerScore {
public:
    void AddScore(int64_t score) { Score += score; }

    int64_t Score = 0;
    int64_t ComboScore = 0;
};

}  // namespace Vitrel::Gameplay
