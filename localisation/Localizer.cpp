/*
 * Keeps one reactive string per key and refreshes them all after a language or table change. The
 * strings read back through the shared Tables object, which picks the storage of the changer's
 * current language at each read.
 */
#include "localisation/Localizer.h"

#include "localisation/LocalesStorage.h"
#include "localisation/RxLocale.h"

namespace Mirel::Localization {

Language Localizer::Tables::Current() const { return _changer ? _changer->CurrentLanguage() : DefaultLanguage; }

std::string Localizer::Tables::TryGet(const std::string& key, const std::vector<Base::FormatArg>& args) const {
    auto found = _storages.find(Current());
    return found == _storages.end() ? key : found->second->TryGet(key, args);
}

Localizer::Localizer() : m_tables(std::make_shared<Tables>()) {}

Localizer::Localizer(std::shared_ptr<ILanguageChanger> changer) : Localizer() {
    m_tables->_changer = std::move(changer);
}

Localizer::~Localizer() = default;

std::shared_ptr<IRxLocale> Localizer::Get(const std::string& key, std::vector<Base::FormatArg> args) {
    // The lookup inserts an empty slot for a new key and the reference fills it in place; for a
    // known key the new arguments are ignored.
    std::shared_ptr<RxLocale>& locale = _locales[key];
    if (!locale) {
        // A strong reference would let a string kept by a caller hold the tables alive after the
        // localizer has gone.
        std::weak_ptr<Tables> tables = m_tables;
        locale = std::make_shared<RxLocale>(
            key, std::move(args), [tables](const std::string& k, const std::vector<Base::FormatArg>& a) {
                auto held = tables.lock();
                return held ? held->TryGet(k, a) : k;
            });
    }
    return locale;
}

Language Localizer::CurrentLanguage() const { return m_tables->Current(); }

void Localizer::SetCurrentLanguage(Language language) {
    // The changer must switch first, because the refresh reads the language back from it. Without
    // a changer the language stays at the default, though the strings still refresh.
    if (m_tables->_changer) m_tables->_changer->SetCurrentLanguage(language);
    RefreshAll();
}

bool Localizer::IsLanguageInitialized(Language language) const { return m_tables->_storages.count(language) != 0; }

void Localizer::UpdateTranslations(Language language, std::shared_ptr<std::map<std::string, std::string>> locales,
                                   bool forceRecreate) {
    std::unique_ptr<LocalesStorage>& storage = m_tables->_storages[language];
    if (!storage || forceRecreate) {
        // This replaces the whole storage, so keys absent from the new table are dropped, while
        // the merge below adds to what is there.
        storage = std::make_unique<LocalesStorage>(std::move(locales));
    } else if (locales) {
        storage->AddTranslationData(*locales);
    }
    RefreshAll();
}

std::string Localizer::TryGet(const std::string& key, const std::vector<Base::FormatArg>& args) const {
    return m_tables->TryGet(key, args);
}

void Localizer::RefreshAll() {
    // A subscriber may ask for a new string while the others refresh.
    std::vector<std::shared_ptr<RxLocale>> locales;
    locales.reserve(_locales.size());
    for (const auto& [key, locale] : _locales) locales.push_back(locale);
    for (const auto& locale : locales) locale->Refresh();
}

}  // namespace Mirel::Localization
