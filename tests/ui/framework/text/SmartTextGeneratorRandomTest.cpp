// Random markup in every mode: no crash, no display order out of step with
// its line, and records that stay inside the text.
#include <gtest/gtest.h>

#include <random>

#include "GeneratorFixture.h"
#include "StylingFixture.h"

namespace Corvane::UI::Testing {
namespace {

// Joins random pieces with no regard for balance, so tags can stay open, close without an opener
// or nest in the wrong order, and "<b" leaves a tag cut off in the middle. The pieces also mix
// line breaks, CJK, Arabic and Thai letters, a joiner and a noncharacter, so that breaking,
// reordering and tag parsing meet in one text.
std::u16string RandomText(std::mt19937& random) {
    static const std::u16string pieces[] = {
        u"a", u"bb", u"word", u" ", u"  ", u"\n", u"\r\n", u"\t", u"<b>", u"</b>", u"<i>x</i>", u"<s=2>", u"</s>",
        u"<s=0.5>y</s>", u"<c=#F00>", u"</c>", u"<cs=none>z</cs>", u"<img=star/>", u"<img=none/>", u"<lt/>",
        u"<gt/>", u"<zwsp/>", u"<nbsp/>", u"<b", u"\u4E00\u4E8C", u"\u3002", u"\u0645\u0646", u"\u0644\u0627",
        u"\u0E2A\u0E27\u0E31", u"\u200D", u"\uFFFF", u"(", u")", u"123", u"\u2026"};
    std::u16string text;
    // Gives 0 to 13 pieces, so the empty text turns up as well.
    const int count = static_cast<int>(random() % 14);
    for (int k = 0; k < count; ++k) text += pieces[random() % std::size(pieces)];
    return text;
}

// Each round draws a text and a set of options, populates a fresh generator and checks how its
// output arrays agree with each other. No exact layout is expected, only rules that hold for every
// input.
TEST_F(GeneratorTest, RandomMarkupInEveryModeStaysConsistent) {
    CoreLogCapture log;
    auto set = std::make_shared<InlineImageSet>();
    AInlineImageSet::InlineImageInfo info;
    info.Key = "star";
    info.Image = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 12, 12));
    info.MatchingGlyphHeight = kFontSize;
    set->m_InlineImageList.push_back(info);
    set->RebuildDictionary();
    // Widths are drawn as whole multiples of this advance, 0 to 11 of them, so lines often end
    // exactly on a character edge and a box of zero width is covered too.
    const float w = AdvanceOf(*ShippedFont(), u'a');
    // The seed is fixed, so a failing round comes back on the next run. Adding, removing or moving
    // a call to random() changes the inputs of all rounds after it.
    std::mt19937 random(29);
    for (int round = 0; round < 1000; ++round) {
        const std::u16string text = RandomText(random);
        SmartTextGenerationSettings settings = MonoSettings(static_cast<float>(random() % 12) * w,
                                                            static_cast<float>(random() % 200));
        settings.font = ShippedFont();
        settings.horizontalOverflow = static_cast<int>(random() % 4);
        settings.verticalOverflow = static_cast<int>(random() % 2);
        settings.textAnchor = static_cast<int>(random() % 9);
        settings.bidiMode = static_cast<Localisation::BidiMode>(random() % 4);
        settings.resizeTextForBestFit = random() % 4 == 0;
        settings.unruntWordFit = random() % 4 == 0;
        settings.unruntRatio = 0.3f;
        settings.alignByGeometry = random() % 2 == 0;
        // The visible characters, the index map and the lines checked below are the input field
        // records, so every round asks for them.
        settings.cacheForInputField = true;
        SmartTextGenerator generator;
        // The log is shared by all rounds. Comparing the count before and after Populate ties a
        // message to the round that caused it.
        const int before = log.Count("Unexpected display order length");
        // About half of the rounds pass no image set, and then the star tag has no entry to find.
        generator.Populate(text, settings, random() % 2 ? set : nullptr);
        // A non-fatal failure, so the loop goes on and prints the text and settings of each
        // further round that breaks the order.
        if (log.Count("Unexpected display order length") != before)
            ADD_FAILURE() << "order " << Base::Utf16ToUtf8(text) << " w=" << settings.generationExtents.x / w
                          << " h=" << settings.generationExtents.y << " overflow=" << settings.horizontalOverflow
                          << " bidi=" << static_cast<int>(settings.bidiMode)
                          << " best=" << settings.resizeTextForBestFit << " unrunt=" << settings.unruntWordFit;
        const std::string where = Base::Utf16ToUtf8(text) + " (round " + std::to_string(round) + ")";
        // Glyphs are drawn as quads of four vertices, so a remainder means a partly written quad.
        ASSERT_EQ(generator.Verts().Length() % 4, 0) << where;
        const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
        const auto& renderToVisible = *generator.InputFieldRenderToVisibleTextCharIndices();
        ASSERT_EQ(renderToVisible.Length(), chars.Length()) << where;
        // Equal lengths, indices in range and no index twice make the map a permutation. For three
        // characters {2, 0, 1} passes, while {2, 2, 0} fails at the second 2.
        std::vector<bool> seen(static_cast<size_t>(chars.Length()), false);
        for (int p = 0; p < chars.Length(); ++p) {
            const int j = renderToVisible[p];
            // Has to be fatal, because j indexes both seen and chars in the lines that follow.
            ASSERT_TRUE(j >= 0 && j < chars.Length()) << where;
            EXPECT_FALSE(seen[static_cast<size_t>(j)]) << where;
            seen[static_cast<size_t>(j)] = true;
            EXPECT_GE(chars[j].RawCharIndex, -1) << where;
            // With the lower bound above, a text of 5 code units allows raw indices from -1 to 6,
            // which leaves room for records that stand for no character of the text.
            EXPECT_LE(chars[j].RawCharIndex, static_cast<int>(text.size()) + 1) << where;
        }
        for (const auto& line : *generator.InputFieldLines()) {
            // Start may equal End, which is an empty line, and End may equal the number of
            // characters, one past the last index.
            EXPECT_LE(line.Start, line.End) << where;
            EXPECT_LE(line.End, chars.Length()) << where;
        }
    }
    EXPECT_EQ(log.Count("Unexpected display order length"), 0);
}

}  // namespace
}  // namespace Corvane::UI::Testing
