#pragma once
// The locale layer's language as the game keeps it: the choice is stored in
// the stored setting "locale_key" (as the JSON text of the language's name)
// and mirrored in the settings document's language number.
//
// Reading with nothing stored makes the default language the choice at
// once. Setting caches the language and defers the stored-setting write to
// the main thread, so it may be called from anywhere; it leaves the
// settings document alone.
#include <string>

#include "core/json/JSONValue.h"
#include "localisation/ILanguageChanger.h"
#include "localisation/ISerializer.h"
#include "platform/saving/SettingsSaver.h"

namespace Vitrel::Localization {

class LanguageChanger final : public Mirel::Localization::ILanguageChanger {
public:
    static constexpr const char* _key = "locale_key";

    // The JSON writer and reader of the core library.
    struct JsonSerializer final : Mirel::Common::ISerializer {
        std::string Serialize(const Corvane::Core::JSONValue& value) const override;
        Corvane::Core::JSONValue Deserialize(const std::string& text) const override;
    };

    // The saver must outlive the changer. Takes the settings document's language.
    explicit LanguageChanger(Saving::SettingsSaver& settingsSaver);

    Mirel::Localization::Language CurrentLanguage() override;
    void SetCurrentLanguage(Mirel::Localization::Language language) override;

private:
    void changeSystemLanguageAndSave(Mirel::Localization::Language language);

    Mirel::Localization::Language _cachedLanguage;
    Saving::SettingsSaver* _settingsSaver;
};

}  // namespace Vitrel::Localization
