/*
 * Checks how a locale name is split into language, region and script, how that result maps to a
 * SystemLanguage value, and how the VITREL_LOCALE variable takes precedence over the device. The
 * parsing table calls Parse directly and needs no environment. The override tests change a
 * variable of the whole process, so they run in a fixture that restores it afterwards.
 */
#include "engine/runtime/DeviceLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {

TEST(DeviceLocale, ParsesLocaleNamesAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        const char* language;  // null: refused
        const char* region;
        const char* script;
        SystemLanguage expected;
    };
    // Accepted names come out in one form: es-mx gives es and MX, fr_FR.UTF-8 loses its encoding
    // and de_DE@euro its modifier. A well-formed name with an unlisted language, such as sw_KE,
    // parses and maps to Unknown, while C and POSIX are refused. For Chinese, zh_Hant_HK and zh_TW
    // give Traditional, zh_CN and bare zh Simplified.
    const Case cases[] = {
        {"es_MX", "es", "MX", "", SystemLanguage::Spanish},
        {"es-mx", "es", "MX", "", SystemLanguage::Spanish},
        {"DE", "de", "", "", SystemLanguage::German},
        {"fr_FR.UTF-8", "fr", "FR", "", SystemLanguage::French},
        {"de_DE@euro", "de", "DE", "", SystemLanguage::German},
        {"zh_Hant_HK", "zh", "HK", "Hant", SystemLanguage::ChineseTraditional},
        {"zh_TW", "zh", "TW", "", SystemLanguage::ChineseTraditional},
        {"zh_CN", "zh", "CN", "", SystemLanguage::ChineseSimplified},
        {"zh", "zh", "", "", SystemLanguage::ChineseSimplified},
        {"nb_NO", "nb", "NO", "", SystemLanguage::Norwegian},
        {"iw_IL", "iw", "IL", "", SystemLanguage::Hebrew},
        {"hi_IN", "hi", "IN", "", SystemLanguage::Hindi},
        {"es_419", "es", "419", "", SystemLanguage::Spanish},
        {"sw_KE", "sw", "KE", "", SystemLanguage::Unknown},
        {"C", nullptr, "", "", SystemLanguage::Unknown},
        {"POSIX", nullptr, "", "", SystemLanguage::Unknown},
        {"", nullptr, "", "", SystemLanguage::Unknown},
        {"es_MX_x", nullptr, "", "", SystemLanguage::Unknown},
        {"e$_MX", nullptr, "", "", SystemLanguage::Unknown},
        {"es_M", nullptr, "", "", SystemLanguage::Unknown},
        {"es_MX_US", nullptr, "", "", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        const auto locale = DeviceLocale::Parse(c.text);
        // A refused name has no fields to compare, and reading them through an empty optional
        // would be undefined.
        if (c.language == nullptr) {
            EXPECT_FALSE(locale.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(locale.has_value()) << c.text;
        // The code is kept as written apart from its case: iw stays iw here, and it is Language()
        // that maps it to Hebrew.
        EXPECT_EQ(locale->languageCode, c.language) << c.text;
        EXPECT_EQ(locale->region, c.region) << c.text;
        EXPECT_EQ(locale->script, c.script) << c.text;
        EXPECT_EQ(locale->Language(), c.expected) << c.text;
    }
}

class ForcedLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is copied at once, because a later setenv may invalidate the pointer that
        // getenv returns.
        if (const char* value = std::getenv("VITREL_LOCALE")) m_previous = value;
    }
    void TearDown() override {
        if (m_previous) setenv("VITREL_LOCALE", m_previous->c_str(), 1);
        else unsetenv("VITREL_LOCALE");
    }
    // Empty means that the variable was not set at all. TearDown then unsets it, which is not the
    // same as setting it to an empty text.
    std::optional<std::string> m_previous;
};

TEST_F(ForcedLocale, TheEnvironmentOverridesTheDevice) {
    setenv("VITREL_LOCALE", "es_MX", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Spanish);
    EXPECT_EQ(Application::preferredLanguageCode(), "es");
    EXPECT_EQ(Application::preferredRegion(), "MX");
    // Name() joins the parts again with an underscore.
    EXPECT_EQ(DeviceLocale::Current().Name(), "es_MX");
    EXPECT_EQ(ToString(Application::systemLanguage()), "Spanish");
}

TEST_F(ForcedLocale, AMalformedOverrideIsReportedAndTheDeviceLocaleUsed) {
    // This does not parse as a locale name, so Current() must warn, naming the variable, and fall
    // back to the device.
    setenv("VITREL_LOCALE", "../../etc", 1);
    ScopedLogCapture log;
    const DeviceLocale locale = DeviceLocale::Current();
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_NE(log.Text().find("VITREL_LOCALE"), std::string::npos);
    EXPECT_FALSE(locale.languageCode.empty());
    unsetenv("VITREL_LOCALE");
    // The first result was taken while the bad override was set. With the variable gone, Current()
    // gives the device's own answer, and the two must agree.
    EXPECT_EQ(locale.languageCode, DeviceLocale::Current().languageCode);
}

TEST(SystemLanguage, NamesAreTheValuesOwn) {
    EXPECT_EQ(ToString(SystemLanguage::Afrikaans), "Afrikaans");
    EXPECT_EQ(ToString(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_EQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(ToString(SystemLanguage::Hindi), "Hindi");
    EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
}  // namespace Engine
