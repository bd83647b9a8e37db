#pragma once
// Sums of sine waves with random parameters: the camera shake's wobble.
#include <vector>

#include "engine/runtime/Vector3.h"

namespace Vitrel::Gameplay {

class Sinusoid {
public:
    struct Parameters {
        float amplitude = 0.0f;
        float frequency = 0.0f;
        float phase = 0.0f;
    };

    Sinusoid(float amplitude, float frequency, float phase) { SetParameters(amplitude, frequency, phase); }
    explicit Sinusoid(const Parameters& p) : Sinusoid(p.amplitude, p.frequency, p.phase) {}

    void SetParameters(float amplitude, float frequency, float phase) {
        Amplitude = amplitude;
        Frequency = frequency;
        Phase = phase;
    }
    // Amplitude x sin(Frequency x t + Phase), in radians.
    float Calculate(float t) const;

    float Amplitude = 0.0f;
    float Frequency = 0.0f;
    float Phase = 0.0f;
};

// The mean of a number of sinusoids whose parameters are drawn between two
// bounds.
class MultiWave {
public:
    MultiWave(const Sinusoid::Parameters& min, const Sinusoid::Parameters& max, int numberOfWaves);
    // 0 without waves.
    float Calculate(float absoluteTime) const;

    std::vector<Sinusoid> waves;
};

// Three multi-waves, one per axis; each axis is further divided by the
// number of waves (the shake's tuned amplitudes assume it).
class WobbledVector3 {
public:
    WobbledVector3(const Sinusoid::Parameters& min, const Sinusoid::Parameters& max, int numberOfWaves);
    // The zero vector without waves.
    Engine::Vector3 Calculate(float absoluteTime) const;

    // Always the three axes, whatever the number of waves.
    std::vector<MultiWave> waves;

private:
    int m_numberOfWaves;
};

}  // namespace Vitrel::Gameplay
