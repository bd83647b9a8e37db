#pragma once
// A fixed-size ring of timed position samples behind a trail. Samples are
// taken in step with physics, so a fast ball gets evenly spaced samples, and
// a bounce adds a pair that makes a sharp corner. Indices grow for ever; a
// live sample i sits at i & ModMask.
#include <vector>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {

struct Sample {
    float Number = 0.0f;  // game time when taken, seconds
    Engine::Vector3 Value;  // world position
};

// What a sampler follows: the trail supplies the position and speed.
class IInstance : public virtual IDestroyable {
public:
    virtual Engine::Vector3 WorldPosition() const = 0;
    virtual float SpeedSqr() const = 0;
};

class Sampler final {
public:
    Sampler(IInstance* instance, int maxSamples, float minSegmentDistance);

    int MaxSamples() const { return m_maxSamples; }
    int ModMask() const { return m_modMask; }
    int StartIndex() const { return m_start; }
    int EndIndex() const { return m_end; }
    int Count() const { return m_end - m_start; }
    const std::vector<Sample>& Samples() const { return m_samples; }
    const Sample& At(int index) const { return m_samples[static_cast<size_t>(index & m_modMask)]; }

    // Appends a sample now, dropping the oldest when the ring is full.
    void AddSampleInternal(Engine::Vector3 position);
    // Marks a bounce: the position, then a second sample 0.001 further along
    // the direction from the newest sample.
    void AddSample(Engine::Vector3 position);
    // Adds a sample at the instance's position once it has moved as far as it
    // covers in 1/45 s at its current speed (and allowAdd); otherwise moves
    // the newest sample there.
    void AddOrRepositionLastSample(bool allowAdd);
    Engine::Vector3 GetCurrentSamplePosition() const;

    float MinSegmentDistanceSqr() const { return m_minSegmentDistanceSqr; }
    IInstance* Instance() const { return _instance; }
    void SetInstance(IInstance* instance) { _instance = instance; }
    void UnbindFromInstance() { _instance = nullptr; }

private:
    int m_maxSamples;
    int m_modMask;
    std::vector<Sample> m_samples;
    int m_start = 0;
    int m_end = 0;
    IInstance* _instance;
    float m_minSegmentDistanceSqr;  // kept for the trail; the sampling rules do not use it
};

}  // namespace Vitrel::Gameplay
