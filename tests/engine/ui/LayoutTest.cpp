/*
 * Builds small trees of layout groups, runs frames and compares the resulting world rects with
 * sizes worked out by hand. Leaf makes children whose size comes from a LayoutElement alone, Group
 * makes containers that don't stretch their children, and WorldRect reads back where each object
 * ended up. Rects start at the lower left, so a column hanging from the top of the 600 high screen
 * has its upper edge at y = 600. The last test needs no frame, as it asks LayoutUtility for sizes
 * directly.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

using namespace UITest;
using Engine::GameObject;
using Engine::LayoutElement;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

namespace {
GameObject* Leaf(const char* name, Engine::Transform* parent, float w, float h) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* le = go->AddComponent<LayoutElement>();
    le->SetPreferredWidth(w);
    le->SetPreferredHeight(h);
    return go;
}

// Corner 0 is the lower left and corner 2 the upper right, which is enough for a rect that isn't
// rotated.
Rect WorldRect(GameObject* go) {
    Vector3 c[4];
    Rt(go)->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

// Forced expansion is turned off so that children keep their preferred size instead of being
// widened or heightened to fill the group.
template <typename TGroup>
TGroup* Group(GameObject* go, float spacing) {
    auto* g = go->AddComponent<TGroup>();
    g->SetSpacing(spacing);
    g->SetChildForceExpandWidth(false);
    g->SetChildForceExpandHeight(false);
    return g;
}
}  // namespace

// Row 1 is 50 + 4 + 70 = 124 wide and 30 high, row 2 is 100 x 10. With padding of 10 and spacing
// of 5 the column becomes 124 + 20 = 144 by 10 + 30 + 5 + 10 + 10 = 65, so its lower edge is at
// 600 - 65 = 535. Row 1 then starts 10 below the top, at 590, and ends at 560.
TEST_F(UIScene, NestedGroupsWithAFitterGiveTheExpectedRects) {
    // A column hanging from the screen's top-left corner, sized to fit two rows.
    GameObject* column = GameObject::CreateWith<RectTransform>("column", root());
    // Anchored at its top-left corner, the column keeps that corner while the fitter replaces the
    // 10 x 10 starting size, so growth goes right and down.
    Rt(column)->SetAnchorsAndOffsets({0, 1}, {0, 1}, {0, 0}, {10, 10}, {0, 1});
    auto* vertical = Group<Engine::VerticalLayoutGroup>(column, 5);
    vertical->SetPadding({10, 10, 10, 10});
    auto* fitter = column->AddComponent<Engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);

    GameObject* row1 = GameObject::CreateWith<RectTransform>("row1", column->transform());
    Group<Engine::HorizontalLayoutGroup>(row1, 4);
    GameObject* a = Leaf("a", row1->transform(), 50, 20);
    GameObject* b = Leaf("b", row1->transform(), 70, 30);
    GameObject* row2 = GameObject::CreateWith<RectTransform>("row2", column->transform());
    Group<Engine::HorizontalLayoutGroup>(row2, 4);
    GameObject* c = Leaf("c", row2->transform(), 100, 10);

    Frames(2);
    EXPECT_EQ(WorldRect(column), Rect(0, 535, 144, 65));
    EXPECT_EQ(WorldRect(row1), Rect(10, 560, 124, 30));
    EXPECT_EQ(WorldRect(row2), Rect(10, 545, 100, 10));
    EXPECT_EQ(WorldRect(a), Rect(10, 570, 50, 20));
    // b starts after the padding, a and the spacing: 10 + 50 + 4 = 64. Children are lined up at
    // the top, so a, being 20 high, ends at 570 and b at 560.
    EXPECT_EQ(WorldRect(b), Rect(64, 560, 70, 30));
    EXPECT_EQ(WorldRect(c), Rect(10, 545, 100, 10));

    // A leaf grows: the whole tree follows in the next frame.
    b->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    Frames(2);
    // Row 1 is now 50 high, so the column gains 20 and its lower edge drops from 535 to 515; row 2
    // moves down by the same 20.
    EXPECT_EQ(WorldRect(column), Rect(0, 515, 144, 85));
    EXPECT_EQ(WorldRect(row2), Rect(10, 525, 100, 10));
    // The layout has settled: no rebuild is left queued that would run again in later frames.
    EXPECT_EQ(Engine::LayoutRebuilder::pendingCount(), 0u);
}

// The fixed child takes 100 of 300. The other two prefer 0, so the remaining 200 is shared 1 to 3
// as 50 and 150, and the last child starts at 100 + 50 = 150.
TEST_F(UIScene, FlexibleChildrenShareTheSurplus) {
    GameObject* row = MakeRect("row", root(), {0, 0, 300, 40});
    auto* h = row->AddComponent<Engine::HorizontalLayoutGroup>();
    h->SetChildForceExpandWidth(false);
    GameObject* fixed = Leaf("fixed", row->transform(), 100, 40);
    GameObject* one = Leaf("one", row->transform(), 0, 40);
    GameObject* two = Leaf("two", row->transform(), 0, 40);
    one->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    two->GetComponent<LayoutElement>()->SetFlexibleWidth(3);
    Frames(1);
    EXPECT_EQ(Rt(fixed)->rect().width, 100);
    EXPECT_EQ(Rt(one)->rect().width, 50);
    EXPECT_EQ(Rt(two)->rect().width, 150);
    EXPECT_EQ(WorldRect(two).x, 150);
}

// Two columns need 100 + 10 + 100 = 210 of the 250, three would need 320. The 210 wide block stays
// at the left, so filling from the upper right puts the first cell at x = 110, not at 150. The
// third cell wraps to the second row, at 300 - 50 - 10 - 50 = 190.
TEST_F(UIScene, GridFillsRowsFromTheChosenCorner) {
    GameObject* grid = MakeRect("grid", root(), {0, 0, 250, 300});
    auto* g = grid->AddComponent<Engine::GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 10});
    g->SetStartCorner(Engine::GridLayoutGroup::Corner::UpperRight);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(GameObject::CreateWith<RectTransform>("cell", grid->transform()));
    Frames(1);
    // Two columns fit; the first cell is at the top right of the two-column block.
    EXPECT_EQ(WorldRect(cells[0]), Rect(110, 250, 100, 50));
    EXPECT_EQ(WorldRect(cells[1]), Rect(0, 250, 100, 50));
    EXPECT_EQ(WorldRect(cells[2]), Rect(110, 190, 100, 50));
    // Axis 1 is the height: two rows of 50 and one gap of 10.
    EXPECT_EQ(Engine::LayoutUtility::GetMinSize(Rt(grid), 1), 110);
}

// The higher priority decides, even with a smaller value: 80 wins over 500. The minimum then acts
// as a floor, so 80 becomes 120 while the minimum is 120.
TEST_F(UIScene, LayoutSizesFollowPriorityThenTheLargestValue) {
    GameObject* go = GameObject::CreateWith<RectTransform>("r", root());
    auto* low = go->AddComponent<LayoutElement>();
    auto* high = go->AddComponent<LayoutElement>();
    low->SetLayoutPriority(1);
    high->SetLayoutPriority(2);
    low->SetPreferredWidth(500);
    high->SetPreferredWidth(80);
    high->SetMinWidth(120);
    EXPECT_EQ(Engine::LayoutUtility::GetPreferredWidth(Rt(go)), 120);  // never below the minimum
    // A negative value counts as not set, which lifts the floor again.
    high->SetMinWidth(-1);
    EXPECT_EQ(Engine::LayoutUtility::GetPreferredWidth(Rt(go)), 80);
    // A disabled element no longer takes part, so the lower priority's 500 shows through.
    high->SetEnabled(false);
    EXPECT_EQ(Engine::LayoutUtility::GetPreferredWidth(Rt(go)), 500);
}
