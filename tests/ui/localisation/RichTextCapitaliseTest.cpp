/*
 * Runs the rich-text upper-casing over a table of culture, input and expected text, comparing
 * whole strings so that an altered tag fails just as a wrong letter does.
 */
#include "ui/localisation/RichTextCapitalise.h"

#include <gtest/gtest.h>

#include "localisation/CultureScope.h"

namespace Corvane::UI::Localisation {
namespace {

using Corvane::Localisation::CultureInfo;
using Corvane::Localisation::CultureScope;

TEST(RichTextCapitalise, UpperCasesTheWordsAndLeavesTagNamesAndValuesAsWritten) {
    // The culture decides the mapping: under tr-TR the first i of istanbul becomes U+0130, and in
    // the last Greek row the inner U+03CC loses its tonos and becomes U+039F.
    struct Case {
        const char* culture;
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {"en-US", u"<c=Gold>score</c> board", u"<c=Gold>SCORE</c> BOARD"},
        {"en-US", u"press <img=buttonA/> to <cs=Title>jump</cs>", u"PRESS <img=buttonA/> TO <cs=Title>JUMP</cs>"},
        {"en-US", u"<b>unclosed", u"<B>UNCLOSED"},  // not markup: upper-cased whole
        {"en-US", u"no tags", u"NO TAGS"},
        {"en-US", u"", u""},
        {"tr-TR", u"<c=Blue>istanbul</c>", u"<c=Blue>\u0130STANBUL</c>"},
        // Greek: each stretch between tags starts a word, so its first letter keeps the tonos.
        {"el-GR", u"<b>\u03AC\u03BB\u03C6\u03B1</b>\u03CC\u03BB\u03BF\u03B9",
         u"<b>\u0386\u039B\u03A6\u0391</b>\u038C\u039B\u039F\u0399"},
        {"el-GR", u"<c=Red>\u03C0\u03CC\u03BB\u03B7</c>", u"<c=Red>\u03A0\u039F\u039B\u0397</c>"},
    };
    for (const Case& c : cases) {
        // Held in a named variable so that the scope lasts through the call below; a discarded
        // temporary would end first.
        auto scope = CultureScope::CustomCultureScope(*CultureInfo::GetCultureInfo(c.culture));
        EXPECT_EQ(RichTextCapitalise::ToUpperRichText(c.text), c.expected) << c.culture;
    }
}

}  // namespace
}  // namespace Corvane::UI::Localisation
