#pragma once
// The vertical list of the common menu: one row per shown item, built from
// three row templates (volume slider, option, button) by the item's type.
// It is the screen's focus handler: up and down move the focus one row
// without wrapping, left and right go to the focused row, and every submit
// reaches DoAction. The focus frame stays hidden until the first
// directional press or until the screen activates selection.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/menus/options/CommonMenuButton.h"
#include "ui/menus/options/CommonMenuOption.h"
#include "ui/menus/options/CommonMenuSlider.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

class CommonMenuScrollGrid : public Engine::Cloneable<CommonMenuScrollGrid, AGenericSelectionHandler>,
                             public Corvane::UI::IScrollGridProvider {
public:
    static constexpr const char* kSubmitAction = "dummy_action";

    // Authored.
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<CommonMenuButton> m_buttonPrefab;
    Engine::Ref<CommonMenuSlider> m_sliderPrefab;
    Engine::Ref<CommonMenuOption> m_optionPrefab;
    float m_navigationTweenDuration = 0.25f;
    Engine::Ease m_navigationTweenEaseMode = Engine::Ease::InOutSine;

    CommonMenuScrollGrid() = default;
    // Copies the authored fields; the copy shows no rows yet.
    CommonMenuScrollGrid(const CommonMenuScrollGrid& other);

    // Keeps the items whose ShouldShow() holds, in order; the focus is
    // applied once the grid has been built.
    void Initialise(const std::vector<std::shared_ptr<Data::IUIItemData>>& buttonsData);
    // Submits the focused row: the row's own handling, else the item's actions.
    void DoAction();

    // Focus handler.
    std::string SubmitAction() const override { return kSubmitAction; }
    SelectableWidgetBase* SelectedWidgetLeaf() override { return nullptr; }
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    void SetSelectionActive(bool active) override;
    int SelectedIndex() const override { return m_selectedIndex; }
    void SetSelectedIndex(int index) override;
    bool OnInputNavigationUp() override { return MoveFocus(-1); }
    bool OnInputNavigationDown() override { return MoveFocus(1); }
    bool OnInputNavigationLeft() override { return Horizontal(false); }
    bool OnInputNavigationRight() override { return Horizontal(true); }
    int GetDefaultSelectionIndex() const override { return 0; }
    bool ShowSelection() const { return m_showSelection; }
    const std::vector<std::shared_ptr<Data::UIItemData>>& ButtonsData() const { return m_buttonsData; }

    // Provider.
    int ScrollGridItemCount() override { return static_cast<int>(m_buttonsData.size()); }
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int index) override;
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject*) override {}

    void OnDestroy() override;

    // The row object shown for `index`, or null while it is scrolled away.
    ACommonMenuItem* RowAt(int index) const;

private:
    void OnGridInitialised(Corvane::UI::ScrollGrid* grid);
    bool MoveFocus(int by);
    bool Horizontal(bool right);
    void ScrollTo(int index);
    void Redraw();

    std::vector<std::shared_ptr<Data::UIItemData>> m_buttonsData;
    int m_selectedIndex = 0;
    bool m_showSelection = false;
    bool m_selectionActive = false;
};

}  // namespace Vitrel::UI
