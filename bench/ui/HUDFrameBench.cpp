// One frame of the play HUD while it animates: the score element counting
// a 64-bit total and a combo (thousands-grouped texts rewritten on every
// step), the multiplier text punched, and the boss and power bars' four
// sliced fills tweened, all on one canvas drawn on Mesa's software GL
// offscreen (waiting for the GL work). Beside it the same canvas at rest
// and switched off, the cost of starting one burst of tweens, the counting
// frame with 200 power-bar fragments in flight (emitted, moved by their
// particle job and drawn by the canvas), and that job alone over 200
// particles. The engine canvas benchmark (bench_ui) is the scale of a
// larger static canvas.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/OffscreenGL.h"
#include "engine/particles/ParticleJobs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/framework/images/ImageSlicedFilled.h"
#include "ui/screens/hud/HUDScoreUI.h"
#include "ui/screens/hud/PowerBarParticleFX.h"

namespace {

using namespace Engine;
using Corvane::UI::ImageSlicedFilled;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Scene : Vitrel::Bench::OffscreenGL {
    GameObject* canvasObject = nullptr;
    Vitrel::UI::HUDScoreUI* score = nullptr;
    MeshTextLabel* multiplier = nullptr;
    std::vector<ImageSlicedFilled*> bars;
    // Off unless a benchmark flies fragments.
    GameObject* fragmentsObject = nullptr;
    Vitrel::UI::PowerBarParticleFX* fragments = nullptr;
    ParticleSystem* fragmentSystem = nullptr;
    int64_t total = 0;
    int step = 0;

    void Frame() {
        app->RunFrames(1, 1.0 / 60.0);
        Engine::Image pixel;
        device->ReadPixels(0, 0, 1, 1, pixel);
    }

    GameObject* Child(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::CreateWith<RectTransform>(name, parent->transform());
        auto* rect = static_cast<RectTransform*>(object->transform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return object;
    }

    bool Build() {
        if (!Open(kWidth, kHeight)) return false;
        canvasObject = GameObject::CreateWith<RectTransform>("HUD");
        canvasObject->AddComponent<Canvas>();
        GameObject* scoreObject = Child("Score", canvasObject, {-300, 230}, {360, 110});
        score = scoreObject->AddComponent<Vitrel::UI::HUDScoreUI>();
        for (const char* name : {"Value", "Combo"}) {
            auto* label = Child(name, scoreObject, {0, name[0] == 'V' ? 20.0f : -30.0f}, {360, 48})
                              ->AddComponent<MeshTextLabel>();
            label->SetFontSize(40);
            (name[0] == 'V' ? score->m_scoreText : score->m_comboScoreText) = label;
        }
        multiplier = Child("Multiplier", canvasObject, {-300, 150}, {120, 40})->AddComponent<MeshTextLabel>();
        multiplier->SetFontSize(32);
        auto texture = Texture2D::Create(64, 24);
        auto sprite = Sprite::Create(texture, Rect{0, 0, 64, 24}, {0.5f, 0.5f}, 100.0f, Vector4{12, 6, 12, 6});
        for (int i = 0; i < 4; ++i) {
            auto* bar = Child("Bar", canvasObject, {0, -200.0f + 100.0f * static_cast<float>(i)}, {600, 24})
                            ->AddComponent<ImageSlicedFilled>();
            bar->SetSprite(sprite);
            bars.push_back(bar);
        }
        // The fragments fly from below the bars to the first bar's tip.
        GameObject* tip = Child("Tip", bars[0]->gameObject(), {200, 0}, {6, 30});
        fragmentsObject = Child("Fragments", canvasObject, {0, 0}, {0, 0});
        fragmentsObject->SetActive(false);
        fragmentSystem = fragmentsObject->AddComponent<ParticleSystem>();
        fragmentSystem->main().simulationSpace = ParticleSystemSimulationSpace::World;
        fragmentSystem->main().startLifetime = 0.6f;
        fragmentSystem->main().loop = false;
        fragmentSystem->main().playOnAwake = false;
        fragmentSystem->main().maxParticles = 256;
        fragmentSystem->main().SetStartSize(6);
        fragmentSystem->shape().shapeType = ParticleSystemShapeType::Circle;
        fragmentSystem->shape().radius = 6;
        fragmentsObject->AddComponent<ParticleSystemRenderer>();
        fragments = fragmentsObject->AddComponent<Vitrel::UI::PowerBarParticleFX>();
        fragments->m_particleSystem = fragmentSystem;
        fragments->m_target = tip->transform();
        app->RunFrames(2, 1.0 / 60.0);
        return true;
    }

    // Tops the fragments in flight up to `count`, from a bat's point.
    void KeepFragmentsFlying(int count) {
        const int missing = count - fragmentSystem->particleCount();
        if (missing > 0) fragments->SpawnParticles(missing, {kWidth * 0.5f, 60, 0}, {0, -1});
    }

    // What the world's events start in a busy frame: a new total and combo
    // to count to, a multiplier rise and every bar heading somewhere new.
    void Animate() {
        ++step;
        total += 12345;
        score->SetValue(total, true);
        score->OnComboScoreAdded(0, 250 * step);
        multiplier->SetText(std::to_string(step % 9 + 1) + "x");
        Tweens::Kill(multiplier->transform(), true);
        Tweens::PunchScale(multiplier->transform(), {0.2f, 0.1f, 1}, 0.25f, 10, 1);
        for (ImageSlicedFilled* bar : bars) {
            Tweens::Kill(bar);
            const float to = static_cast<float>((step * 37) % 100) / 100.0f;
            Tweens::To<float>([bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, to, 0.25f)
                ->SetTarget(bar);
        }
    }

    void TearDown() {
        bars.clear();
        system.reset();
        app.reset();
        device.reset();
        context.reset();
    }
};

Scene& TheScene() {
    static Scene s_scene;
    static bool s_built = s_scene.Build();
    (void)s_built;
    return s_scene;
}

#define REQUIRE_GL(s)                                \
    if (!(s).app) {                                  \
        state.SkipWithError("no GL context");        \
        return;                                      \
    }

// New counts and fills every 15 frames (a hit four times a second), the
// tweens running in between.
void BM_HUDFrameCounting(benchmark::State& state) {
    Scene& s = TheScene();
    REQUIRE_GL(s);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 15 == 0) s.Animate();
        s.Frame();
    }
    state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
}
BENCHMARK(BM_HUDFrameCounting)->Unit(benchmark::kMillisecond);

// The counting frame with 200 fragments flying to a bar's tip all the while.
void BM_HUDFrameCountingWith200Fragments(benchmark::State& state) {
    Scene& s = TheScene();
    REQUIRE_GL(s);
    s.fragmentsObject->SetActive(true);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 15 == 0) s.Animate();
        s.KeepFragmentsFlying(200);
        s.Frame();
    }
    state.counters["particles"] = static_cast<double>(s.fragmentSystem->particleCount());
    s.fragmentSystem->Clear();
    s.fragmentsObject->SetActive(false);
}
BENCHMARK(BM_HUDFrameCountingWith200Fragments)->Unit(benchmark::kMillisecond);

