/*
 * Runs one table of device reports through SystemLocaleKey and compares the string table key it
 * picks. Each row gives the language, the locale and the engine's own language value, because no
 * single one of them settles every case.
 */
#include "localisation/SystemLocale.h"

#include <gtest/gtest.h>

using Corvane::Localisation::SystemLocaleKey;
using Engine::SystemLanguage;

namespace {

struct Case {
    // Comes as a two-letter code, a three-letter code such as "fil", or a full name such as
    // "Thai", in either case.
    const char* language;
    // May use an underscore or a hyphen, be a bare region such as "MX", or be empty or "unknown".
    const char* locale;
    SystemLanguage system;
    const char* key;
};

TEST(SystemLocale, DeviceLanguageAndRegionPickTheKey) {
    // The region matters for some languages: "es" gives spanish_mexican for US and MX but spanish
    // for ES, and "zh" gives the traditional key for HK, TW and MO. Languages such as Czech or
    // Hindi end at english, as does an empty report.
    const Case cases[] = {
        {"pt", "pt_BR", SystemLanguage::Portuguese, "portuguese"},  // never the Brazilian table
        {"es", "es_US", SystemLanguage::Spanish, "spanish_mexican"},
        {"es", "MX", SystemLanguage::Spanish, "spanish_mexican"},
        {"es", "es_ES", SystemLanguage::Spanish, "spanish"},
        {"ES", "es-us", SystemLanguage::Spanish, "spanish_mexican"},  // case never matters
        {"zh", "zh_HK", SystemLanguage::ChineseTraditional, "chinese_traditional"},
        {"zh", "zh_Hant_TW", SystemLanguage::ChineseTraditional, "chinese_traditional"},
        {"zh", "zh_MO", SystemLanguage::ChineseTraditional, "chinese_traditional"},
        {"zh", "zh_CN", SystemLanguage::ChineseSimplified, "chinese_simplified"},
        {"zh", "", SystemLanguage::Chinese, "chinese_simplified"},
        {"in", "in_ID", SystemLanguage::Unknown, "indonesian"},  // the older Indonesian code
        {"id", "id_ID", SystemLanguage::Indonesian, "indonesian"},
        {"msa", "", SystemLanguage::Unknown, "malay"},
        {"ms", "ms_MY", SystemLanguage::Unknown, "malay"},
        {"fil", "fil_PH", SystemLanguage::Unknown, "filipino"},
        {"iw", "iw_IL", SystemLanguage::Hebrew, "english"},
        {"cs", "cs_CZ", SystemLanguage::Czech, "english"},
        {"hu", "hu_HU", SystemLanguage::Hungarian, "english"},
        {"ar", "ar_EG", SystemLanguage::Arabic, "arabic"},
        {"fr", "fr_FR", SystemLanguage::French, "french"},
        {"de", "de_DE", SystemLanguage::German, "german"},
        {"nb", "nb_NO", SystemLanguage::Norwegian, "norwegian"},
        {"hi", "hi_IN", SystemLanguage::Hindi, "english"},
        {"af", "", SystemLanguage::Afrikaans, "english"},
        {"", "", SystemLanguage::Unknown, "english"},
        // The engine's own language names, as a platform without the Java
        // helpers reports them.
        {"Indonesian", "unknown", SystemLanguage::Indonesian, "indonesian"},
        {"Thai", "unknown", SystemLanguage::Thai, "thai"},
    };
    // All rows share one assertion, so the message names the language and locale of the row that
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(SystemLocaleKey(c.language, c.locale, c.system), c.key) << c.language << " " << c.locale;
}

}  // namespace
