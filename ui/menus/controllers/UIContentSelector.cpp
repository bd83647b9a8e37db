/*
 * Changes of selection go through Select, which fixes their order: deselect the old entry, store
 * the new one, select it, report its position. Next and Prev only pick the target, starting from a
 * position that CurrentSelectedIndex searches for on each call; as no index is stored, the owner
 * may change the shared list between calls. DelesectAll, Dispose and SetActivatedState bypass
 * Select and act on the stored entry directly.
 */
#include "ui/menus/controllers/UIContentSelector.h"

#include <algorithm>

#include "engine/runtime/Debug.h"

namespace Vitrel::UI::Controllers {

// A null list becomes an empty one, so the other methods use _items without a check.
UIContentSelector::UIContentSelector(std::shared_ptr<ItemList> items, IUIItem* selected, InputDirection direction,
                                     bool loop)
    : _selectDirection(direction), _items(items ? std::move(items) : std::make_shared<ItemList>()) {
    Select(selected);
    _loop = loop;
}

// The new entry is stored before the report, so listeners asking for the index get the new one. An
// item outside the list is still selected, reported as -1.
void UIContentSelector::Select(IUIItem* item) {
    if (_selectedItem) _selectedItem->DoDeselect();
    _selectedItem = item;
    if (!item) return;
    item->DoSelect();
    SelectedIndexChanged.Invoke(CurrentSelectedIndex());
}

int UIContentSelector::CurrentSelectedIndex() const {
    if (!_selectedItem) return -1;
    auto it = std::find(_items->begin(), _items->end(), _selectedItem);
    return it == _items->end() ? -1 : static_cast<int>(it - _items->begin());
}

void UIContentSelector::Next(InputDirection direction) {
    if (!_selectedItem) return;
    if (direction != _selectDirection) {
        _selectedItem->DoNext();
        return;
    }
    // Without this an empty list with _loop on would reach front(), which is undefined for an
    // empty vector.
    if (_items->empty()) return;
    // A selection that has left the list (-1) moves to the first entry.
    const int index = CurrentSelectedIndex();
    if (index + 1 < static_cast<int>(_items->size()))
        Select((*_items)[index + 1]);
    else if (_loop)
        Select(_items->front());
}

void UIContentSelector::Prev(InputDirection direction) {
    if (!_selectedItem) return;
    if (direction != _selectDirection) {
        _selectedItem->DoPrev();
        return;
    }
    if (_items->empty()) return;
    // Unlike in Next, a selection that has left the list (-1) goes to the last entry when looping
    // and otherwise stays.
    const int index = CurrentSelectedIndex();
    if (index > 0)
        Select((*_items)[index - 1]);
    else if (_loop)
        Select(_items->back());
}

void UIContentSelector::Submit() {
    if (_selectedItem) _selectedItem->DoSubmit();
}

void UIContentSelector::ForceSelect(IUIItem* item) { Select(item); }

void UIContentSelector::SetActivatedState(bool state) {
    if (!_selectedItem) return;
    if (state)
        _selectedItem->DoSelect();
    else
        _selectedItem->DoDeselect();
}

void UIContentSelector::DelesectAll() {
    if (_selectedItem) {
        _selectedItem->DoDeselect();
        _selectedItem = nullptr;
    }
    SelectedIndexChanged.Invoke(CurrentSelectedIndex());
}

void UIContentSelector::setCurrentSelectedIndex(int index) {
    if (index >= 0 && index < static_cast<int>(_items->size()))
        Select((*_items)[index]);
    else
        Engine::Debug::LogWarning(ToString() + "::setCurrentSelectedIndex() index out of bounds");
}

void UIContentSelector::Dispose() {
    _items->clear();
    _selectedItem = nullptr;
}

}  // namespace Vitrel::UI::Controllers
