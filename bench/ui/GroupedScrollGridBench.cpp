// Rebuilding a grouped list of 10,000 items in 500 groups (a data change:
// every row, group meta and cell laid out again, then the view filled),
// next to the flat grid over the same 10,000 items. Headless: the frames
// time the layout and the pools, not the drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/pool/ObjectPoolManager.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/grids/GroupedScrollGrid.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/framework/grids/ScrollGridTransformChangeListener.h"

namespace {

using namespace Engine;
using Corvane::UI::ScrollGridGroup;
using Corvane::UI::ScrollGridObject;

// Times a full reset of a grid plus the one frame after it, for two grid types over the same data.
// Scene builds one hierarchy for whichever Grid it is given and connects it to Data, which answers
// both provider interfaces, so the two runs differ only in the grid class. Data's update and hide
// callbacks do nothing, which keeps item work out of the figures. Each call of Rebuild makes its
// own scene before the timed loop and destroys it after.
constexpr int kGroups = 500, kPerGroup = 20;

// The cast is unchecked, so pass only objects created with a RectTransform; the pool and grid
// objects here come from plain Create.
RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// Both prefab pointers are borrowed and stay null until Scene fills them, which it does before
// handing this object to the grid.
struct Data : Corvane::UI::IGroupedScrollGridProvider, Corvane::UI::IScrollGridProvider {
    ScrollGridGroup* group = nullptr;
    ScrollGridObject* item = nullptr;
    int ScrollGridGroupCount() override { return kGroups; }
    int ScrollGridItemCount(int) override { return kPerGroup; }
    ScrollGridGroup* ScrollGridGroupPrefab(int) override { return group; }
    ScrollGridObject* ScrollGridObjectPrefab(int, int) override { return item; }
    void UpdateScrollGridGroup(ScrollGridGroup*, int) override {}
    void UpdateScrollGridObject(ScrollGridObject*, int, int) override {}
    void ScrollGridGroupHidden(ScrollGridGroup*) override {}
    void ScrollGridObjectHidden(ScrollGridObject*) override {}
    // 500 groups of 20 give the flat grid the same 10,000 items.
    int ScrollGridItemCount() override { return kGroups * kPerGroup; }
    ScrollGridObject* ScrollGridPrefab(int) override { return item; }
    void UpdateScrollGridObject(ScrollGridObject*, int) override {}
};

template <typename Grid>
struct Scene {
    std::unique_ptr<Application> app;
    Grid* grid = nullptr;
    Data data;

    Scene() {
        Screen::SetNativeFacts(480, 800, 160.0f, {0, 0, 480, 800});
        app = std::make_unique<Application>();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        GameObject* view = GameObject::CreateWith<RectTransform>("View", canvas->transform());
        Rt(view)->SetAnchorsAndOffsets({0, 0}, {0, 0}, {40, 100}, {400, 600}, {0, 0});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        GameObject* content = GameObject::CreateWith<RectTransform>("Content", view->transform());
        scroll->SetContent(Rt(content));
        GameObject* itemObject = GameObject::CreateWith<RectTransform>("Item");
        Rt(itemObject)->SetSizeDelta({180, 40});
        data.item = itemObject->AddComponent<ScrollGridObject>();
        itemObject->SetActive(false);
        GameObject* groupObject = GameObject::CreateWith<RectTransform>("Group");
        data.group = groupObject->AddComponent<ScrollGridGroup>();
        data.group->HeaderHeight = 30;
        data.group->FooterHeight = 10;
        groupObject->SetActive(false);
        grid = GameObject::Create("Grid", view->transform())->template AddComponent<Grid>();
        grid->m_scrollRect = scroll;
        grid->m_cellSpacing = {4, 4};
        // One profile with two equal columns: two 180-wide items and the 4 gap take 364 of the
        // view's 400.
        grid->m_columnProfiles = {{0, {{1, false}, {1, false}}}};
        grid->SetProvider(&data);
        view->AddComponent<Corvane::UI::ScrollGridTransformChangeListener>()->SetScrollGrid(grid);
        app->RunFrames(2, 1.0 / 60.0);
    }
    ~Scene() {
        // The grid was given a pointer to data, and members are destroyed in reverse order, data
        // before app. Resetting app here ends the grid while its provider is still alive.
        app.reset();
        Screen::Reset();
    }
};

template <typename Grid>
void Rebuild(benchmark::State& state) {
    Scene<Grid> s;
    for (auto _ : state) {
        // Reset and frame are timed together, so work the reset leaves to the next frame still
        // counts.
        s.grid->ResetAll(false);
        s.app->RunFrames(1, 1.0 / 60.0);
    }
    state.counters["rows"] = s.grid->NumRows();
}

BENCHMARK(Rebuild<Corvane::UI::GroupedScrollGrid>)->Name("Grid10000/GroupedRebuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(Rebuild<Corvane::UI::ScrollGrid>)->Name("Grid10000/FlatRebuild")->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
