// The power bar's fragment particles: the curve the job moves them on, its
// scaling to the canvas, and their flight from the bat to the bar's tip in
// a built world.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/particles/ParticleJobs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/WorldController.h"
#include "tests/ui/screens/hud/HUDElementsFixture.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/screens/hud/HUDPowerBarUI.h"
#include "ui/screens/hud/PowerBarParticleFX.h"
#include "ui/screens/hud/UpdateParticlesJob.h"

namespace Vitrel::UI::Test {
namespace {

using Engine::Vector3;
using Engine::Vector4;

constexpr uint32_t kHalfSeed = 0x80000000u;  // r = 0.5

// The point lies on a quadratic Bezier curve from the emission point to the target, with weights
// (1-t)², 2t(1-t) and t², which are 0.25, 0.5 and 0.25 halfway. The control point is the emission
// point plus launch times bulge height, its y raised to the target's y where it would fall lower.
// The seed picks the height between the two limits, so one particle keeps one arc for its whole
// flight.
TEST(UpdateParticlesJobCurve, PointForASeedAndAliveFraction) {
    struct Case {
        const char* what;
        Vector3 from, launch, target;
        uint32_t seed;
        float t;
        Vector3 expected;
    };
    // Heights 20 .. 60: seed 0 bulges 20, half a seed 40.
    const Case cases[] = {
        {"start", {0, 0, 0}, {-1, 0, 0}, {100, 0, 0}, 0, 0.0f, {0, 0, 0}},
        {"end, on the target", {0, 0, 0}, {-1, 0, 0}, {100, 0, 0}, 0, 1.0f, {100, 0, 0}},
        // p1 = (-20, 0): (0.25 * 0) + (0.5 * -20) + (0.25 * 100) = 15.
        {"halfway, smallest bulge", {0, 0, 0}, {-1, 0, 0}, {100, 0, 0}, 0, 0.5f, {15, 0, 0}},
        // p1 = (-40, 0): 0.5 * -40 + 25 = 5.
        {"halfway, the seed's bulge", {0, 0, 0}, {-1, 0, 0}, {100, 0, 0}, kHalfSeed, 0.5f, {5, 0, 0}},
        // Launched down from under the target: p1.y = max(-40, 30) = 30.
        {"control point held at the target's height", {0, 0, 0}, {0, -1, 0}, {0, 30, 0}, kHalfSeed, 0.5f,
         {0, 0.5f * 30 + 0.25f * 30, 0}},
        // Emitted above the target: p1.y = max(50 + 0, 10) = 50, still arcs over the tip.
        {"emitted above the target", {0, 50, 0}, {-1, 0, 0}, {100, 10, 0}, 0, 0.5f,
         {0.5f * -20 + 25, 0.25f * 50 + 0.5f * 50 + 0.25f * 10, 0}},
    };
    for (const Case& c : cases) {
        UpdateParticlesJob job;
        job.Target = c.target;
        job.MinParabolaHeight = 20;
        job.MaxParabolaHeight = 60;
        const Vector3 p = job.PointAt(c.from, c.launch, c.seed, c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.what;
        // Checked for each case, start and end included, because the control point depends on the
        // seed and the end points but not on t.
        EXPECT_GE(job.ControlPoint(c.from, c.launch, c.seed).y, c.target.y) << c.what;
    }
}

// Particles as the system hands them to the job: some not seen yet (w 0),
// the rest with their emission point and launch velocity recorded.
struct JobParticles {
    // The contents depend on the index alone, so two sets of the same size start out identical and
    // can be compared after separate runs.
    explicit JobParticles(int n) {
        for (int i = 0; i < n; ++i) {
            const float f = static_cast<float>(i);
            positions.push_back({f, -f, 0});
            velocities.push_back({std::cos(f), std::sin(f), 0});
            // Age is in percent, 0 up to but not including 100: index 14 gives 102.2, which wraps
            // to 2.2.
            alive.push_back(std::fmod(f * 7.3f, 100.0f));
            inverse.push_back(1.0f);
            // The product wraps modulo 2^32; as the multiplier is odd, no two indices share a
            // seed.
            seeds.push_back(static_cast<uint32_t>(i) * 2654435761u);
            const bool seen = i % 5 != 0;
            // w is the mark that a start has been recorded. Every fifth particle, from index 0,
            // has w 0, so both the first-sight path and the curve path run within a batch.
            custom1.push_back(seen ? Vector4(f * 3, f * 0.5f, 0, 1) : Vector4());
            // A quarter turn from the velocity (cos f, sin f), so the recorded launch and the
            // current velocity are different vectors.
            custom2.push_back(seen ? Vector4(-std::sin(f), std::cos(f), 0, 0) : Vector4());
        }
    }
    // The job's writes show up in the vectors below, so the returned data refers to their storage:
    // the vectors must stay alive and keep their size while a job runs.
    Engine::ParticleSystemJobData Data() {
        Engine::ParticleSystemJobData d;
        d.count = static_cast<int>(positions.size());
        d.positions = positions;
        d.velocities = velocities;
        d.aliveTimePercent = alive;
        d.inverseStartLifetimes = inverse;
        d.randomSeeds = seeds;
        d.customData1 = custom1;
        d.customData2 = custom2;
        return d;
    }
    std::vector<Vector3> positions, velocities;
    std::vector<float> alive, inverse;
    std::vector<uint32_t> seeds;
    std::vector<Vector4> custom1, custom2;
};

TEST(UpdateParticlesJobCurve, WorkerBatchesGiveTheMainThreadsResultBitForBit) {
    UpdateParticlesJob job;
    job.Target = {300, 40, 0};
    job.MinParabolaHeight = 30;
    job.MaxParabolaHeight = 90;
    JobParticles onWorkers(500), onMain(500);
    // The vectors are read right after this call, so the batches must be finished by the time it
    // returns.
    Engine::RunParticleJob(onWorkers.Data(), 16, job);  // many batches over the worker pool
    const Engine::ParticleSystemJobData main = onMain.Data();
    job(main, 0, main.count);  // one pass here
    // Comparing bytes is stricter than ==, which would let 0.0 pass for -0.0.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    for (size_t i = 0; i < onMain.positions.size(); ++i) {
        EXPECT_TRUE(same(onWorkers.positions[i], onMain.positions[i])) << i;
        EXPECT_TRUE(same(onWorkers.velocities[i], onMain.velocities[i])) << i;
        EXPECT_TRUE(same(onWorkers.custom1[i], onMain.custom1[i])) << i;
        EXPECT_TRUE(same(onWorkers.custom2[i], onMain.custom2[i])) << i;
    }
    // A particle seen for the first time keeps its start and stops.
    EXPECT_EQ(onMain.custom1[5], Vector4(5, -5, 0, 1));
    // Index 5 is a multiple of 5 and so starts unseen. The job has to copy the velocity here
    // before it clears it, or the launch direction would be lost.
    EXPECT_EQ(onMain.custom2[5], Vector4(std::cos(5.0f), std::sin(5.0f), 0, 0));
    EXPECT_EQ(onMain.velocities[5], Vector3());
}

// Arc heights grow with both the canvas scale and its height over the ideal height: 20 * 1 * 2 =
// 40 and 20 * 2 * 1 = 40. The size at birth follows the height ratio only (0.7 * 2 = 1.4), and
// start sizes follow the scale only (3 * 2 = 6).
TEST(PowerBarParticleFXScaling, SizesAndArcsFollowTheRootCanvas) {
    Engine::Application app;
    struct Case {
        float scale, height;
        float minHeight, maxHeight, sizeAtBirth, startSize;
    };
    const float ideal = PowerBarParticleFX::IDEAL_DPI_CANVAS_HEIGHT;
    // Authored heights 20 .. 50 and start size 3.
    const Case cases[] = {
        {1, ideal, 20, 50, 0.7f, 3},
        {1, 2 * ideal, 40, 100, 1.4f, 3},  // twice as high: arcs doubled, the size curve starts at 1.4
        {2, ideal, 40, 100, 0.7f, 6},      // twice the scale: start sizes follow too
    };
    for (const Case& c : cases) {
        auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        // In world space the test can choose the size and scale that the effect reads from the
        // root canvas.
        root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
        auto* rect = dynamic_cast<Engine::RectTransform*>(root->transform());
        rect->SetSizeDelta({300, c.height});
        rect->SetLocalScale({c.scale, c.scale, 1});
        auto* holder = Engine::GameObject::CreateWith<Engine::RectTransform>("Bar", root->transform());
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Fragments", holder->transform());
        // Held inactive until the system, the trail and the reference are in place. The checks
        // come straight after activation with no frame run, so the effect does its scaling when it
        // is switched on.
        object->SetActive(false);
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->main().SetStartSize(3);
        // The trail hangs below the fragments and is not assigned to the effect, which has to find
        // it among its children.
        auto* trail = Engine::GameObject::Create("Trail", object->transform())->AddComponent<Engine::ParticleSystem>();
        trail->main().startSize = Engine::ParticleMinMaxCurve::TwoConstants(1, 2);
        auto* fx = object->AddComponent<PowerBarParticleFX>();
        fx->m_particleSystem = system;
        object->SetActive(true);

        EXPECT_FLOAT_EQ(fx->Job().MinParabolaHeight, c.minHeight) << c.height;
        EXPECT_FLOAT_EQ(fx->Job().MaxParabolaHeight, c.maxHeight) << c.height;
        ASSERT_TRUE(system->sizeOverLifetime().enabled);
        const Engine::ParticleMinMaxCurve& size = system->sizeOverLifetime().size;
        EXPECT_NEAR(size.Evaluate(0, 0), c.sizeAtBirth, 1e-5f) << c.height;
        // Whatever the size at birth, the curve ends at 1, so a fragment reaches the tip at its
        // plain start size.
        EXPECT_FLOAT_EQ(size.Evaluate(1, 0), 1.0f);
        EXPECT_FLOAT_EQ(system->main().startSize.Evaluate(0, 0), c.startSize);
        EXPECT_FLOAT_EQ(trail->main().startSize.constantMax, 2 * c.scale) << "every system of the effect";
        EXPECT_FALSE(system->emission().enabled) << "particles come only from the bar";
        EXPECT_EQ(fx->ParentRectTransform(), holder->transform());
        // Takes the whole hierarchy with it, so the next case meets only its own canvas.
        Engine::Object::DestroyImmediate(root);
    }
}

// The bar of player one on a built world, with the fragment effect inside it.
class FragmentFlight : public HUDElements {
public:
    // The bar is wired while its object is inactive, so its start-up code finds the references
    // set. Play then starts and two frames pass, after which the bar knows the level's bats; the
    // flight test asserts this before it collects anything.
    void SetUp() override {
        Build(WorldAs(0, Gameplay::GameMode::Classic), {.levelIndex = 0});
        ASSERT_TRUE(WaitLevelCreated());
        Engine::GameObject* object = Child("PowerBar");
        object->SetActive(false);
        bar = object->AddComponent<HUDPowerBarUI>();
        Engine::GameObject* container = Child("Container", object);
        bar->m_canvasGroup = container->AddComponent<Engine::CanvasGroup>();
        bar->m_mainProgressBar = Child("Main", container)->AddComponent<Corvane::UI::ImageSlicedFilled>();
        tip = dynamic_cast<Engine::RectTransform*>(Child("Tip", container)->transform());
        bar->m_powerBarTipTarget = tip;
        Engine::GameObject* fragments = Child("Fragments", object);
        system = fragments->AddComponent<Engine::ParticleSystem>();
        // Particle positions are then in the same space as the tip's position(), which the job
        // takes as its target.
        system->main().simulationSpace = Engine::ParticleSystemSimulationSpace::World;
        // Has to outlast the twenty frames of the flight test, which still counts four particles
        // at their end.
        system->main().startLifetime = 0.5f;
        system->main().loop = false;
        system->shape().enabled = false;
        fx = fragments->AddComponent<PowerBarParticleFX>();
        fx->m_particleSystem = system;
        fx->m_target = tip;
        bar->m_powerBarParticleFX = fx;
        object->SetActive(true);
        Progress().StartGameplay();
        app.RunFrames(2, kFrame);
    }
    Gameplay::PowerController& Power() const { return *world->PowerController(); }

