// 50 images under one soft mask (a gradient texture) against the same 50
// images under one stencil mask, on Mesa's software GL offscreen: a frame
// with nothing changed, a frame after the mask moved (the soft mask sends
// only its rectangles and matrices), and a frame after a full update (the
// soft mask sends everything; the stencil mask has its graphics rebuild
// their stencil materials). The soft mask's own update is also measured
// without drawing, for a simple and a sliced mask.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/OffscreenGL.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "ui/framework/masks/MasksContentTypes.h"
#include "ui/framework/masks/SoftMask.h"
#include "ui/framework/masks/SoftMaskable.h"

namespace {

using namespace Engine;
using Corvane::UI::SoftMask;

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kImages = 50;

// The cast is unchecked, so it holds only for objects made with CreateWith<RectTransform>, as
// those in Rect are.
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Both anchors and the last argument are (0, 0), so r is measured from the parent's origin corner
// and does not stretch with the parent. The parameter type is written Engine::Rect because this
// function's own name hides the type.
GameObject* Rect(const char* name, Transform* parent, Engine::Rect r) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
    return go;
}

struct Scene : Vitrel::Bench::OffscreenGL {
    GameObject* softGroup = nullptr;
    GameObject* stencilGroup = nullptr;
    SoftMask* softMask = nullptr;
    GameObject* stencilMask = nullptr;

    void Frame() {
        app->RunFrames(1, 1.0 / 60.0);
        // Reading one pixel back makes GL finish the frame's drawing. Without it the loop could
        // time little more than the queueing of commands.
        Engine::Image pixel;
        device->ReadPixels(0, 0, 1, 1, pixel);
    }

    // 50 images in rows of ten under the mask object.
    static void Images(Transform* parent, bool soft) {
        for (int i = 0; i < kImages; ++i) {
            // Column is i % 10 and row is i / 10: image 23 lands at (240, 160). The last column
            // ends at 9 * 80 + 72 = 792 and the last row at 4 * 80 + 72 = 392, so all 50 fit
            // inside the 800 x 400 mask.
            GameObject* go = Rect("Image", parent, {static_cast<float>(i % 10) * 80, static_cast<float>(i / 10) * 80, 72, 72});
            go->AddComponent<UI::Image>()->SetColor({0.9f, 0.3f + 0.01f * i, 0.3f, 1});
            if (soft) go->AddComponent<Corvane::UI::SoftMaskable>();
        }
    }

    bool Build() {
        if (!Open(kWidth, kHeight, 160, [] { Corvane::UI::RegisterMasksContentTypes(); })) return false;
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();

        // Alpha climbs from 0 in column 0 to 63 / 63 = 1 in the last column, the same in all four
        // rows. The pixels are pushed row by row, x fastest, 256 in total.
        auto ramp = Texture2D::Create(64, 4);
        std::vector<Color> pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 64; ++x) pixels.push_back({1, 1, 1, static_cast<float>(x) / 63});
        ramp->SetPixels(pixels);
        ramp->Apply();

        softGroup = Rect("Soft", canvas->transform(), {40, 40, 800, 400});
        softMask = softGroup->AddComponent<SoftMask>();
        softMask->SetTexture(ramp);
        Images(softGroup->transform(), true);

        // Same rectangle and same images as the soft group, so the two kinds of mask cover equal
        // areas and their timings can be compared.
        stencilGroup = Rect("Stencil", canvas->transform(), {40, 40, 800, 400});
        stencilGroup->AddComponent<UI::Image>();
        // The mask's own image still shapes the stencil but is not shown, so the visible content
        // stays that of the 50 children.
        stencilGroup->AddComponent<Mask>()->SetShowMaskGraphic(false);
        stencilMask = stencilGroup;
        Images(stencilGroup->transform(), false);
        stencilGroup->SetActive(false);
        app->RunFrames(2, 1.0 / 60.0);
        return true;
    }

    // Shows one group only.
    void Show(bool soft) {
        // Both groups have the same place on the canvas, so one has to be off while the other is
        // timed. The two frames let the switch settle before a caller starts its loop.
        softGroup->SetActive(soft);
        stencilGroup->SetActive(!soft);
        app->RunFrames(2, 1.0 / 60.0);
    }

    // The context goes last, because the objects released before it may still free GL resources.
    // The group and mask pointers dangle once the application is gone, so no benchmark may run
    // after this.
    void TearDown() {
        system.reset();
        app.reset();
        device.reset();
        context.reset();
    }
};

