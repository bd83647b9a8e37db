// Frame time of the first-run benchmark's own scene on Mesa's software GL
// (offscreen, 1280 x 720: the Medium and High cap on dense screens), as the
// tiers draw it: Medium copies the camera image through the post-processing
// layer, High adds the Kawase blur of its profile (half size, three passes,
// bound for materials). The measurement's threshold is 1/55 s (18.2 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/GameContent.h"
#include "bench/support/OffscreenGL.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/PostProcessContent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace {

using namespace Engine;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct BenchmarkScene : Vitrel::Bench::OffscreenGL {
    bool Build(const char* profilePath) {
        const auto content = [] {
            RegisterGameContent();
            ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
        };
        if (!Open(kWidth, kHeight, 320, content)) return false;
        ContentScenes::Attach(*app);
        app->scenes().LoadScene("Benchmark");
        app->RunFrames(1, 1.0 / 60.0);
        Camera* camera = app->FindObjectOfType<Camera>();
        auto profile = Resources::Load<PostProcessProfileAsset>(profilePath);
        if (!camera || !profile) {
            std::fprintf(stderr, "the Benchmark scene or %s did not load\n", profilePath);
            return false;
        }
        auto* layer = camera->gameObject()->AddComponent<PostProcessLayer>();
        layer->antialiasingMode = PostProcessAntialiasing::FastApproximateAntialiasing;
        GameObject::Create("Volume")->AddComponent<PostProcessVolume>()->SetProfile(profile->profile());
        app->RunFrames(2, 1.0 / 60.0);  // compile programs, upload textures
        return true;
    }

    ~BenchmarkScene() {
        system.reset();
        app.reset();
        Resources::UnloadAll();
        device.reset();
        context.reset();
        Screen::Reset();
    }
};

void Frame(benchmark::State& state, const char* profilePath) {
    BenchmarkScene scene;
    if (!scene.Build(profilePath)) {
        state.SkipWithError("could not build the scene");
        return;
    }
    for (auto _ : state) {
        scene.app->RunFrames(1, 1.0 / 60.0);
        // Wait for the software rasteriser to finish the frame.
        Image one;
        scene.device->ReadPixels(0, 0, 1, 1, one);
    }
    state.counters["draws"] = scene.system->lastFrameStats().drawCalls;
}

void BM_BenchmarkScene_Medium(benchmark::State& s) { Frame(s, "PostProcessing/Medium"); }
void BM_BenchmarkScene_High(benchmark::State& s) { Frame(s, "PostProcessing/High"); }

BENCHMARK(BM_BenchmarkScene_Medium)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BenchmarkScene_High)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
