/*
 * Runs canvas frames over graphic and layout elements that write each callback to a shared log,
 * then compares that log with the expected order. The elements reach the log through a file-wide
 * pointer, which the fixture sets before a test and clears after it. The fixture also logs
 * "will-render" from the canvas's own event, so a log holding just that entry means that a frame
 * ran and no recording element was rebuilt. Counters and the renderer's mesh show whether geometry
 * was really refilled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

using namespace UITest;
using Engine::CanvasUpdate;
using Engine::CanvasUpdateRegistry;
using Engine::GameObject;

namespace {
// Points at the running fixture's log and does not own it. While it is null, Log does nothing, so
// callbacks during scene teardown are harmless.
std::vector<std::string>* g_log = nullptr;

void Log(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Rebuild and OnPopulateMesh pass on to Graphic, so real meshes are still produced. The populated
// counter tells a refilled mesh apart from a mere rebuild call.
struct RecordingGraphic : Engine::Graphic {
    int populated = 0;
    void Rebuild(CanvasUpdate update) override {
        Log(name() + (update == CanvasUpdate::PreRender ? ":prerender" : ":late"));
        Graphic::Rebuild(update);
    }
    void GraphicUpdateComplete() override { Log(name() + ":graphic-complete"); }
    void OnPopulateMesh(Engine::VertexHelper& vh) override {
        ++populated;
        Graphic::OnPopulateMesh(vh);
    }
};

// Being both a component and a canvas element, it answers transform and IsDestroyed for the
// element interface from its component side.
struct RecordingLayout : Engine::UIBehaviour, Engine::ICanvasElement {
    void Rebuild(CanvasUpdate update) override {
        // Indexed by the enum's value and filled for the three layout phases alone, so this
        // element belongs in the layout queue, not the graphic one.
        static const char* names[] = {"prelayout", "layout", "postlayout"};
        Log(name() + ":" + names[static_cast<int>(update)]);
    }
    Engine::Transform* transform() const override { return Component::transform(); }
    void LayoutComplete() override { Log(name() + ":layout-complete"); }
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }
};

class Rebuild : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        g_log = &log;
        // Kept in a member because TearDown must hand the same delegate to Remove. The lambda
        // captures the fixture, so it must be gone from the static event before the fixture is
        // destroyed.
        willRender = [this] { log.push_back("will-render"); };
        Engine::Canvas::willRenderCanvases.Add(willRender);
    }
    void TearDown() override {
        Engine::Canvas::willRenderCanvases.Remove(willRender);
        g_log = nullptr;
        UIScene::TearDown();
    }
    std::vector<std::string> log;
    Base::Delegate<void()> willRender;
};
}  // namespace

TEST_F(Rebuild, PhasesRunInOrderOncePerFrameForDirtyElementsOnly) {
    auto* g1 = MakeRect("g1", root(), {0, 0, 10, 10})->AddComponent<RecordingGraphic>();
    auto* g2 = MakeRect("g2", root(), {0, 0, 10, 10})->AddComponent<RecordingGraphic>();
    auto* layout = MakeRect("lay", root(), {0, 0, 10, 10})->AddComponent<RecordingLayout>();
    Frames(1);  // the first frame builds both graphics
    EXPECT_EQ(g1->populated, 1);
    EXPECT_EQ(g2->populated, 1);

    log.clear();
    g1->SetColor(Engine::Color::red());
    g1->SetVerticesDirty();  // twice in one frame, rebuilt once
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(layout);
    Frames(1);
    // The canvas event comes before any rebuilding, and the layout queue finishes, completion call
    // included, before the first graphic starts. The untouched g2 must not appear at all.
    std::vector<std::string> expected = {
        "will-render",      "lay:prelayout",   "lay:layout",          "lay:postlayout", "lay:layout-complete",
        "g1:prerender",     "g1:late",         "g1:graphic-complete",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(g1->populated, 2);
    EXPECT_EQ(g2->populated, 1);
    EXPECT_EQ(g1->canvasRenderer()->mesh().vertices[0].color, Engine::Color32(255, 0, 0, 255));

    log.clear();
    Frames(1);  // nothing dirty: nothing rebuilt
    EXPECT_EQ(log, std::vector<std::string>{"will-render"});
}

TEST_F(Rebuild, AGraphicCannotQueueItselfDuringTheGraphicPass) {
    struct Requeue : RecordingGraphic {
        void Rebuild(CanvasUpdate update) override {
            RecordingGraphic::Rebuild(update);
            if (update == CanvasUpdate::PreRender)
                accepted = CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(this);
        }
        // Starts as true, so the expectation of false also proves that Rebuild ran and the attempt
        // was made.
        bool accepted = true;
    };
    auto* g = MakeRect("g", root(), {0, 0, 10, 10})->AddComponent<Requeue>();
    Engine::ScopedLogCapture capture;
    Frames(1);
    EXPECT_FALSE(g->accepted);
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1);
    EXPECT_EQ(CanvasUpdateRegistry::instance().graphicQueueSize(), 0u);
}

TEST_F(Rebuild, AnElementDestroyedWhileQueuedIsDropped) {
    GameObject* go = MakeRect("g", root(), {0, 0, 10, 10});
    go->AddComponent<RecordingGraphic>();
    // Adding the graphic has already queued it, and the object goes away before any frame runs.
    // The next frame must skip the entry without calling into it.
    Engine::Object::DestroyImmediate(go);
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"will-render"});
}

TEST_F(Rebuild, DisabledGraphicsClearTheirMeshAndLeaveTheQueue) {
    auto* g = MakeRect("g", root(), {0, 0, 10, 10})->AddComponent<RecordingGraphic>();
    Frames(1);
    EXPECT_FALSE(g->canvasRenderer()->mesh().empty());
    g->SetColor(Engine::Color::blue());
    g->SetEnabled(false);
    // Checked before another frame runs: disabling empties the mesh at once. The colour change
    // just before it had queued a rebuild, which the next frame must not carry out.
    EXPECT_TRUE(g->canvasRenderer()->mesh().empty());
    log.clear();
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"will-render"});
}

TEST_F(Rebuild, ACopiedGraphicGetsItsOwnRendererAndRefillsIt) {
    GameObject* original = MakeRect("g", root(), {10, 10, 40, 20});
    original->AddComponent<Engine::UI::Image>();
    Engine::CanvasRenderer* first = original->GetComponent<Engine::CanvasRenderer>();
    ASSERT_NE(first, nullptr);
    // Set on the original so that the copy can be shown to carry the renderer's settings over, not
    // just to own a renderer.
    first->SetCullTransparentMesh(true);
    Frames();
    ASSERT_FALSE(first->mesh().empty());

    Engine::ScopedLogCapture capture;
    GameObject* copy = Engine::Object::Instantiate(*original, root());
    EXPECT_EQ(capture.Count(Engine::LogType::Warning), 0) << capture.Text();
    Frames();
    auto* renderer = copy->GetComponent<Engine::CanvasRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(renderer, first);
    // The copied image has to use the renderer that was copied along with it; adding another would
    // make this two.
    EXPECT_EQ(copy->GetComponents<Engine::CanvasRenderer>().size(), 1u);
    EXPECT_TRUE(renderer->cullTransparentMesh());
    EXPECT_EQ(renderer->mesh().vertices.size(), first->mesh().vertices.size());
}
