#pragma once
// A particle property that is a constant, a random pick between two
// constants, or a curve over a 0..1 time scaled by a multiplier (start
// size over the system's duration, size over a particle's lifetime).
// Curves are piecewise linear between their keys and hold their end
// values outside them.
#include <cstdint>
#include <vector>

namespace Engine {

enum class ParticleSystemCurveMode : int32_t { Constant = 0, Curve = 1, TwoConstants = 3 };

struct ParticleCurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct ParticleMinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    // Constant mode uses constantMax; TwoConstants picks between the two.
    float constantMin = 1.0f;
    float constantMax = 1.0f;
    float curveMultiplier = 1.0f;
    std::vector<ParticleCurveKey> curve;

    static ParticleMinMaxCurve Constant(float value);
    static ParticleMinMaxCurve TwoConstants(float min, float max);
    // A straight line from `from` at time 0 to `to` at time 1.
    static ParticleMinMaxCurve Line(float from, float to, float multiplier = 1.0f);

    // `time` in 0..1 for Curve mode, `random` in 0..1 for TwoConstants.
    float Evaluate(float time, float random) const;
    // The largest value it can take (for bounds).
    float MaxValue() const;
};

}  // namespace Engine
