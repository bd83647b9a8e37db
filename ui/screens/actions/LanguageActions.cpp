/*
 * Switches the game's language and shows the current one in a selector. Two back ends are served:
 * the context's Localizer when there is one, otherwise the shared LocalisationManager, which knows
 * languages by text key. ChangeTo and IsCurrent make the same choice between them, so the selector
 * reads from the system that a change writes to.
 */
#include "ui/screens/actions/LanguageActions.h"

#include "engine/content/ContentType.h"
#include "localisation/LocaleDeserializer.h"
#include "localisation/LocalisationManager.h"
#include "localisation/Localizer.h"
#include "platform/saving/SettingsSaver.h"
#include "ui/screens/actions/ContextServices.h"
#include "ui/screens/actions/SettingsServices.h"
#include "ui/screens/data/UISelectItemData.h"

namespace Vitrel::UI::Actions {

using Mirel::Localization::Language;

// The keys are both passed to ChangeLanguage and compared with CurrentLanguage, so changing a
// spelling here affects switching as well as recognising the current language.
std::string LanguageKeyOf(Language language) {
    switch (language) {
        case Language::En: return "english";
        case Language::Ru: return "russian";
        case Language::Fr: return "french";
        case Language::Ge: return "german";
        case Language::It: return "italian";
        case Language::Sp: return "spanish";
        case Language::Undefined: break;
    }
    return "";
}

void ChangeLanguageAction::ChangeTo(Language language, Mirel::Localization::Localizer* localizer,
                                    Saving::SettingsSaver& settingsSaver) {
    if (localizer) {
        // Translations are read only for a language the localizer does not have yet; an
        // initialized one goes straight to being made current.
        if (!localizer->IsLanguageInitialized(language)) {
            auto reader = Mirel::Localization::LocaleDeserializer::Create(
                Mirel::Localization::DeserializeMode::SeparatedJsons);
            reader->Deserialize(language);
            localizer->UpdateTranslations(language, reader->Locales(), false);
        }
        // Comes after the translations are handed over, so the language does not become current
        // before its texts are there.
        localizer->SetCurrentLanguage(language);
    } else if (const std::string key = LanguageKeyOf(language); !key.empty()) {
        // The change runs on by itself; its sets load over the next frames.
        (void)Corvane::Localisation::LocalisationManager::Instance()->ChangeLanguage(key);
    }
    // Recorded whichever branch ran. The enum's number is what is stored, so renumbering Language
    // would change what a stored value means.
    settingsSaver.SettingsData()->SetLanguage(static_cast<int32_t>(language));
}

bool ChangeLanguageAction::Do(const std::shared_ptr<Data::IUIItemData>&) {
    if (!IsEnabledOnPlatform()) return false;
    constexpr const char* kName = "ChangeLanguageAction";
    const UIActionsContext& context = RequireContext(*this, kName);
    // A null localizer is accepted and selects the LocalisationManager path, whereas a missing
    // context throws.
    ChangeTo(_language, context.Localizer().get(), RequireSettings(*this, kName));
    return true;
}

namespace {

bool IsCurrent(Language language, const Mirel::Localization::Localizer* localizer) {
    if (localizer) return localizer->CurrentLanguage() == language;
    auto* manager = Corvane::Localisation::LocalisationManager::Instance();
    return LanguageKeyOf(language) == manager->CurrentLanguage();
}

}  // namespace

bool InitializeLanguageAction::Do(const std::shared_ptr<Data::IUIItemData>& data) {
    if (!IsEnabledOnPlatform()) return false;
    const std::shared_ptr<Data::UISelectItemData> item = SelectItemOf(data);
    // Item data that yields no select item has no index to set, so the answer is false.
    if (!item) return false;
    const Mirel::Localization::Localizer* localizer =
        RequireContext(*this, "InitializeLanguageAction").Localizer().get();
    const auto& options = item->Options();
    // Looks for the first option holding a change action for the current language. If the options
    // carry En, Fr and Ge and French is current, index 0 fails, index 1 matches, and 1 is
    // selected.
    for (size_t i = 0; i < options.size(); ++i) {
        // An empty slot is passed over but still counted, so the index keeps matching the position
        // in the options.
        if (!options[i]) continue;
        for (const auto& action : options[i]->Actions()) {
            // Options may hold other kinds of action; the cast gives null for those and the search
            // goes on.
            const auto* change = dynamic_cast<const ChangeLanguageAction*>(action.get());
            if (change && IsCurrent(change->GetLanguage(), localizer)) {
                item->SetCurrentIndex(static_cast<int>(i));
                return true;
            }
        }
    }
    // Reached when no option matches or the list is empty; the index falls back to 0 and the
    // action still answers true.
    item->SetCurrentIndex(0);
    return true;
}

void ChangeLanguageAction::RegisterContentType() {
    Engine::ContentType<ChangeLanguageAction>("Vitrel.UI.Actions.ChangeLanguageAction")
        .Base<AbstractUIAction>()
        .Field("_language", &ChangeLanguageAction::_language);
}

void InitializeLanguageAction::RegisterContentType() {
    Engine::ContentType<InitializeLanguageAction>("Vitrel.UI.Actions.InitializeLanguageAction")
        .Base<AbstractUIAction>();
}

void SetSavedLanguageAction::RegisterContentType() {
    Engine::ContentType<SetSavedLanguageAction>("Vitrel.UI.Actions.SetSavedLanguageAction")
        .Base<AbstractUIAction>()
        .Field("_changeLanguageAction", &SetSavedLanguageAction::_changeLanguageAction);
}

}  // namespace Vitrel::UI::Actions
