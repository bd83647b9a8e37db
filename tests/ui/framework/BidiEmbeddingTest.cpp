/*
 * Checks bidirectional text in two stages that share one BidiContext. ProcessRTL first splits the
 * text into paragraphs and gives each unit an embedding level, even for left-to-right, odd for
 * right-to-left and -1 for a removed unit. ResolveDisplayOrder then reads those levels for one
 * line and lists its units from left to right. The second stage depends on what the last
 * ProcessRTL call left in the context, so the order of calls within a test matters.
 */
#include "ui/framework/BidiEmbedding.h"

#include <gtest/gtest.h>

#include "base/Unicode.h"
#include "ui/framework/BidiLineReordering.h"
#include "ui/framework/UnicodeDataFixture.h"

using Corvane::Localisation::BidiMode;
using Corvane::UI::BidiContext;
using Corvane::UI::BidiContextSegment;
using Corvane::UI::BidiEmbedding;
using Corvane::UI::BidiLineReordering;

namespace {

// Hebrew alef, bet, gimel; Arabic beh.
constexpr char16_t A = 0x05D0;
constexpr char16_t B = 0x05D1;
constexpr char16_t G = 0x05D2;
constexpr char16_t BEH = 0x0628;

// Returns a std::u16string, which is what lets u"abc" + Str({A}) compile; units are given in
// logical order, not as displayed.
std::u16string Str(std::initializer_list<char16_t> units) { return std::u16string(units); }

// GoogleTest builds a new fixture for each test, so no levels carry over between tests. Within a
// test each ProcessRTL call replaces the results of the one before.
class Bidi : public ::testing::Test {
protected:
    void SetUp() override { Vitrel::Tests::InstallUnicodeData(); }

    // Reformatting is off, so levels are judged on the text as written. Only Length entries are
    // copied, because the level array can be longer than the text.
    std::vector<int> Levels(std::u16string_view text, BidiMode mode) {
        BidiEmbedding::ProcessRTL(text, mode, false, context);
        return {context.EmbeddingLevels.begin(), context.EmbeddingLevels.begin() + context.Length};
    }

    // Needs an earlier ProcessRTL call, whose levels it reads. Each pair holds a position and a
    // flag that is true for a right-to-left unit; the line takes the level of the paragraph its
    // start lies in.
    std::vector<std::pair<int, bool>> Order(int start, int end, std::vector<int> skip = {}) {
        // A leftover entry that ResolveDisplayOrder has to clear; if it only appended, 99 would
        // turn up in the results.
        std::vector<std::pair<int, bool>> order{{99, true}};
        BidiLineReordering::ResolveDisplayOrder({&context, start, end}, context.GetParagraphLevel(start), skip, order);
        return order;
    }

    static std::vector<int> Positions(const std::vector<std::pair<int, bool>>& order) {
        std::vector<int> positions;
        for (const auto& entry : order) positions.push_back(entry.first);
        return positions;
    }

