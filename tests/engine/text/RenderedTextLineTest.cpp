// Draws one line of Latin, Arabic, Thai and CJK text through the renderer,
// a quad per glyph with the font's material, and writes the frame as a PNG
// to look at (rendered_text_line.png in this test's build folder). The
// Arabic is given as the shaping pass leaves it (presentation forms in
// display order) and the Thai with the private-use forms the Thai pass
// writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include "GlyphQuads.h"
#include "TextRenderScene.h"
#include "engine/text/DefaultFonts.h"

using namespace Engine;
using TextTests::GlyphQuads;
using TextTests::TextRenderScene;

namespace {

struct TextRun {
    const char* label;
    std::u16string text;
};

// Ink (darkness) of the columns [x0, x1) of a frame drawn dark on white.
int64_t InkBetween(const Image& img, int x0, int x1) {
    int64_t ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x) ink += 255 - img.GetPixel(x, y).r;
    return ink;
}

}  // namespace

TEST(RenderedTextLine, LatinArabicThaiAndCjkLine) {
    const TextRun runs[] = {
        {"latin", u"Vitrel: Hello! "},
        // "مرحبا" shaped, in display order.
        {"arabic", u"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 "},
        // "สวัสดี"
        {"thai", u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 "},
        {"cjk", u"\u4E2D\u6587"},
    };
    const int size = 40;
    // The font is made and asked for glyphs before rendering exists, as
    // text may be; its texture is made when first asked for afterwards.
    auto font = DefaultFonts::Create(16);
    float width = 0;
    for (const TextRun& r : runs) {
        font->RequestCharactersInTexture(r.text, size);
        for (char16_t c : r.text) {
            CharacterInfo info;
            if (font->GetCharacterInfo(c, info, size)) width += info.advance;
        }
    }
    const float k = static_cast<float>(size) / font->fontSize();
    const int margin = 16;
    const int w = static_cast<int>(std::ceil(width)) + 2 * margin;
    const int h = static_cast<int>(font->lineHeight() * k * 1.6f) + 2 * margin;
    // The screen's y runs up: the baseline sits above the descenders.
    const float baseline = static_cast<float>(h) - margin - font->ascent() * k * 1.2f;

    TextRenderScene scene(w, h, Color::white());
    ASSERT_TRUE(scene.ready());
    ASSERT_TRUE(font->texture());

    GlyphQuads quads;
    float pen = margin;
    int starts[std::size(runs) + 1];
    for (size_t i = 0; i < std::size(runs); ++i) {
        starts[i] = static_cast<int>(pen);
        pen = quads.Add(*font, runs[i].text, size, pen, std::round(baseline), {0.1f, 0.1f, 0.2f, 1});
    }
    starts[std::size(runs)] = static_cast<int>(pen);
    scene.Add(quads.ToMesh(), font->material());
    const Image img = scene.Frame();

    for (size_t i = 0; i < std::size(runs); ++i)
        EXPECT_GT(InkBetween(img, starts[i], starts[i + 1]), 255 * 50) << runs[i].label;
    // Nothing lands in the margins.
    EXPECT_EQ(InkBetween(img, 0, margin - 2), 0);
    EXPECT_EQ(InkBetween(img, starts[std::size(runs)] + 2, w), 0);

    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "rendered_text_line.png").string();
    std::string error;
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("wrote %s\n", path.c_str());
}
