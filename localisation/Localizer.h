#pragma once
// The plug-in framework's own small locale layer: per-language key tables and
// reactive strings that refresh when the language or the tables change. The
// game never starts it (its live text goes through LocalisationManager), so
// only its face is declared; holders find none at run time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Format.h"
#include "localisation/IRxLocale.h"

namespace Mirel::Localization {

enum class Language : int32_t { Undefined = -1, En = 0, Ru = 1, Fr = 2, Ge = 3, It = 4, Sp = 5 };

class Localizer {
public:
    virtual ~Localizer() = default;

    // The reactive string of `key`: made on the first request with its
    // arguments and the same object for every later one.
    virtual std::shared_ptr<IRxLocale> Get(const std::string& key, std::vector<Base::FormatArg> args = {}) = 0;
    virtual Language CurrentLanguage() const = 0;
    // Refreshes every string handed out.
    virtual void SetCurrentLanguage(Language language) = 0;
    virtual bool IsLanguageInitialized(Language language) const = 0;
    // Installs (forceRecreate, or a new language) or merges a key table; the
    // table is shared, not copied.
    virtual void UpdateTranslations(Language language, std::shared_ptr<std::map<std::string, std::string>> locales,
                                    bool forceRecreate) = 0;
};

}  // namespace Mirel::Localization
