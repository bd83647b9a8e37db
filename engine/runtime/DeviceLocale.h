#pragma once
// The device's preferred language and region: VITREL_LOCALE ("es_MX",
// "es-MX" or "es") when set and well formed, else the first of the
// system's preferred locales, else the process locale. Read afresh on every
// call; the game's own caches decide when a change is seen.
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/SystemLanguage.h"

namespace Engine {

struct DeviceLocale {
    std::string languageCode;  // ISO 639, lower case ("es"); "en" when nothing says otherwise
    std::string region;        // ISO 3166 upper case ("MX"), empty when unknown
    std::string script;        // ISO 15924 title case ("Hant"), empty when unknown

    static DeviceLocale Current();

    // "es_MX", "es-MX", "zh_Hant_TW", "de", "fr_FR.UTF-8": letters and
    // digits only, language of 2 or 3 letters, script of 4 letters, region
    // of 2 letters or 3 digits. None for anything else, and for "C"/"POSIX".
    static std::optional<DeviceLocale> Parse(std::string_view text);

    SystemLanguage Language() const { return SystemLanguageFromCode(languageCode, region, script); }
    // "es_MX", or "es" without a region.
    std::string Name() const { return region.empty() ? languageCode : languageCode + "_" + region; }
};

}  // namespace Engine
