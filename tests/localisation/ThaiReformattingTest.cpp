/*
 * Checks the replacement of Thai characters by variant forms, which depends on the neighbouring
 * characters. The string form, the in-place range form and the single-character mappings are each
 * tested.
 */
#include "localisation/ThaiReformatting.h"

#include <gtest/gtest.h>

using Corvane::Localisation::ThaiReformatting;

namespace {

TEST(ThaiReformatting, FixesTheWholeString) {
    // The cases the rich-text pass shares are in the UI tests; here the
    // string form, which also judges the very first code unit.
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(u"\u0E48"), u"\uF70A");
    // The vowel stays and the mark after it changes.
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(u"\u0E38\u0E48"), u"\u0E38\uF70A");
    // Here the consonant changes, because of the vowel that follows it.
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(u"\u0E0D\u0E38"), u"\uF70F\u0E38");
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(u""), u"");

    // Longer than the first work buffer, then longer again.
    std::u16string text;
    // Each pass adds two code units, so the inputs below are 400 and then 800 units long.
    for (int i = 0; i < 200; ++i) text += u"\u0E01\u0E48";
    std::u16string expected;
    for (int i = 0; i < 200; ++i) expected += u"\u0E01\uF70A";
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(text), expected);
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(text + text), expected + expected);
    // The same mark gets another form than after U+0E01, so the consonant before it decides.
    EXPECT_EQ(ThaiReformatting::FixThaiVowel(u"\u0E1B\u0E48"), u"\u0E1B\uF705");
}

TEST(ThaiReformatting, FixesOnlyTheGivenRange) {
    std::u16string text = u"\u0E48\u0E48\u0E48";
    // Of three equal marks just the middle one changes, in place.
    ThaiReformatting::FixThaiVowel(text.data(), 1, 2);
    EXPECT_EQ(text, u"\u0E48\uF70A\u0E48");
}

TEST(ThaiReformatting, MappingsRoundTrip) {
    for (char16_t mark = 0x0E38; mark <= 0x0E4C; ++mark) {
        const char16_t down = ThaiReformatting::GetPullDownCharacter(mark);
        // A mark without a lowered form is returned as it is and has nothing to map back.
        if (down == mark) continue;
        EXPECT_TRUE(ThaiReformatting::IsPullDown(down));
        EXPECT_EQ(ThaiReformatting::GetPullUpCharacter(down), mark);
    }
    EXPECT_EQ(ThaiReformatting::GetPullDownAndShiftLeftCharacter(ThaiReformatting::MAI_HAN_AKAT), 0xF710);
    EXPECT_EQ(ThaiReformatting::GetCutTailCharacter(ThaiReformatting::THO_THAN), 0xF700);
    EXPECT_EQ(ThaiReformatting::GetCutTailCharacter(u'a'), u'a');
}

}  // namespace
