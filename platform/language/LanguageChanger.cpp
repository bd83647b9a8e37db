/*
 * Holds the language in a cache that starts from the settings document's number. Reads return that
 * cache, and the stored key only shows whether a choice was ever made. While the key is absent, a
 * read replaces the cache with the default and writes both stores before returning. A set changes
 * the cache at once, so the next read can see it before the posted write has run.
 */
#include "platform/language/LanguageChanger.h"

#include "base/MainThreadDispatcher.h"
#include "core/json/JSON.h"
#include "engine/storage/PlayerPrefs.h"
#include "localisation/LocalStorageProvider.h"
#include "localisation/Localizer.h"

namespace Vitrel::Localization {

using Mirel::Localization::Language;

std::string LanguageChanger::JsonSerializer::Serialize(const Corvane::Core::JSONValue& value) const {
    return Corvane::Core::JSON::Serialise(value);
}

Corvane::Core::JSONValue LanguageChanger::JsonSerializer::Deserialize(const std::string& text) const {
    return Corvane::Core::JSON::Deserialise(text);
}

LanguageChanger::LanguageChanger(Saving::SettingsSaver& settingsSaver)
    : _cachedLanguage(static_cast<Language>(settingsSaver.SettingsData()->Language())),
      _settingsSaver(&settingsSaver) {}

Language LanguageChanger::CurrentLanguage() {
    if (!Engine::PlayerPrefs::HasKey(_key)) {
        _cachedLanguage = Mirel::Localization::Localizer::DefaultLanguage;
        changeSystemLanguageAndSave(_cachedLanguage);
    }
    return _cachedLanguage;
}

void LanguageChanger::SetCurrentLanguage(Language language) {
    _cachedLanguage = language;
    // The stored settings are written on the main thread only.
    Base::MainThreadDispatcher::Post([language] {
        // Nothing here touches the changer: the language is a captured copy and _key a static
        // constant, so the write can still run after the object is gone.
        const JsonSerializer serializer;
        Mirel::Common::LocalStorageProvider(serializer).SaveData(language, _key);
        Engine::PlayerPrefs::Save();
    });
}

void LanguageChanger::changeSystemLanguageAndSave(Language language) {
    const JsonSerializer serializer;
    Mirel::Common::LocalStorageProvider(serializer).SaveData(language, _key);
    Engine::PlayerPrefs::Save();
    _settingsSaver->SettingsData()->SetLanguage(static_cast<int32_t>(language));
    // The document's number is the choice too: written now, so both agree on the next run.
    _settingsSaver->SaveSettings();
}

}  // namespace Vitrel::Localization
