#pragma once
// Moves the power bar's fragment particles: each one follows a quadratic
// Bezier curve from where it was emitted, bulging along its launch
// direction, to the target, which it reaches at the end of its life
// wherever the target is then. The job reads only its own copy of these
// values and the particle arrays of its batch, so it may run on any thread.
//
// Custom data stream 1 holds a particle's emission point (w = 1 once
// recorded), stream 2 its launch velocity (w = 0). On a particle's first
// update the job records both and stops the particle, so that the system
// itself no longer moves it.
#include <cstdint>

#include "engine/particles/ParticleJobs.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"

namespace Vitrel::UI {

struct UpdateParticlesJob {
    // The target's world position, set before each scheduling.
    Engine::Vector3 Target;
    // Kept with the job's parameters; the curve takes the launch direction
    // from each particle's own velocity.
    Engine::Vector2 BackVector;
    // The range of the curve's bulge, already scaled to the canvas.
    float MinParabolaHeight = 0.0f;
    float MaxParabolaHeight = 0.0f;

    void operator()(const Engine::ParticleSystemJobData& data, int start, int count) const;

    // The curve's control point for a particle emitted at `from` with
    // launch velocity `launch` and random seed `seed`: never below the
    // target's height.
    Engine::Vector3 ControlPoint(Engine::Vector3 from, Engine::Vector3 launch, uint32_t seed) const;
    // The particle's position once `aliveFraction` (0..1) of its life is over.
    Engine::Vector3 PointAt(Engine::Vector3 from, Engine::Vector3 launch, uint32_t seed, float aliveFraction) const;
};

}  // namespace Vitrel::UI