Scene& TheScene() {
    // Built at the first call and shared by every benchmark in the program, so a change one of
    // them leaves behind is seen by the next. The second static exists to run Build exactly once.
    static Scene s_scene;
    static bool s_built = s_scene.Build();
    (void)s_built;
    return s_scene;
}

enum class Change { Nothing, Move, Full };

void Run(benchmark::State& state, bool soft, Change change) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    s.Show(soft);
    GameObject* group = soft ? s.softGroup : s.stencilGroup;
    // Starts at the x given to both groups in Build, then alternates 41, 40, 41, so successive
    // iterations set positions one unit apart. Comparing floats with == works here because both
    // values are exact.
    float x = 40;
    for (auto _ : state) {
        if (change == Change::Move) {
            x = x == 40 ? 41 : 40;
            Rt(group)->SetAnchoredPosition({x, 40});
        } else if (change == Change::Full) {
            // Each mask type has its own way to force the full work. The call sits inside the
            // timed loop, so its cost counts along with the frame's.
            if (soft)
                s.softMask->OnDidApplyAnimationProperties();
            else
                MaskUtilities::NotifyStencilStateChanged(s.stencilGroup->GetComponent<Mask>());
        }
        s.Frame();
    }
    // This is the batch count of the last frame only, not an average over the iterations.
    state.counters["draws"] = CanvasBatcher::instance().lastBatchCount();
}

void BM_SoftMaskFrameNothingChanged(benchmark::State& state) { Run(state, true, Change::Nothing); }
void BM_SoftMaskFrameMaskMoved(benchmark::State& state) { Run(state, true, Change::Move); }
void BM_SoftMaskFrameFullUpdate(benchmark::State& state) { Run(state, true, Change::Full); }
void BM_StencilMaskFrameNothingChanged(benchmark::State& state) { Run(state, false, Change::Nothing); }
void BM_StencilMaskFrameMaskMoved(benchmark::State& state) { Run(state, false, Change::Move); }
void BM_StencilMaskFrameStencilRebuilt(benchmark::State& state) { Run(state, false, Change::Full); }
// Soft and stencil variants of the same change are registered in turn, which puts each pair side
// by side in the report.
BENCHMARK(BM_SoftMaskFrameNothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StencilMaskFrameNothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftMaskFrameMaskMoved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StencilMaskFrameMaskMoved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftMaskFrameFullUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StencilMaskFrameStencilRebuilt)->Unit(benchmark::kMillisecond);

// The mask's own update of its replacement material, without a frame.
void UpdateOnly(benchmark::State& state, bool full, bool sliced) {
    Scene& s = TheScene();
    if (!s.app) {
        state.SkipWithError("no GL context");
        return;
    }
    s.Show(true);
    // A border of 4 on each side of a 12 x 12 sprite leaves 12 - 4 - 4 = 4 in the middle, so
    // slicing gives nine 4 x 4 pieces.
    auto sprite = Sprite::Create(Texture2D::Create(12, 12), {0, 0, 12, 12}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
    // Taken before the sprite replaces it, so the ramp can be put back afterwards.
    auto texture = s.softMask->Texture();
    if (sliced) {
        s.softMask->SetSpriteBorderMode(SoftMask::BorderMode::Sliced);
        s.softMask->SetSprite(sprite);
        // This full update comes before the loop, so that partial updates start from a material
        // that already carries the sprite's data.
        s.softMask->DoMaterialUpdate(true);
    }
    for (auto _ : state) s.softMask->DoMaterialUpdateIncludingParentsAndChildren(full);
    if (sliced) {
        // The scene is shared, so later benchmarks need the ramp as the mask's source again.
        s.softMask->SetTexture(texture);
        s.softMask->DoMaterialUpdate(true);
    }
}
void BM_SoftMaskPartialUpdateSimple(benchmark::State& state) { UpdateOnly(state, false, false); }
void BM_SoftMaskFullUpdateSimple(benchmark::State& state) { UpdateOnly(state, true, false); }
void BM_SoftMaskPartialUpdateSliced(benchmark::State& state) { UpdateOnly(state, false, true); }
void BM_SoftMaskFullUpdateSliced(benchmark::State& state) { UpdateOnly(state, true, true); }
BENCHMARK(BM_SoftMaskPartialUpdateSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftMaskFullUpdateSimple)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftMaskPartialUpdateSliced)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SoftMaskFullUpdateSliced)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out in place of BENCHMARK_MAIN so the scene can be torn down after the last benchmark
// but before static destructors run. If no benchmark has asked for the scene yet, the TearDown
// line builds it first.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    TheScene().TearDown();
    benchmark::Shutdown();
    return 0;
}
