/*
 * Computes each position afresh from the recorded start, launch and seed, so no error builds up
 * between frames. A particle's first pass only records; later passes go through PointAt, which
 * takes its middle point from ControlPoint.
 */
#include "ui/screens/hud/UpdateParticlesJob.h"

#include <algorithm>

#include "engine/runtime/Vector4.h"

namespace Vitrel::UI {

using Engine::Vector3;

Vector3 UpdateParticlesJob::ControlPoint(Vector3 from, Vector3 launch, uint32_t seed) const {
    // The seed picks the bulge: 0 <= r < 1.
    const float r = static_cast<float>(seed) * 0x1p-32f;
    // Heights 20 and 50 with seed 0x80000000 give r = 0.5 and h = 35. A particle's seed must stay
    // the same for its curve to hold still.
    const float h = MinParabolaHeight + (MaxParabolaHeight - MinParabolaHeight) * r;
    return {from.x + launch.x * h, std::max(from.y + launch.y * h, Target.y), from.z + launch.z * h};
}

Vector3 UpdateParticlesJob::PointAt(Vector3 from, Vector3 launch, uint32_t seed, float aliveFraction) const {
    const Vector3 p1 = ControlPoint(from, launch, seed);
    const float t = aliveFraction, u = 1.0f - aliveFraction;
    // The weights are 1, 0, 0 at the start, 0.25, 0.5, 0.25 halfway and 0, 0, 1 at the end.
    return from * (u * u) + p1 * (2.0f * u * t) + Target * (t * t);
}

void UpdateParticlesJob::operator()(const Engine::ParticleSystemJobData& data, int start, int count) const {
    // Both streams are asked for when the effect wakes; without them there
    // is nowhere to keep a particle's start.
    if (data.customData1.empty() || data.customData2.empty()) return;
    for (int index = start; index < start + count; ++index) {
        const auto i = static_cast<size_t>(index);
        Engine::Vector4& emitted = data.customData1[i];
        Engine::Vector4& launch = data.customData2[i];
        Vector3& position = data.positions[i];
        // A zero w means not yet recorded. Recording twice would take a point on the curve for the
        // start.
        if (emitted.w == 0.0f) {
            Vector3& velocity = data.velocities[i];
            emitted = Engine::Vector4(position.x, position.y, position.z, 1.0f);
            launch = Engine::Vector4(velocity.x, velocity.y, velocity.z, 0.0f);
            // Cleared only after the copy above, or the stored launch would be zero and the curve
            // would lose its bulge.
            velocity = Vector3();
            continue;
        }
        position = PointAt({emitted.x, emitted.y, emitted.z}, {launch.x, launch.y, launch.z}, data.randomSeeds[i],
                           data.aliveTimePercent[i] * 0.01f);
    }
}

}  // namespace Vitrel::UI
