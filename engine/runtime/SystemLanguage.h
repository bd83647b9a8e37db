#pragma once
// The languages the device can report as its own, and Unknown for any other.
#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// The value's name as written above ("English", "ChineseTraditional").
std::string ToString(SystemLanguage language);

// The language of an ISO 639 code ("de", "nb", "iw"), with the region or
// script telling the two written Chinese apart ("TW", "HK", "MO" and
// "Hant" are Traditional; any other is Simplified). Case does not matter.
SystemLanguage SystemLanguageFromCode(std::string_view languageCode, std::string_view region = {},
                                      std::string_view script = {});

}  // namespace Engine
