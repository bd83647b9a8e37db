/*
 * Checks how anchors, pivot, offsets and canvas scale combine into rectangles and world positions.
 * The scene's screen is 800 by 600 with its origin at the lower left, so at scale factor 1 the
 * expected world values are simply pixels. After the basic placement rules come resizing a parent,
 * reparenting, and writing through the plain transform, each of which must keep certain stored
 * values while others follow. The last test runs frames with a canvas scaler and reads the
 * resulting scale factor.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIBehaviour.h"

using namespace UITest;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {
// Counts callbacks from the moment it is attached. The tests add it after placing the object, so
// the set-up itself is not counted.
struct SizeWatcher : Engine::UIBehaviour {
    int changes = 0;
    int parentChanges = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
    void OnTransformParentChanged() override { ++parentChanges; }
};
}  // namespace

TEST_F(UIScene, RootCanvasSpansTheScreen) {
    RectTransform* rt = Rt(canvasObject);
    // The rect is relative to the pivot, which sits in the middle: it starts at (-400, -300) while
    // the world position is (400, 300).
    EXPECT_EQ(rt->rect(), Rect(-400, -300, 800, 600));
    EXPECT_EQ(rt->position(), Vector3(400, 300, 0));
    canvas->SetScaleFactor(2.0f);
    // At scale 2 the canvas measures 400 by 300 of its own units, and the local scale of 2 makes
    // it cover the same 800 by 600 pixels.
    EXPECT_EQ(rt->rect().size(), Vector2(400, 300));
    EXPECT_EQ(rt->localScale(), Vector3(2, 2, 2));
}

TEST_F(UIScene, AnchorsPivotAndOffsetsGiveTheRect) {
    auto* go = Engine::GameObject::CreateWith<RectTransform>("r", root());
    RectTransform* rt = Rt(go);
    // Stretched over the parent with 10 in from the left, 20 from the right.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // Each offset is measured from its own anchor, so an inset from the right edge is negative.
    // The width is 800 - 10 - 20 = 770, and the right edge lies at 780.
    rt->SetOffsetMin({10, 0});
    rt->SetOffsetMax({-20, 0});
    EXPECT_EQ(rt->rect().size(), Vector2(770, 600));
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(10, 0, 0));
    EXPECT_EQ(corners[2], Vector3(780, 600, 0));

    // A point anchor at the top-right corner, pivot at the rect's own top right.
    rt->SetAnchorsAndOffsets({1, 1}, {1, 1}, {-5, -5}, {100, 50}, {1, 1});
    // The pivot lands at (800 - 5, 600 - 5) = (795, 595). As it is the rect's top right, the lower
    // left is 100 by 50 away, at (695, 545). The offsets follow from the same sums: -5 - 100 =
    // -105 and -5 - 50 = -55.
    rt->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(695, 545, 0));
    EXPECT_EQ(rt->offsetMin(), Vector2(-105, -55));
    EXPECT_EQ(rt->offsetMax(), Vector2(-5, -5));
}

TEST_F(UIScene, InsetFromEachParentEdge) {
    struct Case {
        RectTransform::Edge edge;
        Vector2 min;  // expected world lower-left corner
        Vector2 size;
    } cases[] = {
        {RectTransform::Edge::Left, {30, 250}, {40, 100}},
        {RectTransform::Edge::Right, {730, 250}, {40, 100}},
        {RectTransform::Edge::Top, {350, 530}, {100, 40}},
        {RectTransform::Edge::Bottom, {350, 30}, {100, 40}},
    };
    for (const Case& c : cases) {
        auto* go = Engine::GameObject::CreateWith<RectTransform>("r", root());
        RectTransform* rt = Rt(go);  // 100 x 100 at the centre
        // Only the axis of the edge changes. For Right, x becomes 800 - 30 - 40 = 730 with width
        // 40, while y keeps the centred 100 units that start at 250. For Top, y becomes 600 - 30 -
        // 40 = 530.
        rt->SetInsetAndSizeFromParentEdge(c.edge, 30, 40);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        EXPECT_EQ(Vector2(corners[0]), c.min) << static_cast<int>(c.edge);
        EXPECT_EQ(rt->rect().size(), c.size) << static_cast<int>(c.edge);
    }
}

TEST_F(UIScene, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    Engine::GameObject* panel = MakeRect("panel", root(), {0, 0, 200, 100});
    auto* stretch = Engine::GameObject::CreateWith<RectTransform>("stretch", panel->transform());
    Rt(stretch)->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f});
    auto* corner = MakeRect("corner", panel->transform(), {5, 5, 10, 10});
    auto* watcher = stretch->AddComponent<SizeWatcher>();
    auto* cornerWatcher = corner->AddComponent<SizeWatcher>();

    // The panel grows from its lower-left corner. The stretched child follows at 300 - 20 by 200 -
    // 20, centred at (150, 100), and is told once. The corner child hangs on the fixed corner, so
    // nothing about it changes and it must hear nothing.
    Rt(panel)->SetSizeDelta({300, 200});
    EXPECT_EQ(Rt(stretch)->rect().size(), Vector2(280, 180));
    EXPECT_EQ(Rt(stretch)->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(Rt(stretch)->position(), Vector3(150, 100, 0));
    EXPECT_EQ(Rt(corner)->position(), Vector3(5, 5, 0));
    EXPECT_EQ(watcher->changes, 1);
    EXPECT_EQ(cornerWatcher->changes, 0);  // same size, same place in its parent
}

TEST_F(UIScene, ReparentingKeepsLocalValuesOrWorldPosition) {
    Engine::GameObject* a = MakeRect("a", root(), {0, 0, 100, 100});
    Engine::GameObject* b = MakeRect("b", root(), {300, 300, 200, 200});
    auto* child = Engine::GameObject::CreateWith<RectTransform>("child", a->transform());
    Rt(child)->SetAnchorsAndOffsets({1, 1}, {1, 1}, {-10, -10}, {20, 20}, {0.5f, 0.5f});
    auto* watcher = child->AddComponent<SizeWatcher>();

    // The child is anchored to its parent's top right, which for b is (500, 500). With the offset
    // of -10 kept, it moves to (490, 490).
    Rt(child)->SetParent(b->transform(), false);  // anchored values kept
    EXPECT_EQ(Rt(child)->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(Rt(child)->position(), Vector3(490, 490, 0));
    EXPECT_EQ(watcher->parentChanges, 1);

    // Now the world position is the fixed side, so the anchored one is worked out again from a's
    // top right at (100, 100): 490 - 100 = 390.
    Rt(child)->SetParent(a->transform(), true);  // world position kept
    EXPECT_EQ(Rt(child)->position(), Vector3(490, 490, 0));
    EXPECT_EQ(Rt(child)->anchoredPosition(), Vector2(390, 390));
    EXPECT_EQ(watcher->parentChanges, 2);
}

TEST_F(UIScene, PlainTransformWritesAreTakenOver) {
    Engine::GameObject* go = MakeRect("r", root(), {0, 0, 50, 50});
    // Written through the base transform, not the rect one. The anchored position must be brought
    // in line with it, or the later parent resize would put the object back at its old place.
    go->transform()->SetPosition({100, 120, 0});
    EXPECT_EQ(Rt(go)->anchoredPosition(), Vector2(100, 120));
    Rt(canvasObject)->SetSizeDelta({1000, 1000});  // the parent grows; the anchored place stays
    EXPECT_EQ(Rt(go)->anchoredPosition(), Vector2(100, 120));
}

TEST_F(UIScene, SizeWithCurrentAnchorsOnAStretchedAxis) {
    auto* go = Engine::GameObject::CreateWith<RectTransform>("r", root());
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {1, 0}, {0, 0}, {0, 30}, {0.5f, 0.5f});
    // On a stretched axis the size delta is added to the anchor span, so a width of 500 in an 800
    // wide parent is stored as 500 - 800 = -300. The vertical anchors coincide, so there the delta
    // is the height itself and stays 30.
    Rt(go)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(Rt(go)->rect().width, 500);
    EXPECT_EQ(Rt(go)->sizeDelta(), Vector2(-300, 30));
}

namespace {
// The game replaces the physical rule; this one halves it.
struct HalfPhysicalScaler : Engine::CanvasScaler {
    // Overrides just the physical-size rule; choosing the mode and applying the scale remain with
    // the base class.
    void HandleConstantPhysicalSize() override {
        SetScaleFactor(Engine::Screen::dpi() / 72.0f * 0.5f);
        SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
    }
};
}  // namespace

TEST_F(UIScene, CanvasScalerModes) {
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    struct Case {
        Engine::CanvasScaler::ScaleMode mode;
        Engine::CanvasScaler::ScreenMatchMode match;
        float weight;
        float expected;
    } cases[] = {
        // 800 x 600 against 400 x 400: width fits twice, height 1.5 times.
        {Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.5f},
        {Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.7320508f},
        {Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, Engine::CanvasScaler::ScreenMatchMode::Expand, 0, 1.5f},
        {Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize, Engine::CanvasScaler::ScreenMatchMode::Shrink, 0, 2},
        // The screen's density over 72 points per inch.
        {Engine::CanvasScaler::ScaleMode::ConstantPhysicalSize, Engine::CanvasScaler::ScreenMatchMode::Expand, 0,
         Engine::Screen::dpi() / 72.0f},
    };
    scaler->SetReferenceResolution({400, 400});
    // The ratios are 800 / 400 = 2 and 600 / 400 = 1.5. A weight of 0.5 gives their geometric
    // mean, sqrt(2 * 1.5) = 1.732, not the plain average of 1.75. Expand takes the smaller ratio
    // and Shrink the larger.
    for (const Case& c : cases) {
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.weight);
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f) << static_cast<int>(c.mode) << " " << c.weight;
    }
    // Relies on the last row of the table having left the canvas in physical-size mode.
    EXPECT_EQ(Rt(canvasObject)->rect().size(), Vector2(800, 600) / (Engine::Screen::dpi() / 72.0f));

    // The first scaler is switched off so that two of them do not set the same canvas. At 144 dpi
    // the halved rule gives 144 / 72 * 0.5 = 1, where the standard one would give 2.
    scaler->SetEnabled(false);
    Engine::Screen::SetNativeFacts(800, 600, 144.0f, {0, 0, 800, 600});
    auto* custom = canvasObject->AddComponent<HalfPhysicalScaler>();
    custom->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPhysicalSize);
    Frames(1);
    EXPECT_NEAR(canvas->scaleFactor(), 1.0f, 1e-5f);
}