    HUDPowerBarUI* bar = nullptr;
    Engine::RectTransform* tip = nullptr;
    Engine::ParticleSystem* system = nullptr;
    PowerBarParticleFX* fx = nullptr;
};

TEST_F(FragmentFlight, CollectedFragmentsFlyFromTheBatAndLandOnTheMovingTip) {
    ASSERT_FALSE(bar->PendingFragments().empty()) << "the level's bats are known";
    // The event only adds to the bat's pending count; the next frame turns the count into
    // particles and sets it back to 0.
    Power().FragmentCollected.Invoke(0, 4, false);
    app.RunFrames(1, kFrame);
    ASSERT_EQ(system->particleCount(), 4);
    EXPECT_EQ(bar->PendingFragments()[0], 0);
    // Copied on the first frame because the expected curve is rebuilt from these starts and
    // launches later on.
    const std::vector<Vector4> starts = system->GetCustomParticleData(Engine::ParticleSystemCustomData::Custom1);
    const std::vector<Vector4> launches = system->GetCustomParticleData(Engine::ParticleSystemCustomData::Custom2);
    // Launched along the bat's back, mirrored in x: (-d.x, d.y).
    const auto bat = Level()->LevelEntitiesController()->BatsController().SpawnedReadonly()[0];
    // For a back direction of (0.6, 0.8) the recorded launch would be (-0.6, 0.8).
    const Vector3 d = Engine::Quaternion::Euler(0, 0, bat->Rigidbody2D()->rotation()) * HUDPowerBarUI::BAT_BACK;
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].w, 1.0f) << "recorded on the first update";
        EXPECT_NEAR(launches[i].x, -d.x, 1e-5f);
        EXPECT_NEAR(launches[i].y, d.y, 1e-5f);
    }
    // The four share the bat's point but not their arcs.
    const std::vector<Engine::Particle> born = system->GetParticles();
    // With a launch of (-1, 0, 0) from the origin, the control point's x is minus the bulge
    // height, so different x values mean different heights drawn from the seeds.
    EXPECT_NE(fx->Job().ControlPoint({}, {-1, 0, 0}, born[0].randomSeed).x,
              fx->Job().ControlPoint({}, {-1, 0, 0}, born[1].randomSeed).x);

    // The tip moves on while they fly; each frame they are where the curve to it says.
    tip->SetAnchoredPosition({80, 0});
    // The target has to be read anew each frame: with the one from birth, the particles would be
    // on the curve to the tip's old place.
    app.RunFrames(20, kFrame);
    ASSERT_EQ(system->particleCount(), 4);
    const Vector3 target = tip->position();
    // Index i pairs a particle with its recorded start, which holds only while none has died; the
    // count of four above makes sure of that.
    const std::vector<Engine::Particle> flying = system->GetParticles();
    for (size_t i = 0; i < flying.size(); ++i) {
        const Engine::Particle& p = flying[i];
        // The age goes through percent and back, as the job is given a percentage: 0.2 s left of
        // 0.5 s is 60 percent, so t is 0.6.
        const float t = 100.0f * (1.0f - p.remainingLifetime / p.startLifetime) * 0.01f;
        const Vector3 expected = fx->Job().PointAt({starts[i].x, starts[i].y, starts[i].z},
                                                   {launches[i].x, launches[i].y, launches[i].z}, p.randomSeed, t);
        EXPECT_NEAR(p.position.x, expected.x, 1e-3f) << i;
        EXPECT_NEAR(p.position.y, expected.y, 1e-3f) << i;
    }
    EXPECT_EQ(fx->Job().Target, target);
}

// Fragments collected at full power are dropped, not held back: after six at full and two below
// it, two particles fly, not eight.
TEST_F(FragmentFlight, NoFragmentFlightWhileFull) {
    Power().SetPower(0, Gameplay::PowerController::MaxPower);
    Power().FragmentCollected.Invoke(0, 6, true);
    app.RunFrames(3, kFrame);
    EXPECT_EQ(system->particleCount(), 0);
    // Any value below the maximum would do; the bar looks at the power again for the next
    // collection.
    Power().SetPower(0, 900);
    Power().FragmentCollected.Invoke(0, 2, true);
    app.RunFrames(1, kFrame);
    EXPECT_EQ(system->particleCount(), 2) << "flying again once the bar drains";
}

}  // namespace
}  // namespace Vitrel::UI::Test
