#pragma once
// Switches the global font list to a language's font override set, so that
// every rich text naming a global font changes font with the language. One
// instance serves every screen. A language without an entry clears the
// active set.
#include <string>
#include <vector>

#include "engine/runtime/Component.h"

namespace Vitrel::UI {

class LanguageGlobalFontSwitcher : public Engine::Cloneable<LanguageGlobalFontSwitcher> {
public:
    struct LanguageFontOverride {
        std::string Language;  // a language key
        std::string Override;  // the name of an override set of the global font list
    };

    void Awake() override;
    void OnDestroy() override;
    void OnLanguageChanged();

    // Authored.
    std::vector<LanguageFontOverride> m_languageFontOverrides;
};

}  // namespace Vitrel::UI
