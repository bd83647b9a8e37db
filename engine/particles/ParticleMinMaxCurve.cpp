/*
 * Produces particle property values in three modes: fixed, blended between two constants, or read
 * from a keyed curve. Each factory prepares one mode, and Evaluate and MaxValue switch on it.
 */
#include "engine/particles/ParticleMinMaxCurve.h"

#include <algorithm>

namespace Engine {
namespace {

// Keys must be in ascending time order, since the scan stops at the first key at or after `time`.
// With keys (0, 2) and (1, 6), time 0.25 gives 2 + 4 * 0.25 = 3. Two keys at the same time make a
// jump, and that exact time takes the first one's value. No keys give 1, which leaves the
// multiplier as the result.
float CurveAt(const std::vector<ParticleCurveKey>& keys, float time) {
    if (keys.empty()) return 1.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ParticleCurveKey& a = keys[i - 1];
        const ParticleCurveKey& b = keys[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        return span > 0.0f ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
    }
    return keys.back().value;
}

}  // namespace

ParticleMinMaxCurve ParticleMinMaxCurve::Constant(float value) {
    ParticleMinMaxCurve c;
    c.constantMin = c.constantMax = value;
    return c;
}

ParticleMinMaxCurve ParticleMinMaxCurve::TwoConstants(float min, float max) {
    ParticleMinMaxCurve c;
    c.mode = ParticleSystemCurveMode::TwoConstants;
    c.constantMin = min;
    c.constantMax = max;
    return c;
}

ParticleMinMaxCurve ParticleMinMaxCurve::Line(float from, float to, float multiplier) {
    ParticleMinMaxCurve c;
    c.mode = ParticleSystemCurveMode::Curve;
    c.curveMultiplier = multiplier;
    c.curve = {{0.0f, from}, {1.0f, to}};
    return c;
}

float ParticleMinMaxCurve::Evaluate(float time, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        case ParticleSystemCurveMode::TwoConstants: return constantMin + (constantMax - constantMin) * random;
        case ParticleSystemCurveMode::Curve: return CurveAt(curve, std::clamp(time, 0.0f, 1.0f)) * curveMultiplier;
    }
    return constantMax;
}

float ParticleMinMaxCurve::MaxValue() const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        case ParticleSystemCurveMode::TwoConstants: return std::max(constantMin, constantMax);
        case ParticleSystemCurveMode::Curve: {
            float top = curve.empty() ? 1.0f : curve.front().value;
            // Linear segments never rise above their end keys, so checking the keys is enough.
            for (const ParticleCurveKey& k : curve) top = std::max(top, k.value);
            return top * curveMultiplier;
        }
    }
    return constantMax;
}

}  // namespace Engine
