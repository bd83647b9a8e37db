// The character walk: line breaking with and without wrapping, markers,
// clip and ellipsis, line heights and the callback's say over the walk.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GeneratorFixture.h"

namespace Corvane::UI::Testing {
namespace {

// One row of the table. Widths are counted in advances of a single character of the mono font, so
// the rows don't depend on the font's real measures.
struct WalkCase {
    const char* name;
    std::u16string text;
    float widthInW;
    Walker walker;
    int overflow;
    // A number in brackets is the marker that ends a line and holds a raw index into the text,
    // tags included. In "aaa bbb" the space at 3 ends the first line, and the end of the text at 7
    // ends the second.
    std::vector<std::string> lines;
    std::vector<float> widthsInW;  // empty: not checked
};

// GoogleTest prints the name in its messages instead of the bytes of the struct. It finds this
// function through the namespace of WalkCase, so the two must stay together.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class WalkTable : public GeneratorTest, public ::testing::WithParamInterface<WalkCase> {};

// Runs one row through the walker it names and compares what the callback recorded, first the
// texts with their markers, then the widths.
TEST_P(WalkTable, EmitsTheExpectedLines) {
    const WalkCase& c = GetParam();
    const float w = W();
    SmartTextGenerationSettings settings = MonoSettings(c.widthInW * w);
    settings.horizontalOverflow = c.overflow;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(c.text, settings, nullptr);
    LineRecorder recorder;
    Walk(generator, c.walker, recorder);
    std::vector<std::string> texts;
    for (const auto& line : recorder.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, c.lines);
    // Bounded by both lists: a missing line is already reported by the comparison above and must
    // not lead to a read past the end here.
    for (size_t k = 0; k < c.widthsInW.size() && k < recorder.lines.size(); ++k)
        EXPECT_NEAR(recorder.lines[k].width, c.widthsInW[k] * w, 1e-3) << "line " << k;
}

const auto E = SmartTextGenerationSettings::Ellipsis;
const auto C = SmartTextGenerationSettings::Clip;
const auto O = SmartTextGenerationSettings::Overflow;
const auto R = SmartTextGenerationSettings::Wrap;

// A line broken inside a word has no marker, because no character is used up by the break. With
// room for 5, "ab cdefghij" gives "ab[2]", then "cdefg" bare, then "hij[11]". Clip and ellipsis
// lines are bare too when another paragraph follows, and the next line starts after the line feed.
// When the cut paragraph is the last one, the marker holds the place of the cut: "abcdefgh"
// clipped to 5 ends in [5], not [8]. The ellipsis counts towards the width, so only four letters
// stay in front of it.
INSTANTIATE_TEST_SUITE_P(
    Lines, WalkTable,
    ::testing::Values(
        WalkCase{"SecondWordWraps", u"aaa bbb", 5, Walker::WordWrap, R, {"aaa[3]", "bbb[7]"}, {3, 3}},
        // Without the space in front, bbb fits the new line whole.
        WalkCase{"WordRefitsWithoutItsBreak", u"aaa bbb", 3, Walker::WordWrap, R, {"aaa[3]", "bbb[7]"}, {3, 3}},
        WalkCase{"ThreeWords", u"aa bb cc", 5, Walker::WordWrap, R, {"aa bb[5]", "cc[8]"}, {5, 2}},
        WalkCase{"LongWordBreaksWhereItStopsFitting", u"abcdefgh", 5, Walker::WordWrap, R, {"abcde", "fgh[8]"}, {5, 3}},
        WalkCase{
            "LongWordAfterAWord", u"ab cdefghij", 5, Walker::WordWrap, R, {"ab[2]", "cdefg", "hij[11]"}, {2, 5, 3}},
        WalkCase{"LineFeeds", u"a\n\nb", 10, Walker::WordWrap, R, {"a[1]", "[2]", "b[4]"}, {1, 0, 1}},
        WalkCase{"EmptyText", u"", 10, Walker::WordWrap, R, {"[0]"}, {0}},
        WalkCase{"TagsAreHidden", u"a<i>b</i>c", 10, Walker::WordWrap, R, {"abc[10]"}, {3}},
        WalkCase{"SubstituteTags", u"a<lt/>b<gt/>", 10, Walker::WordWrap, R, {"a<b>[12]"}, {4}},
        WalkCase{"UnknownImageTakesNoSpace", u"a<img=nope/>b", 10, Walker::WordWrap, R, {"ab[13]"}, {2}},
        WalkCase{"CarriageReturnsAreSkipped", u"a\r\nb", 10, Walker::WordWrap, R, {"a[2]", "b[4]"}, {1, 1}},
        WalkCase{"NoWrapKeepsLongLines", u"abcdefgh\nxy", 5, Walker::NoWrap, O, {"abcdefgh[8]", "xy[11]"}, {8, 2}},
        WalkCase{"ClipDropsTheRestOfTheParagraph", u"abcdefgh\nxy", 5, Walker::NoWrap, C, {"abcde", "xy[11]"}, {5, 2}},
        WalkCase{"ClipOfTheLastParagraph", u"abcdefgh", 5, Walker::NoWrap, C, {"abcde[5]"}, {5}},
        WalkCase{"EllipsisReplacesTheLastCharacter", u"abcdefgh", 5, Walker::NoWrap, E, {"abcd\u2026[5]"}, {5}},
        WalkCase{"EllipsisWiderThanTheBoxStandsAlone", u"abc", 0.5f, Walker::NoWrap, E, {"\u2026[1]"}, {1}},
        WalkCase{"EllipsisThenNextParagraph", u"abcdefgh\nxy", 5, Walker::NoWrap, E, {"abcd\u2026", "xy[11]"}, {5, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// In this mode a word is not split. Eight characters in room for five give a single line of zero
// width and infinite height, a result that no finite box can hold, so the size counts as too
// large.
TEST_F(GeneratorTest, WordWrapInBestFitModeFailsAWordWiderThanTheLine) {
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"abcdefgh", MonoSettings(5 * W()), nullptr);
    LineRecorder recorder;
    generator.TextWalkerWordWrap(kFontSize, LayoutMode::BestFit, recorder);
    ASSERT_EQ(recorder.lines.size(), 1u);
    EXPECT_EQ(recorder.lines[0].width, 0.0f);
    EXPECT_EQ(recorder.lines[0].height, std::numeric_limits<float>::infinity());
}

// Room for half a character still puts one character on each line. If the walker insisted on a
// fit, it could never get past the first one. The space becomes the marker at 1 and takes no line
// of its own.
TEST_F(GeneratorTest, LoneCharacterWiderThanTheLineStaysOnIt) {
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"a b", MonoSettings(0.5f * W()), nullptr);
    LineRecorder recorder;
    generator.TextWalkerWordWrap(kFontSize, LayoutMode::Rendering, recorder);
    std::vector<std::string> texts;
    for (const auto& line : recorder.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a[1]", "b[3]"}));
}

// Four characters meet room for three. The full stop at index 3 would start the second line, so
// the character before it moves down as well and the first line keeps two. Neither of them is
// dropped, which is why the first line has no marker.
TEST_F(GeneratorTest, CjkPunctuationTakesThePreviousCharacterToTheNextLine) {
    const auto font = ShippedFont();
    const float cjk = AdvanceOf(*font, u'\u4E00');
    SmartTextGenerationSettings settings = MonoSettings(3 * cjk);
    settings.font = font;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"\u4E00\u4E8C\u4E09\u3002", settings, nullptr);
    LineRecorder recorder;
    generator.TextWalkerWordWrap(kFontSize, LayoutMode::Rendering, recorder);
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.lines[0].text, "\u4E00\u4E8C");
    // The width has to shrink with the character that moved: 2 advances, not the 3 that had
    // already been fitted.
    EXPECT_NEAR(recorder.lines[0].width, 2 * cjk, 1e-3);
    EXPECT_EQ(recorder.lines[1].text, "\u4E09\u3002[4]");
}

// The counterpart of the test above. Only one character stands before the full stop, and moving it
// down would leave the first line empty and bring the same overflow again on the second. Here the
// full stop is allowed to start a line.
TEST_F(GeneratorTest, CjkPunctuationAfterALoneCharacterLeavesNoEmptyLine) {
    const auto font = ShippedFont();
    SmartTextGenerationSettings settings = MonoSettings(1.5f * AdvanceOf(*font, u'\u4E00'));
    settings.font = font;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"\u4E00\u3002", settings, nullptr);
    LineRecorder recorder;
    generator.TextWalkerWordWrap(kFontSize, LayoutMode::Rendering, recorder);
    std::vector<std::string> texts;
    for (const auto& line : recorder.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"\u4E00", "\u3002[2]"}));
}

