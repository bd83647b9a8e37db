// The gust's particle job, the trailing vortex emitter and the mesh fade,
// on real particle systems under the application's simulated clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"
#include "gameplay/entities/effects/DerirazizaVortexFX.h"
#include "gameplay/entities/effects/GameShaders.h"
#include "gameplay/entities/effects/GustVortAlphaAnimate.h"
#include "tests/gameplay/entities/effects/GameMaterial.h"

namespace {

using namespace Vitrel::Gameplay;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;
using Engine::Vector4;

// Simulated seconds per frame. The expected values below are worked out from it: with 60 particles
// a second a frame emits 1.2 on average, and a 0.5 s life spans 25 frames.
constexpr double kFrame = 0.02;
// The stream in which the job keeps each particle's start data: x, y and z hold the emitter's
// origin at birth, w the distance from it. A w of zero marks a particle not yet seen, so the tests
// read w > 0 as "has start data".
constexpr auto kStream = Engine::ParticleSystemCustomData::Custom1;

// Compares component by component, so a failure shows which axis is off. A tolerance of 0 demands
// exact equality.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
}

class GustParticles : public ::testing::Test {
protected:
    // Borrowed pointers to two components on the same object. A test may destroy fx and go on
    // using system.
    struct Gust {
        ParticleSystem* system;
        DerirazizaGustFX* fx;
    };

    // A world-space emitter at `position` facing +z, emitting from a cone;
    // fields are set before the object wakes, as content does.
    Gust MakeGust(Vector3 position, float spin, int maxParticles = 96, float rate = 60) {
        GameObject* object = GameObject::Create("Gust");
        // Keeps the components from waking while they are half set up. The effect sizes its start
        // data from the system's maximum when it wakes, so maxParticles and m_particleSystem must
        // be in place first.
        object->SetActive(false);
        object->transform()->SetPosition(position);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetUseAutoRandomSeed(false);
        // A fixed seed makes two gusts with equal settings emit the same particles, which the spin
        // test relies on to compare them index by index.
        system->SetRandomSeed(7);
        auto& main = system->main();
        // In world space a particle's position does not move with the emitter's transform, so the
        // tests can compare it directly with world points.
        main.simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        main.startLifetime = 0.5f;
        main.startSpeedMin = 8;
        main.startSpeedMax = 14;
        main.maxParticles = maxParticles;
        // At 60 a second and 0.5 s of life about 30 particles are alive at once, well under the
        // default maximum of 96. A rate of 0 leaves just the particles a test places or emits
        // itself.
        system->emission().rateOverTime = rate;
        system->shape().shapeType = Engine::ParticleSystemShapeType::Cone;
        system->shape().radius = 1.5f;
        system->shape().angle = 20;
        auto* fx = object->AddComponent<DerirazizaGustFX>();
        fx->m_particleSystem = system;
        // Equal minimum and maximum give each particle the same spin, so a test can compute the
        // expected angle instead of reading back a random one.
        fx->m_minRotationVelocity = spin;
        fx->m_maxRotationVelocity = spin;
        object->SetActive(true);
        return {system, fx};
    }
    void Frames(int n) { app.RunFrames(n, kFrame); }

    Engine::Application app;
};

TEST_F(GustParticles, CreationSizesTheStartDataByTheSystemsMaximumAndDestructionFreesIt) {
    // The maximum of 40 reaches both the effect's own array and the job's view of it. Ten frames
    // emit about 12 particles, so the size follows the maximum and not the live count.
    Gust gust = MakeGust({}, 0, 40);
    EXPECT_TRUE(gust.system->customDataEnabled(kStream));
    EXPECT_EQ(gust.fx->StartParticleDatas().size(), 40u);
    EXPECT_EQ(gust.fx->Job().StartParticleDatas.size(), 40u);
    Frames(10);
    EXPECT_EQ(gust.fx->StartParticleDatas().size(), 40u) << "no allocation while it runs";
    // The frame after the destruction updates the system without its effect. Particles born in the
    // first 0.2 s outlive it, so an empty system would mean the removal had disturbed it.
    GameObject::Destroy(gust.fx);
    Frames(1);
    // The system goes on with its plain motion.
    EXPECT_GT(gust.system->particleCount(), 0);
}

