/*
 * Hands both the global font name and the font to the smart text, without choosing between them
 * here.
 */
#include "ui/menus/widgets/SuperButtonTextFontContent.h"

namespace Vitrel::UI {

void SuperButtonTextFontHandler::ApplyContent(const SuperButtonTextFontContent& content) {
    Corvane::UI::SmartText* text = m_text.get();
    // With no text assigned, the content is dropped silently.
    if (!text) return;
    text->SetGlobalFont(content.GlobalFont);
    text->SetFont(content.Font);
}

}  // namespace Vitrel::UI
