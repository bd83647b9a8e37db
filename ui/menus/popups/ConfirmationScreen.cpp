/*
 * Shows the content's question and labels the yes button with item 0 and the no button with item
 * 1.
 */
#include "ui/menus/popups/ConfirmationScreen.h"

namespace Vitrel::UI {

void ConfirmationScreen::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    AGenericScreen::OnIniting(data);
    if (VitrelLocaliseSmartText* text = m_text.get(); text && data) text->SetText(data->TextField());
    if (!TakeItems(data, 2, CountError)) return;
    Label(m_yesButton.get(), 0);
    Label(m_noButton.get(), 1);
}

}  // namespace Vitrel::UI