TEST_F(GustParticles, WithoutAParticleSystemItSaysSoAndDoesNothing) {
    // Capturing starts before the component is added, so an error logged on waking is counted too.
    Engine::ScopedLogCapture log;
    GameObject* object = GameObject::Create("Gust");
    auto* fx = object->AddComponent<DerirazizaGustFX>();
    // No system is there to schedule the job, so the callback is called by hand. The single error
    // expected below covers waking and this call together: neither may add a second one.
    fx->OnParticleUpdateJobScheduled();
    EXPECT_TRUE(fx->StartParticleDatas().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
}

TEST_F(GustParticles, ANewParticleRemembersItsOriginAndRadiusAndStaysPutThatFrame) {
    const Vector3 origin{3, -2, 5};
    // With a rate of 0 the system holds the three placed particles alone, so index i in its arrays
    // matches cases[i].
    Gust gust = MakeGust(origin, 0, 8, 0);
    struct Case {
        Vector3 offset;
        float radius;
    };
    // Born exactly at the origin, the radius is the smallest positive float:
    // not zero, so the particle is not taken for a new one again.
    const Case cases[] = {{{}, std::numeric_limits<float>::denorm_min()}, {{0, 2, 0}, 2.0f}, {{-3, 0, 4}, 5.0f}};
    // The radius is the full distance from the origin, not the distance from the cone's axis: the
    // offset (-3, 0, 4) gives sqrt(9 + 16) = 5 although 4 of it lies along the axis. The offsets
    // are chosen so that the results are exact in float, which lets the checks below use equality.
    std::vector<Engine::Particle> particles;
    for (const Case& c : cases) {
        Engine::Particle p;
        p.position = origin + c.offset;
        // Remaining equal to start lifetime means no life used yet. One second outlasts the four
        // frames of 0.02 s run here.
        p.startLifetime = p.remainingLifetime = 1.0f;
        particles.push_back(p);
    }
    gust.system->SetParticles(particles);
    Frames(1);
    const std::vector<Vector4> custom = gust.system->GetCustomParticleData(kStream);
    const std::vector<Engine::Particle> after = gust.system->GetParticles();
    ASSERT_EQ(custom.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(custom[i].w, cases[i].radius) << i;
        EXPECT_GT(custom[i].w, 0.0f) << i;
        ExpectNear(origin, {custom[i].x, custom[i].y, custom[i].z}, 0, "origin");
        ExpectNear(origin + cases[i].offset, after[i].position, 0, "left alone");
    }
    // Seen once, never again: a still particle keeps its radius and place.
    Frames(3);
    // A second capture would not show in the radius alone, as the particle has not moved. The
    // position is therefore checked as well, with a small tolerance, since the formula has
    // recomputed it by now.
    EXPECT_EQ(gust.system->GetCustomParticleData(kStream)[0].w, std::numeric_limits<float>::denorm_min());
    ExpectNear(origin, gust.system->GetParticles()[0].position, 1e-5f, "still");
}

// Without spin the cone's formula gives each particle the straight ray of
// its velocity, so any frame mix-up shows as a jump: the emitter turns a
// quarter mid-way and the first particles die while the rest fly on.
TEST_F(GustParticles, ParticlesKeepTheirBirthFrameWhenTheEmitterTurnsAndOthersDie) {
    Gust gust = MakeGust({1, 2, 0}, 0);
    // Positions of the last frame, keyed by random seed and not by index, because indices can
    // shift when a particle dies.
    std::map<uint32_t, Vector3> previous;
    int bornBefore = 0, bornAfter = 0, checked = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // Turning by 90 degrees about y takes the emitter's +z to +x. The 35 frames from here on
        // last 0.7 s, longer than a 0.5 s life, so no particle born before the turn is left at the
        // end.
        if (frame == 15) gust.system->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        Frames(1);
        std::map<uint32_t, Vector3> now;
        for (const Engine::Particle& p : gust.system->GetParticles()) {
            now[p.randomSeed] = p.position;
            auto it = previous.find(p.randomSeed);
            // A particle seen for the first time has no earlier position to compare with, so it
            // counts as a birth and its check starts a frame later.
            if (it == previous.end()) {
                (frame < 15 ? bornBefore : bornAfter)++;
                continue;
            }
            // At 8 to 14 units a second a particle moves 0.16 to 0.28 units a frame. A start frame
            // taken from another particle, or from the turned emitter, would miss by far more than
            // the tolerance of 0.002.
            ExpectNear(it->second + p.velocity * static_cast<float>(kFrame), p.position, 2e-3f, "on its ray");
            ++checked;
        }
        previous = std::move(now);
        // Stops at the first bad frame; otherwise each particle could add its failures for all the
        // frames left.
        if (HasFailure()) FAIL() << "frame " << frame;
    }
    // These keep the loop from passing without having compared much. About 15 × 1.2 = 18 births
    // are due before the turn and 35 × 1.2 = 42 after it, so the bounds leave ample room.
    EXPECT_GT(bornBefore, 5);
    EXPECT_GT(bornAfter, 20);
    EXPECT_GT(checked, 500);
    // The old frame's particles are gone; what flies now goes along +x.
    for (const Engine::Particle& p : gust.system->GetParticles()) EXPECT_GT(p.velocity.x, 5.0f);
}

