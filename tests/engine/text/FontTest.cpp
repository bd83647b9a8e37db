#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <string>

#include "FontTestSupport.h"
#include "engine/runtime/Debug.h"
#include "engine/text/DefaultFonts.h"

using namespace Engine;
using TextTests::InkOf;

namespace {

// Counts textureRebuilt notifications for one font while it lives.
struct RebuildCounter {
    Font* font;
    int count = 0;
    Base::Event<Font*>::Handler handler;
    explicit RebuildCounter(Font* f) : font(f) {
        handler = Base::Event<Font*>::Handler([this](Font* rebuilt) {
            if (rebuilt == font) ++count;
        });
        Font::textureRebuilt.Add(handler);
    }
    ~RebuildCounter() { Font::textureRebuilt.Remove(handler); }
};

std::u16string PrintableAscii() {
    std::u16string s;
    for (char16_t c = 33; c < 127; ++c) s += c;
    return s;
}

}  // namespace

TEST(Font, RequestedCharacterHasGlyph) {
    auto font = DefaultFonts::Create();
    font->RequestCharactersInTexture(u"Hello");
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(u'H', info));
    EXPECT_GT(info.advance, 0);
    EXPECT_EQ(info.index, u'H');
    EXPECT_EQ(info.size, 16);
    EXPECT_LT(info.minX, info.maxX);
    EXPECT_LT(info.minY, info.maxY);
    EXPECT_GE(info.minY, -0.5f);  // 'H' sits on the baseline
    EXPECT_GT(info.uvMax.x, info.uvMin.x);
    EXPECT_GT(info.uvMax.y, info.uvMin.y);
    EXPECT_LE(info.uvMax.x, 1.0f);
    EXPECT_LE(info.uvMax.y, 1.0f);
    EXPECT_GT(InkOf(*font, info), 0);
    // The UV rectangle matches the glyph box in pixels.
    EXPECT_NEAR((info.uvMax.x - info.uvMin.x) * font->atlas().width(), info.maxX - info.minX, 1e-3);
}

TEST(Font, MissingUntilRequestedAtThatSizeAndStyle) {
    auto font = DefaultFonts::Create();
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(u'Z', info));
    font->RequestCharactersInTexture(u"Z", 0, FontStyle::Normal);
    EXPECT_TRUE(font->GetCharacterInfo(u'Z', info));
    EXPECT_TRUE(font->GetCharacterInfo(u'Z', info, 16));  // size 0 is the font's own size
    EXPECT_FALSE(font->GetCharacterInfo(u'Z', info, 30));
    EXPECT_FALSE(font->GetCharacterInfo(u'Z', info, 0, FontStyle::Bold));
    font->RequestCharactersInTexture(u"Z", 30, FontStyle::Bold);
    ASSERT_TRUE(font->GetCharacterInfo(u'Z', info, 30, FontStyle::Bold));
    EXPECT_EQ(info.size, 30);
    EXPECT_EQ(info.style, FontStyle::Bold);
}

TEST(Font, MetricsAndCoverage) {
    auto font = DefaultFonts::Create(20);
    EXPECT_EQ(font->fontSize(), 20);
    EXPECT_GT(font->ascent(), 10);
    EXPECT_GT(font->lineHeight(), font->ascent());
    struct Case {
        char16_t c;
        bool has;
    } cases[] = {{u'A', true}, {0xFEFB, true}, {0x0E01, true}, {0xF700, true}, {0xF71A, true},
                 {0x4E2D, true}, {0xE000, false}, {0xD800, false}};
    for (const Case& k : cases) EXPECT_EQ(font->HasCharacter(k.c), k.has) << std::hex << int(k.c);
}

TEST(Font, CharacterNoFileDrawsIsSkipped) {
    auto font = DefaultFonts::Create();
    RebuildCounter rebuilt(font.get());
    font->RequestCharactersInTexture(u"\uE000a");
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(0xE000, info));
    EXPECT_TRUE(font->GetCharacterInfo(u'a', info));
    EXPECT_EQ(rebuilt.count, 0);
}

