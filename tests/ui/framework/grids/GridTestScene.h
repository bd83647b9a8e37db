#pragma once
// A running application with a canvas, the object pool, and a vertical
// scroll view whose content a ScrollGrid fills from a recording provider.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/grids/LoopingScrollRect.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/framework/grids/ScrollGridDragListener.h"
#include "ui/framework/grids/ScrollGridObject.h"
#include "ui/framework/grids/ScrollGridTransformChangeListener.h"

namespace GridTest {

using Corvane::UI::AScrollGridBase;
using Corvane::UI::LoopingScrollRect;
using Corvane::UI::ScrollGrid;
using Corvane::UI::ScrollGridObject;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

inline RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
inline RectTransform* Rt(Engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }

// An object with a rect transform at its parent's lower-left corner.
inline GameObject* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
    return go;
}

// An item template of a given size and spans, kept inactive out of the way.
inline ScrollGridObject* MakeTemplate(const std::string& name, float width, float height, int colSpan = 1, int rowSpan = 1) {
    GameObject* go = MakeRect(name, nullptr, {0, 0, width, height});
    auto* obj = go->AddComponent<ScrollGridObject>();
    obj->ColumnSpan = colSpan;
    obj->RowSpan = rowSpan;
    go->SetActive(false);
    return obj;
}

// Items by template; records every call the grid makes.
struct Provider : Corvane::UI::IScrollGridProvider {
    std::vector<ScrollGridObject*> templates;
    std::map<ScrollGridObject*, int> shown;  // object -> item it was last filled with
    std::vector<int> updates;                // item indices, in call order
    std::vector<ScrollGridObject*> hidden;
    int nullObjects = 0;

    int ScrollGridItemCount() override { return static_cast<int>(templates.size()); }
    ScrollGridObject* ScrollGridPrefab(int i) override { return templates.at(static_cast<size_t>(i)); }
    void UpdateScrollGridObject(ScrollGridObject* obj, int i) override {
        if (!obj) ++nullObjects;
        shown[obj] = i;
        updates.push_back(i);
    }
    void ScrollGridObjectHidden(ScrollGridObject* obj) override {
        if (!obj) ++nullObjects;
        hidden.push_back(obj);
    }
};

class GridScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetNativeFacts(800, 600, 0.0f, {0, 0, 800, 600});
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        pool = GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
    }
    void TearDown() override { Engine::Screen::Reset(); }

    Engine::Transform* root() const { return canvas->transform(); }

    // A scroll view at `view` (canvas units) scrolling vertically, with a
    // grid over it; the caller sets the grid up, then calls Start().
    template <typename Rect = Engine::ScrollRect>
    void MakeView(Engine::Rect view, bool horizontal = false) {
        viewObject = MakeRect("View", root(), view);
        scroll = viewObject->AddComponent<Rect>();
        contentObject = GameObject::CreateWith<RectTransform>("Content", viewObject->transform());
        scroll->SetContent(Rt(contentObject));
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(!horizontal);
        gridObject = GameObject::Create("Grid", viewObject->transform());
        grid = gridObject->AddComponent<ScrollGrid>();
        grid->m_scrollRect = scroll;
        grid->m_isHorizontal = horizontal;
    }
    // Adds the listeners that drive the grid and runs two frames: the
    // grid starts and lays out and builds, then populates.
    void Start(bool withProvider = true) {
        if (withProvider) grid->SetProvider(&provider);
        viewObject->AddComponent<Corvane::UI::ScrollGridDragListener>()->SetScrollGrid(grid);
        viewObject->AddComponent<Corvane::UI::ScrollGridTransformChangeListener>()->SetScrollGrid(grid);
        Frames(2);
    }
    void Items(int n, float width, float height) {
        ScrollGridObject* t = MakeTemplate("Item", width, height);
        provider.templates.assign(static_cast<size_t>(n), t);
    }
    // The object shown for an object index, or none.
    ScrollGridObject* Shown(int objIndex) const { return grid->GetVisibleObjectAtIndex(objIndex); }
    // Top inset of a shown object from the content's top edge, and left inset.
    static float Top(ScrollGridObject* obj) { return -Rt(obj)->anchoredPosition().y - Rt(obj)->rect().height * (1 - Rt(obj)->pivot().y); }
    static float Left(ScrollGridObject* obj) { return Rt(obj)->anchoredPosition().x - Rt(obj)->rect().width * Rt(obj)->pivot().x; }
    float ContentY() const { return Rt(contentObject)->anchoredPosition().y; }

    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::Canvas* canvas = nullptr;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    GameObject* viewObject = nullptr;
    GameObject* contentObject = nullptr;
    GameObject* gridObject = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    ScrollGrid* grid = nullptr;
    Provider provider;
};

}  // namespace GridTest
