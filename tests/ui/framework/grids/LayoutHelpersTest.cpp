/*
 * Exercises the layout helpers on a live canvas: components that size an object from its child or
 * cap its width, and functions that convert rects and positions or move a single edge. Sizes
 * driven by layout settle during a frame, so those tests change something, run a frame and then
 * read the rect. The canvas is 800 by 600 unless a test sets other screen facts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GridTestScene.h"
#include "core/Console.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/framework/grids/ChildContentSizeFitter.h"
#include "ui/framework/grids/ChildContentSizeLayoutElement.h"
#include "ui/framework/grids/MaxSizeLayoutElement.h"
#include "ui/framework/grids/RectTransformUtils.h"

namespace GridTest {
namespace {

using Corvane::UI::ChildContentSizeFitter;
using Corvane::UI::ChildContentSizeLayoutElement;
using Corvane::UI::MaxSizeLayoutElement;
using Corvane::UI::RectTransformUtils;
using FitMode = ChildContentSizeFitter::FitMode;

class LayoutHelpers : public GridScene {
protected:
    // A child whose preferred size is width x height.
    GameObject* Content(Engine::Transform* parent, float width, float height) {
        // Starts at 10 by 10, different from the preferred size, so a matching size later can only
        // come from layout.
        GameObject* child = MakeRect("Content", parent, {0, 0, 10, 10});
        auto* element = child->AddComponent<Engine::LayoutElement>();
        element->SetPreferredWidth(width);
        element->SetPreferredHeight(height);
        return child;
    }
};

TEST_F(LayoutHelpers, AFitterGrowsWithItsChildAndStopsDrivingWithoutOne) {
    GameObject* box = MakeRect("Box", root(), {50, 50, 40, 40});
    GameObject* child = Content(box->transform(), 100, 30);
    auto* fitter = box->AddComponent<ChildContentSizeFitter>();
    // Left, right, top, bottom: a child of 100 by 30 makes the box 100 + 30 = 130 wide and, once
    // the vertical fit is on, 30 + 20 = 50 high.
    fitter->m_padding = {10, 20, 5, 15};
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt(box)->rect().width, 130);
    EXPECT_FLOAT_EQ(Rt(box)->rect().height, 40);  // vertical unconstrained
    EXPECT_FLOAT_EQ(Rt(child)->rect().width, 100);
    // Corner 0 is the lower left and corner 1 the upper left, so x differences give the left inset
    // and y differences the top inset.
    Engine::Vector3 boxCorners[4], childCorners[4];
    Rt(box)->GetWorldCorners(boxCorners);
    Rt(child)->GetWorldCorners(childCorners);
    EXPECT_FLOAT_EQ(childCorners[0].x - boxCorners[0].x, 10);

    fitter->SetVerticalFit(FitMode::PreferredSize);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt(box)->rect().height, 50);
    Rt(box)->GetWorldCorners(boxCorners);
    Rt(child)->GetWorldCorners(childCorners);
    EXPECT_FLOAT_EQ(boxCorners[1].y - childCorners[1].y, 5);  // from the top edge

    // Removed at once, so the coming frame's layout already finds no child.
    Engine::Object::DestroyImmediate(child);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt(box)->rect().width, 130);
    // The entries stay in the tracker but drive nothing, so the box keeps its last width while its
    // properties are free again.
    ASSERT_EQ(fitter->tracker().entries().size(), 2u);
    for (const auto& entry : fitter->tracker().entries()) EXPECT_EQ(entry.properties, Engine::DrivenTransformProperties::None);
}

TEST_F(LayoutHelpers, ALayoutElementReportsItsChildPlusPaddingAndKeepsItsLastSize) {
    GameObject* row = MakeRect("Row", root(), {0, 0, 400, 100});
    auto* group = row->AddComponent<Engine::HorizontalLayoutGroup>();
    // The group must control widths to apply the cell's preferred one, and must not force
    // expansion, which would stretch the only cell across the 400 units.
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(false);
    GameObject* cell = MakeRect("Cell", row->transform(), {0, 0, 10, 10});
    GameObject* child = Content(cell->transform(), 60, 20);
    auto* element = cell->AddComponent<ChildContentSizeLayoutElement>();
    element->m_padding = {4, 6, 0, 0};
    element->SetHorizontalFit(FitMode::PreferredSize);
    Frames(1);
    EXPECT_FLOAT_EQ(element->preferredWidth(), 70);
    EXPECT_FLOAT_EQ(Rt(cell)->rect().width, 70);
    EXPECT_FLOAT_EQ(Rt(child)->rect().width, 60);
    // A negative value means the element states no minimum.
    EXPECT_FLOAT_EQ(element->minWidth(), -1);
    EXPECT_EQ(element->layoutPriority(), 1);

    Engine::Object::DestroyImmediate(child);
    Frames(1);
    // The size from before the child went away, 60 + 4 + 6, is still reported.
    EXPECT_FLOAT_EQ(element->preferredWidth(), 70);
}

TEST_F(LayoutHelpers, AMaxSizeElementFollowsItsMainElementUpToTheCap) {
    struct Case {
        float cap;
        float expected;
    };
    // The other element asks for 450: caps of 300 and 200 cut it, 600 leaves it whole, and a
    // negative cap turns the feature off, so the element's own width of 120 counts.
    for (const Case& c : {Case{300, 300}, Case{200, 200}, Case{600, 450}, Case{-1, 120}}) {
        GameObject* label = MakeRect("Label", root(), {0, 0, 100, 40});
        // Kept inactive until both components are configured, so they first become active with the
        // cap in place.
        label->SetActive(false);
        label->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(450);  // stands for the text
        auto* capped = label->AddComponent<MaxSizeLayoutElement>();
        capped->SetPreferredWidth(120);
        capped->m_maxWidth = c.cap;
        label->SetActive(true);
        EXPECT_FLOAT_EQ(capped->preferredWidth(), c.expected) << c.cap;
        EXPECT_FLOAT_EQ(capped->preferredHeight(), -1) << c.cap;
        Engine::Object::DestroyImmediate(label);
    }
}

TEST_F(LayoutHelpers, CanvasSpaceRectOfAnOverlayElement) {
    Engine::Screen::SetNativeFacts(1920, 1080, 0.0f, {0, 0, 1920, 1080});
    // Lets the canvas take on the new screen size before anything is measured.
    Frames(1);
    GameObject* right = GameObject::CreateWith<RectTransform>("Right", root());
    // Anchored from the horizontal middle to the right edge with no offsets, so it fills the right
    // half of the screen.
    Rt(right)->SetAnchorsAndOffsets({0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    Frames(1);
    const Engine::Rect r = RectTransformUtils::GetCanvasSpaceRect(Rt(right), canvas);
    EXPECT_EQ(r, Engine::Rect(960, 0, 960, 1080));
    const Engine::Rect v = RectTransformUtils::GetViewportRect(Rt(right), canvas);
    EXPECT_EQ(v, Engine::Rect(0.5f, 0, 0.5f, 1));
    // In the units of a 960-wide panel.
    GameObject* panel = MakeRect("Panel", root(), {0, 0, 960, 540});
    // The panel is half the canvas in both directions, so every number halves.
    EXPECT_EQ(RectTransformUtils::GetCanvasSpaceRect(Rt(right), canvas, Rt(panel)), Engine::Rect(480, 0, 480, 540));
}

TEST_F(LayoutHelpers, ATargetOutsideACanvasIsReportedWithItsPath) {
    std::vector<std::string> lines;
    auto previous = Corvane::Core::Console::SetSink([&lines](Corvane::Core::ConsoleSeverity, const std::string& line) {
        lines.push_back(line);
    });
    GameObject* loose = GameObject::CreateWith<RectTransform>("Tutorial");
    GameObject* target = GameObject::CreateWith<RectTransform>("Arrow", loose->transform());
    const Engine::Rect r = RectTransformUtils::GetCanvasSpaceRect(Rt(target), nullptr);
    // Restored before the checks, since a failing ASSERT returns early and would leave a sink that
    // writes to a dead vector.
    Corvane::Core::Console::SetSink(previous);
    EXPECT_EQ(r, Engine::Rect());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Tutorial Target Tutorial/Arrow is not a child of a canvas!"), std::string::npos) << lines[0];
}

TEST_F(LayoutHelpers, EdgeSettersAndTweensMoveOneEdge) {
    GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", root());
    Rt(panel)->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    RectTransformUtils::SetLeft(Rt(panel), 5);
    RectTransformUtils::SetRight(Rt(panel), 6);
    RectTransformUtils::SetBottom(Rt(panel), 7);
    RectTransformUtils::SetTop(Rt(panel), 15);
    // Insets on the right and top are stored negated, as offsetMax is measured from the upper
    // right anchor towards the outside.
    EXPECT_EQ(Rt(panel)->offsetMin(), Vector2(5, 7));
    EXPECT_EQ(Rt(panel)->offsetMax(), Vector2(-6, -15));

    auto tween = RectTransformUtils::DoTop(Rt(panel), 40.5f, 0.5f, true);
    Frames(10);
    // Ten frames are about a third of the half second, so the edge is still on its way.
    const Vector2 midway = Rt(panel)->offsetMax();
    EXPECT_EQ(midway.x, -6);  // x untouched
    EXPECT_EQ(midway.y, std::round(midway.y));
    EXPECT_LT(midway.y, -15);
    Frames(30);
    EXPECT_FALSE(tween->IsPlaying());
    // The target inset of 40.5 is stored as -40.5 and rounds away from zero.
    EXPECT_EQ(Rt(panel)->offsetMax().y, -41);  // snapped to whole units
    EXPECT_EQ(Rt(panel)->offsetMin(), Vector2(5, 7));

    // Killing the target's tweens stops an edge tween.
    auto bottom = RectTransformUtils::DoBottom(Rt(panel), 30, 1.0f);
    Frames(2);
    // Exactly one: the finished top tween no longer counts.
    EXPECT_EQ(Engine::Tweens::Kill(Rt(panel)), 1);
    EXPECT_FALSE(bottom->IsPlaying());
}

TEST_F(LayoutHelpers, APositionCarriedToAnOverlayKeepsItsScreenPlace) {
    GameObject* source = MakeRect("Source", root(), {200, 150, 10, 10});
    GameObject* destination = MakeRect("Destination", root(), {0, 0, 10, 10});
    // A depth unlike the source's, to show below that x and y come from the source while z stays
    // the destination's.
    destination->transform()->SetPosition({0, 0, 3});
    Frames(1);
    const Engine::Vector3 p = RectTransformUtils::ConvertToUIPosition(source->transform(), destination->transform());
    EXPECT_EQ(p, Engine::Vector3(200, 150, 3));
}

}  // namespace
}  // namespace GridTest
