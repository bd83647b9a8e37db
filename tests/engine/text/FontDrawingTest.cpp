// The font's material drawn through the renderer on the headless GL path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "GlyphQuads.h"
#include "TextRenderScene.h"
#include "engine/text/DefaultFonts.h"

using namespace Engine;
using TextTests::GlyphQuads;
using TextTests::TextRenderScene;

TEST(FontDrawing, AtlasDrawnTexelForPixelShowsTheCoverage) {
    constexpr int kSide = 128;
    TextRenderScene scene(kSide, kSide, Color::black());
    ASSERT_TRUE(scene.ready());
    // The atlas cannot grow, so it stays the size of the screen.
    auto font = DefaultFonts::Create(16, {kSide, kSide, kSide});
    font->RequestCharactersInTexture(u"Vitrel gq", 28);
    ASSERT_EQ(font->atlas().width(), kSide);

    GlyphQuads quads;
    quads.AddQuad(0, 0, kSide, kSide, {0, 0}, {1, 1}, Color::white());
    scene.Add(quads.ToMesh(), font->material());
    const Image img = scene.Frame();

    // White over black at the coverage as alpha leaves the coverage in each
    // channel; the atlas's row 0 is the bottom of the screen.
    int worst = 0;
    int64_t ink = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int coverage = font->atlas().GetPixel(x, y);
            worst = std::max(worst, std::abs(scene.At(img, x, y).r - coverage));
            ink += coverage;
        }
    }
    EXPECT_GT(ink, 255 * 100);
    EXPECT_LE(worst, 2);
}

TEST(FontDrawing, GlyphQuadInksItsBoxInTheVertexColour) {
    constexpr int kSide = 64;
    TextRenderScene scene(kSide, kSide, Color::black());
    ASSERT_TRUE(scene.ready());
    auto font = DefaultFonts::Create();
    font->RequestCharactersInTexture(u"H", 32);
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(u'H', info, 32));

    const float penX = 16, baseline = 16;
    GlyphQuads quads;
    quads.Add(*font, u"H", 32, penX, baseline, Color::red());
    scene.Add(quads.ToMesh(), font->material());
    const Image img = scene.Frame();

    int inside = 0, outside = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgba8 p = scene.At(img, x, y);
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
            if (p.r == 0) continue;
            const bool inBox = x >= penX + info.minX - 1 && x <= penX + info.maxX && y >= baseline + info.minY - 1 &&
                               y <= baseline + info.maxY;
            ++(inBox ? inside : outside);
        }
    }
    EXPECT_EQ(outside, 0);
    // The two stems of an H fill a good part of its box.
    EXPECT_GT(inside, static_cast<int>((info.maxX - info.minX) * (info.maxY - info.minY) / 4));
    // The left stem is solid just inside the left edge, half way up; the
    // middle of the top edge lies between the stems.
    EXPECT_GT(scene.At(img, static_cast<int>(penX + info.minX + 1), static_cast<int>(baseline + info.maxY / 2)).r, 200);
    EXPECT_EQ(scene.At(img, static_cast<int>(penX + (info.minX + info.maxX) / 2), static_cast<int>(baseline + info.maxY - 2)).r,
              0);
}

TEST(FontDrawing, TextDrawnAfterARepackUsesTheNewAtlas) {
    constexpr int kSide = 64;
    TextRenderScene scene(kSide, kSide, Color::black());
    ASSERT_TRUE(scene.ready());
    auto font = DefaultFonts::Create(16, {64, 64, 1024});
    font->RequestCharactersInTexture(u"A", 24);
    auto material = font->material();
    GlyphQuads before;
    before.Add(*font, u"A", 24, 8, 8, Color::white());
    scene.Add(before.ToMesh(), material);
    scene.Frame();  // the first atlas is on the device now

    // Enough glyphs to repack; the text is laid out again from the new UVs
    // and drawn with the material it already holds.
    const int version = font->atlasVersion();
    std::u16string many;
    for (char16_t c = u'a'; c <= u'z'; ++c) many += c;
    font->RequestCharactersInTexture(many, 24);
    ASSERT_GT(font->atlasVersion(), version);
    GlyphQuads after;
    after.Add(*font, u"A", 24, 40, 8, Color::white());
    scene.Add(after.ToMesh(), material);
    const Image img = scene.Frame();

    // The stale quad samples wherever 'A' used to be; the fresh one must
    // show the same ink as a glyph drawn from the CPU atlas would.
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo(u'A', info, 24));
    int64_t drawn = 0, expected = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 32; x < kSide; ++x) drawn += scene.At(img, x, y).r;
    const int ax = static_cast<int>(info.uvMin.x * font->atlas().width() + 0.5f);
    const int ay = static_cast<int>(info.uvMin.y * font->atlas().height() + 0.5f);
    for (int y = 0; y < static_cast<int>(info.maxY - info.minY); ++y)
        for (int x = 0; x < static_cast<int>(info.maxX - info.minX); ++x) expected += font->atlas().GetPixel(ax + x, ay + y);
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(static_cast<double>(drawn), static_cast<double>(expected), expected * 0.02);
}
