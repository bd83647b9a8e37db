/*
 * Switches its object on or off by looking up the current language in the authored list, once on
 * waking and again after each language change.
 */
#include "ui/localisation/ShowForSpecificLanguage.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "localisation/LocalisationManager.h"

namespace Corvane::UI::Localisation {

using Corvane::Localisation::LocalisationManager;

void ShowForSpecificLanguage::Awake() {
    // This may already switch the object off; the subscription still follows, and it is what can
    // bring the object back.
    Apply();
    LocalisationManager::OnLanguageChangedEvent.Add(Base::Action(this, &ShowForSpecificLanguage::Apply));
}

void ShowForSpecificLanguage::OnDestroy() {
    LocalisationManager::OnLanguageChangedEvent.Remove(Base::Action(this, &ShowForSpecificLanguage::Apply));
}

void ShowForSpecificLanguage::Apply() {
    const LocalisationManager* manager = LocalisationManager::Instance();
    const std::string current = manager ? manager->CurrentLanguage() : std::string();
    // The match is case-sensitive, and an empty list hides the object in every language.
    const bool shown = std::find(m_whichLanguages.begin(), m_whichLanguages.end(), current) != m_whichLanguages.end();
    gameObject()->SetActive(shown);
}

}  // namespace Corvane::UI::Localisation
