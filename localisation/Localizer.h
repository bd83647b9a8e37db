#pragma once
// The plug-in framework's own small locale layer: per-language key tables and
// reactive strings that refresh when the language or the tables change. The
// game never starts it (its live text goes through LocalisationManager);
// holders find none at run time.
//
//   auto localizer = std::make_shared<Localizer>(changer);
//   localizer->UpdateTranslations(Language::En, table, true);
//   auto title = localizer->Get("TITLE");          // one RxLocale per key
//   localizer->SetCurrentLanguage(Language::Fr);   // every string refreshes
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"
#include "localisation/ILanguageChanger.h"
#include "localisation/IRxLocale.h"
#include "localisation/Language.h"

namespace Mirel::Localization {

class LocalesStorage;
class RxLocale;

class Localizer {
public:
    static constexpr Language DefaultLanguage = Language::En;

    explicit Localizer(std::shared_ptr<ILanguageChanger> changer);
    virtual ~Localizer();
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;

    // The reactive string of `key`: made on the first request with its
    // arguments and the same object for every later one.
    virtual std::shared_ptr<IRxLocale> Get(const std::string& key, std::vector<Base::FormatArg> args = {});
    // The changer's language (the default one without a changer).
    virtual Language CurrentLanguage() const;
    // Refreshes every string handed out.
    virtual void SetCurrentLanguage(Language language);
    virtual bool IsLanguageInitialized(Language language) const;
    // Installs (forceRecreate, or a new language) or merges a key table; the
    // table is shared, not copied. Refreshes every string handed out.
    virtual void UpdateTranslations(Language language, std::shared_ptr<std::map<std::string, std::string>> locales,
                                    bool forceRecreate);

    // The current language's text of `key`; the key itself while that
    // language has no table.
    std::string TryGet(const std::string& key, const std::vector<Base::FormatArg>& args) const;

protected:
    // For stand-ins that answer every call themselves.
    Localizer();

private:
    // What the strings read through; they hold it weakly, so a string kept
    // after its localizer is gone reads as its key.
    struct Tables {
        std::map<Language, std::unique_ptr<LocalesStorage>> _storages;
        std::shared_ptr<ILanguageChanger> _changer;
        Language Current() const;
        std::string TryGet(const std::string& key, const std::vector<Base::FormatArg>& args) const;
    };

    void RefreshAll();

    std::shared_ptr<Tables> m_tables;
    std::map<std::string, std::shared_ptr<RxLocale>> _locales;
};

}  // namespace Mirel::Localization