// The fragments' job alone over 200 particles in flight: in batches of 64
// spread over the worker pool, and as the one batch the effect schedules.
void BM_FragmentJob200(benchmark::State& state) {
    Vitrel::UI::UpdateParticlesJob job;
    job.Target = {300, 40, 0};
    job.MinParabolaHeight = 150;
    job.MaxParabolaHeight = 380;
    constexpr int kCount = 200;
    std::vector<Vector3> positions(kCount), velocities(kCount, Vector3(0, -1, 0));
    std::vector<float> alive(kCount), inverse(kCount, 1.0f / 0.6f);
    std::vector<uint32_t> seeds(kCount);
    std::vector<Vector4> emitted(kCount), launch(kCount);
    for (int i = 0; i < kCount; ++i) {
        alive[static_cast<size_t>(i)] = static_cast<float>(i) * 0.5f;
        seeds[static_cast<size_t>(i)] = static_cast<uint32_t>(i) * 2654435761u;
        emitted[static_cast<size_t>(i)] = {480, 60, 0, 1};
        launch[static_cast<size_t>(i)] = {0, -1, 0, 0};
    }
    ParticleSystemJobData data;
    data.count = kCount;
    data.positions = positions;
    data.velocities = velocities;
    data.aliveTimePercent = alive;
    data.inverseStartLifetimes = inverse;
    data.randomSeeds = seeds;
    data.customData1 = emitted;
    data.customData2 = launch;
    for (auto _ : state) {
        RunParticleJob(data, static_cast<int>(state.range(0)), job);
        benchmark::DoNotOptimize(positions.data());
    }
}
BENCHMARK(BM_FragmentJob200)->Arg(64)->Arg(Vitrel::UI::PowerBarParticleFX::kBatchSize)->Unit(benchmark::kMicrosecond);

void BM_HUDFrameAtRest(benchmark::State& state) {
    Scene& s = TheScene();
    REQUIRE_GL(s);
    for (int i = 0; i < 120; ++i) s.Frame();  // every count and fill has ended
    for (auto _ : state) s.Frame();
    state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
}
BENCHMARK(BM_HUDFrameAtRest)->Unit(benchmark::kMillisecond);

void BM_HUDFrameCanvasOff(benchmark::State& state) {
    Scene& s = TheScene();
    REQUIRE_GL(s);
    s.canvasObject->SetActive(false);
    for (auto _ : state) s.Frame();
    s.canvasObject->SetActive(true);
    s.Frame();
}
BENCHMARK(BM_HUDFrameCanvasOff)->Unit(benchmark::kMillisecond);

// Starting one burst: the counts, the combo punch, the multiplier punch and
// the four fills (each replacing the one before).
void BM_HUDStartAnimations(benchmark::State& state) {
    Scene& s = TheScene();
    REQUIRE_GL(s);
    for (auto _ : state) {
        s.Animate();
        // Killed tweens leave the engine's list at the next frame: without
        // one they would pile up and every kill would scan them all.
        state.PauseTiming();
        s.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HUDStartAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    TheScene().TearDown();
    benchmark::Shutdown();
    return 0;
}
