// Population: change detection, empty and truncated boxes, anchors, best
// fit, the running character numbers of the quads, and the records
// editable fields read.
#include <gtest/gtest.h>

#include <cmath>

#include "GeneratorFixture.h"

namespace Corvane::UI::Testing {
namespace {

// Lowest y of any glyph vertex.
float LowestY(const SmartTextGenerator& g) {
    // Starts at infinity so that the first vertex replaces it. A generator that drew nothing
    // returns infinity, so callers need text that leaves ink.
    float lowest = INFINITY;
    for (const auto& v : g.Verts()) lowest = std::min(lowest, v.position.y);
    return lowest;
}

// LineCharInfo is static and holds the line of whichever generator walked last, which makes it a
// telltale: once other has populated, it still describes xyz if first skips its work, and ab cd if
// first lays out again. The nudged pivot is within the tolerance of the settings comparison and so
// counts as the same input.
TEST_F(GeneratorTest, SecondPopulateOfTheSameInputDoesNothing) {
    const auto settings = MonoSettings(10 * W());
    SmartTextGenerator first;
    first.Populate(u"ab cd", settings, nullptr);
    // A copy, because Verts() refers to the generator's own storage and would show whatever a
    // second layout wrote there.
    const std::vector<Engine::UIVertex> verts(first.Verts().begin(), first.Verts().end());

    // Another generator's walk leaves its own line in the shared state.
    SmartTextGenerator other;
    other.Populate(u"xyz", settings, nullptr);
    const std::string otherLine = Describe(SmartTextGenerator::LineCharInfo());

    SmartTextGenerationSettings nudged = settings;
    nudged.pivot.x += 5e-6f;
    first.Populate(u"ab cd", nudged, nullptr);
    EXPECT_EQ(Describe(SmartTextGenerator::LineCharInfo()), otherLine);
    ASSERT_EQ(first.Verts().Length(), static_cast<int>(verts.size()));
    for (size_t i = 0; i < verts.size(); ++i) EXPECT_EQ(first.Verts()[static_cast<int>(i)].position, verts[i].position);

    // A pivot that really moved lays out again.
    nudged.pivot.x = 0.5f;
    first.Populate(u"ab cd", nudged, nullptr);
    EXPECT_EQ(Describe(SmartTextGenerator::LineCharInfo()), "ab cd[5]");
    EXPECT_NE(first.Verts()[0].position.x, verts[0].position.x);
}

// The query meets abc before Populate does. If it left the generator believing that abc was
// already laid out, the next Populate would treat the input as unchanged and keep the single quad
// of a, 4 vertices instead of 12.
TEST_F(GeneratorTest, SizeQueryOfNewTextDoesNotLeaveOldGeometry) {
    const auto settings = MonoSettings(10 * W());
    SmartTextGenerator generator;
    generator.Populate(u"a", settings, nullptr);
    EXPECT_EQ(generator.Verts().Length(), 4);
    EXPECT_NEAR(generator.GetPreferredWidth(u"abc", settings, nullptr), 3 * W(), 1e-3);
    generator.Populate(u"abc", settings, nullptr);
    EXPECT_EQ(generator.Verts().Length(), 12);
}

// End is exclusive and the end of text counts as a record, so an empty text gives a line from 0 to
// 1 whose one record has raw index 0. The height is that of a full line, not zero.
TEST_F(GeneratorTest, EmptyTextGivesOneLineHoldingTheEndOfText) {
    SmartTextGenerationSettings settings = MonoSettings(10 * W());
    settings.cacheForInputField = true;
    SmartTextGenerator generator;
    generator.Populate(u"", settings, nullptr);
    EXPECT_EQ(generator.Verts().Length(), 0);
    EXPECT_NEAR(generator.ComputedDimension().y, LineHeightAt(*MonoFont(), kFontSize), 1e-3);
    ASSERT_EQ(generator.InputFieldLines()->Length(), 1);
    EXPECT_EQ((*generator.InputFieldLines())[0].Start, 0);
    EXPECT_EQ((*generator.InputFieldLines())[0].End, 1);
    ASSERT_EQ(generator.InputFieldVisibleTextOrderedChars()->Length(), 1);
    EXPECT_EQ((*generator.InputFieldVisibleTextOrderedChars())[0].RawCharIndex, 0);
    EXPECT_EQ((*generator.InputFieldRawToVisibleTextCharIndices())[0], 0);
}

// The box is 5 high, less than one line, so even the first line is cut. The width falls to zero
// along with the height.
TEST_F(GeneratorTest, TruncateInABoxLowerThanOneLineDrawsNothing) {
    SmartTextGenerator generator;
    generator.Populate(u"abc", MonoSettings(10 * W(), 5), nullptr);
    EXPECT_EQ(generator.Verts().Length(), 0);
    EXPECT_EQ(generator.ComputedDimension(), Engine::Vector2(0, 0));
}

// A null font is accepted input: both the population and the size query come back with nothing
// laid out.
TEST_F(GeneratorTest, NoFontLaysOutNothing) {
    SmartTextGenerationSettings settings = MonoSettings(100);
    settings.font = nullptr;
    SmartTextGenerator generator;
    generator.Populate(u"abc", settings, nullptr);
    EXPECT_EQ(generator.Verts().Length(), 0);
    EXPECT_EQ(generator.GetPreferredWidth(u"abc", settings, nullptr), 0);
}

// The same text at an upper anchor is the reference, so the glyphs' own shape cancels out and the
// shift remains. Anchors 3 to 5 take half of the free height and 6 to 8 all of it, rounded down.
// If a line were 20 high, the box of 101 would leave 81, giving shifts of 40 and 81.
TEST_F(GeneratorTest, AnchorsShiftByTheFloorOfTheFreeHeight) {
    const float height = 101;
    const float lineHeight = LineHeightAt(*MonoFont(), kFontSize);
    SmartTextGenerator upper;
    upper.Populate(u"ab", MonoSettings(10 * W(), height), nullptr);
    const float top = LowestY(upper);
    const struct {
        int anchor;
        float v;
    } cases[] = {{3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 1.0f}, {7, 1.0f}, {8, 1.0f}};
    for (const auto& c : cases) {
        SmartTextGenerationSettings settings = MonoSettings(10 * W(), height);
        settings.textAnchor = c.anchor;
        SmartTextGenerator generator;
        generator.Populate(u"ab", settings, nullptr);
        EXPECT_FLOAT_EQ(LowestY(generator), top - std::floor(c.v * (height - lineHeight))) << c.anchor;
    }
}

// The free width belongs to the line, not the block: ab leaves 8w and abcd 6w, so centred lines
// start at 4w and 3w and right-aligned ones at 8w and 6w, each rounded down.
TEST_F(GeneratorTest, HorizontalAnchorsAlignEachLine) {
    const float w = W();
    for (int anchor : {0, 1, 2}) {
        SmartTextGenerationSettings settings = MonoSettings(10 * w);
        settings.textAnchor = anchor;
        settings.cacheForInputField = true;
        SmartTextGenerator generator;
        generator.Populate(u"ab\nabcd", settings, nullptr);
        const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
        // Visible records: a b [2] a b c d [7].
        EXPECT_FLOAT_EQ(chars[0].X1, std::floor((10 * w - 2 * w) * anchor * 0.5f)) << anchor;
        EXPECT_FLOAT_EQ(chars[3].X1, std::floor((10 * w - 4 * w) * anchor * 0.5f)) << anchor;
    }
}

// The base size a population chose, read from its last line.
int ChosenSize() { return SmartTextGenerator::LineCharInfo()[0].Size; }

// With wrapping, the height decides and the result stays within the two limits. With overflow the
// text is not wrapped, so the width decides and the size may drop below the minimum. The size is
// read from the static line data, so it must be taken before any measuring generator runs and
// replaces that data.
TEST_F(GeneratorTest, BestFitPicksTheLargestSizeWhoseWrappedHeightFits) {
    const std::u16string text = u"one two three four five six";
    const struct {
        const char* name;
        float width, height;
        int minSize, maxSize;
        int horizontalOverflow;
    } cases[] = {
        {"fits between", 200, 120, 10, 40, SmartTextGenerationSettings::Wrap},
        {"nothing fits", 200, 4, 10, 40, SmartTextGenerationSettings::Wrap},
        {"max below min", 2000, 2000, 30, 12, SmartTextGenerationSettings::Wrap},
        {"everything fits", 2000, 2000, 10, 40, SmartTextGenerationSettings::Wrap},
        {"overflow below min", 60, 20, 10, 40, SmartTextGenerationSettings::Overflow},
    };
    for (const auto& c : cases) {
        SmartTextGenerationSettings settings = MonoSettings(c.width, c.height);
        settings.resizeTextForBestFit = true;
        settings.resizeTextMinSize = c.minSize;
        settings.resizeTextMaxSize = c.maxSize;
        settings.horizontalOverflow = c.horizontalOverflow;
        settings.verticalOverflow = 1;
        SmartTextGenerator generator;
        generator.Populate(text, settings, nullptr);
        const int size = ChosenSize();
        // Measure independently what each size needs.
        const auto wrappedHeight = [&](int s) {
            // The probe leaves best fit off and sets the size directly, so the measurement does
            // not depend on the search under test.
            SmartTextGenerationSettings probe = MonoSettings(c.width, c.height);
            probe.fontSize = s;
            SmartTextGenerator measure;
            return measure.GetPreferredHeight(text, probe, nullptr);
        };
        const auto widestLine = [&](int s) {
            SmartTextGenerationSettings probe = MonoSettings(c.width, c.height);
            probe.fontSize = s;
            SmartTextGenerator measure;
            return measure.GetPreferredWidth(text, probe, nullptr);
        };
        if (std::string(c.name) == "fits between") {
            EXPECT_GT(size, c.minSize);
            EXPECT_LT(size, c.maxSize);
            // Both halves are needed: this size fits and the next one does not, which together
            // make it the largest.
            EXPECT_LE(wrappedHeight(size), c.height);
            EXPECT_GT(wrappedHeight(size + 1), c.height);
        } else if (std::string(c.name) == "nothing fits") {
            EXPECT_EQ(size, c.minSize);
        } else if (std::string(c.name) == "max below min") {
            // The limits are crossed here, 30 and 12, and the box has room for either; the minimum
            // wins.
            EXPECT_EQ(size, c.minSize);
        } else if (std::string(c.name) == "everything fits") {
            EXPECT_EQ(size, c.maxSize);
        } else {
            // The unwrapped text cannot fit a width of 60 at size 10, so the search goes on below
            // the minimum. The line may exceed the width by 5 percent, here up to 63.
            EXPECT_LT(size, c.minSize);
            EXPECT_LE(widestLine(size), c.width * 1.05f);
        }
    }
}

// Numbers count characters after tags are removed, across lines, and include those that draw
// nothing: a 0, b 1, newline 2, space 3, c 4, d 5, end of text 6. The quads therefore jump from 1
// to 4, and the total is 7.
TEST_F(GeneratorTest, QuadsCarryTheirRunningCharacterNumber) {
    SmartTextGenerator generator;
    generator.Populate(u"ab\n c<i>d</i>", MonoSettings(10 * W()), nullptr);
    // Lines: a b [2] | ' ' c d [13]; the space draws nothing.
    ASSERT_EQ(generator.Verts().Length(), 16);
    const float expected[] = {0, 1, 4, 5};
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(generator.Verts()[4 * q + k].uv1.x, expected[q]) << q;
    EXPECT_EQ(generator.CharacterCount(), 7);
}

TEST_F(GeneratorTest, QuadCornersComeFromTheGlyph) {
    SmartTextGenerator generator;
    generator.Populate(u"a", MonoSettings(10 * W()), nullptr);
    ASSERT_EQ(generator.Verts().Length(), 4);
    Engine::CharacterInfo glyph;
    ASSERT_TRUE(MonoFont()->GetCharacterInfo(u'a', glyph, kFontSize));
    const auto& v = generator.Verts();
    // Top left, top right, bottom right, bottom left.
    EXPECT_FLOAT_EQ(v[0].position.x, v[3].position.x);
    // Compares differences rather than positions, so the check does not depend on where the line
    // starts or on its baseline.
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, glyph.maxX - glyph.minX);
    EXPECT_FLOAT_EQ(v[0].position.y - v[3].position.y, glyph.maxY - glyph.minY);
    EXPECT_EQ(v[0].uv0.x, glyph.uvTopLeft().x);
    EXPECT_EQ(v[0].uv0.y, glyph.uvTopLeft().y);
    EXPECT_EQ(v[2].uv0.x, glyph.uvBottomRight().x);
    EXPECT_EQ(v[2].uv0.y, glyph.uvBottomRight().y);
    EXPECT_EQ(v[0].color, Engine::Color32::white());
}

// Goes from raw index to record and back, which must return the same index. Tags shift raw indexes
// away from record numbers, and an error in that shift would show up on the lines after the first.
TEST_F(GeneratorTest, RawToVisibleMapFindsEveryShownCharacterAfterTaggedLines) {
    const std::u16string texts[] = {u"<b>ab</b>\ncd", u"a<i>b</i> c<s=2>d</s>\ne\r\nf", u"<c=red>one</c> two three"};
    for (const std::u16string& text : texts) {
        SmartTextGenerationSettings settings = MonoSettings(6 * W());
        settings.cacheForInputField = true;
        SmartTextGenerator generator;
        generator.Populate(text, settings, nullptr);
        const auto& map = *generator.InputFieldRawToVisibleTextCharIndices();
        const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
        // One slot more than the text has characters, for the end of text.
        std::vector<bool> shown(text.size() + 1, false);
        for (const auto& c : chars) shown[static_cast<size_t>(c.RawCharIndex)] = true;
        for (int k = 0; k <= static_cast<int>(text.size()); ++k) {
            // Raw indexes inside tags have no record of their own, so the map's value there is not
            // checked.
            if (!shown[static_cast<size_t>(k)]) continue;
            ASSERT_LT(map[k], chars.Length());
            EXPECT_EQ(chars[map[k]].RawCharIndex, k) << Base::Utf16ToUtf8(text) << " index " << k;
        }
    }
}

TEST_F(GeneratorTest, ImagesTakeTheirWidthAndGiveARectangle) {
    auto set = std::make_shared<InlineImageSet>();
    AInlineImageSet::InlineImageInfo info;
    info.Key = "star";
    info.Image = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 16, 16));
    // Equal to the font size, so the sprite is drawn at its own scale and its 16 units of width
    // come out as 16.
    info.MatchingGlyphHeight = kFontSize;
    info.AdvanceOffset = 0;
    info.InheritColour = true;
    set->m_InlineImageList.push_back(info);
    // The list was filled directly, so the lookup by key has to be rebuilt before the tag can find
    // the image.
    set->RebuildDictionary();
    SmartTextGenerationSettings settings = MonoSettings(10 * W());
    settings.cacheForInputField = true;
    SmartTextGenerator generator;
    generator.Populate(u"a<c=#FF0000><img=star/></c>b", settings, set);
    ASSERT_EQ(generator.Images().size(), 1u);
    const ImageRect& image = generator.Images()[0];
    // The running character number, with a as 0 and the image as 1; in the raw text the image tag
    // starts at index 12.
    EXPECT_EQ(image.CharIndex, 1);
    EXPECT_EQ(image.ImageColour, Engine::Color32(255, 0, 0, 255));
    const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
    EXPECT_NEAR(chars[1].X1 - chars[0].X1, W(), 1e-3);
    EXPECT_NEAR(chars[1].Width(), 16, 1e-3);
    EXPECT_FLOAT_EQ(image.MeshInfo.Offset.x, chars[1].X1);
}

}  // namespace
}  // namespace Corvane::UI::Testing