TEST_F(GustParticles, SpinTurnsEachParticleAroundItsBirthAxisByItsShareOfLife) {
    const Vector3 origin{0, 0, 4};
    Gust still = MakeGust(origin, 0);
    Gust spun = MakeGust(origin, Engine::Mathf::PI);  // half a turn over a lifetime
    // 20 frames are 0.4 s, short of the 0.5 s lifetime, so no particle has died and both systems
    // still hold theirs in the same order. The seed check in the loop confirms the pairing.
    Frames(20);
    const auto plain = still.system->GetParticles();
    const auto turned = spun.system->GetParticles();
    const auto custom = spun.system->GetCustomParticleData(kStream);
    ASSERT_EQ(plain.size(), turned.size());
    ASSERT_GT(plain.size(), 10u);
    const Vector3 forward{0, 0, 1};
    for (size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(plain[i].randomSeed, turned[i].randomSeed);
        // The share of life already used: with 0.1 s left of 0.5 s it is 0.8, which makes the
        // angle 0.8 × 180 = 144 degrees.
        const float share = 1.0f - plain[i].remainingLifetime / plain[i].startLifetime;
        const float angle = share * Engine::Mathf::PI;
        const Vector3 axisPoint{custom[i].x, custom[i].y, custom[i].z};
        // Rotates the plain position about the birth axis by hand. The part along the axis stays
        // as it is, and the part across it turns: a radial (1, 0, 0) becomes (0, 1, 0) after a
        // quarter turn and (-1, 0, 0) after a half.
        const Vector3 q = plain[i].position - axisPoint;
        const Vector3 axial = forward * Vector3::Dot(q, forward);
        const Vector3 radial = q - axial;
        const Vector3 expected = axisPoint + axial + radial * std::cos(angle) +
                                 Vector3::Cross(forward, radial) * std::sin(angle);
        ExpectNear(expected, turned[i].position, 2e-3f, "turned about its axis");
    }
}

