#pragma once
// Keeps one entry of a menu's item list selected and moves the selection
// along one axis, wrapping from the last entry to the first and back when
// asked; a move along the other axis goes to the selected entry itself.
// Every change of the selection is reported with its position.
#include <memory>
#include <string>
#include <vector>

#include "ui/menus/controllers/IUIContentSelector.h"

namespace Vitrel::UI::Controllers {

class UIContentSelector : public IUIContentSelector {
public:
    using ItemList = std::vector<IUIItem*>;

    // `items` is the owner's own list, shared, not copied: Dispose empties
    // it. `selected` (may be null) is selected before anybody listens.
    UIContentSelector(std::shared_ptr<ItemList> items, IUIItem* selected, InputDirection direction, bool loop);

    void Next(InputDirection direction) override;
    void Prev(InputDirection direction) override;
    void Submit() override;
    // Selects `item` even when it is already the selection (deselected,
    // selected and reported again).
    void ForceSelect(IUIItem* item) override;
    // Empties the owner's list and forgets the selection, without
    // deselecting it and without a report.
    void Dispose() override;
    // Shows or drops the selected look; the selection stays.
    void SetActivatedState(bool state) override;
    int GetCurrentSelectedIndex() override { return CurrentSelectedIndex(); }

    // The selection's position in the list, -1 when there is none or it
    // has left the list.
    virtual int CurrentSelectedIndex() const;
    // Drops the selection and reports -1, selected or not.
    void DelesectAll();
    // Selects the entry at `index`; out of range it warns and keeps the selection.
    void setCurrentSelectedIndex(int index);
    void CallSelectedChanged() { SelectedIndexChanged.Invoke(CurrentSelectedIndex()); }

    // The text form the warnings start with.
    virtual std::string ToString() const { return "Vitrel.UI.Controllers.UIContentSelector"; }

protected:
    // Deselects the old selection, then selects and reports `item` (null:
    // nothing selected, nothing reported).
    void Select(IUIItem* item);

    InputDirection _selectDirection;
    IUIItem* _selectedItem = nullptr;
    std::shared_ptr<ItemList> _items;
    bool _loop = false;
};

}  // namespace Vitrel::UI::Controllers
