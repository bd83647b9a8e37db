#pragma once
// The particle systems' own random stream (PCG32): the same seed gives the
// same particles on every machine, independent of other random users.
#include <cstdint>

namespace Engine {

class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) {
        m_state = 0;
        Next();
        m_state += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + 1442695040888963407ULL;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

private:
    uint64_t m_state = 0;
};

}  // namespace Engine
