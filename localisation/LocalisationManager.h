#pragma once
// The owner of the interface language. Creation loads the stored choice, or
// the device's language, at once (English when neither loads); later loads
// go through ChangeLanguage. Keys translate through the sets in lookup order,
// a missing key showing as "#" + key. OnLanguageChangedEvent is raised on the
// main thread after every successful load; any thread may subscribe.
//
//   auto* loc = LocalisationManager::Instance();
//   label = loc->Translate("MAIN_MENU");
//   LocalisationManager::OnLanguageChangedEvent += Base::Delegate<void()>(this, &Label::Refresh);
//   co_await loc->ChangeLanguage("german");
//   loc->SaveLanguageSetting();
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/Task.h"
#include "core/BaseSingleton.h"
#include "localisation/BidiMode.h"
#include "localisation/GuardedEvent.h"
#include "localisation/LanguageDetails.h"
#include "localisation/LocalisationManifest.h"
#include "localisation/LocalisationSet.h"

namespace Corvane::Core::KVS {
class KeyValueSave;
}

namespace Corvane::Localisation {

class LocalisationManager : public Core::Singleton<LocalisationManager> {
public:
    using LanguageDetails = ::Corvane::Localisation::LanguageDetails;

    // The stored choice in the default save, chunk 0.
    static constexpr const char* LANGUAGE_KEY = "Corvane.Localisation.CurrentLanguage";
    static constexpr const char* FALLBACK_LANGUAGE = "english";

    static GuardedEvent OnLanguageChangedEvent;

    // The 33 known languages by key.
    static const std::map<std::string, LanguageDetails>& ValidLanguageDetails();
    // The record of `language`; an unknown key logs a console error and gets
    // a blank record titled with the key (BidiMode Off).
    static LanguageDetails GetLanguageDetails(const std::string& language);
    // The current language's record, or English's while no manager exists:
    // what the date and duration formatters use when given no record.
    static const LanguageDetails& CurrentOrFallbackDetails();

    void Awake() override;

    const std::string& CurrentLanguage() const { return m_currentLanguage; }
    void SetCurrentLanguage(std::string language) { m_currentLanguage = std::move(language); }
    const LanguageDetails& CurrentLanguageDetails() const { return m_currentLanguageDetails; }
    BidiMode GlobalBidiMode() const { return m_currentLanguageDetails.BidiMode; }
    const Localisation::CultureInfo& CultureInfo() const { return m_currentLanguageDetails.CultureInfo(); }
    // True when a default save exists and holds no stored choice.
    bool IsSystemDefault();
    // Every language some set can load, sorted; computed once.
    const std::vector<std::string>& SupportedLanguages();

    // The language key that fits the device (see SystemLocaleKey).
    virtual std::string GetSystemLocale();

    std::string Translate(std::string_view id) const;
    std::string TranslateWithParameter(std::string_view id, std::span<const Base::FormatArg> parameters) const;
    template <typename... Args>
        requires(sizeof...(Args) >= 1)
    std::string TranslateWithParameter(std::string_view id, const Args&... args) const {
        const Base::FormatArg list[] = {Base::FormatArg(args)...};
        return TranslateWithParameter(id, std::span<const Base::FormatArg>(list));
    }
    bool TryTranslate(std::string_view id, std::string& text) const;
    bool TryTranslateWithParameter(std::string_view id, std::string& text,
                                   std::span<const Base::FormatArg> parameters) const;

    // Loads `language` into every set. Overlapping calls run one after the
    // other. The current key, an empty key or one no set supports changes
    // nothing and raises nothing. Never stores the choice.
    Base::Task<void> ChangeLanguage(std::string language);
    // Stores the current key; nothing without a default save.
    void SaveLanguageSetting();
    // Forgets the stored choice, then reloads the device's language (after
    // any change still running).
    void ResetLanguageSetting();
    // Rebuilds the set list around the base set (plus a set over
    // `defaultLocManifest`) and loads the language again. Runs in turn with
    // ChangeLanguage; the current key stays until the new sets are loaded.
    Base::Task<void> InitialiseAsync(std::shared_ptr<LocalisationManifest> defaultLocManifest = nullptr);
    Base::Task<void> AddLocalisationSetAsync(std::shared_ptr<LocalisationManifest> manifest);
    void RemoveLocalisationSet(const std::shared_ptr<LocalisationManifest>& manifest);

    const std::vector<std::shared_ptr<LocalisationSet>>& LocalisationSets() const { return m_localisationSets; }

protected:
    // The program-wide save holding the stored choice; null when there is none.
    virtual Core::KVS::KeyValueSave* DefaultStore();

private:
    std::string StoredOrSystemLanguage();
    // False at once for an empty key, or for the current one unless
    // `evenIfCurrent`.
    Base::Task<bool> LoadAsync(std::string language, bool evenIfCurrent = false);
    Base::Task<void> ChangeLanguageAfter(Base::Task<void> previous, std::string language);
    Base::Task<void> InitialiseAfter(Base::Task<void> previous, std::shared_ptr<LocalisationManifest> defaultLocManifest);
    void LanguageUpdated();
    void SortSets();
    template <typename Lookup>
    bool Walk(std::string_view id, std::string& text, Lookup lookup) const;

    std::string m_currentLanguage;
    std::shared_ptr<LocalisationManifest> m_defaultLocalisationManifest;
    std::vector<std::shared_ptr<LocalisationSet>> m_localisationSets;
    std::shared_ptr<LocalisationSet> m_baseLocSet;
    std::vector<std::string> m_supportedLanguages;
    bool m_supportedLanguagesBuilt = false;
    LanguageDetails m_currentLanguageDetails;
    Base::Task<void> m_lastChange = Base::Task<void>::CompletedTask();
};

}  // namespace Corvane::Localisation
