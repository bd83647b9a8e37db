/*
 * Puts a line's UTF-8 text into its authored label, if set.
 */
#include "ui/menus/credits/CreditsItemText.h"

namespace Vitrel::UI {

void CreditsItemText::Populate(const std::string& text) {
    if (Corvane::UI::SmartText* label = m_text.get()) label->SetTextUtf8(text);
}

}  // namespace Vitrel::UI
