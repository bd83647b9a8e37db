/*
 * Copies the icon and the text to their targets independently, so a handler with only one still
 * shows it.
 */
#include "ui/menus/widgets/SuperButtonIconText.h"

namespace Vitrel::UI {

void SuperButtonIconTextHandler::ApplyContent(const SuperButtonIconText& content) {
    if (Engine::UI::Image* icon = m_icon.get()) icon->SetSprite(content.Icon);
    if (Corvane::UI::SmartText* text = m_smartText.get()) text->SetTextUtf8(content.Text);
}

}  // namespace Vitrel::UI