namespace Corvane::UI::Testing {
namespace {

// At the full width the lines are aaaa bbbb and c, and the last one, 1w, is shorter than 0.3 of
// 10w. Narrowing the wrap width pushes bbbb down to join c, so the last line starts at raw index 5
// and is 6w long, past the 3w required.
TEST_F(GeneratorTest, UnruntFitNarrowsTheWrapWidthUntilTheLastLineIsLongEnough) {
    const float w = W();
    const std::u16string text = u"aaaa bbbb c";
    // Lines' first text indexes, read from the input-field records.
    const auto lineStarts = [&](bool unrunt) {
        SmartTextGenerationSettings settings = MonoSettings(10 * w);
        settings.cacheForInputField = true;
        settings.unruntWordFit = unrunt;
        settings.unruntRatio = 0.3f;
        SmartTextGenerator generator;
        generator.Populate(text, settings, nullptr);
        std::vector<int> starts;
        const auto& lines = *generator.InputFieldLines();
        for (int k = 0; k < lines.Length(); ++k)
            starts.push_back((*generator.InputFieldVisibleTextOrderedChars())[lines[k].Start].RawCharIndex);
        // The full width is back for the next comparison.
        EXPECT_EQ(generator.Settings().generationExtents.x, 10 * w);
        return starts;
    };
    EXPECT_EQ(lineStarts(false), (std::vector<int>{0, 10}));
    EXPECT_EQ(lineStarts(true), (std::vector<int>{0, 5}));
}

}  // namespace
}  // namespace Corvane::UI::Testing

