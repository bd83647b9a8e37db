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

namespace GridTest {
namespace {

class GridContent : public GridScene {
protected:
    void SetUp() override {
        GridScene::SetUp();
        Engine::UI::RegisterUIContent();
        Corvane::UI::RegisterGridsContentTypes();
        m_content.emplace("vitrel-grid-content");
    }
    void TearDown() override {
        m_content.reset();
        GridScene::TearDown();
    }
    void Write(const std::string& file, const std::string& text) { m_content->Write(file, text); }
    std::optional<Vitrel::Tests::TempContentRoot> m_content;
};

TEST_F(GridContent, AnAuthoredGridShowsItsDefaultItems) {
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
    auto view = Engine::Resources::Load<Engine::Template>("Grid/View");
    ASSERT_NE(view, nullptr);
    GameObject* instance = view->Instantiate(root());
    ASSERT_NE(instance, nullptr);
    Frames(2);
    auto* grid = instance->GetComponentInChildren<ScrollGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->InfiniteScrolling());
    EXPECT_EQ(grid->NumCols(), 2);
    EXPECT_EQ(grid->TrueRowCount(), 3);  // each item spans both columns
    ASSERT_NE(grid->GetVisibleObjectAtIndex(0), nullptr);
    EXPECT_EQ(grid->GetVisibleObjectAtIndex(0)->ColumnSpan, 2);
}

}  // namespace
}  // namespace GridTest
