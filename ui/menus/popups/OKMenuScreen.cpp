/*
 * Shows the notice's text and puts item 0's label on its button, provided the content has exactly
 * one item.
 */
#include "ui/menus/popups/OKMenuScreen.h"

namespace Vitrel::UI {

void OKMenuScreen::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    AGenericScreen::OnIniting(data);
    if (VitrelLocaliseSmartText* text = m_text.get(); text && data) text->SetText(data->LocalisedText());
    if (!TakeItems(data, 1, CountError)) return;
    Label(m_button.get(), 0);
}

}  // namespace Vitrel::UI