// The scale tag fills indices 1 to 5 and the line feeds are 6 and 7, so the middle line consists
// of the marker [7] alone. With no glyph to measure, its height comes from the style open at that
// point, twice the base size.
TEST_F(GeneratorTest, EmptyLineHasTheHeightOfTheCurrentStyle) {
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"a<s=2>\n\nb</s>", MonoSettings(10 * W()), nullptr);
    LineRecorder recorder;
    generator.TextWalkerWordWrap(kFontSize, LayoutMode::Rendering, recorder);
    ASSERT_EQ(recorder.lines.size(), 3u);
    EXPECT_EQ(recorder.lines[1].text, "[7]");
    EXPECT_NEAR(recorder.lines[1].height, LineHeightAt(*MonoFont(), 2 * kFontSize), 1e-3);
}

// One large character in the middle is enough to raise the whole line, even though a smaller one
// follows it. The second line must start its maximum afresh and not inherit that height.
TEST_F(GeneratorTest, TallestStyleSetsTheLineHeight) {
    for (Walker walker : {Walker::WordWrap, Walker::NoWrap}) {
        SmartTextGenerator generator;
        generator.HandleTextAndSettingsChanged(u"a<s=2>b</s>c\nd", MonoSettings(10 * W()), nullptr);
        LineRecorder recorder;
        Walk(generator, walker, recorder);
        ASSERT_EQ(recorder.lines.size(), 2u);
        EXPECT_NEAR(recorder.lines[0].height, LineHeightAt(*MonoFont(), 2 * kFontSize), 1e-3);
        EXPECT_NEAR(recorder.lines[1].height, LineHeightAt(*MonoFont(), kFontSize), 1e-3);
    }
}

