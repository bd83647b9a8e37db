/*
 * Turns moves along the axis into PreNext and PrePrev requests and leaves the selection alone
 * until the owner answers, normally through the two-argument ForceSelect. The counter holds the
 * position in the whole list, while the inherited index refers to the entries of the shared item
 * list.
 */
#include "ui/menus/controllers/UISelectorEndless.h"

namespace Vitrel::UI::Controllers {

UISelectorEndless::UISelectorEndless(std::shared_ptr<ItemList> items, IUIItem* selected, InputDirection direction,
                                     int maxViewItems, Components::LeaderboardMenuScroller* leaderboardMenu)
    : UIContentSelector(std::move(items), selected, direction, false),
      _maxViewItems(maxViewItems),
      _leaderboardMenu(leaderboardMenu) {}

// While inactive, moves and the two-argument ForceSelect are ignored; Submit and the inherited
// one-argument ForceSelect still work.
void UISelectorEndless::SetActive(bool active) {
    isActive = active;
    SetActivatedState(active);
}

void UISelectorEndless::Next(InputDirection direction) {
    if (isActive && direction == _selectDirection) PreNext.Invoke();
}

void UISelectorEndless::Prev(InputDirection direction) {
    if (isActive && direction == _selectDirection) PrePrev.Invoke();
}

void UISelectorEndless::ForceSelect(IUIItem* item, int index) {
    if (!isActive) return;
    // Set before Select, so listeners to its report already read the new position from
    // SelectionCounter.
    _selectionCounter = index;
    Select(item);
}

void UISelectorEndless::ClampSelectionCounter() {
    // A counter of -1 becomes 0; with no bound set, this lower limit is the only one applied.
    if (_selectionCounter < 0) _selectionCounter = 0;
    if (_lowerConstrains != -1 && _selectionCounter > _lowerConstrains) _selectionCounter = _lowerConstrains;
}

void UISelectorEndless::ClampSelection(int currentOffset) {
    if (_lowerConstrains == -1 || _lowerConstrains >= _selectionCounter) return;
    _selectionCounter = _lowerConstrains;
    // A row outside the page is not selected; the position is still reported.
    const int row = _lowerConstrains - currentOffset - 1;
    if (row >= 0 && row < static_cast<int>(_items->size())) Select((*_items)[row]);
    CallSelectedChanged();
}

}  // namespace Vitrel::UI::Controllers
