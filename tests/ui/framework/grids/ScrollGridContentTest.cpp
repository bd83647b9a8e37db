// A scroll view authored as a template: the grid, its looping rect, its
// listeners and its default items come from content and show their items.
#include <optional>

#include "GridTestScene.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/ui/UIContent.h"
#include "support/TempContentRoot.h"
#include "ui/framework/grids/GridsContentTypes.h"
#include "ui/framework/grids/GroupedScrollGrid.h"

namespace GridTest {
namespace {

// Each test gets its own temporary content root, writes its templates there and loads them through
// Resources.
class GridContent : public GridScene {
protected:
    void SetUp() override {
        GridScene::SetUp();
        // The JSON names components by their "$type", so the types are registered before a test
        // loads a template.
        Engine::UI::RegisterUIContent();
        Corvane::UI::RegisterGridsContentTypes();
        // The root is held in an optional so that it starts here, after the base set-up, and ends
        // in TearDown, not with the fixture object.
        m_content.emplace("vitrel-grid-content");
    }
    void TearDown() override {
        // The content root goes first, while the scene of the base fixture still stands; this
        // mirrors the order in SetUp.
        m_content.reset();
        GridScene::TearDown();
    }
    void Write(const std::string& file, const std::string& text) { m_content->Write(file, text); }
    std::optional<Vitrel::Tests::TempContentRoot> m_content;
};

TEST_F(GridContent, AnAuthoredGridShowsItsDefaultItems) {
    // A "$local" number points to the object with that "$id" in the same template. The listeners
    // on the view name grid 30, which is written further down, so references may point forward.
    // The inactive Item is the template for the default objects; naming it three times makes three
    // items.
    Write("Grid/View.json", R"({"$type": "Template", "root": {"name": "View",
        "rectTransform": {"$id": 1, "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                          "sizeDelta": {"x": 200, "y": 120}},
        "components": [
          {"$type": "Corvane.UI.LoopingScrollRect", "$id": 2, "content": {"$local": 10}, "horizontal": false},
          {"$type": "Corvane.UI.ScrollGridDragListener", "m_scrollGrid": {"$local": 30}},
          {"$type": "Corvane.UI.ScrollGridTransformChangeListener", "m_scrollGrid": {"$local": 30}}],
        "children": [
          {"name": "Content", "rectTransform": {"$id": 10}},
          {"name": "Item", "active": false, "rectTransform": {"sizeDelta": {"x": 80, "y": 50}},
           "components": [{"$type": "Corvane.UI.ScrollGridObject", "$id": 20, "ColumnSpan": 2,
                           "VerticalAnchor": "AlignCenter"}]},
          {"name": "Grid", "components": [{"$type": "Corvane.UI.ScrollGrid", "$id": 30, "m_scrollRect": {"$local": 2},
            "m_defaultObjectsOnlyPlaceholders": false, "m_cellSpacing": {"x": 0, "y": 10},
            "m_columnProfiles": [{"WidthGreaterThan": 0, "ColumnPreferences": [{"Width": 1}, {"Width": 1}]}],
            "m_defaultObjects": [{"$local": 20}, {"$local": 20}, {"$local": 20}]}]}]}})");
    // The path is the file's path under the content root without ".json".
    auto view = Engine::Resources::Load<Engine::Template>("Grid/View");
    ASSERT_NE(view, nullptr);
    GameObject* instance = view->Instantiate(root());
    ASSERT_NE(instance, nullptr);
    // No test code starts the grid here: the authored components have to initialise and lay out by
    // themselves within these frames.
    Frames(2);
    auto* grid = instance->GetComponentInChildren<ScrollGrid>();
    ASSERT_NE(grid, nullptr);
    // Nothing in the grid's own JSON asks for looping; it follows from the LoopingScrollRect that
    // m_scrollRect refers to.
    EXPECT_TRUE(grid->InfiniteScrolling());
    EXPECT_EQ(grid->NumCols(), 2);
    // TrueRowCount leaves out the rows repeated for the wrap, so the count stays 3 whatever the
    // height of the view.
    EXPECT_EQ(grid->TrueRowCount(), 3);  // each item spans both columns
    ASSERT_NE(grid->GetVisibleObjectAtIndex(0), nullptr);
    EXPECT_EQ(grid->GetVisibleObjectAtIndex(0)->ColumnSpan, 2);
}

TEST_F(GridContent, AnAuthoredGroupedListShowsItsGroupsAndItems) {
    // This view has a plain ScrollRect, so the list doesn't loop. Both groups share the Section
    // template and all three items share Entry. Without column profiles there is one column, so
    // each 40-high entry takes a row of its own.
    Write("Grid/Grouped.json", R"({"$type": "Template", "root": {"name": "View",
        "rectTransform": {"$id": 1, "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
                          "sizeDelta": {"x": 200, "y": 400}},
        "components": [
          {"$type": "ScrollRect", "$id": 2, "content": {"$local": 10}, "horizontal": false},
          {"$type": "Corvane.UI.ScrollGridTransformChangeListener", "m_scrollGrid": {"$local": 30}}],
        "children": [
          {"name": "Content", "rectTransform": {"$id": 10}},
          {"name": "Section", "active": false, "rectTransform": {"sizeDelta": {"x": 200, "y": 100}},
           "components": [{"$type": "Corvane.UI.ScrollGridGroup", "$id": 21, "HeaderHeight": 30, "FooterHeight": 12}]},
          {"name": "Entry", "active": false, "rectTransform": {"sizeDelta": {"x": 80, "y": 40}},
           "components": [{"$type": "Corvane.UI.ScrollGridObject", "$id": 20}]},
          {"name": "Grid", "components": [{"$type": "Corvane.UI.GroupedScrollGrid", "$id": 30, "m_scrollRect": {"$local": 2},
            "m_defaultObjectsOnlyPlaceholders": false, "m_groupSpacing": 16,
            "m_groupPadding": {"Left": 0, "Right": 0, "Top": 4, "Bottom": 6},
            "m_defaultGroups": [{"Group": {"$local": 21}, "Objects": [{"$local": 20}, {"$local": 20}]},
                                {"Group": {"$local": 21}, "Objects": [{"$local": 20}]}]}]}]}})");
    auto view = Engine::Resources::Load<Engine::Template>("Grid/Grouped");
    ASSERT_NE(view, nullptr);
    GameObject* instance = view->Instantiate(root());
    ASSERT_NE(instance, nullptr);
    Frames(2);
    auto* grid = instance->GetComponentInChildren<Corvane::UI::GroupedScrollGrid>();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GroupMetas().size(), 2u);
    // 30 + 4 + 40 + 40 + 6 + 12 = 132, then 16 apart.
    EXPECT_FLOAT_EQ(grid->GroupMetas()[0].EndY, 132);
    // The second group is 30 + 4 + 40 + 6 + 12 = 92 high and ends at 240, inside the 400-high
    // view, so both groups are expected to be visible.
    EXPECT_FLOAT_EQ(grid->GroupMetas()[1].StartY, 148);
    EXPECT_NE(grid->GetVisibleGroupAtIndex(1), nullptr);
    // Object indices run on across the groups: 0 and 1 are in the first group, 2 is the only item
    // of the second.
    EXPECT_NE(grid->GetVisibleObjectAtIndex(2), nullptr);
}

}  // namespace
}  // namespace GridTest