// The recorder refuses to go on after its first line, and both walkers have to obey at once, with
// two paragraphs still to come.
TEST_F(GeneratorTest, CallbackStoppingTheFirstLineEndsTheWalk) {
    for (Walker walker : {Walker::WordWrap, Walker::NoWrap}) {
        SmartTextGenerator generator;
        generator.HandleTextAndSettingsChanged(u"ab\ncd\nef", MonoSettings(10 * W()), nullptr);
        LineRecorder recorder;
        recorder.stopAfter = 1;
        Walk(generator, walker, recorder);
        ASSERT_EQ(recorder.lines.size(), 1u);
        // No end-of-text marker was added after the stop.
        EXPECT_EQ(Describe(SmartTextGenerator::LineCharInfo()), "ab[2]");
    }
}

TEST_F(GeneratorTest, ClipAppliesTheTagsItPassesOver) {
    // The scale opens inside the clipped part and closes on the next line:
    // the next line is still scaled, and the text after the close is not.
    SmartTextGenerationSettings settings = MonoSettings(3 * W());
    // The fourth letter no longer fits, so the cut begins at index 3, before the tag at index 4.
    // The skipped stretch must still be parsed up to the line feed.
    settings.horizontalOverflow = SmartTextGenerationSettings::Clip;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"abcd<s=2>ef\nx</s>y", settings, nullptr);
    LineRecorder recorder;
    generator.TextWalker(kFontSize, LayoutMode::Rendering, recorder);
    ASSERT_EQ(recorder.lines.size(), 2u);
    // The marker is 18, the length of the raw text with both tags counted.
    EXPECT_EQ(recorder.lines[1].text, "xy[18]");
    EXPECT_EQ(recorder.lines[1].chars[0].Size, 2 * kFontSize);
    EXPECT_EQ(recorder.lines[1].chars[1].Size, kFontSize);
}

