/*
 * Checks where the scroll grid puts columns, rows and items, for plain, snapping and infinite
 * scrolling. A test builds a view, sets spacing, padding and column profiles on the grid, gives
 * the provider its items and then calls Start, so the settings are in place before the first
 * layout. The results are read from the grid's rows, columns and object metas, and from the rects
 * of the shown objects. Tests that change the view or the scroll position afterwards run frames
 * before they look again.
 */
#include <algorithm>
#include <vector>

#include "GridTestScene.h"

namespace GridTest {
namespace {

using Pref = AScrollGridBase::ColumnPreference;
using Profile = AScrollGridBase::ColumnProfile;

// Top and bottom edge of an expected row, measured down from the top of the content.
struct Row {
    float start, end;
};
void ExpectRows(const ScrollGrid& grid, const std::vector<Row>& rows) {
    // A wrong row count ends only this helper, which keeps the loop below in range; the calling
    // test goes on.
    ASSERT_EQ(grid.Rows().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(grid.Rows()[i].StartY, rows[i].start) << "row " << i;
        EXPECT_FLOAT_EQ(grid.Rows()[i].EndY, rows[i].end) << "row " << i;
    }
}

class Layout : public GridScene {};

TEST_F(Layout, FixedAndFlexibleColumnsShareTheWidth) {
    MakeView({0, 0, 500, 300});
    grid->m_cellSpacing = {10, 0};
    // The fixed column takes 100 and the two gaps 20. The remaining 380 is split 1 to 3, into 95
    // and 285. The third column then starts at 110 + 95 + 10 = 215.
    grid->m_columnProfiles = {Profile{0, {Pref(100, true), Pref(1, false), Pref(3, false)}}};
    Items(3, 50, 50);
    Start();
    ASSERT_EQ(grid->NumCols(), 3);
    EXPECT_EQ(grid->ColumnWidths(), (std::vector<float>{100, 95, 285}));
    EXPECT_EQ(grid->ColumnPositions(), (std::vector<float>{0, 110, 215}));
    // The three items sit side by side at those positions.
    EXPECT_FLOAT_EQ(Left(Shown(1)), 110);
    EXPECT_FLOAT_EQ(Left(Shown(2)), 215);
}

TEST_F(Layout, FreeColumnSearchFindsARunOfFreeColumns) {
    struct Case {
        std::vector<int> usage;
        int span, expected;
    };
    // Any value but 0 marks a column as taken. In {0, 1, 0, 0} column 0 is free but its neighbour
    // isn't, so a span of 2 goes to column 2 and a span of 3 finds no run.
    const Case cases[] = {
        {{0, 1, 0, 0}, 2, 2}, {{0, 1, 0, 0}, 3, AScrollGridBase::INVALID_INDEX}, {{0, 1, 0, 0}, 1, 0},
        {{1, 1, 1}, 1, AScrollGridBase::INVALID_INDEX}, {{0, 0, 0}, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AScrollGridBase::FindFreeColInRowUsage(c.usage, c.span), c.expected) << c.span;
    std::vector<int> usage{0, 0, 0, 0};
    // Marks two columns from column 1 as taken for 3 rows. Each entry counts the rows its column
    // remains taken, and the subtraction moves on by one row; free columns stay at 0 and don't
    // turn negative.
    AScrollGridBase::AddToRowUsage(usage, 1, 2, 3);
    EXPECT_EQ(usage, (std::vector<int>{0, 3, 3, 0}));
    AScrollGridBase::SubtractFromRowUsage(usage);
    EXPECT_EQ(usage, (std::vector<int>{0, 2, 2, 0}));
}

TEST_F(Layout, TheLastProfileWhoseThresholdTheWidthExceedsWins) {
    struct Case {
        float width;
        int columns;
    };
    // The comparison is strict: a width of exactly 600 stays with the first profile. 601 exceeds
    // both thresholds, 0 and 600, and the later profile wins.
    for (const Case c : {Case{600, 1}, Case{601, 2}}) {
        SCOPED_TRACE(c.width);
        MakeView({0, 0, c.width, 300});
        grid->m_columnProfiles = {Profile{0, {Pref(1, false)}}, Profile{600, {Pref(1, false), Pref(1, false)}}};
        Items(4, 50, 50);
        Start();
        EXPECT_EQ(grid->NumCols(), c.columns);
        // The view is removed, and a frame run, before the next case builds its own.
        GameObject::Destroy(viewObject);
        Frames(1);
    }
}

TEST_F(Layout, WithoutProfilesOneColumnFillsTheWidthBetweenThePaddings) {
    MakeView({0, 0, 400, 300});
    grid->m_paddingLeft = 15;
    grid->m_paddingRight = 25;
    Items(2, 50, 50);
    Start();
    // 400 - 15 - 25 = 360, starting at the left padding.
    EXPECT_EQ(grid->ColumnWidths(), (std::vector<float>{360}));
    EXPECT_EQ(grid->ColumnPositions(), (std::vector<float>{15}));
}

TEST_F(Layout, RowsFollowTheItemsAndThePadding) {
    MakeView({0, 0, 200, 300});
    grid->m_cellSpacing = {0, 10};
    grid->m_paddingTop = 20;
    grid->m_paddingBottom = 7;
    Items(3, 50, 100);
    Start();
    // The top padding comes before the first row and the spacing only between rows. The bottom
    // padding follows the last row directly: 340 + 7 = 347.
    ExpectRows(*grid, {{20, 120}, {130, 230}, {240, 340}});
    EXPECT_FLOAT_EQ(Rt(contentObject)->sizeDelta().y, 347);
    EXPECT_FLOAT_EQ(Top(Shown(2)), 240);
}

TEST_F(Layout, SpringSnapCentresTheFirstAndLastRows) {
    MakeView({0, 0, 200, 300});
    grid->m_cellSpacing = {0, 10};
    grid->m_paddingTop = 20;
    grid->m_springSnap = true;
    Items(3, 50, 100);
    Start();
    // The first row starts at (300 - 100) / 2 = 100, not at the padding of 20, and another 100
    // follows the last row. Scrolled to 0 the view's middle, 150, is the middle of row 0; at the
    // far end, 520 - 300 = 220, it is 370, the middle of row 2.
    ExpectRows(*grid, {{100, 200}, {210, 310}, {320, 420}});
    EXPECT_FLOAT_EQ(Rt(contentObject)->sizeDelta().y, 520);
}

TEST_F(Layout, InfiniteScrollingRepeatsTheItemsForOneViewportPastTheWrap) {
    MakeView<LoopingScrollRect>({0, 0, 200, 250});
    grid->m_cellSpacing = {0, 10};
    grid->m_paddingTop = 20;  // not used: the first row starts one spacing in
    Items(3, 50, 100);
    Start();
    auto* looping = static_cast<LoopingScrollRect*>(scroll);
    // One pass is three rows of 100, each with a spacing of 10. The second pass starts at 10 + 330
    // = 340, so a view scrolled by one period looks the same as at 0.
    EXPECT_FLOAT_EQ(looping->MaxScrollPosition(), 330);
    EXPECT_EQ(grid->TrueRowCount(), 3);
    // Just before the wrap the 250-high view reaches down to almost 580, into the row that starts
    // at 560, so the second pass needs all three items.
    ExpectRows(*grid, {{10, 110}, {120, 220}, {230, 330}, {340, 440}, {450, 550}, {560, 660}});
    EXPECT_FLOAT_EQ(Rt(contentObject)->sizeDelta().y, 660);
    ASSERT_EQ(grid->ObjMetas().size(), 6u);
    EXPECT_EQ(grid->ObjMetas()[3].ItemIndex, 0);
    EXPECT_EQ(grid->ObjMetas()[4].ItemIndex, 1);
    // Scrolled to 300 the view shows objects 2 to 4; 3 and 4 were filled
    // with items 0 and 1.
    looping->SetScrollAbsolutePosition(300);
    Frames(1);
    // The view covers 300 to 550: object 2 ends at 330 and object 5 starts only at 560.
    EXPECT_EQ(grid->FirstVisibleObjIndex(), 2);
    EXPECT_EQ(grid->LastVisibleObjIndex(), 4);
    ASSERT_NE(Shown(3), nullptr);
    // Shown takes the object index, which runs on through the repeated pass, while the provider
    // records the item index.
    EXPECT_EQ(provider.shown[Shown(3)], 0);
    EXPECT_EQ(provider.shown[Shown(4)], 1);
}

TEST_F(Layout, AShorterInfiniteViewParksTheObjectsOfTheDroppedPass) {
    MakeView<LoopingScrollRect>({0, 0, 200, 250});
    grid->m_cellSpacing = {0, 10};
    Items(3, 50, 100);
    Start();
    ASSERT_EQ(grid->ObjMetas().size(), 6u);
    // At 320 the view reaches 570, which brings the last object of the second pass, from 560, into
    // view. It has to be visible for the test to see it dropped.
    static_cast<LoopingScrollRect*>(scroll)->SetScrollAbsolutePosition(320);
    Frames(1);
    ASSERT_EQ(grid->LastVisibleObjIndex(), 5);
    // Kept as a pointer because index 5 is gone after the resize and can't be used to find the
    // object.
    ScrollGridObject* last = Shown(5);
    // A 100-high view needs the items only until 430: objects 0 to 4.
    Rt(viewObject)->SetSizeDelta({200, 100});
    Frames(2);
    ASSERT_EQ(grid->ObjMetas().size(), 5u);
    EXPECT_FLOAT_EQ(Left(last), AScrollGridBase::HIDDEN_OBJECT_POSITION);
    // Parking alone isn't enough: the provider must also be told that the object was hidden.
    EXPECT_NE(std::find(provider.hidden.begin(), provider.hidden.end(), last), provider.hidden.end());
    // Every object under the content is shown by the grid or parked.
    for (int c = 0; c < contentObject->transform()->childCount(); ++c) {
        auto* obj = contentObject->transform()->GetChild(c)->gameObject()->GetComponent<ScrollGridObject>();
        const int index = grid->FindObjIndexForVisibleGameObject(obj->gameObject());
        EXPECT_TRUE(index != AScrollGridBase::INVALID_INDEX || Left(obj) == AScrollGridBase::HIDDEN_OBJECT_POSITION) << c;
    }
}

// Two columns; each item is (column span, row span, height).
TEST_F(Layout, SpansPlaceItemsIntoFreeCells) {
    struct Item {
        int colSpan, rowSpan;
        float height;
    };
    struct Case {
        const char* name;
        std::vector<Item> items;
        std::vector<AScrollGridBase::ObjMeta> expected;  // X, Y, ColSpan, RowSpan
        std::vector<Row> rows;
    };
    // Rows take their heights from the items that fit in them. In the second case the rows stay 30
    // and 40 high beside the 100-high item, which doesn't stretch them. In the last case nothing
    // else is in the third row, so it gets what is left of item 0: 90 - 30 - 30 = 30.
    const Case cases[] = {
        {"a full-width item, then two halves",
         {{2, 1, 40}, {1, 1, 30}, {1, 1, 50}},
         {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}},
         {{0, 40}, {40, 90}}},
        {"a two-row item beside two single rows",
         {{1, 2, 100}, {1, 1, 30}, {1, 1, 40}},
         {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}},
         {{0, 30}, {30, 70}}},
        {"spans of 0 and beyond the columns take the whole row",
         {{0, 1, 20}, {5, 1, 20}},
         {{0, 0, 2, 1}, {0, 1, 2, 1}},
         {{0, 20}, {20, 40}}},
        // The closing rows reach the third row that item 0 spans into.
        {"a three-row item outlasting the rows beside it",
         {{1, 3, 90}, {1, 1, 30}, {1, 1, 30}},
         {{0, 0, 1, 3}, {1, 0, 1, 1}, {1, 1, 1, 1}},
         {{0, 30}, {30, 60}, {60, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeView({0, 0, 200, 300});
        grid->m_columnProfiles = {Profile{0, {Pref(1, false), Pref(1, false)}}};
        // Clears the templates and records of the previous case; the loop below only appends.
        provider = {};
        for (const Item& item : c.items) provider.templates.push_back(MakeTemplate("T", 50, item.height, item.colSpan, item.rowSpan));
        Start();
        ASSERT_EQ(grid->ObjMetas().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const auto& m = grid->ObjMetas()[i];
            EXPECT_EQ(m.X, c.expected[i].X) << i;
            EXPECT_EQ(m.Y, c.expected[i].Y) << i;
            EXPECT_EQ(m.ColSpan, c.expected[i].ColSpan) << i;
            EXPECT_EQ(m.RowSpan, c.expected[i].RowSpan) << i;
        }
        ExpectRows(*grid, c.rows);
        // Every cell an item covers names it.
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const auto& m = grid->ObjMetas()[i];
            // Walks the whole rectangle of the item, so a span recorded in the meta but not
            // entered in the cells is noticed.
            for (int x = m.X; x < m.X + m.ColSpan; ++x)
                for (int y = m.Y; y < m.Y + m.RowSpan; ++y) EXPECT_EQ(grid->CellAt(x, y), static_cast<int>(i));
        }
        GameObject::Destroy(viewObject);
        Frames(1);
    }
}

TEST_F(Layout, AnExpandedTwoColumnItemSpansBothColumnsAndTheGap) {
    // 210 less the gap of 10 leaves two columns of 100. The wide item covers 100 + 10 + 100 = 210
    // despite its template width of 50, because its horizontal anchor expands it.
    MakeView({0, 0, 210, 300});
    grid->m_cellSpacing = {10, 0};
    grid->m_columnProfiles = {Profile{0, {Pref(1, false), Pref(1, false)}}};
    ScrollGridObject* wide = MakeTemplate("Wide", 50, 40, 2);
    wide->HorizontalAnchor = ScrollGridObject::Anchor::ExpandSize;
    ScrollGridObject* centred = MakeTemplate("Centred", 40, 20);
    centred->HorizontalAnchor = ScrollGridObject::Anchor::AlignCenter;
    centred->VerticalAnchor = ScrollGridObject::Anchor::AlignEnd;
    ScrollGridObject* tall = MakeTemplate("Tall", 40, 60);
    provider.templates = {wide, centred, tall};
    Start();
    EXPECT_FLOAT_EQ(Left(Shown(0)), 0);
    EXPECT_FLOAT_EQ(Rt(Shown(0))->rect().width, 210);
    // Centred in its 100-wide column; at the end of its 60-high row.
    EXPECT_FLOAT_EQ(Left(Shown(1)), 30);
    // The first 40 is the row of the wide item. The second is 60 - 20, the room above the 20-high
    // item in a row whose height comes from the tall one.
    EXPECT_FLOAT_EQ(Top(Shown(1)), 40 + 40);
}

TEST_F(Layout, AViewportOfTheSameSizeLaysNothingOutAgain) {
    MakeView({0, 0, 200, 300});
    Items(3, 50, 100);
    Start();
    const size_t updates = provider.updates.size();
    // Reports a finished layout three times with the size unchanged; none of them may fill an item
    // again.
    for (int i = 0; i < 3; ++i) grid->LayoutComplete();
    Frames(1);
    EXPECT_EQ(provider.updates.size(), updates);
    // A new width with the same column count repositions the shown objects.
    Rt(viewObject)->SetSizeDelta({300, 300});
    Frames(2);
    EXPECT_EQ(grid->ColumnWidths(), (std::vector<float>{300}));
    // The column follows the new width, yet the count of updates stays the same: moving shown
    // objects doesn't ask the provider to fill them again.
    EXPECT_EQ(provider.updates.size(), updates);
}

}  // namespace
}  // namespace GridTest
