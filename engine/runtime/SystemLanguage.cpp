/*
 * Turns a device's language code into a SystemLanguage and a SystemLanguage into its name. A code
 * is lowered first; Chinese is settled by region and script, and other codes are looked up in a
 * table where several codes may share one language. Names come from an array indexed by the enum's
 * numeric value, so the enum in the header and the array here must change together.
 */
#include "engine/runtime/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

// Entries stand in enum order: Afrikaans is 0 and Unknown is last. The size is taken from Unknown,
// so a missing name would leave a null pointer at the end, and a swapped pair would compile yet
// give wrong names.
constexpr std::array<const char*, static_cast<size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",       "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",  "Faroese",       "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian", "Icelandic",     "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian",    "Polish",
    "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak", "Slovenian",     "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Hindi", "Unknown"};

// ISO 639-1 codes, with the old and the alternative codes devices still send.
constexpr std::pair<const char*, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string ToString(SystemLanguage language) {
    // A value outside the enum yields its number as text, so a cast from 50 gives "50" and nothing
    // is read past the array.
    const auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}

SystemLanguage SystemLanguageFromCode(std::string_view languageCode, std::string_view region, std::string_view script) {
    const std::string code = Lower(languageCode);
    // The plain Chinese value is not returned from here: "zh" with no region or script gives
    // ChineseSimplified.
    if (code == "zh") {
        const std::string r = Lower(region);
        const bool traditional = Lower(script) == "hant" || r == "tw" || r == "hk" || r == "mo";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // The whole code must match, so "en" gives English but "en-US" falls through to Unknown;
    // callers pass the region separately.
    for (const auto& [iso, language] : kCodes)
        if (code == iso) return language;
    return SystemLanguage::Unknown;
}

}  // namespace Engine
