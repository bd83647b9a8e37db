/*
 * Steps an index through the authored options, where clicks and directional input meet in TryPrev
 * and TryNext and both end in SetOption. SetOption stores the index, runs that option's actions
 * and then refreshes the label and arrows. Whether a move steps or only selects depends on the
 * selected look kept by SelectableControl.
 */
#include "ui/screens/generic/SelectableOption.h"

#include <stdexcept>

#include "base/Format.h"

namespace Vitrel::UI {

SelectableOption::SelectableOption(const SelectableOption& other)
    : Cloneable(other),
      m_disableLeftRightNavigation(other.m_disableLeftRightNavigation),
      m_value(other.m_value),
      m_leftButton(other.m_leftButton),
      m_rightButton(other.m_rightButton),
      m_options(other.m_options),
      m_pressEvent(other.m_pressEvent),
      m_currentIndex(other.m_currentIndex) {}

void SelectableOption::SetUp() {
    SelectableControl::SetUp();
    if (m_leftButton) m_leftButton->onClick().Add({this, &SelectableOption::TryPrevFromClick});
    if (m_rightButton) m_rightButton->onClick().Add({this, &SelectableOption::TryNextFromClick});
}

void SelectableOption::OnDestroy() {
    // Clear removes every listener of the button, including those added by other code.
    if (m_leftButton) m_leftButton->onClick().Clear();
    if (m_rightButton) m_rightButton->onClick().Clear();
}

void SelectableOption::SetOption(int newIndex) {
    if (newIndex < 0 || newIndex >= static_cast<int>(m_options.size()))
        throw std::invalid_argument(Base::Format("Option index should be in 0..{0}", m_options.size()));
    m_currentIndex = newIndex;
    // Works on a copy of the list, so an action that alters m_options cannot disturb the loop. The
    // index is already stored, so actions reading CurrentIndex see the new one.
    const auto actions = m_options[static_cast<size_t>(newIndex)].Actions;
    for (const auto& action : actions)
        if (action) action->Do(nullptr);
    Refresh();
}

void SelectableOption::Refresh() {
    if (m_value && m_currentIndex >= 0 && m_currentIndex < static_cast<int>(m_options.size()))
        m_value->SetText(m_options[static_cast<size_t>(m_currentIndex)].Label);
    if (m_leftButton) m_leftButton->SetInteractable(m_currentIndex > 0);
    if (m_rightButton) m_rightButton->SetInteractable(CanNext());
}

bool SelectableOption::TryPrev() {
    // At the first option, true keeps the move here and false reports it as unhandled, so
    // m_disableLeftRightNavigation decides whether focus may leave sideways.
    if (m_currentIndex <= 0) return m_disableLeftRightNavigation;
    Play(m_pressEvent);
    SetOption(m_currentIndex - 1);
    return true;
}

bool SelectableOption::TryNext() {
    // With three options, index 2 fails CanNext since 2 < 2 is false; an empty list fails too, as
    // 0 < -1.
    if (!CanNext()) return m_disableLeftRightNavigation;
    Play(m_pressEvent);
    SetOption(m_currentIndex + 1);
    return true;
}

bool SelectableOption::OnInputNavigationLeft() {
    if (SelectedStateShown()) return TryPrev();
    SelectThis();
    return false;
}

bool SelectableOption::OnInputNavigationRight() {
    if (SelectedStateShown()) return TryNext();
    SelectThis();
    return true;
}

}  // namespace Vitrel::UI
