// A list of 10,000 items scrolled by one row per frame, drawn offscreen on
// Mesa's software GL: as a ScrollGrid (objects only for the rows in view,
// pooled) and as a ScrollRect over a vertical layout group holding 10,000
// real items (clipped by a rect mask; the content sized to hold them).
// Each iteration is one whole frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/OffscreenGL.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/framework/grids/ScrollGridTransformChangeListener.h"

namespace {

using namespace Engine;
using Corvane::UI::ScrollGrid;
using Corvane::UI::ScrollGridObject;

// Compares frame times of two ways to show the same long list while it scrolls.
// ScrollOneRowPerFrame builds a scene, then moves the content's anchored position before each
// frame. Build makes the canvas, view and scroll rect for both cases, then adds either a grid fed
// by Provider or one real cell per item. The loop needs the content's final height, so Build runs
// a few frames first. TearDown must come last, after the content height has been reported.
constexpr int kWidth = 480, kHeight = 800;
constexpr int kItems = 10000;
constexpr float kRow = 40.0f;

RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

struct Provider : Corvane::UI::IScrollGridProvider {
    ScrollGridObject* item = nullptr;
    int ScrollGridItemCount() override { return kItems; }
    ScrollGridObject* ScrollGridPrefab(int) override { return item; }
    // Needs the UI::Image that Build puts on the template. Red goes from 0.2 at item 0 to about
    // 0.7 at item 9,999, by the same formula as the real cells, so both lists show the same
    // colours.
    void UpdateScrollGridObject(ScrollGridObject* obj, int i) override {
        obj->GetComponent<UI::Image>()->SetColor({0.2f + 0.00005f * static_cast<float>(i), 0.5f, 0.8f, 1.0f});
    }
    void ScrollGridObjectHidden(ScrollGridObject*) override {}
};

struct Scene : Vitrel::Bench::OffscreenGL {
    ScrollRect* scroll = nullptr;
    Provider provider;

    bool Build(bool virtualised) {
        if (!Open(kWidth, kHeight)) return false;

        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::CreateWith<RectTransform>("View", canvas->transform());
        Rt(view)->SetAnchorsAndOffsets({0, 0}, {0, 0}, {40, 100}, {400, 600}, {0, 0});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        GameObject* content = GameObject::CreateWith<RectTransform>("Content", view->transform());
        // Anchored to the view's top edge and stretched across it, with the pivot on top: added
        // height grows downwards, and a positive y moves the content up to show later rows.
        Rt(content)->SetAnchorsAndOffsets({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
        scroll->SetContent(Rt(content));
        if (virtualised) {
            GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
            GameObject* item = GameObject::CreateWith<RectTransform>("Item");
            Rt(item)->SetSizeDelta({400, kRow});
            provider.item = item->AddComponent<ScrollGridObject>();
            item->AddComponent<UI::Image>();
            item->SetActive(false);
            auto* grid = GameObject::Create("Grid", view->transform())->AddComponent<ScrollGrid>();
            grid->m_scrollRect = scroll;
            grid->SetProvider(&provider);
            view->AddComponent<Corvane::UI::ScrollGridTransformChangeListener>()->SetScrollGrid(grid);
        } else {
            // Filled while inactive: each child added to a live layout group
            // would mark it again.
            content->SetActive(false);
            auto* layout = content->AddComponent<VerticalLayoutGroup>();
            // With both off, cells keep the 40 height of their size delta.
            layout->SetChildControlHeight(false);
            layout->SetChildForceExpandHeight(false);
            for (int i = 0; i < kItems; ++i) {
                GameObject* cell = GameObject::CreateWith<RectTransform>("Cell", content->transform());
                Rt(cell)->SetSizeDelta({400, kRow});
                cell->AddComponent<UI::Image>()->SetColor({0.2f + 0.00005f * static_cast<float>(i), 0.5f, 0.8f, 1.0f});
            }
            // The layout group places its children but doesn't size its own rect, so the height is
            // set by hand: 10,000 x 40 = 400,000.
            Rt(content)->SetSizeDelta({0, kItems * kRow});
            content->SetActive(true);
        }
        app->RunFrames(3, 1.0 / 60.0);
        return true;
    }

    void TearDown() {
        // The context goes last, so what the system, application and device release can still
        // reach GL.
        system.reset();
        app.reset();
        device.reset();
        context.reset();
        Screen::Reset();
    }
};

void ScrollOneRowPerFrame(benchmark::State& state, bool virtualised) {
    Scene s;
    if (!s.Build(virtualised)) {
        state.SkipWithError("no GL context");
        return;
    }
    RectTransform* content = s.scroll->content();
    // 600 is the view height set in Build and must follow it. For the real cells the range is
    // 400,000 - 600 = 399,400.
    const float range = content->rect().height - 600.0f;
    float y = 0.0f;
    for (auto _ : state) {
        y += kRow;
        // A step landing exactly on the range is kept: with real cells y reaches 399,400 at step
        // 9,985, and the next step starts again at the top.
        if (y > range) y = 0.0f;
        content->SetAnchoredPosition({0, y});
        s.app->RunFrames(1, 1.0 / 60.0);
    }
    state.counters["content"] = content->rect().height;
    s.TearDown();
}

void BM_ScrollGridOneRowPerFrame(benchmark::State& state) { ScrollOneRowPerFrame(state, true); }
BENCHMARK(BM_ScrollGridOneRowPerFrame)->Unit(benchmark::kMillisecond);

// Google Benchmark may call this several times to settle the iteration count, and each call
// creates all 10,000 cells again, outside the timed loop.
void BM_LayoutGroupScrollRectOneRowPerFrame(benchmark::State& state) { ScrollOneRowPerFrame(state, false); }
BENCHMARK(BM_LayoutGroupScrollRectOneRowPerFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
