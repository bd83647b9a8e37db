#pragma once
// What the small dialogs share: their outcomes are the action lists of
// their content's items, one per button, in item order. Content with
// another number of items than the dialog has buttons is an authoring
// error: it is logged once, the buttons keep their labels, and every
// submit does nothing, so no button runs the wrong item or a missing one.
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/data/MenuContentData.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class VitrelLocaliseTextBase;

class ItemDialogScreen : public AGenericScreen<Data::Content::MenuContentData> {
public:
    bool ItemsMatch() const { return m_itemsMatch; }
    const std::vector<std::shared_ptr<Data::IUIItemData>>& ButtonsData() const { return m_buttonsData; }

protected:
    ItemDialogScreen() = default;
    ItemDialogScreen(const ItemDialogScreen&) = default;

    // Keeps the items; false (with `error` logged) when there are not `expected`.
    bool TakeItems(const std::shared_ptr<Data::Content::MenuContentData>& data, size_t expected, const char* error);
    // The item's localised label on `label`, when both exist.
    void Label(VitrelLocaliseTextBase* label, size_t index) const;
    // Runs the item's action list; nothing when the items did not match.
    void SubmitItem(size_t index) const;

    std::vector<std::shared_ptr<Data::IUIItemData>> m_buttonsData;

private:
    bool m_itemsMatch = false;
};

}  // namespace Vitrel::UI
