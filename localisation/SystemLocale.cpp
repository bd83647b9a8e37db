/*
 * Maps what the device reports to one of the game's language keys. Rules on the language code and
 * region run first, for cases they can tell apart more finely; whatever they leave goes through
 * the engine's language value, with English as the last resort.
 */
#include "localisation/SystemLocale.h"

#include <cctype>

namespace Corvane::Localisation {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// The platform reports the whole locale ("es_MX", "zh-Hant-HK"); the rules
// compare its region, the part after the last separator.
std::string_view Region(std::string_view locale) {
    const size_t cut = locale.find_last_of("_-");
    // "es_MX" gives "MX" and "zh-Hant-HK" gives "HK"; a locale with no separator, such as "en", is
    // returned whole.
    return cut == std::string_view::npos ? locale : locale.substr(cut + 1);
}

bool RegionIsOneOf(std::string_view region, std::initializer_list<std::string_view> regions) {
    for (std::string_view r : regions)
        if (EqualsIgnoreCase(region, r)) return true;
    return false;
}

std::string FromSystemLanguage(Engine::SystemLanguage language) {
    using L = Engine::SystemLanguage;
    switch (language) {
        case L::Arabic: return "arabic";
        // Chinese with no script given counts as simplified; SystemLocaleKey has by then already
        // picked out "zh" with a TW, HK or MO region.
        case L::Chinese: return "chinese_simplified";
        case L::ChineseSimplified: return "chinese_simplified";
        case L::ChineseTraditional: return "chinese_traditional";
        case L::Danish: return "danish";
        case L::Dutch: return "dutch";
        case L::Finnish: return "finnish";
        case L::French: return "french";
        case L::German: return "german";
        case L::Greek: return "greek";
        case L::Indonesian: return "indonesian";
        case L::Italian: return "italian";
        case L::Japanese: return "japanese";
        case L::Korean: return "korean";
        case L::Norwegian: return "norwegian";
        case L::Polish: return "polish";
        case L::Portuguese: return "portuguese";
        case L::Russian: return "russian";
        case L::Spanish: return "spanish";
        case L::Swedish: return "swedish";
        case L::Thai: return "thai";
        case L::Turkish: return "turkish";
        case L::Ukrainian: return "ukrainian";
        case L::Vietnamese: return "vietnamese";
        // Languages with a record of their own (Czech, Hebrew, Hungarian,
        // Romanian, Serbo-Croatian) still start in English, as do the rest.
        default: return "english";
    }
}

}  // namespace

// The region rules must come before the fallback: "es" with "es_MX" gives spanish_mexican, while
// "es" with "es_ES" matches no rule and takes the key of systemLanguage.
std::string SystemLocaleKey(std::string_view language, std::string_view locale, Engine::SystemLanguage systemLanguage) {
    const std::string_view region = Region(locale);
    if (StartsWithIgnoreCase(language, "ms")) return "malay";
    if (EqualsIgnoreCase(language, "es") && RegionIsOneOf(region, {"MX", "US"})) return "spanish_mexican";
    if (EqualsIgnoreCase(language, "zh") && RegionIsOneOf(region, {"TW", "HK", "MO"})) return "chinese_traditional";
    if (EqualsIgnoreCase(language, "fil")) return "filipino";
    // "in" is the older ISO code for Indonesian, which some platforms still report instead of
    // "id".
    if (StartsWithIgnoreCase(language, "id") || StartsWithIgnoreCase(language, "in")) return "indonesian";
    return FromSystemLanguage(systemLanguage);
}

}  // namespace Corvane::Localisation
