/*
 * Maps the current language to a font override set when the component awakes and on each language
 * change. It listens from Awake to OnDestroy, so disabling the component does not stop the
 * switching.
 */
#include "ui/menus/widgets/LanguageGlobalFontSwitcher.h"

#include "localisation/LocalisationManager.h"
#include "ui/framework/text/GlobalFontList.h"

namespace Vitrel::UI {

using Corvane::Localisation::LocalisationManager;

void LanguageGlobalFontSwitcher::Awake() {
    LocalisationManager::OnLanguageChangedEvent.Add(Base::Action(this, &LanguageGlobalFontSwitcher::OnLanguageChanged));
    // The event reports only later changes, so a language already chosen is applied here.
    if (LocalisationManager::Exists()) OnLanguageChanged();
}

void LanguageGlobalFontSwitcher::OnDestroy() {
    LocalisationManager::OnLanguageChangedEvent.Remove(
        Base::Action(this, &LanguageGlobalFontSwitcher::OnLanguageChanged));
}

void LanguageGlobalFontSwitcher::OnLanguageChanged() {
    const std::shared_ptr<Corvane::UI::GlobalFontList> fonts = Corvane::UI::GlobalFontList::Instance();
    if (!fonts || !LocalisationManager::Exists()) return;
    const std::string& language = LocalisationManager::Instance()->CurrentLanguage();
    for (const LanguageFontOverride& entry : m_languageFontOverrides) {
        if (entry.Language == language) {
            fonts->SetActiveOverride(entry.Override);
            // The first matching entry wins; a later duplicate for the same language is ignored.
            return;
        }
    }
    fonts->UnsetActiveOverride();
}

}  // namespace Vitrel::UI
