/*
 * Keeps the recent path of a moving instance as samples in a ring, for a trail to draw. The start
 * and end indices only move forward, and the mask maps them to slots. The newest sample acts as a
 * movable head: it is overwritten until the instance has gone far enough, and then a new one is
 * added.
 */
#include "gameplay/entities/Sampler.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"

namespace Vitrel::Gameplay {
namespace {

// Gives the smallest power of two that is at least n, and 1 for n below 2. The mask needs this: 5
// samples give 8 slots and mask 7, so index 9 lands in slot 1.
int NextPowerOfTwo(int n) {
    int size = 1;
    while (size < n) size <<= 1;
    return size;
}

float SqrDistance(Engine::Vector3 a, Engine::Vector3 b) {
    Engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

Sampler::Sampler(IInstance* instance, int maxSamples, float minSegmentDistance)
    : m_maxSamples(std::max(1, maxSamples)),
      m_modMask(NextPowerOfTwo(m_maxSamples) - 1),
      m_samples(static_cast<size_t>(m_modMask + 1)),
      _instance(instance),
      m_minSegmentDistanceSqr(minSegmentDistance * minSegmentDistance) {}

void Sampler::AddSampleInternal(Engine::Vector3 position) {
    if (m_end - m_maxSamples == m_start) ++m_start;
    m_samples[static_cast<size_t>(m_end & m_modMask)] = Sample{Engine::Time::time(), position};
    ++m_end;
}

void Sampler::AddSample(Engine::Vector3 position) {
    // With no samples yet the position is compared with itself, so the length is 0 and the same
    // point is added twice.
    Engine::Vector3 previous = Count() > 0 ? At(m_end - 1).Value : position;
    AddSampleInternal(position);
    Engine::Vector3 d = position - previous;
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    AddSampleInternal(length > 0.00001f ? position + d * (0.001f / length) : position);
}

void Sampler::AddOrRepositionLastSample(bool allowAdd) {
    Engine::Vector3 current = GetCurrentSamplePosition();
    if (Count() >= 2) {
        float speedSqr = _instance ? _instance->SpeedSqr() : 0.0f;
        // Measured from the second newest sample because the newest moves with the instance. At
        // speed 90 the limit is 8100 / 2025 = 4, a distance of 2.
        if (allowAdd && SqrDistance(current, At(m_end - 2).Value) >= speedSqr / 2025.0f) {
            AddSampleInternal(current);
        } else {
            m_samples[static_cast<size_t>((m_end - 1) & m_modMask)] = Sample{Engine::Time::time(), current};
        }
        return;
    }
    if (allowAdd) AddSampleInternal(current);
}

Engine::Vector3 Sampler::GetCurrentSamplePosition() const {
    return _instance ? _instance->WorldPosition() : Engine::Vector3();
}

}  // namespace Vitrel::Gameplay
