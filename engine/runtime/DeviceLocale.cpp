/*
 * Works out a locale by trying sources in turn and taking the first one that parses. Current asks
 * the environment override, then SDL's list, then ICU's default, and ends at plain English, so it
 * returns a usable value even when each source fails. The helpers for SDL and ICU join their
 * fields with underscores and hand the text to Parse, so one set of rules decides what is well
 * formed and fixes the letter case. Nothing is cached here.
 */
#include "engine/runtime/DeviceLocale.h"

#include <SDL.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

// The unsigned char parameter keeps bytes above 127 from reaching the test as negative values,
// which would be undefined. Empty text passes, so callers check the length too.
bool AllOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
}

std::string Cased(std::string_view text, bool upper, bool titleFirst = false) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        const bool up = titleFirst ? i == 0 : upper;
        out[i] = static_cast<char>(up ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

std::optional<DeviceLocale> FromSystemPreferences() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return std::nullopt;
    std::optional<DeviceLocale> found;
    // The list ends at an entry with a null language. Entries that do not parse are skipped, and
    // the result holds its own strings, so the list can be freed afterwards.
    for (const SDL_Locale* l = locales; l->language != nullptr && !found; ++l) {
        std::string text = l->language;
        if (l->country != nullptr) text += std::string("_") + l->country;
        found = DeviceLocale::Parse(text);
    }
    SDL_free(locales);
    return found;
}

std::optional<DeviceLocale> FromProcessLocale() {
    const icu::Locale& locale = icu::Locale::getDefault();
    if (locale.isBogus() || locale.getLanguage() == nullptr) return std::nullopt;
    std::string text = locale.getLanguage();
    // The script goes before the country because Parse accepts a script only as the second part.
    if (locale.getScript() != nullptr && *locale.getScript() != '\0') text += std::string("_") + locale.getScript();
    if (locale.getCountry() != nullptr && *locale.getCountry() != '\0') text += std::string("_") + locale.getCountry();
    return DeviceLocale::Parse(text);
}

}  // namespace

std::optional<DeviceLocale> DeviceLocale::Parse(std::string_view text) {
    // Drop an encoding or modifier ("fr_FR.UTF-8", "de_DE@euro").
    text = text.substr(0, std::min(text.find('.'), text.find('@')));
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Using <= keeps an empty last part, so "es_" splits into "es" and "" and is refused below
    // instead of passing as "es".
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of("_-", start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (parts.empty() || parts.size() > 3) return std::nullopt;
    const std::string_view language = parts[0];
    // The length test turns away "C" (1 letter) and "POSIX" (5).
    if (language.size() < 2 || language.size() > 3 || !AllOf(language, std::isalpha)) return std::nullopt;
    DeviceLocale locale;
    locale.languageCode = Cased(language, false);
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.size() == 4 && AllOf(part, std::isalpha) && i == 1 && locale.region.empty()) {
            locale.script = Cased(part, false, true);
        } else if ((part.size() == 2 && AllOf(part, std::isalpha)) || (part.size() == 3 && AllOf(part, std::isdigit))) {
            // A second region is refused, as in "es_MX_US".
            if (!locale.region.empty()) return std::nullopt;
            locale.region = Cased(part, true);
        } else {
            return std::nullopt;
        }
    }
    return locale;
}

DeviceLocale DeviceLocale::Current() {
    if (const char* forced = std::getenv("VITREL_LOCALE"); forced != nullptr && *forced != '\0') {
        if (auto locale = Parse(forced)) return *locale;
        Debug::LogWarning("VITREL_LOCALE is not a locale such as \"es_MX\"; the device's own locale is used");
    }
    if (auto locale = FromSystemPreferences()) return *locale;
    if (auto locale = FromProcessLocale()) return *locale;
    return DeviceLocale{"en", "", ""};
}

}  // namespace Engine
