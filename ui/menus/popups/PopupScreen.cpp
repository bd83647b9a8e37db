/*
 * Fills the popup's texts from its content data and turns a submit into the content's own submit
 * actions. Without content data neither does anything, and each text field may be left unset.
 */
#include "ui/menus/popups/PopupScreen.h"

namespace Vitrel::UI {

void PopupScreen::OnIniting(std::shared_ptr<Data::Content::PopupContentData> data) {
    AGenericScreen::OnIniting(data);
    if (!data) return;
    const Corvane::Localisation::LocalisedValue message = data->LocalisedText();
    if (VitrelLocaliseSmartText* header = m_header.get())
        if (auto h = data->Header()) header->SetText(h->LocalisedText());
    if (VitrelLocaliseSmartText* content = m_content.get()) content->SetText(message);
    if (VitrelLocaliseSmartText* touch = m_touchContent.get()) {
        const Corvane::Localisation::LocalisedValue touchText = data->LocalisedTouchText();
        // A content with no valid touch text falls back to the common message.
        touch->SetText(touchText.IsValid() ? touchText : message);
    }
}

void PopupScreen::DoAction(const std::string&) {
    if (m_contentData) m_contentData->Submit();
}

}  // namespace Vitrel::UI
