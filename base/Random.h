#pragma once
// The game-wide pseudo-random generator (xorshift128), seeded by the engine
// at start-up and by tests that need a fixed sequence. Main thread only.
#include <cstdint>

namespace Base {

// Plain points for the random positions below; the engine's Vector2 and
// Vector3 are made from them.
struct RandomPoint2 {
    float x, y;
};
struct RandomPoint3 {
    float x, y, z;
};

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the
    // range is empty. With max < min the range is taken the other way round.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static uint32_t NextUInt();
    // Uniformly distributed points inside (or on) the unit circle and the
    // unit sphere; each takes a fixed number of draws from the sequence.
    static RandomPoint2 insideUnitCircle();
    static RandomPoint3 insideUnitSphere();

    struct State {
        uint32_t x, y, z, w;
    };
    static State GetState();
    static void SetState(State state);
};

}  // namespace Base
