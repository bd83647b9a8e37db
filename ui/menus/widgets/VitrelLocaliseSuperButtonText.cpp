/*
 * Sends translated text to the button on the same object, which is looked up on the first call
 * that finds one and then kept; each call builds new content.
 */
#include "ui/menus/widgets/VitrelLocaliseSuperButtonText.h"

#include "engine/runtime/GameObject.h"
#include "ui/menus/widgets/SuperButtonIconText.h"

namespace Vitrel::UI {

void VitrelLocaliseSuperButtonText::SetValue(const std::string& text) {
    if (!m_superButton) m_superButton = gameObject()->GetComponent<Corvane::UI::SuperButton>();
    Corvane::UI::SuperButton* button = m_superButton.get();
    if (!button) return;
    if (m_icon) {
        button->SetContent(std::make_shared<SuperButtonIconText>(m_icon, text));
    } else {
        button->SetContent(std::make_shared<Corvane::UI::SuperButtonText>(text));
    }
}

}  // namespace Vitrel::UI
