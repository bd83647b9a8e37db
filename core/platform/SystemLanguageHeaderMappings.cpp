/*
 * Turns an engine language value into a full Accept-Language string or just its leading code. Both
 * lookups read one table, which is built on first use and not changed afterwards. The code is cut
 * out of the full string, so the two results cannot disagree.
 */
#include "core/platform/SystemLanguageHeaderMappings.h"

#include <utility>

namespace Corvane::Core {

using Engine::SystemLanguage;

const std::map<SystemLanguage, std::string>& SystemLanguageHeaderMappings::s_mappings() {
    // The lambda runs once, on the first call, so the table is ready even for a caller that runs
    // during static initialisation.
    static const std::map<SystemLanguage, std::string> mappings = [] {
        // The leading code carries no weight and so counts as 1, ahead of English at 0.7 and the
        // rest at 0.5: French gives "fr,en;q=0.7,*;q=0.5".
        static constexpr const char* kOthers = ",en;q=0.7,*;q=0.5";
        const std::pair<SystemLanguage, const char*> codes[] = {
            {SystemLanguage::Afrikaans, "af"},  {SystemLanguage::Arabic, "ar"},     {SystemLanguage::Basque, "eu"},
            {SystemLanguage::Belarusian, "be"}, {SystemLanguage::Bulgarian, "bg"},  {SystemLanguage::Catalan, "ca"},
            {SystemLanguage::Chinese, "zh-CN"}, {SystemLanguage::ChineseSimplified, "zh-CN"},
            {SystemLanguage::ChineseTraditional, "zh-TW"}, {SystemLanguage::Czech, "cs"},
            {SystemLanguage::Danish, "da"},     {SystemLanguage::Dutch, "nl"},      {SystemLanguage::Estonian, "et"},
            {SystemLanguage::Faroese, "fo"},    {SystemLanguage::Finnish, "fi"},    {SystemLanguage::French, "fr"},
            {SystemLanguage::German, "de"},     {SystemLanguage::Greek, "el"},      {SystemLanguage::Hebrew, "he"},
            {SystemLanguage::Hungarian, "hu"},  {SystemLanguage::Icelandic, "is"},  {SystemLanguage::Indonesian, "id"},
            {SystemLanguage::Italian, "it"},    {SystemLanguage::Japanese, "ja"},   {SystemLanguage::Korean, "ko"},
            {SystemLanguage::Latvian, "lv"},    {SystemLanguage::Lithuanian, "lt"}, {SystemLanguage::Norwegian, "no"},
            {SystemLanguage::Polish, "pl"},     {SystemLanguage::Portuguese, "pt"}, {SystemLanguage::Romanian, "ro"},
            {SystemLanguage::Russian, "ru"},    {SystemLanguage::SerboCroatian, "sh"}, {SystemLanguage::Slovak, "sk"},
            {SystemLanguage::Slovenian, "sl"},  {SystemLanguage::Spanish, "es"},    {SystemLanguage::Swedish, "sv"},
            {SystemLanguage::Thai, "th"},       {SystemLanguage::Turkish, "tr"},    {SystemLanguage::Ukrainian, "uk"},
            {SystemLanguage::Vietnamese, "vi"}};
        std::map<SystemLanguage, std::string> table;
        // emplace keeps the first entry for a key, so a second row for the same language would be
        // ignored silently.
        for (const auto& [language, code] : codes) table.emplace(language, std::string(code) + kOthers);
        // English is added apart from the list because the shared tail would name "en" twice.
        table.emplace(SystemLanguage::English, "en,*;q=0.5");
        table.emplace(SystemLanguage::Unknown, "en,*;q=0.5");
        return table;
    }();
    return mappings;
}

std::string SystemLanguageHeaderMappings::GetHeaderStringFromSystemLanguage(SystemLanguage lang) {
    const auto& table = s_mappings();
    auto it = table.find(lang);
    // at() throws when the key is absent, so the Unknown entry must stay in the table.
    return it != table.end() ? it->second : table.at(SystemLanguage::Unknown);
}

std::string SystemLanguageHeaderMappings::GetCodeFromSystemLanguage(SystemLanguage lang) {
    const std::string header = GetHeaderStringFromSystemLanguage(lang);
    // For "zh-TW,en;q=0.7,*;q=0.5" the comma is at index 5, which leaves "zh-TW".
    return header.substr(0, header.find(','));
}

}  // namespace Corvane::Core