namespace Corvane::UI::Testing {
namespace {

TEST_F(GeneratorTest, AlignByGeometryPutsTheInkOnTheBoxEdge) {
    Engine::CharacterInfo glyph;
    // The glyph is requested first because its metrics are read here before a generator has asked
    // for it.
    MonoFont()->RequestCharactersInTexture(u"b", kFontSize);
    ASSERT_TRUE(MonoFont()->GetCharacterInfo(u'b', glyph, kFontSize));
    // With no gap between pen and ink both modes would give the same position and the test would
    // show nothing.
    ASSERT_NE(glyph.minX, 0.0f);
    for (bool byGeometry : {false, true}) {
        SmartTextGenerationSettings settings = MonoSettings(10 * W());
        settings.alignByGeometry = byGeometry;
        SmartTextGenerator generator;
        generator.Populate(u"b", settings, nullptr);
        ASSERT_EQ(generator.Verts().Length(), 4);
        // Normally the pen starts at the edge and the ink lies minX away from it; by geometry the
        // ink itself starts at 0.
        EXPECT_FLOAT_EQ(generator.Verts()[0].position.x, byGeometry ? 0.0f : glyph.minX);
    }
}

}  // namespace
}  // namespace Corvane::UI::Testing

namespace Corvane::UI::Testing {
namespace {

TEST_F(GeneratorTest, NulInTheTextIsNotTakenForTheLastImage) {
    auto set = std::make_shared<InlineImageSet>();
    AInlineImageSet::InlineImageInfo info;
    info.Key = "star";
    info.Image = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 16, 16));
    set->m_InlineImageList.push_back(info);
    set->RebuildDictionary();
    SmartTextGenerator generator;
    // The NUL is appended as a character, since a literal converted to a string would end at it.
    // The image tag takes indexes 0 to 10, a is 11, the NUL 12 and b 13, so the end of text is 14.
    // The NUL must neither add a second image nor appear in the line.
    generator.Populate(std::u16string(u"<img=star/>a") + u'\0' + u"b", MonoSettings(10 * W()), set);
    EXPECT_EQ(generator.Images().size(), 1u);
    EXPECT_EQ(Describe(SmartTextGenerator::LineCharInfo()), "#ab[14]");
}

