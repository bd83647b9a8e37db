// Mixed-direction lines: the visual order of the records editable fields
// read, and lines holding characters the font cannot draw.
#include <gtest/gtest.h>

#include "GeneratorFixture.h"
#include "StylingFixture.h"

namespace Corvane::UI::Testing {
namespace {

// The width of 1000 keeps the short test texts on one line unless a test narrows it. The
// input-field cache has to be on, as the tests read their order from those records.
SmartTextGenerationSettings ShippedSettings(Localisation::BidiMode mode) {
    SmartTextGenerationSettings settings = MonoSettings(1000);
    settings.font = ShippedFont();
    settings.bidiMode = mode;
    settings.cacheForInputField = true;
    return settings;
}

struct Expected {
    int raw;
    int renderOrder;
    bool rtl;
};

// The records stay in text order and each carries its place on screen. The text begins with Latin
// letters, yet the paragraph is expected to run right to left, so the first letter alone does not
// settle the direction. Within it ab keeps its own order, at places 4 and 5, and the end of text
// goes to the far left, place 0.
TEST_F(GeneratorTest, MixedArabicAndLatinLineInVisualOrder) {
    const auto settings = ShippedSettings(Localisation::BidiMode::DetectFromText);
    SmartTextGenerator generator;
    // "ab", a space, then meem and noon: an RTL paragraph.
    generator.Populate(u"ab \u0645\u0646", settings, nullptr);
    EXPECT_TRUE(generator.IsBaseDirectionRTL(0));

    // Left to right on screen: end of text, noon, meem, space, a, b.
    const Expected expected[] = {{0, 4, false}, {1, 5, false}, {2, 3, true},
                                 {3, 2, true},  {4, 1, true},  {5, 0, true}};
    const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
    ASSERT_EQ(chars.Length(), 6);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(chars[j].RawCharIndex, expected[j].raw) << j;
        EXPECT_EQ(chars[j].RenderOrderCharIndex, expected[j].renderOrder) << j;
        EXPECT_EQ(chars[j].IsRTL, expected[j].rtl) << j;
    }
    const auto& renderToVisible = *generator.InputFieldRenderToVisibleTextCharIndices();
    // The inverse of the renderOrder column: a has place 4, so order[4] is 0, and the end of text
    // has place 0, so order[0] is 5.
    const int order[] = {5, 4, 3, 2, 0, 1};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(renderToVisible[p], order[p]) << p;
    // Pens run left to right in visual order.
    for (int p = 1; p < 6; ++p)
        EXPECT_FLOAT_EQ(chars[renderToVisible[p]].X1, chars[renderToVisible[p - 1]].X2) << p;
}

// A forced direction orders the paragraph, not the letters inside a run: noon still stands left of
// meem, giving 1, 0, while the space, a, b and the end of text follow in text order.
TEST_F(GeneratorTest, LeftToRightParagraphKeepsTheEndOfTextOnTheRight) {
    const auto settings = ShippedSettings(Localisation::BidiMode::LeftToRight);
    SmartTextGenerator generator;
    generator.Populate(u"\u0645\u0646 ab", settings, nullptr);
    EXPECT_FALSE(generator.IsBaseDirectionRTL(0));
    const auto& renderToVisible = *generator.InputFieldRenderToVisibleTextCharIndices();
    const int order[] = {1, 0, 2, 3, 4, 5};
    ASSERT_EQ(renderToVisible.Length(), 6);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(renderToVisible[p], order[p]) << p;
}

// The dropped character must leave the display order as well as the records, or the two differ in
// length and later characters get the wrong place. Raw indexes keep the gap at 2, whereas render
// places run on without one. The newline and the end of text have records but no quads, hence 8
// records and 6 quads.
TEST_F(GeneratorTest, CharactersWithoutGlyphKeepTheOrderInStepWithTheLine) {
    CoreLogCapture log;
    SmartTextGenerationSettings settings = MonoSettings(1000);
    settings.bidiMode = Localisation::BidiMode::LeftToRight;
    settings.cacheForInputField = true;
    SmartTextGenerator generator;
    // DejaVu Sans Mono has no CJK: the middle character is dropped.
    generator.Populate(u"ab\u4E2Dcd\nef", settings, nullptr);
    EXPECT_EQ(log.Count("Unexpected display order length"), 0);
    const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
    const int raws[] = {0, 1, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(chars.Length(), 8);
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(chars[j].RawCharIndex, raws[j]) << j;
        EXPECT_EQ(chars[j].RenderOrderCharIndex, j) << j;
    }
    EXPECT_EQ(generator.Verts().Length(), 4 * 6);
}

TEST_F(GeneratorTest, BreakCharactersWithoutGlyphStillEndTheirLines) {
    CoreLogCapture log;
    const auto settings = ShippedSettings(Localisation::BidiMode::LeftToRight);
    // The cases mean something only while this font lacks a tab glyph.
    ASSERT_FALSE(settings.font->HasCharacter(u'\t'));
    const struct {
        std::u16string text;
        float widthInW;
        Walker walker;
        int overflow;
        std::vector<std::string> lines;
    } cases[] = {
        {u"aa\tbb", 3, Walker::WordWrap, SmartTextGenerationSettings::Wrap, {"aa[2]", "bb[5]"}},
        // The ellipsis takes the tab's place; the end of text falls on the hidden tag.
        {u"\t<nbsp/>(", 1, Walker::NoWrap, SmartTextGenerationSettings::Ellipsis, {"\u2026[1]"}},
    };
    for (const auto& c : cases) {
        SmartTextGenerationSettings narrow = settings;
        // One unit short of a whole number of advances: at 3 the line holds two letters a but not
        // a third, so the break has to fall at the tab.
        narrow.generationExtents.x = c.widthInW * AdvanceOf(*settings.font, u'a') - 1;
        narrow.horizontalOverflow = c.overflow;
        SmartTextGenerator generator;
        generator.HandleTextAndSettingsChanged(c.text, narrow, nullptr);
        LineRecorder recorder;
        Walk(generator, c.walker, recorder);
        std::vector<std::string> texts;
        for (const auto& line : recorder.lines) texts.push_back(line.text);
        EXPECT_EQ(texts, c.lines) << Base::Utf16ToUtf8(c.text);
    }
    EXPECT_EQ(log.Count("Unexpected display order length"), 0);
}

}  // namespace
}  // namespace Corvane::UI::Testing
