/*
 * Lays out, scrolls and populates a GroupedScrollGrid in a running scene, and compares its rows,
 * group extents and pooled objects with positions worked out by hand. A test calls MakeGroupedView
 * first, because it creates the grid and the item template that Groups hands to the provider. Grid
 * settings and groups follow, and StartGrouped then attaches the provider and listeners and runs
 * the first two frames. Positions are measured down from the content's top edge, so a scroll
 * offset y in a view of height h shows y to y + h.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "GridTestScene.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/grids/GroupedScrollGrid.h"

namespace GridTest {
namespace {

using Corvane::UI::GroupedScrollGrid;
using Corvane::UI::IGroupedScrollGridProvider;
using Corvane::UI::ScrollGridGroup;

// The 100 by 100 rect is only a starting size: the grid resizes a group object to span its whole
// group.
ScrollGridGroup* MakeGroupTemplate(float header, float footer) {
    GameObject* go = MakeRect("Group", nullptr, {0, 0, 100, 100});
    auto* group = go->AddComponent<ScrollGridGroup>();
    group->HeaderHeight = header;
    group->FooterHeight = footer;
    go->SetActive(false);
    return group;
}

// Groups of items by template; records what the grid fills and parks.
struct GroupedProvider : IGroupedScrollGridProvider {
    std::vector<ScrollGridGroup*> groups;
    // Outer index is the group, so this needs one entry for each element of groups; the checked
    // at() calls throw if the two get out of step.
    std::vector<std::vector<ScrollGridObject*>> items;
    std::map<ScrollGridGroup*, int> shownGroups;                  // object -> group it was last filled with
    std::map<ScrollGridObject*, std::pair<int, int>> shownItems;  // object -> (group, item)
    std::vector<ScrollGridGroup*> hiddenGroups;

    int ScrollGridGroupCount() override { return static_cast<int>(groups.size()); }
    int ScrollGridItemCount(int g) override { return static_cast<int>(items.at(static_cast<size_t>(g)).size()); }
    ScrollGridGroup* ScrollGridGroupPrefab(int g) override { return groups.at(static_cast<size_t>(g)); }
    ScrollGridObject* ScrollGridObjectPrefab(int g, int i) override {
        return items.at(static_cast<size_t>(g)).at(static_cast<size_t>(i));
    }
    // A recycled object overwrites its earlier entry, so the map tells what an object shows now,
    // not what it has shown.
    void UpdateScrollGridGroup(ScrollGridGroup* obj, int g) override { shownGroups[obj] = g; }
    void UpdateScrollGridObject(ScrollGridObject* obj, int g, int i) override { shownItems[obj] = {g, i}; }
    void ScrollGridGroupHidden(ScrollGridGroup* group) override { hiddenGroups.push_back(group); }
    void ScrollGridObjectHidden(ScrollGridObject*) override {}
};

class Grouped : public GridScene {
protected:
    // A vertical view with one column, rows of 50 and spacing 5, group
    // padding 10 before and 8 after the items, groups 40 apart.
    template <typename Rect = Engine::ScrollRect>
    void MakeGroupedView(Engine::Rect view) {
        // Repeats the base MakeView for a GroupedScrollGrid and leaves the inherited grid pointer
        // null. The inherited Start and Shown go through that pointer, so tests here use
        // StartGrouped and the Shown below.
        viewObject = MakeRect("View", root(), view);
        scroll = viewObject->AddComponent<Rect>();
        contentObject = GameObject::CreateWith<RectTransform>("Content", viewObject->transform());
        scroll->SetContent(Rt(contentObject));
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        grouped = GameObject::Create("Grid", viewObject->transform())->AddComponent<GroupedScrollGrid>();
        grouped->m_scrollRect = scroll;
        grouped->m_cellSpacing = {0, 5};
        grouped->m_groupSpacing = 40;
        // Left, right, before the items, after the items.
        grouped->m_groupPadding = {0, 0, 10, 8};
        item = MakeTemplate("Item", 50, 50);
    }
    // Groups with these item counts, each with a header of 30 and a footer of 20.
    void Groups(const std::vector<int>& counts, ScrollGridGroup* tmpl = nullptr) {
        // All groups of one call share a template, so their objects can be recycled from group to
        // group.
        if (!tmpl) tmpl = MakeGroupTemplate(30, 20);
        for (int n : counts) {
            data.groups.push_back(tmpl);
            data.items.emplace_back(static_cast<size_t>(n), item);
        }
    }
    // Settings must be in place by now, since the first of these two frames does the layout and
    // the second one populates.
    void StartGrouped() {
        grouped->SetProvider(&data);
        viewObject->AddComponent<Corvane::UI::ScrollGridDragListener>()->SetScrollGrid(grouped);
        viewObject->AddComponent<Corvane::UI::ScrollGridTransformChangeListener>()->SetScrollGrid(grouped);
        Frames(2);
    }
    // The normalised position is a fraction of the scrollable distance, so dividing by that
    // distance makes y the resulting content offset. The grid must have been laid out, with
    // content taller than the view, or the divisor is not usable.
    void ScrollTo(float y) { grouped->SetNormalisedScrollPosition(y / grouped->ScrollContentHeight()); }
    ScrollGridObject* Shown(int objIndex) const { return grouped->GetVisibleObjectAtIndex(objIndex); }
    // Takes any component so that it works for group objects too. The anchored y is negative below
    // the top edge and refers to the pivot: an object 50 high with pivot 0.5 at y = -333 has its
    // top at 333 - 25 = 308.
    static float Top(Engine::Component* c) {
        return -Rt(c)->anchoredPosition().y - Rt(c)->rect().height * (1 - Rt(c)->pivot().y);
    }

    GroupedScrollGrid* grouped = nullptr;
    ScrollGridObject* item = nullptr;
    GroupedProvider data;
};

struct Row {
    float start, end;
    bool headerFooter;
};
// Compares a run of rows beginning at `from`; further rows are ignored. The ASSERT leaves only
// this helper, so the calling test carries on after a failure here.
void ExpectRows(const GroupedScrollGrid& grid, size_t from, const std::vector<Row>& rows) {
    ASSERT_GE(grid.Rows().size(), from + rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = grid.Rows()[from + i];
        EXPECT_FLOAT_EQ(r.StartY, rows[i].start) << "row " << from + i;
        EXPECT_FLOAT_EQ(r.EndY, rows[i].end) << "row " << from + i;
        EXPECT_EQ(r.IsHeaderFooter, rows[i].headerFooter) << "row " << from + i;
    }
}

TEST_F(Grouped, GroupsStackHeaderPaddedItemsAndFooterWithSpacingBetween) {
    // Tall enough to show both groups at once, so objects of the second can be examined without
    // scrolling.
    MakeGroupedView({0, 0, 200, 1000});
    grouped->m_groupPadding.Left = 6;
    grouped->m_groupPadding.Right = 4;
    grouped->m_paddingLeft = 3;
    Groups({3, 3});
    StartGrouped();
    // Group 0: header to 30, padding of 10, three rows of 50 with 5 between them ending at 200,
    // then one footer row that includes the padding after the items, 200 + 8 + 20 = 228. Group 1
    // begins 40 further on, at 268.
    ExpectRows(*grouped, 0, {{0, 30, true}, {40, 90, false}, {95, 145, false}, {150, 200, false}, {200, 228, true},
                             {268, 298, true}, {308, 358, false}});
    ASSERT_EQ(grouped->GroupMetas().size(), 2u);
    EXPECT_FLOAT_EQ(grouped->GroupMetas()[0].EndY, 228);
    EXPECT_FLOAT_EQ(grouped->GroupMetas()[1].StartY, 268);
    EXPECT_EQ(grouped->Rows()[6].GroupMetaIdx, 1);
    // The group padding narrows the item column; the group object spans the
    // whole group across the grid's own padding only.
    EXPECT_EQ(grouped->ColumnWidths(), (std::vector<float>{200 - 3 - 6 - 4}));
    // Object indices run on through the groups, so 4 is the second item of group 1. Its left edge
    // is the grid padding of 3 plus the group padding of 6.
    EXPECT_FLOAT_EQ(Left(Shown(4)), 9);
    EXPECT_FLOAT_EQ(Top(Shown(3)), 308);
    ScrollGridGroup* second = grouped->GetVisibleGroupAtIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(Top(second), 268);
    // Header 30, padding 10, items 160, padding 8 and footer 20.
    EXPECT_FLOAT_EQ(Rt(second)->rect().height, 228);
    EXPECT_FLOAT_EQ(Rt(second)->rect().width, 197);
    EXPECT_EQ(data.shownGroups[second], 1);
    EXPECT_EQ(data.shownItems[Shown(4)], (std::pair<int, int>{1, 1}));
    // Header and footer rows have no cells.
    EXPECT_EQ(grouped->CellAt(0, 0), AScrollGridBase::INVALID_INDEX);
    // Arguments are column, then row: row 0 is the header, row 1 holds the first object.
    EXPECT_EQ(grouped->CellAt(0, 1), 0);
}

TEST_F(Grouped, AGroupWithoutItemsStillGetsARow) {
    struct Case {
        const char* name;
        std::vector<int> counts;
        float header, footer, padStart, padEnd;
        size_t row;
        Row expected;
    };
    const Case cases[] = {
        // Nothing at all: one row of no height, and the group is still there.
        {"bare first group", {0, 2}, 0, 0, 0, 0, 0, {0, 0, false}},
        // After single-row items of 50: a blank row of 50 right after the padding.
        // Group 1 starts at 90 + 28 + 40 = 158, its header ends at 188.
        {"empty after items", {1, 0}, 30, 20, 10, 8, 4, {198, 248, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGroupedView({0, 0, 200, 1000});
        grouped->m_groupPadding = {0, 0, c.padStart, c.padEnd};
        // Groups appends, so the previous case's entries have to go first.
        data = {};
        Groups(c.counts, MakeGroupTemplate(c.header, c.footer));
        StartGrouped();
        ExpectRows(*grouped, c.row, {c.expected});
        EXPECT_EQ(grouped->GroupMetas().size(), c.counts.size());
        GameObject::Destroy(viewObject);
        Frames(1);
    }
}

TEST_F(Grouped, WithSpringSnapTheFirstItemRowCanBeCentred) {
    struct Case {
        float header;
        float groupStart;
    };
    // A 300-high view centres a 50-unit row starting at 125; the group
    // (and its header) move up to end just before it.
    for (const Case c : {Case{30, 85}, Case{0, 115}}) {
        SCOPED_TRACE(c.header);
        MakeGroupedView({0, 0, 200, 300});
        grouped->m_springSnap = true;
        data = {};
        Groups({2}, MakeGroupTemplate(c.header, 20));
        StartGrouped();
        // A header of height 0 produces no row, which makes the first item row number 0.
        const size_t first = c.header > 0 ? 1 : 0;
        EXPECT_FLOAT_EQ(grouped->Rows()[first].StartY, 125);
        EXPECT_FLOAT_EQ(grouped->GroupMetas()[0].StartY, c.groupStart);
        if (c.header > 0) {
            // The header row reaches right up to the item row here, taking in the padding of 10
            // that otherwise separates them.
            EXPECT_FLOAT_EQ(grouped->Rows()[0].EndY, 125);
        }
        // After the last item row (ending at 230) as much room as before the first.
        EXPECT_FLOAT_EQ(grouped->ScrollContentHeight() + 300, 230 + 125);
        GameObject::Destroy(viewObject);
        Frames(1);
    }
}

TEST_F(Grouped, ItemsAreAddressedByGroupAndIndex) {
    MakeGroupedView({0, 0, 200, 300});
    Groups({3, 2});
    StartGrouped();
    struct Case {
        int group, item, expected;
    };
    constexpr int invalid = AScrollGridBase::INVALID_INDEX;
    // Group 0 holds objects 0 to 2 and group 1 holds 3 and 4. An item past the end of its group is
    // invalid rather than running on into the next group, and item -1, which stands for the whole
    // group in the move and tween calls, has no object index.
    for (const Case c : {Case{1, 0, 3}, Case{1, 2, invalid}, Case{0, 2, 2}, Case{2, 0, invalid}, Case{-1, 0, invalid},
                         Case{1, -1, invalid}})
        EXPECT_EQ(grouped->GroupItemIndexToObjIndex(c.group, c.item), c.expected) << c.group << ", " << c.item;
    EXPECT_EQ(grouped->ObjIndexToGroupItemIndex(4), (std::pair<int, int>{1, 1}));
}

// Groups of 228 with 40 between them repeat every 268 units, so group k starts at 268 * k.
class GroupedMotion : public Grouped {
protected:
    // Six groups of three in a 300-high view: group 1 runs from 268 to 496.
    void SixGroups(bool start = true) {
        MakeGroupedView({0, 0, 200, 300});
        Groups({3, 3, 3, 3, 3, 3});
        if (start) StartGrouped();
    }
};

TEST_F(GroupedMotion, AMoveToAWholeGroupCentresItWhateverTheAlignment) {
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "stored" : "initialised");
        SixGroups(false);
        // Requested before the grid has a provider or any rows, so the target has to be kept and
        // resolved once the layout exists.
        if (early) grouped->MoveToGroupItemIndex(1, -1, 0);
        StartGrouped();
        if (!early) grouped->MoveToGroupItemIndex(1, -1, 0);
        Frames(1);
        // (268 - 40) - (300 - (228 + 80)) / 2
        EXPECT_NEAR(ContentY(), 232, 0.05f);
        EXPECT_NE(grouped->GetVisibleGroupAtIndex(1), nullptr);
        GameObject::Destroy(viewObject);
        Frames(1);
        data = {};
    }
}

TEST_F(GroupedMotion, ATweenToAWholeGroupAtTheStartLeavesOneGroupSpacingBeforeIt) {
    SixGroups();
    grouped->TweenScrollToGroupItemIndex(1, -1, 0, 0.2f, Engine::Ease::Linear);
    // The tween counts as running at once, before a frame has passed.
    EXPECT_TRUE(grouped->IsTweenScrolling());
    // Half a second at 60 frames a second, well beyond the 0.2 second tween.
    Frames(30);
    EXPECT_FALSE(grouped->IsTweenScrolling());
    EXPECT_NEAR(ContentY(), 268 - 40, 0.1f);
}

TEST_F(GroupedMotion, AStoredTweenToAnItemRunsFromTheFirstPopulate) {
    SixGroups(false);
    // Item 1 of group 2 starts at 536 + 40 + 55 = 631: one row spacing above it.
    grouped->TweenScrollToGroupItemIndex(2, 1, 0, 0.2f, Engine::Ease::Linear);
    StartGrouped();
    Frames(30);
    EXPECT_NEAR(ContentY(), 631 - 5, 0.1f);
    // Two groups of three come before it, so this is object 6 + 1 = 7.
    const int obj = grouped->GroupItemIndexToObjIndex(2, 1);
    ASSERT_NE(Shown(obj), nullptr);
    EXPECT_EQ(data.shownItems[Shown(obj)], (std::pair<int, int>{2, 1}));
}

TEST_F(GroupedMotion, TheMiddleRowAndTheSnapPassOverHeadersAndFooters) {
    SixGroups();
    // Switched on after the layout, so the rows are still at the positions without the extra room
    // that the snap adds at the ends.
    grouped->m_springSnap = true;
    // The view's middle on group 1's header (268 to 298), then on group 0's
    // footer (200 to 228).
    for (const float middle : {283.0f, 214.0f}) {
        SCOPED_TRACE(middle);
        // 150 is half the view's height, which turns a wanted middle into a scroll offset: 283
        // gives 133.
        ScrollTo(middle - 150);
        Frames(1);
        const int first = grouped->FirstIndexOnVisibleMiddleRow();
        ASSERT_GE(first, 0);
        // The y of a grid position is the row index.
        EXPECT_FALSE(grouped->Rows()[static_cast<size_t>(grouped->GetObjectGridXY(first).y)].IsHeaderFooter);
        // Starts the snap from rest, so leftover scroll speed cannot influence which row it picks.
        scroll->SetVelocity({0, 0});
        grouped->OnEndDrag();
        Frames(40);
        const float centre = ContentY() + 150;
        bool onItemRow = false, onHeaderFooter = false;
        // Looks for a row whose centre lies within half a unit of the view's middle, keeping item
        // rows apart from header and footer rows.
        for (const auto& row : grouped->Rows()) {
            const bool here = std::fabs((row.StartY + row.EndY) / 2 - centre) < 0.5f;
            (row.IsHeaderFooter ? onHeaderFooter : onItemRow) |= here;
        }
        EXPECT_TRUE(onItemRow) << centre;
        EXPECT_FALSE(onHeaderFooter) << centre;
    }
}

TEST_F(GroupedMotion, GroupObjectsFollowTheViewAndLeaveWithTheirGroups) {
    SixGroups();
    // The view shows 0 to 300, which touches group 0 (0 to 228) and group 1 (268 to 496) but not
    // group 2, which starts at 536.
    EXPECT_NE(grouped->GetVisibleGroupAtIndex(0), nullptr);
    EXPECT_NE(grouped->GetVisibleGroupAtIndex(1), nullptr);
    EXPECT_EQ(grouped->GetVisibleGroupAtIndex(2), nullptr);
    // Now 600 to 900 is visible: group 2 runs from 536 to 764 and group 3 from 804 to 1032.
    ScrollTo(600);
    Frames(1);
    EXPECT_EQ(grouped->GetVisibleGroupAtIndex(0), nullptr);
    // Groups 2 and 3 are in view now, on the two objects that showed 0 and 1.
    int groupObjects = 0;
    for (int c = 0; c < contentObject->transform()->childCount(); ++c)
        groupObjects += contentObject->transform()->GetChild(c)->gameObject()->GetComponent<ScrollGridGroup>() != nullptr;
    EXPECT_EQ(groupObjects, 2);
    ScrollGridGroup* g2 = grouped->GetVisibleGroupAtIndex(2);
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(data.shownGroups[g2], 2);
    // The group's top lies above the view's edge at 600: the object keeps its full extent and is
    // not clipped to what is visible.
    EXPECT_FLOAT_EQ(Top(g2), 536);
    // Items stack above the group objects behind them.
    const int obj = grouped->GroupItemIndexToObjIndex(2, 0);
    ASSERT_NE(Shown(obj), nullptr);
    // Later siblings are drawn on top, so an item needs the higher index.
    EXPECT_GT(Rt(Shown(obj))->GetSiblingIndex(), Rt(g2)->GetSiblingIndex());
}

TEST_F(GroupedMotion, ItemsBeyondAnEmptyGroupShowWhenItsBlankRowOpensTheView) {
    MakeGroupedView({0, 0, 200, 200});
    Groups({3, 0, 3, 3});
    StartGrouped();
    // Group 1 (empty) starts at 268: header to 298, blank row 308 to 358,
    // footer to 386; group 2's first item row runs from 466 to 516.
    ScrollTo(320);
    Frames(1);
    // The view covers 320 to 520 and opens on a row without any object. Looking for the first
    // visible object has to go on past it, and past the footer and next header, to object 3, the
    // first item of group 2.
    EXPECT_NE(Shown(3), nullptr);
    EXPECT_EQ(grouped->FirstVisibleObjIndex(), 3);
}

TEST_F(GroupedMotion, InfinitePassesRepeatAtTheWrapLength) {
    MakeGroupedView<LoopingScrollRect>({0, 0, 200, 300});
    // Valid because the view was made with this scroll rect type just above.
    auto* looping = static_cast<LoopingScrollRect*>(scroll);
    Groups({1});
    StartGrouped();
    // One group was supplied; the rest are repeated passes of it.
    ASSERT_GE(grouped->GroupMetas().size(), 3u);
    const float wrap = looping->MaxScrollPosition();
    // One pass is the spacing of 40 plus the group's 118: header 30, padding 10, one row of 50 and
    // a footer row of 28.
    EXPECT_FLOAT_EQ(wrap, 40 + 30 + 10 + 50 + 28);
    for (size_t k = 1; k < grouped->GroupMetas().size(); ++k)
        EXPECT_FLOAT_EQ(grouped->GroupMetas()[k].StartY - grouped->GroupMetas()[k - 1].StartY, wrap) << k;
}

}  // namespace
}  // namespace GridTest
