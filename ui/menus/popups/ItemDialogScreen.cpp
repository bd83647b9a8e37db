/*
 * Keeps the content's items and guards each later use of them, so the dialogs can pass fixed
 * indices.
 */
#include "ui/menus/popups/ItemDialogScreen.h"

#include "core/Log.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/menus/widgets/VitrelLocaliseTextBase.h"

namespace Vitrel::UI {

bool ItemDialogScreen::TakeItems(const std::shared_ptr<Data::Content::MenuContentData>& data, size_t expected,
                                 const char* error) {
    // Null data becomes an empty list, which fails any expected count above zero.
    m_buttonsData = data ? data->Items() : std::vector<std::shared_ptr<Data::IUIItemData>>{};
    m_itemsMatch = m_buttonsData.size() == expected;
    if (!m_itemsMatch) Corvane::Core::Log::Error(LogID::UI(), error);
    return m_itemsMatch;
}

void ItemDialogScreen::Label(VitrelLocaliseTextBase* label, size_t index) const {
    if (label && index < m_buttonsData.size() && m_buttonsData[index])
        label->SetText(m_buttonsData[index]->LocalisedText());
}

void ItemDialogScreen::SubmitItem(size_t index) const {
    // The count includes null entries, so a matching count does not promise a usable item; each
    // one is checked.
    if (!m_itemsMatch || index >= m_buttonsData.size() || !m_buttonsData[index]) return;
    m_buttonsData[index]->Submit();
}

}  // namespace Vitrel::UI
