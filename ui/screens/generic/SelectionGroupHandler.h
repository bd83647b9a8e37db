#pragma once
// The focus group: its members are the focusable widgets below it whose
// nearest group is this one (nested groups count as one member each). It
// moves the focus among them by direction, hands a move it cannot make to
// its parent group, and shows the focus only while told to.
#include <vector>

#include "engine/runtime/Ref.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

class SelectionGroupHandler : public Engine::Cloneable<SelectionGroupHandler, AGenericSelectionHandler> {
public:
    Engine::Ref<SelectableWidgetBase> m_defaultSelection;

    SelectionGroupHandler() = default;
    SelectionGroupHandler(const SelectionGroupHandler& other)
        : Cloneable(other), m_defaultSelection(other.m_defaultSelection) {}

    SelectableWidgetBase* DefaultSelection() const { return m_defaultSelection.get(); }
    void SetDefaultSelection(SelectableWidgetBase* widget) { m_defaultSelection = widget; }
    const std::vector<Engine::Ref<SelectableWidgetBase>>& ChildSelectables() const { return m_childSelectables; }
    bool ShowsSelection() const { return m_showSelection; }

    std::string SubmitAction() const override;
    SelectableWidgetBase* SelectedWidgetLeaf() override;
    void SetSelectionActive(bool active) override;

    int SelectedIndex() const override { return m_activeSelection; }
    void SetSelectedIndex(int index) override;
    SelectableWidgetBase* SelectedWidget() const override;
    bool OnInputNavigationUp() override;
    bool OnInputNavigationDown() override;
    bool OnInputNavigationLeft() override;
    bool OnInputNavigationRight() override;
    int GetDefaultSelectionIndex() const override;

    void SetSelectionTo(SelectableWidgetBase* widget);
    // The member index of `widget`, or -1.
    int IndexOf(const SelectableWidgetBase* widget) const;

protected:
    void SetUp() override;

private:
    enum class Direction { Up, Down, Left, Right };
    bool Navigate(Direction direction);

    std::vector<Engine::Ref<SelectableWidgetBase>> m_childSelectables;
    int m_activeSelection = -1;
    bool m_showSelection = false;
};

}  // namespace Vitrel::UI
