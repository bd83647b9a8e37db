/*
 * Checks upper-casing that depends on the culture scope open at the time of the call, as ToUpper
 * itself takes no culture. Under Greek, a word's first letter keeps its tonos and later letters
 * lose theirs; under the other cultures tried, the result equals the culture's own upper-casing.
 * IsGreekChar separates the letters from the signs of the block, in line with the places where a
 * new word begins. Both the UTF-16 and the UTF-8 overloads are covered.
 */
#include "localisation/CulturedCapitaliseFormatter.h"

#include <gtest/gtest.h>

#include "localisation/CultureScope.h"

namespace Corvane::Localisation {
namespace {

TEST(CulturedCapitaliseFormatter, GreekWordsKeepTheTonosOnTheirFirstCapitalOnly) {
    auto scope = CultureScope::CustomCultureScope(*CultureInfo::GetCultureInfo("el-GR"));
    // A letter counts as the first when no letter stands directly before it. In "1ά" the digit
    // does not count as one, so the accent stays; in "αά" the second letter follows another and
    // becomes a plain Α.
    struct Case {
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {u"\u03AC\u03BB\u03C6\u03B1", u"\u0386\u039B\u03A6\u0391"},  // άλφα: the first capital keeps its accent
        {u"\u03C0\u03CC\u03BB\u03B7", u"\u03A0\u039F\u039B\u0397"},  // πόλη: an inner ό becomes Ο
        {u"\u03B1\u03CA\u03B4\u03CE", u"\u0391\u0399\u0394\u03A9"},  // dialytika and tonos inside are dropped
        {u"\u03AC \u03AC", u"\u0386 \u0386"},                        // a new word after a space
        {u"1\u03AC", u"1\u0386"},                                    // ... after a digit
        {u"\u03AC\u0387\u03AC", u"\u0386\u0387\u0386"},              // ... after the ano teleia
        {u"\u03B1\u03AC", u"\u0391\u0391"},                          // a second letter is not a word start
        {u"ok \u03CC", u"OK \u038C"},                                 // Latin letters are upper-cased too
        {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(CulturedCapitaliseFormatter::ToUpper(std::u16string_view(c.text)), c.expected);
    // Each of these letters takes two bytes in UTF-8. The first pair, CF 8C, becomes CE 8C, the
    // capital that still has its tonos.
    EXPECT_EQ(CulturedCapitaliseFormatter::ToUpper(std::string_view("\xCF\x8C\xCE\xBB\xCE\xBF\xCE\xB9")),
              "\xCE\x8C\xCE\x9B\xCE\x9F\xCE\x99") << "UTF-8 όλοι";
}

TEST(CulturedCapitaliseFormatter, OtherCulturesUseTheirPlainUpperCasing) {
    const std::u16string text = u"istanbul \u03AC\u03BB\u03C6\u03B1 stra\u00DFe";
    for (const char* name : {"tr-TR", "en-US", "de-DE", ""}) {
        const CultureInfo& culture = *CultureInfo::GetCultureInfo(name);
        auto scope = CultureScope::CustomCultureScope(culture);
        // The expected value comes from the culture itself, so the Greek word inside the text
        // shows that the special rule stays off here.
        EXPECT_EQ(CulturedCapitaliseFormatter::ToUpper(std::u16string_view(text)), culture.ToUpper(std::u16string_view(text))) << name;
    }
    auto turkish = CultureScope::CustomCultureScope(*CultureInfo::GetCultureInfo("tr-TR"));
    // One byte goes in and two come out, so the result can be longer than the input.
    EXPECT_EQ(CulturedCapitaliseFormatter::ToUpper(std::string_view("i")), "\xC4\xB0");
}

TEST(CulturedCapitaliseFormatter, GreekLettersExcludeTheSignsOfTheBlock) {
    // The last two values lie just outside the block, at 036F and 0400; the others are signs or
    // unassigned places within it. 0387 is the ano teleia, after which a new word starts.
    for (char16_t c : {u'\u0374', u'\u0375', u'\u037A', u'\u037E', u'\u0384', u'\u0385', u'\u0387', u'\u036F', u'\u0400'})
        EXPECT_FALSE(CulturedCapitaliseFormatter::IsGreekChar(c)) << static_cast<int>(c);
    // 0370 and 03FF are the two ends of the block, and both are included.
    for (char16_t c : {u'\u0370', u'\u0386', u'\u03B1', u'\u03C9', u'\u03FF'})
        EXPECT_TRUE(CulturedCapitaliseFormatter::IsGreekChar(c)) << static_cast<int>(c);
}

}  // namespace
}  // namespace Corvane::Localisation