    BidiContext context{128};
};

TEST_F(Bidi, EmptyAndOffTexts) {
    BidiEmbedding::ProcessRTL(u"", BidiMode::DetectFromText, true, context);
    EXPECT_TRUE(context.Paragraphs.empty());
    EXPECT_EQ(context.GetParagraphLevel(0), 0);

    const std::u16string hebrew = Str({A, B});
    // Off still copies the text into the context but records no paragraphs, so any level query
    // falls back to 0.
    BidiEmbedding::ProcessRTL(hebrew, BidiMode::Off, true, context);
    EXPECT_FALSE(context.IsBidi);
    EXPECT_EQ(std::u16string(context.Text.data(), 2), hebrew);
    EXPECT_TRUE(context.Paragraphs.empty());
    EXPECT_EQ(context.GetParagraphLevel(1), 0);
}

TEST_F(Bidi, ParagraphDirection) {
    // Any right-to-left letter makes a detected paragraph right-to-left.
    BidiEmbedding::ProcessRTL(u"abc" + Str({A}), BidiMode::DetectFromText, false, context);
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(context.Paragraphs.size(), 1u);
    EXPECT_EQ(context.Paragraphs[0].ParagraphLevel, 1);

    // A line feed ends its paragraph and belongs to it.
    BidiEmbedding::ProcessRTL(u"a\n" + Str({A, B}), BidiMode::DetectFromText, false, context);
    // Fields are start, exclusive end and level: "a\n" covers 0 to 2 at level 0, the two Hebrew
    // letters 2 to 4 at level 1.
    const std::vector<BidiContext::Paragraph> expected = {{0, 2, 0}, {2, 4, 1}};
    EXPECT_EQ(context.Paragraphs, expected);
    EXPECT_EQ(context.GetParagraphLevel(1), 0);
    EXPECT_EQ(context.GetParagraphLevel(2), 1);
    EXPECT_EQ(context.GetParagraphLevel(100), 1);  // past the end: the last paragraph

    // An explicit mode wins over the letters: Latin text gets level 1 here and Hebrew gets level 0
    // below.
    BidiEmbedding::ProcessRTL(u"abc", BidiMode::RightToLeft, false, context);
    EXPECT_EQ(context.Paragraphs[0].ParagraphLevel, 1);
    BidiEmbedding::ProcessRTL(Str({A}), BidiMode::LeftToRight, false, context);
    EXPECT_EQ(context.Paragraphs[0].ParagraphLevel, 0);

    // The first-strong entry, unlike detection, looks at the first strong letter.
    EXPECT_EQ(BidiEmbedding::ResolveParagraph(u"abc" + Str({A}), context, false), 0);
    // The digit is not a strong character, so it is passed over and the Hebrew letter after it
    // decides.
    EXPECT_EQ(BidiEmbedding::ResolveParagraph(u"1" + Str({A}) + u"abc", context, false), 1);
    EXPECT_TRUE(context.Paragraphs.empty());
}

// One level per unit of text, with -1 for a unit that takes no part in the ordering.
struct LevelCase {
    const char* name;
    BidiMode mode;
    std::u16string text;
    std::vector<int> levels;
};

TEST_F(Bidi, ResolvedLevels) {
    const BidiMode LTR = BidiMode::LeftToRight;
    const BidiMode RTL = BidiMode::RightToLeft;
    // A space looks only at the units right beside it. One space between two Hebrew letters gets
    // 1, while two in a row each touch another space and fall to the paragraph's 0; resolving the
    // whole run at once would give 1 1 1 1 and fail. Brackets are settled before spaces: in the
    // last row the pair becomes right-to-left, so the space before it gets 1, and the space
    // between ')' and 'a' gets 0.
    const LevelCase cases[] = {
        {"latin", LTR, u"ab", {0, 0}},
        {"one space between hebrew letters is R", LTR, Str({A, u' ', B}), {1, 1, 1}},
        {"two spaces see only their neighbours", LTR, Str({A, u' ', u' ', B}), {1, 0, 0, 1}},
        {"dollar finds the digits past the letters", RTL, Str({u'1', u'2', u' ', A, B, u' ', u'$'}), {2, 2, 1, 1, 1, 1, 2}},
        {"digits after an arabic letter are arabic numbers", LTR, Str({BEH, u'1'}), {1, 2}},
        {"digits after hebrew stay european", LTR, Str({A, u'1'}), {1, 2}},
        {"digits after latin become L", RTL, u"a1", {2, 2}},
        {"separator between digits", RTL, u"1+2,3", {2, 2, 2, 2, 2}},
        {"separator at the run end", RTL, u"1+", {2, 1}},
        {"terminator before digits", RTL, u"$1", {2, 2}},
        {"mark takes the letter's type", LTR, Str({A, 0x05B0}), {1, 1}},
        {"mark at the start takes sos", RTL, Str({0x05B0, u'a'}), {1, 2}},
        {"boundary neutral is removed", LTR, Str({u'a', 0x200D, u'b'}), {0, -1, 0}},
        {"embedding controls have no effect", LTR, Str({0x202B, u'a', 0x202C}), {-1, 0, -1}},
        {"bracket pair takes the inner direction", LTR, Str({A, u'(', B, u')'}), {1, 1, 1, 1}},
        {"bracket pair with embedding direction inside", RTL, Str({A, u'(', u'a', u')'}), {1, 1, 2, 1}},
        {"opposite inside, opposite before", LTR, Str({A, u' ', u'(', B, u')', u' ', u'a'}), {1, 1, 1, 1, 1, 0, 0}},
    };
    for (const LevelCase& c : cases) EXPECT_EQ(Levels(c.text, c.mode), c.levels) << c.name;
}

TEST_F(Bidi, BracketMirroring) {
    struct MirrorCase {
        BidiMode mode;
        std::u16string text;
        std::u16string shown;
    };
    // Mirroring follows the level of the bracket, not that of the paragraph. In "a(b)" the
    // brackets sit among Latin letters at even level 2 and stay as they are, although the
    // paragraph is right-to-left.
    const MirrorCase cases[] = {
        {BidiMode::RightToLeft, Str({u'(', A, u')'}), Str({u')', A, u'('})},
        // An unpaired bracket is mirrored all the same at an odd level.
        {BidiMode::RightToLeft, Str({u'(', A}), Str({u')', A})},
        {BidiMode::RightToLeft, Str({A, u']'}), Str({A, u'['})},
        {BidiMode::LeftToRight, u"(a)", u"(a)"},
        {BidiMode::RightToLeft, u"a(b)", u"a(b)"},
    };
    for (const MirrorCase& c : cases) {
        BidiEmbedding::ProcessRTL(c.text, c.mode, true, context);
        EXPECT_EQ(std::u16string(context.Text.data(), static_cast<size_t>(context.Length)), c.shown)
            << Base::Utf16ToUtf8(c.text);
    }
}

TEST_F(Bidi, DisplayOrderOfNestedLevels) {
    // Run only to set up seven units of plain text; the levels it finds are overwritten next.
    BidiEmbedding::ProcessRTL(u"abcdefg", BidiMode::LeftToRight, false, context);
    // Reversing the level 2 units turns 3 4 into 4 3, then reversing everything from level 1 up
    // turns 1 2 4 3 5 into 5 3 4 2 1. Units at level 2 are thus reversed twice and read forwards
    // again.
    const int8_t levels[] = {0, 1, 1, 2, 2, 1, 0};
    std::copy(std::begin(levels), std::end(levels), context.EmbeddingLevels.begin());
    const std::vector<std::pair<int, bool>> expected = {{0, false}, {5, true},  {3, false}, {4, false},
                                                        {2, true},  {1, true}, {6, false}};
    EXPECT_EQ(Order(0, 7), expected);

    // A removed unit neither ends a run nor starts one: it is shown where
    // the walk meets it.
    context.EmbeddingLevels[3] = -1;
    EXPECT_EQ(Positions(Order(0, 7)), (std::vector<int>{0, 5, 3, 4, 2, 1, 6}));
    const int8_t removedFirst[] = {0, -1, 1, 1, 0};
    std::copy(std::begin(removedFirst), std::end(removedFirst), context.EmbeddingLevels.begin());
    // Counted as part of the level 1 run, unit 1 would move to the far side and give 0 3 2 1 4.
    EXPECT_EQ(Positions(Order(0, 5)), (std::vector<int>{0, 1, 3, 2, 4}));
}

TEST_F(Bidi, DisplayOrderOfLines) {
    BidiEmbedding::ProcessRTL(Str({A, B, G}), BidiMode::RightToLeft, false, context);
    EXPECT_EQ(Order(0, 3), (std::vector<std::pair<int, bool>>{{2, true}, {1, true}, {0, true}}));

    BidiEmbedding::ProcessRTL(u"ab " + Str({A, B}), BidiMode::LeftToRight, false, context);
    EXPECT_EQ(Positions(Order(0, 5)), (std::vector<int>{0, 1, 2, 4, 3}));

    // A line ending at the space between Hebrew letters shows that space at
    // its right end.
    BidiEmbedding::ProcessRTL(Str({A, u' ', B}), BidiMode::LeftToRight, false, context);
    EXPECT_EQ(Positions(Order(0, 2)), (std::vector<int>{0, 1}));
    // The same context still gives the space its level 1 here, so the reset for the shorter line
    // was not written back to the stored levels.
    EXPECT_EQ(Positions(Order(0, 3)), (std::vector<int>{2, 1, 0}));

    // A tab goes back to the paragraph level with no whitespace before it.
    BidiEmbedding::ProcessRTL(Str({A, u'\t', B}), BidiMode::LeftToRight, false, context);
    // With the tab at level 1 the three units would form one run and come out as 2 1 0.
    EXPECT_EQ(Positions(Order(0, 3)), (std::vector<int>{0, 1, 2}));

    // Trailing whitespace of a right-to-left line goes to the line's end.
    BidiEmbedding::ProcessRTL(Str({A, u'a', u' ', u' '}), BidiMode::RightToLeft, false, context);
    EXPECT_EQ(Positions(Order(0, 4)), (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(Bidi, SkipListLeavesUnitsOut) {
    // Skip entries are text indices, while results are renumbered from the line's start. Skipping
    // 1 and 3 keeps units 0, 2 and 4 as 0, 1 and 2, and the Hebrew pair is then reversed to give 0
    // 2 1.
    BidiEmbedding::ProcessRTL(u"ab" + Str({A, B, G}), BidiMode::LeftToRight, false, context);
    // Positions count the kept units only.
    EXPECT_EQ(Positions(Order(0, 5, {1, 3})), (std::vector<int>{0, 2, 1}));
    // Entries of earlier lines are passed over, not taken for this line's.
    EXPECT_EQ(Positions(Order(2, 5, {0, 1, 3})), (std::vector<int>{1, 0}));
    EXPECT_EQ(Positions(Order(2, 5, {0, 1})), (std::vector<int>{2, 1, 0}));
}

TEST_F(Bidi, OutOfRangeRequestsStayInside) {
    BidiEmbedding::ProcessRTL(Str({A, B}), BidiMode::RightToLeft, false, context);
    // A line reaching past the text is cut to it.
    EXPECT_EQ(Positions(Order(0, 10)), (std::vector<int>{1, 0}));
    EXPECT_TRUE(Order(5, 10).empty());
    EXPECT_TRUE(Order(-3, 0).empty());
    EXPECT_EQ(context.GetParagraphLevel(-1), 1);

    // A text longer than the context grows it.
    BidiContext small(4);
    const std::u16string longText(300, A);
    BidiEmbedding::ProcessRTL(longText, BidiMode::DetectFromText, true, small);
    // Growth may go beyond the need, so only a lower bound is checked; the level read at 299 shows
    // that the level array grew as well.
    EXPECT_GE(small.Capacity, 300);
    EXPECT_EQ(small.Length, 300);
    EXPECT_EQ(small.EmbeddingLevels[299], 1);
}

TEST_F(Bidi, RightToLeftCharacterChecks) {
    // The Arabic letter is at index 2, so a check of 0, 2 stops just before it and one from 3
    // starts just after. Bounds outside the text are cut to it.
    const std::u16string text = u"ab" + Str({BEH}) + u"c";
    EXPECT_TRUE(BidiEmbedding::CheckForRTLChars(text, 0, 4));
    EXPECT_FALSE(BidiEmbedding::CheckForRTLChars(text, 0, 2));
    EXPECT_FALSE(BidiEmbedding::CheckForRTLChars(text, 3, 100));
    EXPECT_TRUE(BidiEmbedding::CheckForRTLChars(text, -5, 100));
}

}  // namespace
