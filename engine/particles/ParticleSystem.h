#pragma once
// A particle system simulated on the CPU: it emits from a shape (at the
// shape's position and rotation, relative to its object), moves particles
// by their velocity and gravity, ages them, and lets components on its
// object move them with an update job. Play, Stop and Clear reach child
// systems too unless told otherwise. When a stopped system has no particles
// left its stop action runs (the callback action calls
// IParticleSystemStoppedHandler on the object's components).
//
// The simulation runs late in the frame, after the game's late callbacks;
// the same random seed gives the same particles.
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/particles/ParticleJobs.h"
#include "engine/particles/ParticleMinMaxCurve.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/render/RenderMath.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"

namespace Engine {

class ParticleSystem;

enum class ParticleSystemSimulationSpace : int32_t { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction : int32_t { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemShapeType : int32_t { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10, Edge = 12 };
enum class ParticleSystemCustomData : int32_t { Custom1 = 0, Custom2 = 1 };

// Implemented by components that want to hear that their system stopped.
class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// Implemented by components that move particles with an update job: called
// once per simulated frame; schedule with ParticleSystem::ScheduleUpdateJob.
class IParticleUpdateJobScheduler {
public:
    virtual ~IParticleUpdateJobScheduler() = default;
    virtual void OnParticleUpdateJobScheduled() = 0;
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    // Seconds; infinity keeps particles until cleared.
    float startLifetime = 5.0f;
    float startSpeedMin = 5.0f, startSpeedMax = 5.0f;
    // A constant, two constants or a curve over the system's duration.
    ParticleMinMaxCurve startSize;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    void SetStartSpeed(float v) { startSpeedMin = startSpeedMax = v; }
    void SetStartSize(float v) { startSize = ParticleMinMaxCurve::Constant(v); }
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // cone half-angle, degrees
    Vector3 boxSize = Vector3::one();
    Vector3 position;
    Vector3 rotation;  // Euler degrees
    Vector3 scale = Vector3::one();
};

// A particle's size over its lifetime: its start size times the curve at
// the share of its life it has lived.
struct ParticleSizeOverLifetimeModule {
    bool enabled = false;
    ParticleMinMaxCurve size = ParticleMinMaxCurve::Constant(1.0f);
};

// What Emit(params, count) sets instead of the system's own choice. The
// position is in the simulation space (world for World, the system's local
// space for Local); with applyShapeToPosition the shape's spread is added
// to it, else every particle starts exactly there.
struct ParticleEmitParams {
    std::optional<Vector3> position;
    std::optional<Vector3> velocity;
    bool applyShapeToPosition = false;
};

// A copy of one particle, for reading and writing the whole set.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    uint32_t randomSeed = 0;
};

class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    // After the game's late callbacks, so positions set there are used.
    static constexpr int DefaultExecutionOrder = 30000;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    ParticleMainModule& main() { return m_main; }
    const ParticleMainModule& main() const { return m_main; }
    ParticleEmissionModule& emission() { return m_emission; }
    const ParticleEmissionModule& emission() const { return m_emission; }
    ParticleShapeModule& shape() { return m_shape; }
    const ParticleShapeModule& shape() const { return m_shape; }
    ParticleSizeOverLifetimeModule& sizeOverLifetime() { return m_sizeOverLifetime; }
    const ParticleSizeOverLifetimeModule& sizeOverLifetime() const { return m_sizeOverLifetime; }

    // Seed used at each Play from the start; with useAutoRandomSeed a new
    // one is drawn every time.
    uint32_t randomSeed() const { return m_seed; }
    void SetRandomSeed(uint32_t seed) { m_seed = seed; }
    bool useAutoRandomSeed() const { return m_autoSeed; }
    void SetUseAutoRandomSeed(bool v) { m_autoSeed = v; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now (also while stopped), up to the maximum.
    void Emit(int count);
    // The same with the position and velocity given (see ParticleEmitParams).
    void Emit(const ParticleEmitParams& params, int count);
    // Advances the simulation by `seconds` now (as if that much time passed).
    void Simulate(float seconds);

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_playing && m_emitting; }
    bool isStopped() const { return !m_playing && particleCount() == 0; }
    int particleCount() const { return static_cast<int>(m_positions.size()); }
    float time() const { return m_time; }

    // Custom data streams 1 and 2 (Vector4 per particle, zero for new ones).
    void EnableCustomData(ParticleSystemCustomData stream, bool enabled = true);
    bool customDataEnabled(ParticleSystemCustomData stream) const;
    std::vector<Vector4> GetCustomParticleData(ParticleSystemCustomData stream) const;
    void SetCustomParticleData(const std::vector<Vector4>& data, ParticleSystemCustomData stream);

    std::vector<Particle> GetParticles() const;
    void SetParticles(const std::vector<Particle>& particles);

    // From a job hook: run `job` over the particles in batches (see ParticleJobs.h).
    void ScheduleUpdateJob(std::function<void(const ParticleSystemJobData&, int, int)> job, int batchSize);

    // Current particle data (positions in world space for World simulation,
    // local space otherwise), for the renderer.
    const std::vector<Vector3>& positions() const { return m_positions; }
    const std::vector<float>& sizes() const { return m_sizes; }
    const std::vector<Color>& colors() const { return m_colors; }
    // World bounds of the live particles.
    Bounds bounds() const { return m_bounds; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& fn);
    void Step(float dt);
    void EmitOne(const ParticleEmitParams* params = nullptr);
    void UpdateSizes();
    void RemoveAt(size_t i);
    void UpdateBounds();
    void RunJobHooks();
    void CheckStopped();

    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleShapeModule m_shape;
    ParticleSizeOverLifetimeModule m_sizeOverLifetime;
    uint32_t m_seed = 0;
    bool m_autoSeed = true;
    ParticleRandom m_random;

    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    bool m_stopReported = true;
    float m_time = 0.0f;
    float m_emitAccumulator = 0.0f;
    size_t m_nextBurst = 0;

    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_velocities;
    std::vector<float> m_startLifetimes;
    std::vector<float> m_remaining;
    std::vector<float> m_alivePercent;
    std::vector<float> m_inverseLifetimes;
    // Each particle's start size, and its size now (start size times the
    // size over lifetime).
    std::vector<float> m_startSizes;
    std::vector<float> m_sizes;
    std::vector<Color> m_colors;
    std::vector<uint32_t> m_seeds;
    // Custom data streams 1 and 2 (by ParticleSystemCustomData).
    std::vector<Vector4> m_custom[2];
    bool m_customEnabled[2] = {false, false};
    Bounds m_bounds;
    // The object's job hooks, looked up again only when some object's
    // component list changed: most systems have none, and a busy scene
    // steps thousands of them a frame.
    std::vector<IParticleUpdateJobScheduler*> m_hooks;
    uint64_t m_hooksRevision = 0;
    bool m_hooksKnown = false;
};

}  // namespace Engine