TEST(Font, OverfullAtlasIsRebuiltOnceKeepingEveryGlyph) {
    auto font = DefaultFonts::Create(16, {64, 64, 1024});
    RebuildCounter rebuilt(font.get());
    font->RequestCharactersInTexture(u"Hello");
    EXPECT_EQ(rebuilt.count, 0);
    CharacterInfo before;
    ASSERT_TRUE(font->GetCharacterInfo(u'H', before));

    const std::u16string many = PrintableAscii();
    font->RequestCharactersInTexture(many, 24);
    EXPECT_EQ(rebuilt.count, 1);
    EXPECT_EQ(font->atlasVersion(), 1);
    EXPECT_GT(font->atlas().width() * font->atlas().height(), 64 * 64);

    CharacterInfo info;
    for (char16_t c : many) EXPECT_TRUE(font->GetCharacterInfo(c, info, 24)) << char(c);
    for (char16_t c : std::u16string(u"Helo")) EXPECT_TRUE(font->GetCharacterInfo(c, info)) << char(c);
    // The earlier glyph survived with its pixels, at new coordinates.
    ASSERT_TRUE(font->GetCharacterInfo(u'H', info));
    EXPECT_EQ(info.maxX - info.minX, before.maxX - before.minX);
    EXPECT_GT(InkOf(*font, info), 0);

    // Requesting what is there already changes nothing.
    font->RequestCharactersInTexture(many, 24);
    EXPECT_EQ(rebuilt.count, 1);
}

TEST(Font, FullAtlasAtItsLargestKeepsTheCurrentRequest) {
    auto font = DefaultFonts::Create(16, {128, 128, 128});
    RebuildCounter rebuilt(font.get());
    font->RequestCharactersInTexture(PrintableAscii(), 12);
    ASSERT_EQ(rebuilt.count, 0);
    font->RequestCharactersInTexture(u"WXYZ", 48);
    EXPECT_EQ(rebuilt.count, 1);
    CharacterInfo info;
    for (char16_t c : std::u16string(u"WXYZ")) {
        ASSERT_TRUE(font->GetCharacterInfo(c, info, 48)) << char(c);
        EXPECT_GT(InkOf(*font, info), 0);
    }
    EXPECT_EQ(font->atlas().width(), 128);
}

TEST(Font, HugeGlyphIsRefusedWithAWarning) {
    ScopedLogCapture log;
    auto font = DefaultFonts::Create(16, {64, 64, 64});
    font->RequestCharactersInTexture(u"M", 200);
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(u'M', info, 200));
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    font->RequestCharactersInTexture(u"M", 200);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

// Arabic presentation forms, Thai forms the shaping pass writes, and CJK
// each come from a file of the fallback list and leave ink in the atlas.
TEST(Font, EveryScriptRendersInk) {
    auto font = DefaultFonts::Create(24);
    const char16_t chars[] = {0xFEFB, 0xFE8E, 0x0E2A, 0xF700, 0xF702, 0xF70A, 0xF713, 0xF718, 0x4E2D, 0x6587, u'W'};
    for (char16_t c : chars) {
        font->RequestCharactersInTexture(std::u16string(1, c));
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(c, info)) << std::hex << int(c);
        EXPECT_GT(InkOf(*font, info), 0) << std::hex << int(c);
    }
}