TEST_F(GustParticles, ParticlesBeyondTheSizeAtCreationKeepTheirPlainMotion) {
    Gust gust = MakeGust({}, 0, 4, 0);
    // Raised after the effect has woken, so the system can hold 8 particles while the start data
    // keeps its 4 entries. Particles 4 to 7 must be passed over without reaching past the array,
    // and their w stays zero.
    gust.system->main().maxParticles = 8;
    gust.system->Emit(8);
    Frames(2);
    const auto custom = gust.system->GetCustomParticleData(kStream);
    ASSERT_EQ(custom.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(custom[i].w > 0.0f, i < 4) << i;
}

class VortexEmitter : public ::testing::Test {
protected:
    // Members are built before this body runs, so the step is set once the application exists. It
    // equals kFrame, so each frame advances the clock by exactly one fixed step.
    VortexEmitter() { Engine::Time::SetFixedDeltaTime(static_cast<float>(kFrame)); }
    Engine::Application app;
};

TEST_F(VortexEmitter, TheEmitterClosesStepTimesDragOfItsGapAndTiltsTowardsIt) {
    GameObject* object = GameObject::Create("Vortex");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->shape().position = {0, 0, 10};
    auto* fx = object->AddComponent<DerirazizaVortexFX>();
    fx->m_particleSystem = system;
    // The 0.002 used below comes from this default drag, so a changed default fails here and not
    // as a puzzling offset later.
    ASSERT_FLOAT_EQ(fx->m_drag, 0.1f);
    object->SetActive(true);
    ExpectNear({0, 0, 10}, fx->CurrentWorldTargetShapeOffset(), 0, "starts on its authored point");

    // The target jumps to (0, 5, 10) while the emitter is still at (0, 0, 10): a gap of 5. After
    // one step the gap is 4.99, after two 4.98002, after five about 4.9502.
    object->transform()->SetPosition({0, 5, 0});
    float gap = 5;
    for (int step = 1; step <= 5; ++step) {
        app.RunFrames(1, kFrame);
        gap *= 1 - 0.002f;  // 0.02 s × 0.1
        ExpectNear({0, 5 - gap, 10}, fx->CurrentWorldTargetShapeOffset(), 1e-4f, "behind by the gap");
    }
    // The shape's position is local to the object, which is now at y = 5. An emitter at world y =
    // 5 - gap is therefore at -gap here.
    const Vector3 local = system->shape().position;
    ExpectNear({0, -gap, 10}, local, 1e-4f, "the shape sits where the emitter is");
    // The shape's axis points from the object to the emitter.
    const Vector3 axis = Engine::Quaternion::Euler(system->shape().rotation) * Vector3(0, 0, 1);
    // The direction (0, -4.95, 10) leans about 26 degrees away from +z, so an axis left untilted
    // would fail clearly.
    ExpectNear(local.normalized(), axis, 1e-5f, "tilted");
}

class MeshFade : public ::testing::Test {
protected:
    Engine::Application app;
};

TEST_F(MeshFade, TheFadeReachesTheCurvesEndAfterItsTimeAndStays) {
    static const int alpha = Engine::Shader::PropertyToID(GustVortAlphaAnimate::kAlphaProperty);
    GameObject* object = GameObject::Create("Fade");
    object->SetActive(false);
    // Both renderers start from this one material, so a fade written to the shared material
    // instead of each renderer's own would show in the check near the end.
    const std::shared_ptr<Engine::Material> shared = EffectsTest::NewMaterial(GameShaders::kGustVortex);
    auto* fade = object->AddComponent<GustVortAlphaAnimate>();
    std::vector<Engine::MeshRenderer*> renderers;
    for (int i = 0; i < 2; ++i) {
        auto* renderer = GameObject::Create("Mesh", object->transform())->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        renderers.push_back(renderer);
        fade->_meshRenderers.emplace_back(renderer);
    }
    fade->_meshRenderers.emplace_back(nullptr);  // a missing renderer is skipped
    fade->_animatingTime = 0.5f;
    // The curve rises past 1: only its first unit is walked.
    fade->_curve = Engine::AnimationCurve({{0, 0, 0, 0, Engine::KeyInterpolation::Linear},
                                           {1, 0.25f, 0, 0, Engine::KeyInterpolation::Linear},
                                           {2, 1, 0, 0, Engine::KeyInterpolation::Linear}});
    // Half a second passes first, so a start time left at zero would be told apart from one taken
    // when the object is enabled.
    app.RunFrames(5, 0.1);  // a clock that has run a while
    object->SetActive(true);
    EXPECT_GT(fade->StartTime, 0.0f);
    EXPECT_EQ(fade->StartTime, Engine::Time::time());
    auto value = [&](int i) { return renderers[static_cast<size_t>(i)]->material()->GetVector(alpha); };
    // 0.25 s of 0.5 s is the curve at 0.5, half way from 0 to 0.25: 0.125.
    app.RunFrames(5, 0.05);  // half its time
    EXPECT_NEAR(value(0).x, 0.125f, 1e-4f);
    app.RunFrames(5, 0.05);
    // The fade is written to all four components of the vector, and to both renderers despite the
    // null entry in the list.
    for (int i = 0; i < 2; ++i) {
        const Vector4 v = value(i);
        EXPECT_NEAR(v.x, 0.25f, 1e-5f);
        EXPECT_EQ(v.x, v.y);
        EXPECT_EQ(v.x, v.z);
        EXPECT_EQ(v.x, v.w);
    }
    // Another 2.5 s, five times the fade's length. Without a stop at 1 the curve would have gone
    // on to its last key and given 1 instead of 0.25.
    app.RunFrames(50, 0.05);
    EXPECT_NEAR(value(1).w, 0.25f, 1e-5f) << "stays at the end";
    // Each renderer fades its own material.
    EXPECT_FALSE(shared->GetVector(alpha).x == 0.25f);

    // Enabled again, it starts over.
    object->SetActive(false);
    object->SetActive(true);
    // 0.05 s of 0.5 s is a tenth of the way, 0.1 × 0.25 = 0.025. Had the old start time been kept,
    // the value would still be 0.25.
    app.RunFrames(1, 0.05);
    EXPECT_NEAR(value(0).x, 0.025f, 1e-4f);
}

}  // namespace
