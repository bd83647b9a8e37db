/*
 * Pushes a record's text or sprite into the targets set on the handler, skipping an empty one, so
 * a text handler may have either target or both.
 */
#include "ui/framework/widgets/SuperButtonContentHandlers.h"

namespace Corvane::UI {

void SuperButtonTextHandler::ApplyContent(const SuperButtonText& content) {
    if (Engine::Text* text = m_text.get()) text->SetText(content.Text);
    if (SmartText* smartText = m_smartText.get()) smartText->SetTextUtf8(content.Text);
}

void SuperButtonImageHandler::ApplyContent(const SuperButtonImage& content) {
    if (Engine::UI::Image* image = m_image.get()) image->SetOverrideSprite(content.Image);
}

}  // namespace Corvane::UI