// The dropped image leaves neither a record nor a gap: b starts exactly where a ends. Its raw
// index is 13, as the tag's 12 characters still count in the text.
TEST_F(GeneratorTest, TightlyPackedImagesAreDropped) {
    auto set = std::make_shared<InlineImageSet>();
    AInlineImageSet::InlineImageInfo info;
    info.Key = "tight";
    info.Image = Engine::Sprite::Create(nullptr, Engine::Rect(0, 0, 16, 16));
    info.Image->SetPacking(Engine::SpritePackingMode::Tight, Engine::Rect(0, 0, 8, 8), {4, 4});
    set->m_InlineImageList.push_back(info);
    set->RebuildDictionary();
    SmartTextGenerationSettings settings = MonoSettings(10 * W());
    settings.cacheForInputField = true;
    SmartTextGenerator generator;
    generator.Populate(u"a<img=tight/>b", settings, set);
    EXPECT_TRUE(generator.Images().empty());
    const auto& chars = *generator.InputFieldVisibleTextOrderedChars();
    ASSERT_EQ(chars.Length(), 3);  // a, b and the end of text
    EXPECT_EQ(chars[1].RawCharIndex, 13);
    EXPECT_FLOAT_EQ(chars[1].X1, chars[0].X2);
}

// The three spaces take 3w of the 10w box, so right alignment starts the first one at 7w, rounded
// down. Their width must count although they produce no quads.
TEST_F(GeneratorTest, SpacesDrawNothingButCountForWidthAndAlignment) {
    SmartTextGenerationSettings settings = MonoSettings(10 * W());
    settings.textAnchor = 2;
    settings.cacheForInputField = true;
    SmartTextGenerator generator;
    generator.Populate(u"   ", settings, nullptr);
    EXPECT_EQ(generator.Verts().Length(), 0);
    EXPECT_NEAR(generator.ComputedDimension().x, 3 * W(), 1e-3);
    EXPECT_FLOAT_EQ((*generator.InputFieldVisibleTextOrderedChars())[0].X1, std::floor(7 * W()));
}

