#pragma once
// The selector of a paged list: it does not move the selection itself but
// tells its owner that the next or previous row is wanted, and keeps the
// selection's position in the whole list.
#include <memory>
#include <string>

#include "base/Event.h"
#include "ui/menus/controllers/UIContentSelector.h"

namespace Vitrel::UI::Components {
class LeaderboardMenuScroller;
}

namespace Vitrel::UI::Controllers {

class UISelectorEndless final : public UIContentSelector {
public:
    UISelectorEndless(std::shared_ptr<ItemList> items, IUIItem* selected, InputDirection direction, int maxViewItems,
                      Components::LeaderboardMenuScroller* leaderboardMenu);

    Base::Event<> PreNext;
    Base::Event<> PrePrev;

    int SelectedIndex() const { return CurrentSelectedIndex(); }
    int SelectionCounter() const { return _selectionCounter; }
    void SetSelectionCounter(int counter) { _selectionCounter = counter; }
    int MaxViewItems() const { return _maxViewItems; }
    Components::LeaderboardMenuScroller* LeaderboardMenu() const { return _leaderboardMenu; }
    bool IsActive() const { return isActive; }

    void SetActive(bool active);
    // Along the axis (while active): asks the owner for the next or previous
    // row. Other moves are dropped, not passed to the entry.
    void Next(InputDirection direction) override;
    void Prev(InputDirection direction) override;
    using UIContentSelector::ForceSelect;
    // While active: `item` becomes the selection at position `index` of the
    // whole list.
    void ForceSelect(IUIItem* item, int index);
    // Keeps the position at or above 0 and, when bounded, at or below the
    // last valid position.
    void ClampSelectionCounter();
    // When bounded and the position is past the last valid one: back to it,
    // selecting its row on the page that starts at `currentOffset`.
    void ClampSelection(int currentOffset);

    std::string ToString() const override { return "Vitrel.UI.Controllers.UISelectorEndless"; }

private:
    int _selectionCounter = 0;
    int _maxViewItems = 0;
    Components::LeaderboardMenuScroller* _leaderboardMenu = nullptr;
    // The last valid position; -1 = no bound.
    int _lowerConstrains = -1;
    bool isActive = true;
};

}  // namespace Vitrel::UI::Controllers
