// Emitting with given positions and velocities, the second custom data
// stream, and sizes as constants and curves (also as content).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "support/TempContentRoot.h"

namespace Engine::Test {
namespace {

// At 50 steps a second, 50 frames make one second of simulation.
constexpr double kDt = 1.0 / 50.0;

class ParticleEmit : public ::testing::Test {
protected:
    // Gives a stopped, empty system with a fixed seed and a circle of radius 1 as its shape, so
    // positions repeat from run to run and stay within a known distance.
    ParticleSystem* Make(ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::World) {
        GameObject* go = GameObject::Create("Particles");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->SetUseAutoRandomSeed(false);
        ps->SetRandomSeed(9);
        // World space lets the tests compare particle positions directly with a point given in the
        // world.
        ps->main().simulationSpace = space;
        ps->shape().shapeType = ParticleSystemShapeType::Circle;
        ps->shape().radius = 1.0f;
        return ps;
    }
    Application app;
};

TEST_F(ParticleEmit, GivenPositionAndVelocityReplaceTheSystemsOwn) {
    struct Case {
        const char* what;
        bool applyShape;
        float systemScale;
        // Furthest a particle may start from the given point.
        float spread;
    };
    const Case cases[] = {
        {"exactly at the point", false, 1, 0},
        {"spread by the shape", true, 1, 1},
        {"spread by the shape at the system's scale", true, 3, 3},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make();
        ps->transform()->SetPosition({-50, 0, 0});  // the given point ignores where the system is
        ps->transform()->SetLocalScale(Vector3::one() * c.systemScale);
        ParticleEmitParams params;
        // The shape, when applied, scatters particles around this point, and its radius of 1 grows
        // with the system's scale: at scale 3 they land up to 3 units away.
        params.position = Vector3(100, 20, 0);
        params.velocity = Vector3(0, -1, 0);
        params.applyShapeToPosition = c.applyShape;
        ps->Emit(params, 30);
        float furthest = 0;
        for (const Particle& p : ps->GetParticles()) {
            furthest = std::max(furthest, Vector3::Distance(p.position, {100, 20, 0}));
            // The given velocity is kept as it is, even where the shape moves the starting
            // positions.
            EXPECT_NEAR(p.velocity.x, 0.0f, 1e-6f) << c.what;
            EXPECT_NEAR(p.velocity.y, -1.0f, 1e-6f) << c.what;
        }
        EXPECT_LE(furthest, c.spread + 1e-4f) << c.what;
        if (c.spread > 0) {
            // The upper bound alone would also pass if every particle sat on the point. With 30
            // particles and a fixed seed, one has to lie beyond half the radius.
            EXPECT_GT(furthest, c.spread * 0.5f) << c.what << ": the shape spreads them";
        }
        Object::DestroyImmediate(ps->gameObject());
    }
    // Only a velocity: the shape places them as a plain Emit does.
    ParticleSystem* ps = Make(ParticleSystemSimulationSpace::Local);
    // The position is left unset here, so only the velocity overrides the system. In local space
    // the distance from the origin is then at most the shape's radius of 1.
    ParticleEmitParams params;
    params.velocity = Vector3(2, 0, 0);
    ps->Emit(params, 5);
    for (const Particle& p : ps->GetParticles()) {
        EXPECT_LE(p.position.magnitude(), 1.0f + 1e-5f);
        EXPECT_FLOAT_EQ(p.velocity.x, 2.0f);
    }
}

TEST_F(ParticleEmit, BothCustomStreamsFollowTheirParticleWhenOthersDie) {
    ParticleSystem* ps = Make();
    ps->EnableCustomData(ParticleSystemCustomData::Custom2);
    // The streams are switched on independently: enabling the second leaves the first off.
    EXPECT_FALSE(ps->customDataEnabled(ParticleSystemCustomData::Custom1));
    ps->EnableCustomData(ParticleSystemCustomData::Custom1);
    std::vector<Particle> particles(6);
    for (size_t i = 0; i < particles.size(); ++i) {
        particles[i].startLifetime = 1.0f;
        // One step lasts 0.02 s, longer than the 0.01 s left to the even ones, so particles 1, 3
        // and 5 survive.
        particles[i].remainingLifetime = i % 2 ? 1.0f : 0.01f;  // the even ones die at the next step
        // The seed serves as a name tag that stays with the particle when others are removed.
        particles[i].randomSeed = static_cast<uint32_t>(i);
    }
    ps->SetParticles(particles);
    std::vector<Vector4> one, two;
    for (int i = 0; i < 6; ++i) {
        one.push_back({static_cast<float>(i), 0, 0, 1});
        two.push_back({0, static_cast<float>(i) * 10, 0, 0});
    }
    ps->SetCustomParticleData(one, ParticleSystemCustomData::Custom1);
    ps->SetCustomParticleData(two, ParticleSystemCustomData::Custom2);
    app.RunFrames(1, kDt);
    ASSERT_EQ(ps->particleCount(), 3);
    const auto seeds = ps->GetParticles();
    const auto a = ps->GetCustomParticleData(ParticleSystemCustomData::Custom1);
    const auto b = ps->GetCustomParticleData(ParticleSystemCustomData::Custom2);
    for (size_t i = 0; i < 3; ++i) {
        // Each survivor is checked against its own tag, so the order after removal does not
        // matter. The particle tagged 3 must carry 3 in the first stream and 30 in the second.
        EXPECT_FLOAT_EQ(a[i].x, static_cast<float>(seeds[i].randomSeed));
        EXPECT_FLOAT_EQ(b[i].y, static_cast<float>(seeds[i].randomSeed) * 10);
    }
}

// A job that records what it was handed.
struct StreamProbe : Behaviour, IParticleUpdateJobScheduler {
    // Has to be set before the first frame, because the callback uses it unchecked.
    ParticleSystem* system = nullptr;
    // 99 is a size the test does not expect, so a job that did not run shows up as a failure.
    size_t custom1 = 99, custom2 = 99;
    void OnParticleUpdateJobScheduled() override {
        system->ScheduleUpdateJob(
            [this](const ParticleSystemJobData& d, int start, int) {
                // The job is called once per batch; letting just the first batch write keeps the
                // two fields to one writer.
                if (start != 0) return;
                custom1 = d.customData1.size();
                custom2 = d.customData2.size();
            },
            64);
    }
};

TEST_F(ParticleEmit, TheJobSeesOnlyTheStreamsThatAreOn) {
    ParticleSystem* ps = Make();
    auto* probe = ps->gameObject()->AddComponent<StreamProbe>();
    probe->system = ps;
    ps->EnableCustomData(ParticleSystemCustomData::Custom2);
    ps->Emit(4);
    app.RunFrames(1, kDt);
    // A stream that is off arrives empty, so a job must not index it. An enabled stream has one
    // entry per particle, here 4.
    EXPECT_EQ(probe->custom1, 0u);
    EXPECT_EQ(probe->custom2, 4u);
}

TEST_F(ParticleEmit, SizesFromConstantsAndCurves) {
    struct Case {
        const char* what;
        ParticleMinMaxCurve start;
        bool overLifetime;
        ParticleMinMaxCurve overLife;
        // Sizes at birth, halfway and just before the end of a 1 s life.
        float birth, half, end;
    };
    // Size is the start size times the curve over the lifetime. In the third case the line from 1
    // to 2 is tripled: 2 * 1 * 3 = 6 at birth, 2 * 1.5 * 3 = 9 halfway and 2 * 2 * 3 = 12 at the
    // end.
    const Case cases[] = {
        {"constant", ParticleMinMaxCurve::Constant(4), false, {}, 4, 4, 4},
        {"shrinking over the lifetime", ParticleMinMaxCurve::Constant(4), true, ParticleMinMaxCurve::Line(1, 0), 4, 2, 0},
        {"growing, with a multiplier", ParticleMinMaxCurve::Constant(2), true, ParticleMinMaxCurve::Line(1, 2, 3), 6, 9,
         12},
        // The start size curve runs over the system's 2 s duration: born at its start.
        {"start size as a curve", ParticleMinMaxCurve::Line(5, 1, 2), false, {}, 10, 10, 10},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make();
        ps->main().duration = 2;
        ps->main().startLifetime = 1;
        ps->main().startSize = c.start;
        ps->sizeOverLifetime().enabled = c.overLifetime;
        ps->sizeOverLifetime().size = c.overLife;
        ps->Emit(1);
        // Sizes are already valid right after Emit, before any frame has run.
        EXPECT_NEAR(ps->sizes()[0], c.birth, 1e-4f) << c.what;
        // 25 steps of 0.02 s are half of the 1 s life.
        app.RunFrames(25, kDt);
        EXPECT_NEAR(ps->sizes()[0], c.half, 1e-3f) << c.what;
        // This makes 49 steps, or 0.98 s. One more step would end the life and leave no particle
        // to read.
        app.RunFrames(24, kDt);
        // The size is linear over the life, so at 98 percent the shrinking case gives 4 + (0 - 4)
        // * 0.98 = 0.08.
        EXPECT_NEAR(ps->sizes()[0], c.birth + (c.end - c.birth) * 0.98f, 1e-2f) << c.what;
        EXPECT_FLOAT_EQ(ps->GetParticles()[0].startSize, c.start.Evaluate(0, 0)) << c.what << ": the start size stays";
        Object::DestroyImmediate(ps->gameObject());
    }
    // Born later in the duration, a start-size curve gives its later value.
    ParticleSystem* ps = Make();
    ps->main().duration = 2;
    ps->main().startSize = ParticleMinMaxCurve::Line(5, 1);
    // Without emission over time, the particle emitted below is the only one and sits at index 0.
    ps->emission().rateOverTime = 0;
    // The start-size curve follows the system's own clock, so the system has to be playing for it
    // to advance.
    ps->Play();
    app.RunFrames(50, kDt);  // halfway through the duration
    ps->Emit(1);
    // Halfway from 5 to 1 is 3. One frame shifts the value by 4 * 0.02 / 2 = 0.04, so the
    // tolerance forgives one frame of offset.
    EXPECT_NEAR(ps->sizes()[0], 3.0f, 0.05f);
}

TEST_F(ParticleEmit, SizesReadFromContentInEitherForm) {
    // Done before the load, since the template names its components by type.
    RegisterParticlesContent();
    Vitrel::Tests::TempContentRoot root;
    root.Write("Effects/Sized.json", R"({"$type": "Template", "root": {"name": "Sized", "components": [
        {"$type": "ParticleSystem", "main": {"startSizeMin": 2, "startSizeMax": 3}},
        {"$type": "ParticleSystem", "main": {"startSize": {"mode": "Curve", "curveMultiplier": 2,
            "curve": [{"time": 0, "value": 1}, {"time": 1, "value": 4}]}},
         "sizeOverLifetime": {"enabled": true, "size": {"mode": "Constant", "constantMax": 0.5}}}]}})");
    auto sized = Resources::Load<Template>("Effects/Sized");
    ASSERT_NE(sized, nullptr);
    GameObject* go = sized->Instantiate();
    // The components come back in the order the template lists them, so index 0 is the min/max
    // form and index 1 the curve form.
    const auto systems = go->GetComponents<ParticleSystem>();
    ASSERT_EQ(systems.size(), 2u);
    const ParticleMinMaxCurve& plain = systems[0]->main().startSize;
    EXPECT_EQ(plain.mode, ParticleSystemCurveMode::TwoConstants);
    // The second argument picks the place between the two constants: 0 gives the lower and 1 the
    // upper.
    EXPECT_FLOAT_EQ(plain.Evaluate(0, 0), 2.0f);
    EXPECT_FLOAT_EQ(plain.Evaluate(0, 1), 3.0f);
    const ParticleMinMaxCurve& curve = systems[1]->main().startSize;
    // Halfway between 1 and 4 is 2.5, and the multiplier of 2 makes it 5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f, 0), 5.0f);
    EXPECT_TRUE(systems[1]->sizeOverLifetime().enabled);
    EXPECT_FLOAT_EQ(systems[1]->sizeOverLifetime().size.Evaluate(0.3f, 0), 0.5f);
    Object::DestroyImmediate(go);
}

}  // namespace
}  // namespace Engine::Test
