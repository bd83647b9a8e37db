// The HUD's four bars (the boss bar's progress and impact bars, the power
// bar and its chasing bar) refilled every frame, as while they animate:
// nine-sliced filled bars that keep their end caps, next to the engine's
// filled images (one horizontal quad each). Measured: the mesh of the four
// bars alone, and whole frames (rebuild and draw on Mesa's software GL,
// offscreen, waiting for the GL work) with the fill changed every frame and
// with it set to the same value, which must rebuild nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/OffscreenGL.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"
#include "ui/framework/images/ImageSlicedFilled.h"

namespace {

using namespace Engine;
using Corvane::UI::ImageSlicedFilled;

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kBars = 4;

struct Scene : Vitrel::Bench::OffscreenGL {
    std::vector<ImageSlicedFilled*> sliced;
    std::vector<UI::Image*> plain;
    GameObject* slicedRoot = nullptr;
    GameObject* plainRoot = nullptr;
    float fill = 0.0f;

    void Frame() {
        app->RunFrames(1, 1.0 / 60.0);
        Engine::Image pixel;
        device->ReadPixels(0, 0, 1, 1, pixel);
    }
    // The next fill of an animation that runs from empty to full and over.
    float NextFill() {
        fill += 0.013f;
        if (fill > 1.0f) fill -= 1.0f;
        return fill;
    }

    bool Build() {
        if (!Open(kWidth, kHeight)) return false;
        auto texture = Texture2D::Create(64, 24);
        auto sprite = Sprite::Create(texture, Rect{0, 0, 64, 24}, {0.5f, 0.5f}, 100.0f, Vector4{12, 6, 12, 6});
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        slicedRoot = GameObject::CreateWith<RectTransform>("SlicedBars", canvasObject->transform());
        plainRoot = GameObject::CreateWith<RectTransform>("PlainBars", canvasObject->transform());
        for (int i = 0; i < kBars; ++i) {
            const Vector2 position{40.0f, 40.0f + 40.0f * static_cast<float>(i)};
            GameObject* a = GameObject::CreateWith<RectTransform>("Bar", slicedRoot->transform());
            static_cast<RectTransform*>(a->transform())->SetAnchorsAndOffsets({0, 0}, {0, 0}, position, {400, 24}, {0, 0});
            auto* bar = a->AddComponent<ImageSlicedFilled>();
            bar->SetSprite(sprite);
            sliced.push_back(bar);
            GameObject* b = GameObject::CreateWith<RectTransform>("Bar", plainRoot->transform());
            static_cast<RectTransform*>(b->transform())
                ->SetAnchorsAndOffsets({0, 0}, {0, 0}, position + Vector2{460, 0}, {400, 24}, {0, 0});
            auto* image = b->AddComponent<UI::Image>();
            image->SetSprite(sprite);
            image->SetType(UI::Image::Type::Filled);
            image->SetFillMethod(UI::Image::FillMethod::Horizontal);
            plain.push_back(image);
        }
        app->RunFrames(2, 1.0 / 60.0);
        return true;
    }
    void TearDown() {
        sliced.clear();
        plain.clear();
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

template <typename Bar>
void Refill(std::vector<Bar*>& bars, float fill) {
    // Each bar a little behind the one before, as the chasing bars are.
    for (size_t i = 0; i < bars.size(); ++i) bars[i]->SetFillAmount(fill * (1.0f - 0.05f * static_cast<float>(i)));
}

void BM_SlicedFilledBarsMesh(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) return state.SkipWithError("no GL context");
    VertexHelper vh;
    for (auto _ : state) {
        Refill(s.sliced, s.NextFill());
        for (auto* bar : s.sliced) bar->OnPopulateMesh(vh);
        benchmark::DoNotOptimize(vh.currentVertCount());
    }
}
BENCHMARK(BM_SlicedFilledBarsMesh);

void BM_EngineFilledBarsMesh(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) return state.SkipWithError("no GL context");
    VertexHelper vh;
    for (auto _ : state) {
        Refill(s.plain, s.NextFill());
        for (auto* image : s.plain) image->OnPopulateMesh(vh);
        benchmark::DoNotOptimize(vh.currentVertCount());
    }
}
BENCHMARK(BM_EngineFilledBarsMesh);

// Whole frames with only one set of bars shown.
template <typename Bar>
void FrameBench(benchmark::State& state, std::vector<Bar*> Scene::*bars, bool slicedShown, bool changing) {
    Scene& s = TheScene();
    if (!s.app) return state.SkipWithError("no GL context");
    s.slicedRoot->SetActive(slicedShown);
    s.plainRoot->SetActive(!slicedShown);
    s.Frame();
    const float still = s.NextFill();
    for (auto _ : state) {
        Refill(s.*bars, changing ? s.NextFill() : still);
        s.Frame();
    }
    s.slicedRoot->SetActive(true);
    s.plainRoot->SetActive(true);
}

void BM_SlicedFilledBarsFrameRefilled(benchmark::State& state) {
    FrameBench(state, &Scene::sliced, true, true);
}
BENCHMARK(BM_SlicedFilledBarsFrameRefilled)->Unit(benchmark::kMicrosecond);

void BM_EngineFilledBarsFrameRefilled(benchmark::State& state) { FrameBench(state, &Scene::plain, false, true); }
BENCHMARK(BM_EngineFilledBarsFrameRefilled)->Unit(benchmark::kMicrosecond);

void BM_SlicedFilledBarsFrameSameFill(benchmark::State& state) { FrameBench(state, &Scene::sliced, true, false); }
BENCHMARK(BM_SlicedFilledBarsFrameSameFill)->Unit(benchmark::kMicrosecond);

void BM_EngineFilledBarsFrameSameFill(benchmark::State& state) { FrameBench(state, &Scene::plain, false, false); }
BENCHMARK(BM_EngineFilledBarsFrameSameFill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    TheScene().TearDown();
    benchmark::Shutdown();
    return 0;
}
