/*
 * Shows the controller notice's text and labels the continue button from item 0, if there is
 * exactly one item.
 */
#include "ui/menus/popups/OKScreenXboxControllers.h"

namespace Vitrel::UI {

void OKScreenXboxControllers::OnIniting(std::shared_ptr<Data::Content::MenuContentData> data) {
    AGenericScreen::OnIniting(data);
    if (VitrelLocaliseSmartText* text = m_text.get(); text && data) text->SetText(data->LocalisedText());
    if (!TakeItems(data, 1, CountError)) return;
    Label(m_continueButtonText.get(), 0);
}

}  // namespace Vitrel::UI
