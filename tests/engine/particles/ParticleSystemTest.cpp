/*
 * Tests the particle system through an Application that advances it 0.02 s per frame. Each test
 * takes a stopped, empty, fixed-seed system from the fixture, sets its modules, emits particles or
 * plays it, runs some frames and reads back the state. Covered are repeatability, the particle
 * limit, emission and lifetimes, play and stop with children, the stop callback, emitter placement
 * and the per-particle update jobs.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Engine::Test {
namespace {

constexpr double kDt = 1.0 / 50.0;

class Particles : public ::testing::Test {
protected:
    // A stopped, empty system with a fixed seed.
    ParticleSystem* Make(const char* name = "Particles", Transform* parent = nullptr, uint32_t seed = 42) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        // The automatic seed is turned off so that the one set next decides the random values.
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(seed);
        return ps;
    }
    Application app;
};

// Counts the stop callbacks, so a test can tell one call from none or several.
struct StopRecorder : Behaviour, IParticleSystemStoppedHandler {
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

TEST_F(Particles, FixedSeedGivesTheSamePositionsTwice) {
    auto run = [&](uint32_t seed) {
        ParticleSystem* ps = Make("P", nullptr, seed);
        ps->shape().shapeType = ParticleSystemShapeType::Sphere;
        ps->main().startSpeedMin = 1;
        ps->main().startSpeedMax = 3;
        // Playing may add particles to the 40 emitted by hand, which is why the size check below
        // asks for at least 40.
        ps->Play();
        ps->Emit(40);
        app.RunFrames(10, kDt);
        // Copied before the object is destroyed, so each run starts without the previous system.
        std::vector<Vector3> out = ps->positions();
        Object::DestroyImmediate(ps->gameObject());
        return out;
    };
    std::vector<Vector3> a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GE(a.size(), 40u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_FLOAT_EQ(a[i].x, b[i].x);
        EXPECT_FLOAT_EQ(a[i].y, b[i].y);
        EXPECT_FLOAT_EQ(a[i].z, b[i].z);
    }
    // Without this, a system that ignored its seed would pass the comparison above.
    EXPECT_FALSE(a[0] == c[0]);
}

TEST_F(Particles, EmitRespectsTheMaximumAndClearEmpties) {
    ParticleSystem* ps = Make();
    ps->main().maxParticles = 25;
    ps->Emit(100);
    // Emitting past the limit is not an error: the 75 particles that do not fit are dropped.
    EXPECT_EQ(ps->particleCount(), 25);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, RateOverTimeEmitsWhilePlaying) {
    ParticleSystem* ps = Make();
    ps->emission().rateOverTime = 50;  // one per frame at 50 fps
    ps->Play();
    app.RunFrames(10, kDt);
    EXPECT_EQ(ps->particleCount(), 10);
    ps->Stop();  // stop emitting; the live ones carry on
    EXPECT_FALSE(ps->isEmitting());
    app.RunFrames(5, kDt);
    // Without the stop, five more frames would have made 15.
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(Particles, LifetimeEndsParticlesUnlessInfinite) {
    ParticleSystem* finite = Make("Finite");
    finite->main().startLifetime = 0.5f;
    finite->Emit(5);
    ParticleSystem* forever = Make("Forever");
    // An infinite lifetime has to survive the countdown that ends the other system's particles.
    forever->main().startLifetime = std::numeric_limits<float>::infinity();
    forever->Emit(5);
    // 30 frames are 0.6 s, just past the finite lifetime of 0.5 s.
    app.RunFrames(30, kDt);
    EXPECT_EQ(finite->particleCount(), 0);
    EXPECT_EQ(forever->particleCount(), 5);
}

TEST_F(Particles, PlayAndStopReachChildrenUnlessTold) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    // The parent is already stopped here, yet the call must still reach the child.
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(Particles, StopCallbackRunsOnceWhenTheLastParticleDies) {
    ParticleSystem* ps = Make();
    auto* rec = ps->gameObject()->AddComponent<StopRecorder>();
    ps->main().stopAction = ParticleSystemStopAction::Callback;
    ps->main().startLifetime = 0.2f;
    ps->emission().rateOverTime = 0;
    ps->Play();
    ps->Emit(3);
    // Ends the emission but keeps the three live particles, so the system is not fully stopped yet
    // and the callback waits.
    ps->Stop();
    EXPECT_EQ(rec->stops, 0);  // particles still alive
    // The particles live 0.2 s, or 10 frames, so 20 frames leave ample time for the last one to
    // die.
    app.RunFrames(20, kDt);
    EXPECT_EQ(rec->stops, 1);
    EXPECT_TRUE(ps->isStopped());
    // More frames on an empty, stopped system must not report the stop again.
    app.RunFrames(5, kDt);
    EXPECT_EQ(rec->stops, 1);
}

TEST_F(Particles, NonLoopingSystemStopsAfterItsDuration) {
    ParticleSystem* ps = Make();
    auto* rec = ps->gameObject()->AddComponent<StopRecorder>();
    ps->main().loop = false;
    ps->main().duration = 0.1f;
    ps->main().startLifetime = 0.1f;
    ps->main().stopAction = ParticleSystemStopAction::Callback;
    ps->emission().rateOverTime = 100;
    ps->Play();
    // Emission ends after 0.1 s and the last particle dies about 0.1 s later, near frame 10 of the
    // 30. Stop is not called, so the system has to end by itself.
    app.RunFrames(30, kDt);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(rec->stops, 1);
}

TEST_F(Particles, ShapePositionAndRotationPlaceTheEmitter) {
    ParticleSystem* ps = Make();
    ps->gameObject()->transform()->SetPosition({10, 0, 0});
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main().SetStartSpeed(1);
    ps->shape().shapeType = ParticleSystemShapeType::Box;
    // A box without size puts the particle exactly at the shape's centre, so its position can be
    // checked without a random spread.
    ps->shape().boxSize = Vector3::zero();
    ps->shape().position = {0, 2, 0};
    ps->shape().rotation = {-90, 0, 0};  // forward (+z) turned to +y
    ps->Emit(1);
    const Particle p = ps->GetParticles()[0];
    // The object's x of 10 and the shape's own offset of 2 in y add up to the world position (10,
    // 2, 0).
    EXPECT_NEAR(p.position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.position.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, 1.0f, 1e-5f);
    EXPECT_NEAR(p.velocity.z, 0.0f, 1e-5f);
}

// A job hook like the game's: reads the per-particle data and writes
// positions and custom data, in batches.
struct OrbitJob : Behaviour, IParticleUpdateJobScheduler {
    ParticleSystem* system = nullptr;
    // Atomic because batches may run on several threads at once.
    std::atomic<int> batches{0};
    void OnParticleUpdateJobScheduled() override {
        system->ScheduleUpdateJob(
            [this](const ParticleSystemJobData& d, int start, int count) {
                ++batches;
                for (int i = start; i < start + count; ++i) {
                    // w = 0 marks an entry not yet set up. Storing index + 1 keeps the mark clear
                    // of real values, even for particle 0, and the entry then stays the same in
                    // later frames.
                    if (d.customData1[i].w == 0) d.customData1[i] = {0, 0, 0, static_cast<float>(i + 1)};
                    const float life = d.aliveTimePercent[i] * 0.01f;
                    const float angle = static_cast<float>(d.randomSeeds[i] % 360) + life * 360.0f;
                    // Cosine and sine only set the direction, so the distance from the origin is w
                    // whatever the angle.
                    d.positions[i] = {d.customData1[i].w * std::cos(angle), d.customData1[i].w * std::sin(angle), 0};
                }
            },
            4);
    }
};

TEST_F(Particles, UpdateJobRunsInBatchesAndIsDeterministic) {
    auto run = [&] {
        ParticleSystem* ps = Make();
        // The job indexes this stream for every particle, so it has to be on before the first
        // frame.
        ps->EnableCustomData(ParticleSystemCustomData::Custom1);
        ps->main().startLifetime = 2.0f;
        auto* job = ps->gameObject()->AddComponent<OrbitJob>();
        job->system = ps;
        ps->Play();
        ps->Emit(10);
        app.RunFrames(3, kDt);
        // 10 particles split into batches of 4, 4 and 2, three per frame.
        EXPECT_EQ(job->batches.load(), 3 * 3);  // 10 particles in batches of 4, per frame
        std::vector<Vector4> custom = ps->GetCustomParticleData(ParticleSystemCustomData::Custom1);
        // The last particle has index 9, so its w is 10.
        EXPECT_FLOAT_EQ(custom[9].w, 10.0f);
        std::vector<Vector3> pos = ps->positions();
        Object::DestroyImmediate(ps->gameObject());
        return pos;
    };
    std::vector<Vector3> a = run(), b = run();
    // Compared exactly: with the same seed and steps, the split into batches must not change the
    // result.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i] == b[i]) << i;
    // Particle 3 orbits at radius 3 + 1 = 4.
    EXPECT_NEAR(a[3].magnitude(), 4.0f, 1e-4f);
}

TEST_F(Particles, JobDataReportsLifetimeShares) {
    ParticleSystem* ps = Make();
    ps->main().startLifetime = 1.0f;
    ps->Emit(1);
    ps->Simulate(0.25f);
    // Start values that the job cannot produce, so a job that did not run is noticed.
    float alive = -1, inverse = -1;
    // Called directly, outside the scheduling callback. The locals captured by reference are read
    // right after the call, so the job must have finished when it returns.
    ps->ScheduleUpdateJob(
        [&](const ParticleSystemJobData& d, int, int) {
            alive = d.aliveTimePercent[0];
            inverse = d.inverseStartLifetimes[0];
        },
        1);
    // The share is a percentage: 0.25 s of a 1 s life reads 25, not 0.25.
    EXPECT_NEAR(alive, 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(inverse, 1.0f);
}

}  // namespace
}  // namespace Engine::Test
