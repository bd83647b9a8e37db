// The tags of the mesh text label: what they do and what is left as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Unicode.h"
#include "engine/ui/MeshTextMarkup.h"

namespace {

using Engine::Color32;
using Engine::MeshTextChar;
using Engine::MeshTextMarkup;

// Builds a new parser for each call, so a tag left open in one input cannot style the next one.
std::vector<MeshTextChar> Parse(const std::u16string& text, bool richText = true) {
    MeshTextMarkup markup;
    std::vector<MeshTextChar> out;
    markup.Parse(text, richText, out);
    return out;
}

// Drops the styling and joins the character codes, so a test can compare the visible text alone.
std::string Shown(const std::vector<MeshTextChar>& chars) {
    std::u16string s;
    for (const auto& c : chars) s.push_back(c.code);
    return Base::Utf16ToUtf8(s);
}

// One letter per character: its fixed advance ('-' for none).
std::string Advances(const std::vector<MeshTextChar>& chars) {
    std::string s;
    // The cast cuts off fractions, so 12.5 reads as "12 ". Every entry ends in a space, which is
    // why the expected strings do too.
    for (const auto& c : chars) s += c.monoAdvance > 0 ? std::to_string(static_cast<int>(c.monoAdvance)) + " " : "- ";
    return s;
}

struct ShownCase {
    const char16_t* text;
    const char* shown;
};

// Tag names match in either case. A colour needs '#' and 3 or 4 hex digits in its short form, so
// "#05" and "#05F80" stay text. An advance must be a plain positive number: 30 is taken, while 0,
// -5 and 99999 are refused, and a refused tag leaves all its characters in the output.
TEST(MeshTextMarkup, TagsAreTakenOutAndAnythingElseInBracketsStaysText) {
    const ShownCase cases[] = {
        {u"<mspace=30>1</mspace>:<mspace=30>23</mspace>", "1:23"},
        {u"<b>bold</b> <color=#FF0000>red</color>", "bold red"},
        {u"<B>x</B><MSPACE=5>y</MSPACE><Color=#ffffff>z</COLOR>", "xyz"},
        // Closing what is not open drops the tag all the same.
        {u"</b>a</mspace>b</color>", "ab"},
        // Unknown tags and broken values read as text.
        {u"<i>x</i>", "<i>x</i>"},
        {u"<sprite=3>", "<sprite=3>"},
        {u"<mspace=abc>1", "<mspace=abc>1"},
        {u"<mspace=-5>1", "<mspace=-5>1"},
        {u"<mspace=0>1", "<mspace=0>1"},
        {u"<mspace=>1", "<mspace=>1"},
        {u"<mspace=1.2.3>1", "<mspace=1.2.3>1"},
        {u"<mspace=99999>1", "<mspace=99999>1"},
        {u"<color=#12345>x", "<color=#12345>x"},
        {u"<color=#05F>x", "x"},
        {u"<color=#05F8>x", "x"},
        {u"<color=#05>x", "<color=#05>x"},
        {u"<color=#05F80>x", "<color=#05F80>x"},
        {u"<color=#0G5>x", "<color=#0G5>x"},
        {u"<color=#>x", "<color=#>x"},
        {u"<color=#GG0000>x", "<color=#GG0000>x"},
        {u"<color=red>x", "<color=red>x"},
        {u"<b >x", "<b >x"},
        // A '<' that never closes, or that another '<' follows, is a character.
        {u"1 < 2", "1 < 2"},
        {u"a<b", "a<b"},
        {u"<<b>x", "<x"},
        {u"<>", "<>"},
        {u">", ">"},
        {u"", ""},
    };
    // The input is streamed into the message so that a failing row of the table can be told apart.
    for (const auto& c : cases) EXPECT_EQ(Shown(Parse(c.text)), c.shown) << Base::Utf16ToUtf8(c.text);
}

// With tags on, the same input would give a single bold "x". Here all eight characters come
// through and none may pick up the style.
TEST(MeshTextMarkup, WithoutRichTextTagsAreShownAsWritten) {
    const auto chars = Parse(u"<b>x</b>", false);
    EXPECT_EQ(Shown(chars), "<b>x</b>");
    for (const auto& c : chars) EXPECT_FALSE(c.bold);
}

TEST(MeshTextMarkup, FixedAdvancesNestAndEndAtTheirClosingTag) {
    EXPECT_EQ(Advances(Parse(u"<mspace=30>1</mspace>:<mspace=30>23</mspace>")), "30 - 30 30 ");
    // Closing the inner tag brings back the outer advance rather than clearing it: a has 10, b has
    // 20, c has 10 again, and d has none.
    EXPECT_EQ(Advances(Parse(u"<mspace=10>a<mspace=20>b</mspace>c</mspace>d")), "10 20 10 - ");
    // An unclosed tag runs to the end of the text.
    EXPECT_EQ(Advances(Parse(u"a<mspace=12.5>bc")), "- 12 12 ");
    // Reads the value directly because Advances would hide the fraction.
    EXPECT_FLOAT_EQ(Parse(u"<mspace=12.5>b")[0].monoAdvance, 12.5f);
}

TEST(MeshTextMarkup, BoldAndColourFollowTheirCharacters) {
    const auto chars = Parse(u"a<b>b<color=#10203040>c</color>d</b><color=#A0B0C0>e");
    // The checks below index up to chars[4], so the test has to stop here if the length is wrong.
    ASSERT_EQ(Shown(chars), "abcde");
    EXPECT_FALSE(chars[0].bold);
    EXPECT_TRUE(chars[1].bold && chars[2].bold && chars[3].bold);
    EXPECT_FALSE(chars[4].bold);
    EXPECT_FALSE(chars[1].hasColor);
    EXPECT_TRUE(chars[2].hasColor);
    // Eight digits carry their own alpha, here 0x40. The six-digit colour on the last character
    // gets 0xFF.
    EXPECT_EQ(chars[2].color, (Color32{0x10, 0x20, 0x30, 0x40}));
    EXPECT_FALSE(chars[3].hasColor);
    EXPECT_EQ(chars[4].color, (Color32{0xA0, 0xB0, 0xC0, 0xFF}));
}

TEST(MeshTextMarkup, ShortColoursDoubleEachDigit) {
    struct Case {
        const char16_t* text;
        Color32 colour;
    };
    // Each short digit is repeated to fill a byte: 0, 5, F become 0x00, 0x55, 0xFF, and a fourth
    // digit 8 becomes alpha 0x88. The last row is the long form of the first and must give the
    // same colour.
    const Case cases[] = {
        {u"<color=#05F>x", {0x00, 0x55, 0xFF, 0xFF}},
        {u"<color=#a3c8>x", {0xAA, 0x33, 0xCC, 0x88}},
        {u"<color=#0055FF>x", {0x00, 0x55, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        const auto chars = Parse(c.text);
        ASSERT_EQ(chars.size(), 1u) << Base::Utf16ToUtf8(c.text);
        EXPECT_TRUE(chars[0].hasColor);
        EXPECT_EQ(chars[0].color, c.colour) << Base::Utf16ToUtf8(c.text);
    }
}

TEST(MeshTextMarkup, EachParseStartsFromNoOpenTags) {
    MeshTextMarkup markup;
    std::vector<MeshTextChar> out;
    // Leaves three tags open on purpose. The second call reuses both the parser and the vector, so
    // it must forget the tags and also replace the old character instead of appending to it.
    markup.Parse(u"<b><mspace=9><color=#FF0000>x", true, out);
    markup.Parse(u"y", true, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(out[0].bold);
    EXPECT_FALSE(out[0].hasColor);
    EXPECT_EQ(out[0].monoAdvance, 0.0f);
}

}  // namespace
