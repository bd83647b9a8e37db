#pragma once
// Where the locale layer's current language is kept (and remembered).
#include "localisation/Language.h"

namespace Mirel::Localization {

class ILanguageChanger {
public:
    virtual ~ILanguageChanger() = default;
    virtual Language CurrentLanguage() = 0;
    virtual void SetCurrentLanguage(Language language) = 0;
};

}  // namespace Mirel::Localization
