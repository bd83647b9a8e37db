/*
 * Aligns a text left or right by the language's reading direction, once when enabled and again on
 * every language change until disabled.
 */
#include "ui/localisation/JustifyByLanguageDirection.h"

#include "engine/runtime/GameObject.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::UI::Localisation {

using Corvane::Localisation::BidiMode;
using Corvane::Localisation::LocalisationManager;

// Anchors count three to a row, so dividing by 3 keeps the vertical place: 4 becomes 3 for left
// and 5 for right.
Engine::TextAnchor JustifyByLanguageDirection::SwitchSide(Engine::TextAnchor current, bool getLeft) {
    const int row = static_cast<int>(current) / 3;
    return static_cast<Engine::TextAnchor>(row * 3 + (getLeft ? 0 : 2));
}

void JustifyByLanguageDirection::OnEnable() {
    if (!m_text) m_text = gameObject()->GetComponent<SmartText>();
    Apply();
    LocalisationManager::OnLanguageChangedEvent.Add(Base::Action(this, &JustifyByLanguageDirection::Apply));
}

void JustifyByLanguageDirection::OnDisable() {
    LocalisationManager::OnLanguageChangedEvent.Remove(Base::Action(this, &JustifyByLanguageDirection::Apply));
}

void JustifyByLanguageDirection::OnValidate() { m_text = gameObject()->GetComponent<SmartText>(); }

void JustifyByLanguageDirection::Apply() {
    SmartText* text = m_text.get();
    if (!text) return;
    const LocalisationManager* manager = LocalisationManager::Instance();
    const bool rightToLeft = manager && manager->GlobalBidiMode() == BidiMode::RightToLeft;
    // LeftAlignedInEnglish gives left, and right under a right-to-left language; the other mode
    // gives the reverse. Without a manager the text counts as left-to-right.
    const bool left = rightToLeft != (m_justifyMode == JustifyModes::LeftAlignedInEnglish);
    text->SetAlignment(SwitchSide(text->alignment(), left));
}

}  // namespace Corvane::UI::Localisation
