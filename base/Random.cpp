#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Base {
namespace {
Random::State s_state{123456789u, 362436069u, 521288629u, 88675123u};
}

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words (the multiplier is the one Mersenne
    // Twister's initialisation uses); xorshift needs a non-zero state.
    s_state.x = seed;
    s_state.y = s_state.x * 1812433253u + 1;
    s_state.z = s_state.y * 1812433253u + 1;
    s_state.w = s_state.z * 1812433253u + 1;
    if ((s_state.x | s_state.y | s_state.z | s_state.w) == 0) s_state.w = 1;
}

uint32_t Random::NextUInt() {
    uint32_t t = s_state.x ^ (s_state.x << 11);
    s_state.x = s_state.y;
    s_state.y = s_state.z;
    s_state.z = s_state.w;
    s_state.w = s_state.w ^ (s_state.w >> 19) ^ (t ^ (t >> 8));
    return s_state.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) return minInclusive;
    int64_t lo = minInclusive, hi = maxExclusive;
    if (hi < lo) {
        // Reversed range: (max, min]
        int64_t span = lo - hi;
        return static_cast<int>(lo - static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(span)));
    }
    uint64_t span = static_cast<uint64_t>(hi - lo);
    return static_cast<int>(lo + static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

RandomPoint2 Random::insideUnitCircle() {
    // Radius as the square root of a uniform value: equal area, equal chance.
    const float radius = std::sqrt(Value());
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

RandomPoint3 Random::insideUnitSphere() {
    // A uniform direction (uniform height, uniform turn) at a radius that is
    // the cube root of a uniform value: equal volume, equal chance.
    const float z = Value() * 2.0f - 1.0f;
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::cbrt(Value());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * ring * std::cos(angle), radius * ring * std::sin(angle), radius * z};
}

Random::State Random::GetState() { return s_state; }
void Random::SetState(State state) { s_state = state; }

}  // namespace Base
