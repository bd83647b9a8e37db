// A canvas of 500 images and 200 debug labels (20 characters each) in rows
// of a grid: one frame (rebuild and draw on Mesa's software GL, offscreen)
// with nothing dirty, with every graphic's vertices dirty, and with the
// whole layout dirty as well, each next to the same frame with the canvas
// switched off. Every frame waits for the GL work to finish, so it counts
// the whole frame. The rebuild alone is measured on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/OffscreenGL.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Scene : Vitrel::Bench::OffscreenGL {
    std::vector<Graphic*> graphics;
    RectTransform* grid = nullptr;
    GameObject* canvasObject = nullptr;

    // One frame, then a one-pixel read so the GL work is done when it returns.
    void Frame() {
        app->RunFrames(1, 1.0 / 60.0);
        Image pixel;
        device->ReadPixels(0, 0, 1, 1, pixel);
    }

    bool Build() {
        if (!Open(kWidth, kHeight)) return false;

        canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        GameObject* gridObject = GameObject::CreateWith<RectTransform>("Grid", canvasObject->transform());
        grid = static_cast<RectTransform*>(gridObject->transform());
        grid->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
        auto* layout = gridObject->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({24, 16});
        layout->SetSpacing({2, 2});
        for (int i = 0; i < 700; ++i) {
            GameObject* cell = GameObject::CreateWith<RectTransform>("Cell", grid);
            if (i % 7 < 5) {
                auto* img = cell->AddComponent<UI::Image>();
                img->SetColor({0.2f + 0.001f * i, 0.5f, 0.8f, 1.0f});
                graphics.push_back(img);
            } else {
                auto* text = cell->AddComponent<Text>();
                text->SetFontSize(4);
                text->SetText("label 0123456789 abc");
                graphics.push_back(text);
            }
        }
        app->RunFrames(2, 1.0 / 60.0);
        return true;
    }

    // Before the program's statics go: the engine objects use them.
    void TearDown() {
        graphics.clear();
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

void BM_CanvasFrameNothingDirty(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) s.Frame();
    state.counters["draws"] = CanvasBatcher::instance().lastBatchCount();
}
BENCHMARK(BM_CanvasFrameNothingDirty)->Unit(benchmark::kMillisecond);

// The same frame with the canvas switched off: what the canvas adds is the
// difference.
void BM_CanvasFrameCanvasOff(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    s.canvasObject->SetActive(false);
    for (auto _ : state) s.Frame();
    s.canvasObject->SetActive(true);
    s.Frame();
}
BENCHMARK(BM_CanvasFrameCanvasOff)->Unit(benchmark::kMillisecond);

void BM_CanvasFrameAllGraphicsDirty(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        for (Graphic* g : s.graphics) g->SetAllDirty();
        s.Frame();
    }
    state.counters["draws"] = CanvasBatcher::instance().lastBatchCount();
}
BENCHMARK(BM_CanvasFrameAllGraphicsDirty)->Unit(benchmark::kMillisecond);

void BM_CanvasRebuildAllDirty(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) {
        for (Graphic* g : s.graphics) g->SetAllDirty();
        LayoutRebuilder::MarkLayoutForRebuild(s.grid);
        Canvas::ForceUpdateCanvases();
    }
}
BENCHMARK(BM_CanvasRebuildAllDirty)->Unit(benchmark::kMillisecond);

void BM_CanvasRebuildNothingDirty(benchmark::State& state) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    for (auto _ : state) Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_CanvasRebuildNothingDirty)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    TheScene().TearDown();
    benchmark::Shutdown();
    return 0;
}