// Each private-use Thai form is drawn by the font's matching variant: the
// cut-tail consonant loses its descender, lowered and raised marks sit
// lower and higher, shifted ones move left.
TEST(Font, ThaiFormsMapToTheirVariants) {
    auto font = DefaultFonts::Create(48);
    auto glyph = [&](char16_t c) {
        font->RequestCharactersInTexture(std::u16string(1, c));
        CharacterInfo info;
        EXPECT_TRUE(font->GetCharacterInfo(c, info)) << std::hex << int(c);
        return info;
    };
    // Tho than and yo ying without their tails stay above the baseline.
    EXPECT_LT(glyph(0x0E10).minY, -4);
    EXPECT_GT(glyph(0xF700).minY, -2);
    EXPECT_LT(glyph(0x0E0D).minY, -4);
    EXPECT_GT(glyph(0xF70F).minY, -2);
    // Mai ek: the plain (raised) form sits above the lowered one; the
    // shifted forms lie left of their unshifted ones.
    const CharacterInfo raised = glyph(0x0E48), lowered = glyph(0xF70A);
    const CharacterInfo raisedLeft = glyph(0xF713), loweredLeft = glyph(0xF705);
    EXPECT_GT(raised.minY, lowered.minY + 4);
    EXPECT_LT(raisedLeft.maxX, raised.maxX - 4);
    EXPECT_NEAR(raisedLeft.minY, raised.minY, 1);
    EXPECT_LT(loweredLeft.maxX, lowered.maxX - 4);
    EXPECT_NEAR(loweredLeft.minY, lowered.minY, 1);
    // Sara i shifted left; sara u pushed down.
    EXPECT_LT(glyph(0xF701).maxX, glyph(0x0E34).maxX - 4);
    EXPECT_LT(glyph(0xF718).minY, glyph(0x0E38).minY - 4);
}

TEST(Font, StylesFromFilesAndSynthesised) {
    auto font = DefaultFonts::Create(32);
    auto ink = [&](char16_t c, FontStyle s) {
        font->RequestCharactersInTexture(std::u16string(1, c), 0, s);
        CharacterInfo info;
        EXPECT_TRUE(font->GetCharacterInfo(c, info, 0, s));
        return InkOf(*font, info);
    };
    auto box = [&](char16_t c, FontStyle s) {
        CharacterInfo info;
        font->RequestCharactersInTexture(std::u16string(1, c), 0, s);
        font->GetCharacterInfo(c, info, 0, s);
        return info;
    };
    // 'l' has a bold file; the CJK face has none and is emboldened.
    for (char16_t c : {u'l', char16_t(0x4E2D), char16_t(0x0627)}) {
        EXPECT_GT(ink(c, FontStyle::Bold), ink(c, FontStyle::Normal) * 11 / 10) << std::hex << int(c);
        EXPECT_GT(ink(c, FontStyle::BoldAndItalic), ink(c, FontStyle::Italic) * 11 / 10) << std::hex << int(c);
    }
    // A slanted upright stroke reaches further right at the top: for DejaVu
    // from its oblique file, for Arabic alef from the shear.
    for (char16_t c : {u'l', char16_t(0x0627)}) {
        EXPECT_GT(box(c, FontStyle::Italic).maxX - box(c, FontStyle::Italic).minX,
                  box(c, FontStyle::Normal).maxX - box(c, FontStyle::Normal).minX + 2)
            << std::hex << int(c);
    }
}

TEST(Font, MissingFontFileLogsOnceAndDrawsNothing) {
    ScopedLogCapture log;
    auto font = Font::CreateDynamicFont("Broken", {{"/nonexistent/NoSuchFont.ttf", "", "", "", {}}});
    EXPECT_EQ(log.Count(LogType::Error), 2);  // the file, and the font left without files
    EXPECT_NE(log.Text().find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
    EXPECT_FALSE(font->HasCharacter(u'A'));
    font->RequestCharactersInTexture(u"Hello");
    CharacterInfo info;
    EXPECT_FALSE(font->GetCharacterInfo(u'H', info));
    EXPECT_EQ(font->ascent(), 0);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(Font, UnreadableFileIsSkippedInTheList) {
    ScopedLogCapture log;
    const std::string dir = DefaultFonts::Directory();
    // A licence text is not a font; the family after it still serves.
    auto font = Font::CreateDynamicFont(
        "Partly", {{dir + "/LICENSE-DejaVu.txt", "", "", "", {}}, {dir + "/NotoSansThai-Regular.ttf", "", "", "", {}}});
    EXPECT_EQ(log.Count(LogType::Error), 1);
    font->RequestCharactersInTexture(u"\u0E01");
    CharacterInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(0x0E01, info));
}
