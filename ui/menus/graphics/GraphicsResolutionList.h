/*
 * Declares a list that holds its references and tween settings like a working one, so it can be
 * built, filled and cloned, while the overrides of both its bases lead to bodies that throw. Only
 * construction and copying are usable without an exception.
 */
#pragma once
// The list of screen resolutions of the desktop graphics settings. Not
// available on this platform: every selection and list operation reports
// that it is not implemented.
#include <string>

#include "engine/runtime/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/menus/graphics/GraphicsResolutionListItem.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

class GraphicsResolutionList final
    : public Engine::Cloneable<GraphicsResolutionList, AGenericSelectionHandler>,
      public Corvane::UI::IScrollGridProvider {
public:
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<GraphicsResolutionListItem> m_listItem;
    float m_navigationTweenDuration = 0.25f;
    Engine::Ease m_navigationTweenEaseMode = Engine::Ease::InOutSine;

    // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
    // default one.
    GraphicsResolutionList() = default;
    // Copies field by field. A field added to the class must be added here too, or a clone
    // silently falls back to the in-class default: without its entry, a duration authored as 0.5
    // would be 0.25 in the copy.
    GraphicsResolutionList(const GraphicsResolutionList& other)
        : Cloneable(other), m_scrollGrid(other.m_scrollGrid), m_listItem(other.m_listItem),
          m_navigationTweenDuration(other.m_navigationTweenDuration),
          m_navigationTweenEaseMode(other.m_navigationTweenEaseMode) {}

    int SelectedIndex() const override;
    void SetSelectedIndex(int index) override;
    SelectableWidgetBase* SelectedWidget() const override;
    std::string SubmitAction() const override;
    SelectableWidgetBase* SelectedWidgetLeaf() override;
    int GetDefaultSelectionIndex() const override;
    bool OnInputNavigationUp() override;
    bool OnInputNavigationDown() override;
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    void SetSelectionActive(bool active) override;

    // These four answer the scroll grid, the ones above the focus handling.
    int ScrollGridItemCount() override;
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int itemIndex) override;
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int itemIndex) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject* obj) override;
};

}  // namespace Vitrel::UI
