/*
 * Feeds short Arabic strings to BidiEmbedding::ProcessRTL with its reformatting flag on and
 * compares the units left in context.Text with tables of presentation forms. Shaping works in
 * place: a letter swallowed by a ligature leaves a filler unit, so text and levels keep the same
 * indices. A second test reads EmbeddingLevels to check that direction is resolved from the
 * letters as written.
 */
#include "ui/framework/ArabicReformatting.h"

#include <gtest/gtest.h>

#include "ui/framework/BidiEmbedding.h"
#include "ui/framework/UnicodeDataFixture.h"

using Corvane::Localisation::BidiMode;
using Corvane::UI::BidiContext;
using Corvane::UI::BidiEmbedding;

namespace {

constexpr char16_t LAM = 0x0644, ALEF = 0x0627, BEH = 0x0628, FATHA = 0x064E, ZWJ = 0x200D;
// Fills the slot of an alef that merged into the lam before it, so the units after it do not move.
constexpr char16_t REMOVED = 0xFFFF;

struct ShapeCase {
    const char* name;
    std::u16string text;
    std::u16string shaped;
};

// Length bounds the result, not the buffer's size, since one context with room for 128 units
// serves all the cases.
std::u16string Shape(BidiContext& context, const std::u16string& text) {
    BidiEmbedding::ProcessRTL(text, BidiMode::RightToLeft, true, context);
    return std::u16string(context.Text.data(), static_cast<size_t>(context.Length));
}

TEST(ArabicReformatting, ContextualFormsAndLigatures) {
    Vitrel::Tests::InstallUnicodeData();
    // In beh, lam, alef the beh takes its initial form 0xFE91, the lam slot takes the final
    // ligature 0xFEFC because the beh joins to it, and the alef slot becomes 0xFFFF. An alef with
    // hamza or madda leaves no filler: its slot keeps the sign as a combining mark, such as
    // 0x0655.
    const ShapeCase cases[] = {
        {"lam alef", {LAM, ALEF}, {0xFEFB, REMOVED}},
        {"ligature after a joining letter takes its final form", {BEH, LAM, ALEF}, {0xFE91, 0xFEFC, REMOVED}},
        {"lam, mark, alef keeps the mark between", {LAM, FATHA, ALEF}, {0xFEFB, FATHA, REMOVED}},
        {"paragraph ending on lam and a mark", {LAM, FATHA}, {0xFEDD, FATHA}},
        {"lam at the very end", {BEH, LAM}, {0xFE91, 0xFEDE}},
        {"alef with hamza below", {LAM, 0x0625}, {0xFEFB, 0x0655}},
        {"alef with madda", {LAM, 0x0622}, {0xFEFB, 0x0653}},
        {"alef with hamza above", {LAM, 0x0623}, {0xFEFB, 0x0654}},
        {"two behs", {BEH, BEH}, {0xFE91, 0xFE90}},
        {"three behs", {BEH, BEH, BEH}, {0xFE91, 0xFE92, 0xFE90}},
        {"beh, zwj", {BEH, ZWJ}, {0xFE91, ZWJ}},
        {"zwj, beh, space", {ZWJ, BEH, u' '}, {ZWJ, 0xFE8F, u' '}},
        {"zwj on both sides", {ZWJ, BEH, ZWJ}, {ZWJ, 0xFE92, ZWJ}},
        {"lone beh after a space", {BEH, BEH, u' ', BEH}, {0xFE91, 0xFE90, u' ', 0xFE8F}},
        {"a mark before the first letter", {FATHA, BEH, BEH}, {FATHA, 0xFE91, 0xFE90}},
        {"alef does not join forward", {ALEF, BEH}, {0xFE8D, 0xFE8F}},
        {"beh after alef starts a new join", {BEH, ALEF, BEH, BEH}, {0xFE91, 0xFE8E, 0xFE91, 0xFE90}},
        {"arabic full stop starts a new join", {BEH, 0x06D4, BEH, BEH}, {0xFE91, 0x06D4, 0xFE91, 0xFE90}},
        {"letter before an arabic full stop ends its join", {BEH, BEH, 0x06D4, u' '}, {0xFE91, 0xFE90, 0x06D4, u' '}},
        {"paragraphs shape apart", {BEH, u'\n', BEH}, {0xFE8F, u'\n', 0xFE8F}},
        {"latin untouched", u"ab", u"ab"},
    };
    BidiContext context(128);
    for (const ShapeCase& c : cases) EXPECT_EQ(Shape(context, c.text), c.shaped) << c.name;

    // Without reformatting the text stays as written.
    const std::u16string plain = {BEH, LAM, ALEF};
    BidiEmbedding::ProcessRTL(plain, BidiMode::RightToLeft, false, context);
    EXPECT_EQ(std::u16string(context.Text.data(), 3), plain);
}

TEST(ArabicReformatting, TypesStayThoseOfTheUnshapedText) {
    Vitrel::Tests::InstallUnicodeData();
    BidiContext context(128);
    BidiEmbedding::ProcessRTL(std::u16string{LAM, ALEF, u'1'}, BidiMode::LeftToRight, true, context);
    // The removed alef keeps its class, so the digit after it is still an
    // Arabic-context number.
    EXPECT_EQ(context.EmbeddingLevels[0], 1);
    // The paragraph level is 0, so level 1 shows that the merged alef still counts as a
    // right-to-left letter; a removed unit would have -1.
    EXPECT_EQ(context.EmbeddingLevels[1], 1);
    EXPECT_EQ(context.EmbeddingLevels[2], 2);
}

}  // namespace
