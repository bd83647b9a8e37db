// The game's language keys against the platform's language tags. The two
// tables are not exact inverses: "no" and "nb" both read as norwegian,
// which is written "nb".
#include <map>
#include <string_view>

#include "engine/runtime/Debug.h"
#include "platform/profiles/MultiProfileLumora.h"

namespace Vitrel {

// Exact, case-sensitive lookup; a key outside the table, the empty one included, gives "en-US".
// The key spellings must match those LumoraLocaleToLanguage returns: if "portuguese_brazillian"
// were respelled here alone, a profile read from "pt-BR" would be written back as "en-US".
std::string MultiProfileLumora::LanguageToLumoraLocale(const std::string& language) {
    static const std::map<std::string_view, const char*> tags = {
        {"arabic", "ar"},        {"chinese_simplified", "zh-Hans"}, {"chinese_traditional", "zh-Hant"},
        {"croatian", "hr"},      {"czech", "cs"},                   {"danish", "da"},
        {"dutch", "nl"},         {"english", "en-US"},              {"finnish", "fi"},
        {"korean", "ko"},        {"norwegian", "nb"},               {"french", "fr-FR"},
        {"german", "de"},        {"greek", "el"},                   {"hebrew", "he"},
        {"hindi", "hi"},         {"hungarian", "hu"},               {"indonesian", "id"},
        {"italian", "it"},       {"japanese", "ja"},                {"malay", "ms"},
        {"polish", "pl"},        {"portuguese", "pt-PT"},           {"portuguese_brazillian", "pt-BR"},
        {"romanian", "ro"},      {"russian", "ru"},                 {"spanish", "es-ES"},
        {"spanish_mexican", "es-149"}, {"swedish", "sv"},           {"thai", "th"},
        {"turkish", "tr"},       {"ukrainian", "uk"},               {"vietnamese", "vi"},
    };
    auto found = tags.find(language);
    return found == tags.end() ? "en-US" : found->second;
}

// Cuts the tag at its dashes and decides on the first two parts. "zh-Hans-CN" has dashes at 2 and
// 7, so the language is "zh", the country is the 4 characters from 3, "Hans", and the rest is
// ignored. A tag without a dash is all language and leaves the country empty.
std::string MultiProfileLumora::LumoraLocaleToLanguage(const std::string& locale) {
    const size_t firstDash = locale.find('-');
    const std::string language = locale.substr(0, firstDash);
    std::string country;
    if (firstDash != std::string::npos) {
        const size_t secondDash = locale.find('-', firstDash + 1);
        country = locale.substr(firstDash + 1, secondDash == std::string::npos ? std::string::npos : secondDash - firstDash - 1);
    }
    Engine::Debug::Log("Lumora Locale - Language: `" + language + "`, Country: `" + country + "`");

    // These three have variants, so the second part decides, and an empty or other one takes the
    // second choice: "es-149" gives spanish_mexican, while "es" and "es-ES" give spanish.
    if (language == "es") return country == "149" ? "spanish_mexican" : "spanish";
    if (language == "pt") return country == "BR" ? "portuguese_brazillian" : "portuguese";
    if (language == "zh") return country == "Hans" ? "chinese_simplified" : "chinese_traditional";
    // For the rest the country plays no part: "fr-FR" and "fr-CA" both read as french. An unlisted
    // language, or an empty tag, becomes english.
    static const std::map<std::string_view, const char*> keys = {
        {"ar", "arabic"},  {"cs", "czech"},     {"da", "danish"},   {"de", "german"},    {"el", "greek"},
        {"en", "english"}, {"fi", "finnish"},   {"ko", "korean"},   {"nb", "norwegian"}, {"fr", "french"},
        {"he", "hebrew"},  {"hi", "hindi"},     {"hr", "croatian"}, {"hu", "hungarian"}, {"id", "indonesian"},
        {"it", "italian"}, {"ja", "japanese"},  {"ms", "malay"},    {"nl", "dutch"},     {"no", "norwegian"},
        {"pl", "polish"},  {"ro", "romanian"},  {"ru", "russian"},  {"sv", "swedish"},   {"th", "thai"},
        {"tr", "turkish"}, {"uk", "ukrainian"}, {"vi", "vietnamese"},
    };
    auto found = keys.find(language);
    return found == keys.end() ? "english" : found->second;
}

bool MultiProfileLumora::IsSafeProfileId(const std::string& id) {
    // The loop below would accept an empty id, having no character to refuse.
    if (id.empty()) return false;
    for (char c : id) {
        // Plain ASCII ranges keep the answer independent of the C locale. Dots, slashes and the
        // bytes of accented UTF-8 letters fall outside them, so "ab-12" passes and "a.b" is
        // refused at the dot.
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '_') return false;
    }
    return true;
}

}  // namespace Vitrel
