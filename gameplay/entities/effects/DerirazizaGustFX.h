#pragma once
// Shapes the particles of a gust (the bat's blow, and blowing bosses): each
// particle keeps the emitter's frame of its birth, moves forward at its own
// forward speed, widens like a cone of the angle between its velocity and
// the forward axis, and turns around that axis by a random spin. A particle
// job computes the positions, on the engine's job workers.
//
// The particle system runs in world space. Custom data stream 1 holds each
// particle's birth origin (xyz) and starting radius (w; 0 marks a particle
// the job has not seen yet). The frame of its birth lives in a start-data
// array beside the system, one entry per possible particle, allocated once.
// The main thread touches that array only on creation and destruction; the
// jobs it schedules (and waits for) are the only code that reads or writes
// it in between.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/particles/ParticleJobs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"

namespace Vitrel::Gameplay {

class DerirazizaGustFX final : public Engine::Cloneable<DerirazizaGustFX>, public Engine::IParticleUpdateJobScheduler {
public:
    // Particles per job batch: a full gust runs as a few batches at once.
    static constexpr int kBatchSize = 32;

    struct StartParticleData {
        Engine::Vector3 StartForwardVector;
        Engine::Vector3 StartRightVector;
        Engine::Vector3 StartUpVector;
        float StartAngle = 0.0f;
        // The random seed of the particle this entry was written for: the
        // engine closes the gaps dead particles leave, so an entry is found
        // again by its particle's seed (see RealignJob).
        uint32_t RandomSeed = 0;
    };

    struct UpdateParticlesJob {
        Engine::Vector3 Origin;
        Engine::Vector3 LocalForwardVector;
        Engine::Vector3 LocalRightVector;
        Engine::Vector3 LocalUpVector;
        float MinRotationVelocity = 0.0f;
        float MaxRotationVelocity = 0.0f;
        std::span<StartParticleData> StartParticleDatas;

        void operator()(const Engine::ParticleSystemJobData& data, int start, int count) const;
    };

    // Moves each start entry to the slot its particle holds now. Particles
    // only ever leave (the rest keep their order) or join at the end, so
    // one forward pass over the whole set, before the update job, finds
    // them all. Runs as a single batch.
    struct RealignJob {
        std::span<StartParticleData> StartParticleDatas;

        void operator()(const Engine::ParticleSystemJobData& data, int start, int count) const;
    };

    // Authored.
    Engine::Ref<Engine::ParticleSystem> m_particleSystem;
    // Bounds of each particle's spin rate, radians over its lifetime.
    float m_minRotationVelocity = 0.0f;
    float m_maxRotationVelocity = 0.0f;

    DerirazizaGustFX() = default;
    DerirazizaGustFX(const DerirazizaGustFX& other);
    ~DerirazizaGustFX() override;

    void Awake() override;
    void OnDestroy() override;
    void OnParticleUpdateJobScheduled() override;

    const UpdateParticlesJob& Job() const { return m_job; }
    // One entry per particle the system may hold (empty before creation
    // and after destruction).
    std::span<const StartParticleData> StartParticleDatas() const { return m_startParticleDatas; }

private:
    void Dispose();

    std::vector<StartParticleData> m_startParticleDatas;
    UpdateParticlesJob m_job;
};

}  // namespace Vitrel::Gameplay
