#include <algorithm>
#include <vector>

#include "GridTestScene.h"

namespace GridTest {
namespace {

class Populate : public GridScene {
protected:
    // Ten rows of 100 in a 300-high view: content 1000, scrollable 700.
    void TenRows() {
        MakeView({0, 0, 200, 300});
        Items(10, 50, 100);
        Start();
    }
    void ScrollTo(float y) { grid->SetNormalisedScrollPosition(y / grid->ScrollContentHeight()); }
};

TEST_F(Populate, OnlyTheVisibleRangeHasObjectsAndEachIsFilledOnce) {
    TenRows();
    // Rows 0..3 reach the view (row 3 starts at its bottom edge).
    EXPECT_EQ(grid->FirstVisibleObjIndex(), 0);
    EXPECT_EQ(grid->LastVisibleObjIndex(), 3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Shown(i) != nullptr, i <= 3) << i;
    EXPECT_EQ(provider.updates, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(provider.hidden.empty());
}

TEST_F(Populate, ATenthOfAUnitDoesNotRepopulateButMoreDoesAtTheEndOfTheFrame) {
    TenRows();
    ScrollTo(100);
    Frames(1);
    ASSERT_EQ(grid->FirstVisibleObjIndex(), 0);  // row 0 ends at 100: still in view
    ScrollTo(100.1f);
    Frames(1);
    EXPECT_EQ(grid->FirstVisibleObjIndex(), 0);  // no populate: row 0 stays though it left
    ScrollTo(100.3f);
    EXPECT_EQ(grid->FirstVisibleObjIndex(), 0);  // not before the frame's end
    Frames(1);
    EXPECT_EQ(grid->FirstVisibleObjIndex(), 1);
    EXPECT_EQ(grid->LastVisibleObjIndex(), 4);
}

TEST_F(Populate, AnObjectTakenAgainInTheSameUpdateIsNotParked) {
    TenRows();
    ScrollGridObject* first = Shown(0);
    provider.updates.clear();
    ScrollTo(150);
    Frames(1);
    // Row 0 left and row 4 came in: row 0's object shows item 4 and was
    // never parked nor reported hidden.
    EXPECT_TRUE(provider.hidden.empty());
    EXPECT_EQ(Shown(4), first);
    EXPECT_EQ(provider.updates, (std::vector<int>{4}));
    EXPECT_FLOAT_EQ(Top(first), 400);
    EXPECT_GT(Left(first), -1);
}

TEST_F(Populate, ObjectsOutOfViewAreParkedAndReused) {
    TenRows();
    ScrollGridObject* first = Shown(0);
    ScrollTo(700);
    Frames(1);
    EXPECT_EQ(grid->FirstVisibleObjIndex(), 6);
    // Four objects for four visible rows, whatever was scrolled past.
    std::vector<ScrollGridObject*> objects;
    for (int i = 6; i <= 9; ++i) objects.push_back(Shown(i));
    EXPECT_NE(std::find(objects.begin(), objects.end(), first), objects.end());
    EXPECT_EQ(contentObject->transform()->childCount(), 4);
    // Back at the top: rows 0..3 again; the objects of rows 7..9 that are not
    // taken again sit at -10000.
    ScrollTo(0);
    Frames(1);
    EXPECT_EQ(contentObject->transform()->childCount(), 4);
    ASSERT_EQ(provider.hidden.size(), 0u);  // every parked object was reused straight away
}

TEST_F(Populate, HiddenObjectsSitOffTheContent) {
    MakeView({0, 0, 200, 300});
    ScrollGridObject* tall = MakeTemplate("Tall", 50, 300);
    ScrollGridObject* small = MakeTemplate("Small", 50, 100);
    provider.templates = {tall, small, small, small, small};
    Start();
    ScrollGridObject* tallObject = Shown(0);
    ScrollTo(350);
    Frames(1);
    ASSERT_EQ(provider.hidden, (std::vector<ScrollGridObject*>{tallObject}));
    EXPECT_FLOAT_EQ(Left(tallObject), AScrollGridBase::HIDDEN_OBJECT_POSITION);
    EXPECT_TRUE(tallObject->gameObject()->activeSelf());
}

TEST_F(Populate, AnEmptyProviderStillInitialises) {
    MakeView({0, 0, 200, 300});
    int raised = 0;
    ScrollGrid* seen = nullptr;
    grid->ScrollGridInitialised.Add([&](ScrollGrid* g) {
        ++raised;
        seen = g;
    });
    Start();
    EXPECT_TRUE(grid->IsInitialised());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, grid);
    EXPECT_EQ(grid->NumRows(), 0);
    // A later reset with items does not raise it again.
    Items(3, 50, 100);
    grid->ResetAll(true);
    Frames(1);
    EXPECT_EQ(raised, 1);
    EXPECT_NE(Shown(0), nullptr);
}

TEST_F(Populate, ASlotThePoolCannotFillStaysEmpty) {
    MakeView({0, 0, 200, 300});
    ScrollGridObject* good = MakeTemplate("Good", 50, 100);
    ScrollGridObject* orphan = MakeTemplate("Orphan", 50, 100);
    orphan->m_poolScopeID = 42;  // no such scope is open: the pool gives nothing
    provider.templates = {good, orphan, good};
    Start();
    EXPECT_NE(Shown(0), nullptr);
    EXPECT_EQ(Shown(1), nullptr);
    EXPECT_NE(Shown(2), nullptr);
    EXPECT_EQ(provider.updates, (std::vector<int>{0, 2}));
    EXPECT_EQ(provider.nullObjects, 0);
    ScrollTo(700 - 400);
    Frames(1);
    grid->ResetAll(false);
    Frames(1);
    EXPECT_EQ(provider.nullObjects, 0);
}

TEST_F(Populate, ZOrderFollowsTheVisibleIndicesOrTheirReverse) {
    for (bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        MakeView({0, 0, 200, 300});
        grid->m_maintainZOrder = true;
        grid->m_reverseZOrderOfRows = reverse;
        provider = {};
        Items(10, 50, 100);
        Start();
        ScrollTo(150);  // makes 4 reuse row 0's object: the spawn order no longer matches
        Frames(1);
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(Shown(i)->transform()->GetSiblingIndex(), reverse ? 4 - i : i - 1) << i;
        GameObject::Destroy(viewObject);
        Frames(1);
    }
}

TEST_F(Populate, DestroyingTheGridReturnsItsObjectsToThePool) {
    TenRows();
    ScrollGridObject* obj = Shown(0);
    GameObject::Destroy(gridObject);
    Frames(1);
    // Returned objects are inactive and no longer under the content.
    EXPECT_FALSE(obj->gameObject()->activeSelf());
    EXPECT_EQ(contentObject->transform()->childCount(), 0);
}

TEST_F(Populate, AnObjectDestroyedBySomeoneElseIsReplaced) {
    TenRows();
    ScrollGridObject* doomed = Shown(0);
    GameObject::Destroy(doomed->gameObject());
    Frames(1);
    EXPECT_EQ(Shown(0), nullptr);  // the slot forgets it
    ScrollTo(700);
    Frames(1);
    ScrollTo(0);
    Frames(1);
    ASSERT_NE(Shown(0), nullptr);
    EXPECT_EQ(contentObject->transform()->childCount(), 4);
    GameObject::Destroy(gridObject);  // returns only the live objects
    Frames(1);
}

TEST_F(Populate, DefaultObjectsShowWhenTheyAreNotPlaceholders) {
    MakeView({0, 0, 200, 300});
    // The grid reads its authored settings when it wakes: make it again.
    GameObject::DestroyImmediate(gridObject);
    gridObject = GameObject::Create("Grid", viewObject->transform());
    gridObject->SetActive(false);
    grid = gridObject->AddComponent<ScrollGrid>();
    grid->m_scrollRect = scroll;
    grid->m_defaultObjectsOnlyPlaceholders = false;
    grid->m_defaultObjects = {MakeTemplate("A", 50, 100), MakeTemplate("B", 50, 120)};
    gridObject->SetActive(true);
    Start(false);
    ASSERT_TRUE(grid->IsProviderSet());
    ASSERT_NE(Shown(1), nullptr);
    EXPECT_FLOAT_EQ(Rt(Shown(1))->rect().height, 120);
}

}  // namespace
}  // namespace GridTest
