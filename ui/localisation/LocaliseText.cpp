/*
 * Connects the shared localisation steps to the engine's plain label, using the base class's
 * capitals because no markup has to be kept.
 */
#include "ui/localisation/LocaliseText.h"

#include "engine/runtime/GameObject.h"

namespace Corvane::UI::Localisation {

Engine::Text* LocaliseText::Target() {
    if (!m_text) m_text = gameObject()->GetComponent<Engine::Text>();
    return m_text.get();
}

void LocaliseText::SetValue(const std::string& text) {
    if (Engine::Text* target = Target()) target->SetText(text);
}

void LocaliseText::SetDefaultKey() {
    // SetKey replaces the label's text with the translation, so the key can be read from the label
    // only before this runs.
    if (Engine::Text* target = Target()) SetKey(target->text());
}

}  // namespace Corvane::UI::Localisation