// Closing tags in a hidden stretch count just as opening ones do. At double size the six letters
// are far too wide for room for three, so the end tag is reached only while skipping.
TEST_F(GeneratorTest, EllipsisClosesTheStylesItPassesOver) {
    // The scale closes in the part the ellipsis hides: the next paragraph
    // is back at the base size.
    SmartTextGenerationSettings settings = MonoSettings(3 * W());
    settings.horizontalOverflow = SmartTextGenerationSettings::Ellipsis;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"<s=2>abcdef</s>\nxy", settings, nullptr);
    LineRecorder recorder;
    generator.TextWalker(kFontSize, LayoutMode::Rendering, recorder);
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.lines[1].text, "xy[18]");
    EXPECT_EQ(recorder.lines[1].chars[0].Size, kFontSize);
}

// The text put after "s=" in the tag and the font size it should lead to from the base size.
struct ScaleCase {
    const char* value;
    int size;
};

// The scale multiplies the base size of 20, so "1.5" gives 30. The result is held between 1 and
// MaxFontSize: "-1" ends at 1, and "1e3" and "inf" at the top. In "1,000" the comma groups digits;
// read as a decimal mark it would give 20. A value that is not wholly a number, an empty one or
// nan leaves the size alone.
TEST_F(GeneratorTest, ScaleValuesReadTheSameEverywhereAndStayDrawable) {
    const ScaleCase cases[] = {
        {"1.5", 30}, {"2", 40}, {" 0.5", 10}, {"+1.25", 25}, {"1e3", SmartTextGenerator::MaxFontSize},
        {"1,000", SmartTextGenerator::MaxFontSize}, {"inf", SmartTextGenerator::MaxFontSize}, {"-1", 1},
        {"abc", kFontSize}, {"1.5x", kFontSize}, {"nan", kFontSize}, {"", kFontSize},
    };
    for (const ScaleCase& c : cases) {
        SmartTextGenerator generator;
        const std::u16string text = u"<s=" + Base::Utf8ToUtf16(c.value) + u">a</s>";
        generator.HandleTextAndSettingsChanged(text, MonoSettings(1000), nullptr);
        LineRecorder recorder;
        generator.TextWalker(kFontSize, LayoutMode::Rendering, recorder);
        ASSERT_EQ(recorder.lines.size(), 1u) << c.value;
        // Fatal, because the next check reads the first character.
        ASSERT_FALSE(recorder.lines[0].chars.empty()) << c.value;
        EXPECT_EQ(recorder.lines[0].chars[0].Size, c.size) << c.value;
    }
}

// The scaled i is narrower than both W, and its advance is cut to a whole number. The line feed
// must not count, or it could win as the narrowest.
TEST_F(GeneratorTest, SmallestCharWidthIsTheNarrowestShownAdvance) {
    const auto font = ShippedFont();
    SmartTextGenerationSettings settings = MonoSettings(1000);
    settings.font = font;
    SmartTextGenerator generator;
    generator.HandleTextAndSettingsChanged(u"WW<s=0.5>i</s>\n", settings, nullptr);
    EXPECT_EQ(generator.GetSmallestCharWidth(kFontSize), static_cast<int>(AdvanceOf(*font, u'i', kFontSize / 2)));
    // The same generator is used again, so the width found for the first text must not linger.
    // With nothing but line breaks there is no candidate and the result is INT_MAX, which callers
    // have to expect before they calculate with it.
    generator.HandleTextAndSettingsChanged(u"\n\r", settings, nullptr);
    EXPECT_EQ(generator.GetSmallestCharWidth(kFontSize), INT_MAX);
}

}  // namespace
}  // namespace Corvane::UI::Testing
