/*
 * Checks that number formatting follows the innermost open culture scope and falls back to the
 * invariant form once all are closed. Scopes nest like a stack: opening one changes what
 * Base::Format and CurrentCulture see, and leaving the block brings back the culture below. The
 * local scope takes its culture from the localisation manager's current language, so that test
 * runs on the fixture and waits for the language change first. The last test needs no scope, since
 * it calls the upper-casing of a culture directly.
 */
#include "localisation/CultureScope.h"

#include <gtest/gtest.h>

#include "LocalisationFixture.h"
#include "base/Format.h"

namespace Corvane::Localisation::Testing {
namespace {

// Builds the expected text from the culture's own separator, so the tests do not depend on which
// character the ICU data supplies.
std::string Grouped(const CultureInfo& culture) {
    const std::string& g = culture.NumberGroupSeparator();
    return "1" + g + "234" + g + "567";
}

TEST(CultureScope, AScopeFormatsNumbersWithItsCulturesSeparatorsAndClosingRestoresTheInvariantForm) {
    const CultureInfo& german = *CultureInfo::GetCultureInfo("de-DE");
    const CultureInfo& french = *CultureInfo::GetCultureInfo("fr-FR");
    // Without these differences the checks below would pass even if a scope had no effect.
    ASSERT_NE(german.NumberGroupSeparator(), ",") << "ICU gives German its own separator";
    ASSERT_NE(french.NumberGroupSeparator(), german.NumberGroupSeparator());
    EXPECT_EQ(Base::Format("{0:N0}", 1234567), "1,234,567");
    {
        // The scope lasts as long as this variable. An unnamed result would be destroyed at the
        // end of the statement and close at once.
        auto outer = CultureScope::CustomCultureScope(german);
        EXPECT_EQ(Base::Format("{0:N0}", 1234567), Grouped(german));
        EXPECT_EQ(Base::Format("{0:F1}", 2.5), "2" + german.NumberDecimalSeparator() + "5");
        // Comparing addresses shows that the scope refers to the caller's culture and makes no
        // copy, so the culture must outlive it.
        EXPECT_EQ(&CultureScope::CurrentCulture(), &german);
        {
            auto inner = CultureScope::CustomCultureScope(french);
            EXPECT_EQ(Base::Format("{0:N0}", 1234567), Grouped(french));
            {
                auto invariant = CultureScope::InvariantCultureScope();
                EXPECT_EQ(Base::Format("{0:N0}", 1234567), "1,234,567");
            }
        }
        EXPECT_EQ(Base::Format("{0:N0}", 1234567), Grouped(german)) << "the culture below comes back";
    }
    EXPECT_EQ(Base::Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(CultureScope::CurrentCulture().Name(), "");
}

TEST(CultureScope, TheLocalScopeWithoutAManagerIsInvariant) {
    auto scope = CultureScope::LocalCultureScope();
    EXPECT_EQ(CultureScope::CurrentCulture().Name(), "");
    EXPECT_EQ(Base::Format("{0:N1}", 1234.5), "1,234.5");
}

class LocalCultureScopeTest : public LocalisationFixture {};

TEST_F(LocalCultureScopeTest, TheLocalScopeFollowsTheCurrentLanguage) {
    LocalisationManager* manager = LocalisationManager::Instance();
    // The change runs as a task, so the language and its culture can be read only after it is
    // done.
    RunUntilDone(manager->ChangeLanguage("german"));
    ASSERT_EQ(manager->CurrentLanguage(), "german");
    const CultureInfo& culture = manager->CultureInfo();
    auto scope = CultureScope::LocalCultureScope();
    EXPECT_EQ(&CultureScope::CurrentCulture(), &culture);
    EXPECT_EQ(Base::Format("{0:N0}", 1234567), Grouped(culture));
}

TEST(CultureInfo, UpperCasesTextAndSingleUnitsWithItsOwnMapping) {
    const CultureInfo& turkish = *CultureInfo::GetCultureInfo("tr-TR");
    const CultureInfo& english = *CultureInfo::GetCultureInfo("en-US");
    EXPECT_EQ(turkish.ToUpper(std::u16string_view(u"istanbul")), u"\u0130STANBUL");
    EXPECT_EQ(english.ToUpper(std::u16string_view(u"istanbul")), u"ISTANBUL");
    EXPECT_EQ(turkish.ToUpper(u'i'), u'\u0130');
    EXPECT_EQ(turkish.ToUpper(u'\u0131'), u'I') << "dotless i";
    EXPECT_EQ(english.ToUpper(u'i'), u'I');
    EXPECT_EQ(english.ToUpper(u'\u03AC'), u'\u0386') << "a single Greek letter keeps its tonos";
    // The full capital of sharp s is "SS", which does not fit the single unit this overload
    // returns, so the letter comes back unchanged.
    EXPECT_EQ(english.ToUpper(u'\u00DF'), u'\u00DF') << "sharp s has no one-unit capital";
    EXPECT_EQ(english.ToUpper(u'7'), u'7');
}

}  // namespace
}  // namespace Corvane::Localisation::Testing
