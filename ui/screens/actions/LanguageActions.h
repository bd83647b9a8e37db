#pragma once
// Language options of the older option rows. Without a locale-layer
// localizer in the context (the game never supplies one) they work through
// the localisation manager, whose languages are keys ("english", ...).
#include <memory>
#include <string>

#include "localisation/Language.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Mirel::Localization {
class Localizer;
}

namespace Vitrel::Saving {
class SettingsSaver;
}

namespace Vitrel::UI::Actions {

// The localisation manager's key of a language; empty for Undefined.
std::string LanguageKeyOf(Mirel::Localization::Language language);

class ChangeLanguageAction final : public AbstractUIAction {
public:
    using Language = Mirel::Localization::Language;

    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    Language GetLanguage() const { return _language; }

    // Installs the language's tables when the localizer lacks them, makes it
    // current and notes it in the settings document (in memory). A null
    // localizer changes the localisation manager's language instead.
    static void ChangeTo(Language language, Mirel::Localization::Localizer* localizer,
                         Saving::SettingsSaver& settingsSaver);

    static void RegisterContentType();

    Language _language = Language::En;
};

// Points its option row at the option that changes to the current
// language; index 0 when none does.
class InitializeLanguageAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

// Kept for authored lists; the saved language is applied at start-up.
class SetSavedLanguageAction final : public AbstractUIAction {
public:
    static void RegisterContentType();

    std::shared_ptr<ChangeLanguageAction> _changeLanguageAction;
};

}  // namespace Vitrel::UI::Actions
