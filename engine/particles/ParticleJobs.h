#pragma once
// The particle update job: code of the game that moves particles itself,
// scheduled from the system's job hook and run over the particles in
// batches, possibly on worker threads. A batch may touch only the particles
// of its own range; the views stay valid for the duration of the job.
#include <cstdint>
#include <functional>
#include <span>

#include "engine/runtime/Vector3.h"
#include "engine/runtime/Vector4.h"

namespace Engine {

struct ParticleSystemJobData {
    int count = 0;
    std::span<Vector3> positions;
    std::span<Vector3> velocities;
    // Share of its lifetime each particle has lived, 0 to 100 (0 for an
    // infinite lifetime).
    std::span<const float> aliveTimePercent;
    // 1 / start lifetime (0 for an infinite lifetime).
    std::span<const float> inverseStartLifetimes;
    std::span<const uint32_t> randomSeeds;
    // Custom data streams 1 and 2 (zero until written; empty when the
    // stream is off).
    std::span<Vector4> customData1;
    std::span<Vector4> customData2;
};

// Runs `job(data, start, count)` over [0, data.count) in batches of
// `batchSize` (at least 1) and returns when all are done. Batches go to a
// small fixed pool of worker threads when there are several; the result
// does not depend on which thread ran which batch.
void RunParticleJob(const ParticleSystemJobData& data, int batchSize,
                    const std::function<void(const ParticleSystemJobData&, int, int)>& job);

}  // namespace Engine
