/*
 * Builds a random but smooth three-axis wobble out of sine waves. The random parameters are drawn
 * once, at construction, so Calculate depends only on the time passed in and gives the same result
 * for the same time.
 */
#include "gameplay/entities/Sinusoid.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"

namespace Vitrel::Gameplay {

namespace {
// Accepts the bounds in either order: 60 and 40 draw from the range 40 to 60.
float Between(float a, float b) { return Base::Random::Range(std::min(a, b), std::max(a, b)); }
}  // namespace

float Sinusoid::Calculate(float t) const { return Amplitude * std::sin(Frequency * t + Phase); }

MultiWave::MultiWave(const Sinusoid::Parameters& min, const Sinusoid::Parameters& max, int numberOfWaves) {
    waves.reserve(static_cast<size_t>(std::max(numberOfWaves, 0)));
    for (int i = 0; i < numberOfWaves; ++i) {
        // Separate statements fix the order of the random draws; as arguments of one call, their
        // order would be unspecified.
        const float amplitude = Between(min.amplitude, max.amplitude);
        const float frequency = Between(min.frequency, max.frequency);
        const float phase = Between(min.phase, max.phase);
        waves.emplace_back(amplitude, frequency, phase);
    }
}

float MultiWave::Calculate(float absoluteTime) const {
    // Without waves the mean below would be 0 / 0.
    if (waves.empty()) return 0.0f;
    float sum = 0.0f;
    for (const Sinusoid& wave : waves) sum += wave.Calculate(absoluteTime);
    return sum / static_cast<float>(waves.size());
}

WobbledVector3::WobbledVector3(const Sinusoid::Parameters& min, const Sinusoid::Parameters& max, int numberOfWaves)
    : m_numberOfWaves(std::max(numberOfWaves, 0)) {
    // Three axes even below three waves: a shorter array could not hold them.
    waves.reserve(3);
    for (int axis = 0; axis < 3; ++axis) waves.emplace_back(min, max, numberOfWaves);
}

Engine::Vector3 WobbledVector3::Calculate(float absoluteTime) const {
    if (m_numberOfWaves == 0) return Engine::Vector3();
    // This divides a second time, after the mean: five waves of amplitude 0.5 reach at most 0.5 as
    // a mean and 0.1 here.
    const float n = static_cast<float>(m_numberOfWaves);
    return Engine::Vector3(waves[0].Calculate(absoluteTime) / n, waves[1].Calculate(absoluteTime) / n,
                           waves[2].Calculate(absoluteTime) / n);
}

}  // namespace Vitrel::Gameplay
