/*
 * Checks how Thai vowels, tone marks and a few consonants are swapped for private-use variants
 * that depend on their neighbours. Each text goes through two routes, ProcessRTL with reformatting
 * on and ThaiReformatting::FixThaiVowel, which takes a plain string and no context. Both replace
 * unit for unit, so lengths stay the same.
 */
#include "ui/framework/ThaiReformatting.h"

#include <gtest/gtest.h>

#include "ui/framework/BidiEmbedding.h"
#include "ui/framework/UnicodeDataFixture.h"

using Corvane::Localisation::BidiMode;
using Corvane::UI::BidiContext;
using Corvane::UI::BidiEmbedding;

namespace {

// The two results differ in one row only: a tone mark opening the text is kept by the rich-text
// pass but becomes U+F70A in the string fix.
struct ThaiCase {
    const char* name;
    std::u16string text;
    std::u16string richText;  // the rich-text pass
    std::u16string string;    // the localisation string fix
};

TEST(ThaiReformatting, MarkVariants) {
    Vitrel::Tests::InstallUnicodeData();
    // Replacements build on each other: after U+0E1B the vowel U+0E34 becomes U+F701, and the tone
    // mark above it then becomes U+F713. The unit that follows counts too: U+0E33 keeps the tone
    // mark before it at U+0E48, which would otherwise be U+F70A.
    const ThaiCase cases[] = {
        {"tone mark after a consonant", u"\u0E01\u0E48", u"\u0E01\uF70A", u"\u0E01\uF70A"},
        {"tone mark over an upper vowel", u"\u0E01\u0E34\u0E48", u"\u0E01\u0E34\u0E48", u"\u0E01\u0E34\u0E48"},
        {"tone mark after a tall consonant", u"\u0E1B\u0E48", u"\u0E1B\uF705", u"\u0E1B\uF705"},
        {"tone mark over a shifted vowel", u"\u0E1B\u0E34\u0E48", u"\u0E1B\uF701\uF713", u"\u0E1B\uF701\uF713"},
        {"thanthakhat over a shifted vowel", u"\u0E1B\u0E34\u0E4C", u"\u0E1B\uF701\uF717", u"\u0E1B\uF701\uF717"},
        {"upper vowel after a tall consonant", u"\u0E1D\u0E31", u"\u0E1D\uF710", u"\u0E1D\uF710"},
        {"yo ying loses its tail", u"\u0E0D\u0E38", u"\uF70F\u0E38", u"\uF70F\u0E38"},
        {"tho than loses its tail", u"\u0E01\u0E10\u0E39", u"\u0E01\uF700\u0E39", u"\u0E01\uF700\u0E39"},
        {"lower vowel under do chada", u"\u0E0E\u0E38", u"\u0E0E\uF718", u"\u0E0E\uF718"},
        {"sara am pulls the tone mark back up", u"\u0E01\u0E48\u0E33", u"\u0E01\u0E48\u0E33", u"\u0E01\u0E48\u0E33"},
        {"tone mark after a lower vowel", u"\u0E01\u0E38\u0E48", u"\u0E01\u0E38\uF70A", u"\u0E01\u0E38\uF70A"},
        {"tone mark after a lower vowel under a tall consonant", u"\u0E1B\u0E38\u0E48", u"\u0E1B\u0E38\uF705",
         u"\u0E1B\u0E38\uF705"},
        {"text beginning with a tone mark", u"\u0E48", u"\u0E48", u"\uF70A"},
        {"lower vowel first, then a tone mark", u"\u0E38\u0E48", u"\u0E38\uF70A", u"\u0E38\uF70A"},
    };
    BidiContext context(128);
    for (const ThaiCase& c : cases) {
        BidiEmbedding::ProcessRTL(c.text, BidiMode::LeftToRight, true, context);
        EXPECT_EQ(std::u16string(context.Text.data(), static_cast<size_t>(context.Length)), c.richText) << c.name;
        EXPECT_EQ(Corvane::Localisation::ThaiReformatting::FixThaiVowel(c.text), c.string) << c.name;
    }

    // Each paragraph starts afresh: its first unit is not judged.
    BidiEmbedding::ProcessRTL(u"\u0E01\n\u0E48", BidiMode::LeftToRight, true, context);
    // The mark opens the second paragraph and stays U+0E48, as it does at the start of a text.
    EXPECT_EQ(std::u16string(context.Text.data(), 3), u"\u0E01\n\u0E48");
}

}  // namespace