// With rich text off the tag's characters are ordinary glyphs: five characters, five quads, 20
// vertices.
TEST_F(GeneratorTest, PlainTextShowsTagsLiterally) {
    SmartTextGenerationSettings settings = MonoSettings(100 * W());
    settings.richText = false;
    SmartTextGenerator generator;
    generator.Populate(u"a<b>c", settings, nullptr);
    EXPECT_EQ(Describe(SmartTextGenerator::LineCharInfo()), "a<b>c[5]");
    EXPECT_EQ(generator.Verts().Length(), 20);
}

}  // namespace
}  // namespace Corvane::UI::Testing

namespace Corvane::UI::Testing {
namespace {

// Repacking moves glyphs within the atlas, so texture coordinates read before the text was
// prepared would point at the wrong place. The ellipsis must be looked up after that step, and its
// quad is compared with the font's current coordinates.
TEST_F(GeneratorTest, EllipsisTakesItsGlyphAfterTheAtlasGrewForTheText) {
    Engine::FontFamilyFiles files;
    files.normal = std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf";
    // An atlas that the text's glyphs outgrow, so preparing them repacks it.
    const auto font = Engine::Font::CreateDynamicFont("small atlas", {files}, kFontSize, {32, 32, 2048});
    SmartTextGenerationSettings settings = MonoSettings(10 * W());
    settings.font = font;
    settings.horizontalOverflow = SmartTextGenerationSettings::Ellipsis;
    SmartTextGenerator generator;
    const int versionBefore = font->atlasVersion();
    generator.Populate(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", settings, nullptr);
    // Confirms that the atlas really changed during the population; without that, an early lookup
    // would pass too.
    ASSERT_GT(font->atlasVersion(), versionBefore);
    Engine::CharacterInfo glyph;
    ASSERT_TRUE(font->GetCharacterInfo(u'\u2026', glyph, kFontSize));
    // The ellipsis ends the cut line, so its quad is the last four vertices.
    const int last = generator.Verts().Length() - 4;
    ASSERT_GE(last, 0);
    EXPECT_EQ(generator.Verts()[last].uv0.x, glyph.uvTopLeft().x);
    EXPECT_EQ(generator.Verts()[last].uv0.y, glyph.uvTopLeft().y);
}

}  // namespace
}  // namespace Corvane::UI::Testing
