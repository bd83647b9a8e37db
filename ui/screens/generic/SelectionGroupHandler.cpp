/*
 * Keeps one focused member per group as an index into the list that SetUp collects, with -1 for no
 * focus. m_showSelection says whether the focus is on display, and the index outlives hiding, so a
 * group shown again returns to its last member. Groups nest: submit action and leaf lookups go
 * down through the focused members, while a move is tried at the innermost group first and passes
 * outwards as a false return.
 */
#include "ui/screens/generic/SelectionGroupHandler.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace Vitrel::UI {

namespace {
// Selects without event data: the focused widget keeps the selection.
void SelectAgain(SelectableWidgetBase* widget) {
    Engine::EventSystem* es = Engine::EventSystem::current();
    if (es && widget && es->currentSelectedGameObject() != widget->gameObject())
        es->SetSelectedGameObject(widget->gameObject(), nullptr);
}
}  // namespace

// Indices follow the order in which the child query returns the widgets, so reordering the
// hierarchy changes what a stored index means. The current index is not reset here.
void SelectionGroupHandler::SetUp() {
    AGenericSelectionHandler::SetUp();
    m_childSelectables.clear();
    for (SelectableWidgetBase* widget : gameObject()->GetComponentsInChildren<SelectableWidgetBase>(true)) {
        if (widget == this) continue;
        // Looking from the parent makes a nested group resolve to the group around it instead of
        // to itself. Widgets inside that nested group resolve to it and are left out here.
        Engine::GameObject* parent = widget->gameObject()->parentObject();
        SelectionGroupHandler* nearest = parent ? parent->GetComponentInParent<SelectionGroupHandler>(true) : nullptr;
        if (nearest == this) m_childSelectables.emplace_back(widget);
    }
}

int SelectionGroupHandler::IndexOf(const SelectableWidgetBase* widget) const {
    if (!widget) return -1;
    for (size_t i = 0; i < m_childSelectables.size(); ++i)
        if (m_childSelectables[i].get() == widget) return static_cast<int>(i);
    return -1;
}

// Returns null for -1 and for an index past the end, for instance after SetUp has collected fewer
// members, so callers must test the result.
SelectableWidgetBase* SelectionGroupHandler::SelectedWidget() const {
    if (m_activeSelection < 0 || m_activeSelection >= static_cast<int>(m_childSelectables.size())) return nullptr;
    return m_childSelectables[static_cast<size_t>(m_activeSelection)].get();
}

// Recurses through nested groups down to a plain widget, and gives null as soon as one level has
// no focus.
SelectableWidgetBase* SelectionGroupHandler::SelectedWidgetLeaf() {
    SelectableWidgetBase* member = SelectedWidget();
    return member ? member->SelectedWidgetLeaf() : nullptr;
}

std::string SelectionGroupHandler::SubmitAction() const {
    SelectableWidgetBase* member = SelectedWidget();
    return member ? member->SubmitAction() : std::string();
}

// An index of -1 is accepted and clears the focus.
void SelectionGroupHandler::SetSelectedIndex(int index) {
    if (index == m_activeSelection) return;
    // Saved selections and authored indices can outlive a change of the
    // template: a bad one is reported and the focus stays where it is.
    if (index < -1 || index >= static_cast<int>(m_childSelectables.size())) {
        Engine::Debug::LogError("SelectionGroupHandler " + gameObject()->name() + ": selected index " +
                                std::to_string(index) + " is outside its " +
                                std::to_string(m_childSelectables.size()) + " members; the focus stays on " +
                                std::to_string(m_activeSelection));
        return;
    }
    // While the group is hidden only the index changes; SetSelectionActive(true) shows the member
    // later. SelectedWidget reads m_activeSelection, so the index must be assigned after the old
    // member has been switched off.
    if (m_showSelection) {
        if (SelectableWidgetBase* old = SelectedWidget()) old->SetSelectionActive(false);
        if (index >= 0)
            if (SelectableWidgetBase* next = m_childSelectables[static_cast<size_t>(index)].get())
                next->SetSelectionActive(true);
    }
    m_activeSelection = index;
}

int SelectionGroupHandler::GetDefaultSelectionIndex() const { return IndexOf(m_defaultSelection.get()); }

void SelectionGroupHandler::SetSelectionTo(SelectableWidgetBase* widget) {
    int index = IndexOf(widget);
    // Without this test, the -1 for a widget that is not a member would clear the focus.
    if (index >= 0) SetSelectedIndex(index);
}

// The default is used only when no member is focused. With members A, B, C and default B, the
// first showing sets the index from -1 to 1; after a move to C and a hide, the next showing
// returns to C. Without a default the index stays -1 and nothing is shown.
void SelectionGroupHandler::SetSelectionActive(bool active) {
    if (active == m_showSelection) return;
    m_showSelection = active;
    if (active) {
        if (SelectableWidgetBase* member = SelectedWidget()) {
            member->SetSelectionActive(true);
        } else {
            m_activeSelection = GetDefaultSelectionIndex();
            if (SelectableWidgetBase* first = SelectedWidget()) first->SetSelectionActive(true);
        }
    } else if (SelectableWidgetBase* member = SelectedWidget()) {
        member->SetSelectionActive(false);
    }
}

bool SelectionGroupHandler::OnInputNavigationUp() { return Navigate(Direction::Up); }
bool SelectionGroupHandler::OnInputNavigationDown() { return Navigate(Direction::Down); }
bool SelectionGroupHandler::OnInputNavigationLeft() { return Navigate(Direction::Left); }
bool SelectionGroupHandler::OnInputNavigationRight() { return Navigate(Direction::Right); }

// Returns true when the move was used up here or further in. Take a root group holding two row
// groups, with Down pressed in the upper row: the row finds no member below and returns false,
// then the root asks the row for its own NavDown and moves to the lower row, which shows the
// member it last had.
bool SelectionGroupHandler::Navigate(Direction direction) {
    SelectableWidgetBase* current = SelectedWidget();
    if (!current) return false;
    if (auto* handler = dynamic_cast<AGenericSelectionHandler*>(current)) {
        bool handled = false;
        switch (direction) {
            case Direction::Up: handled = handler->OnInputNavigationUp(); break;
            case Direction::Down: handled = handler->OnInputNavigationDown(); break;
            case Direction::Left: handled = handler->OnInputNavigationLeft(); break;
            case Direction::Right: handled = handler->OnInputNavigationRight(); break;
        }
        if (handled) return true;
    }
    SelectableWidgetBase* next = nullptr;
    switch (direction) {
        case Direction::Up: next = current->NavUp(); break;
        case Direction::Down: next = current->NavDown(); break;
        case Direction::Left: next = current->NavLeft(); break;
        case Direction::Right: next = current->NavRight(); break;
    }
    if (next) {
        current->SetSelectionActive(false);
        next->SetSelectionActive(true);
        m_activeSelection = IndexOf(next);
        return true;
    }
    // False tells the parent's Navigate, which called this one, to try its own neighbours.
    if (m_parentSelectionHandler) return false;
    // At the root with nowhere to go the focus stays; the widget takes the
    // event system's selection back in case a click took it away.
    SelectableWidgetBase* leaf = current;
    // For a focused handler the selection goes to the widget selected inside it. A
    // SelectableSlider reports null there, and SelectAgain then does nothing.
    if (auto* handler = dynamic_cast<AGenericSelectionHandler*>(current)) leaf = handler->SelectedWidget();
    SelectAgain(leaf);
    return false;
}

}  // namespace Vitrel::UI
