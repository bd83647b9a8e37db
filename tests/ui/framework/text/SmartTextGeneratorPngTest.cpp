// Draws what the generator lays out (its quads over the font atlas) into a
// PNG to look at: a wrapped, centred paragraph with markup, a mixed Arabic
// and Latin line, a Thai line and a line cut with an ellipsis, each in a
// box outlined in grey (smart_text_generator.png in the temporary folder).
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "GeneratorFixture.h"

namespace Corvane::UI::Testing {
namespace {

// An RGB image with three bytes per pixel, rows from the top down, starting out white.
struct Picture {
    int width, height;
    std::vector<uint8_t> rgb;
    Picture(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 255) {}
    // Pixels outside the picture are ignored, so callers need not clip. Coverage runs from 0 to 1
    // and moves each channel towards the colour: white 255 blended with 30 at 0.5 gives 142.
    void Blend(int x, int y, Engine::Color32 c, float coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        const uint8_t channels[] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] + (channels[k] - p[k]) * coverage);
    }
    void Outline(int x0, int y0, int x1, int y1) {
        const Engine::Color32 grey{180, 180, 180, 255};
        for (int x = x0; x <= x1; ++x) Blend(x, y0, grey, 1), Blend(x, y1, grey, 1);
        for (int y = y0; y <= y1; ++y) Blend(x0, y, grey, 1), Blend(x1, y, grey, 1);
    }
};

// Each quad's pixels sample the atlas at the texture coordinate spread
// over its corners (top left, top right, bottom right, bottom left).
int DrawQuads(const SmartTextGenerator& g, const Engine::Font& font, int left, int top, Picture& picture) {
    const Engine::GlyphAtlas& atlas = font.atlas();
    int inked = 0;
    for (int q = 0; q + 3 < g.Verts().Length(); q += 4) {
        const Engine::UIVertex* v = &g.Verts()[q];
        const float x0 = v[0].position.x, x1 = v[1].position.x;
        const float yTop = v[0].position.y, yBottom = v[3].position.y;
        // Vertex y grows upwards from the top of the box and picture rows grow downwards, hence
        // the sign change. A quad from -2 down to -14.5 covers rows 2 to 14.
        for (int py = static_cast<int>(std::floor(-yTop)); py < static_cast<int>(std::ceil(-yBottom)); ++py) {
            for (int px = static_cast<int>(std::floor(x0)); px < static_cast<int>(std::ceil(x1)); ++px) {
                // Samples at the pixel's centre: with x0 at 10.25 and x1 at 18.25, pixel 10 gives
                // 0.25 / 8, about 0.03. The lower bound on the divisor keeps a quad without width
                // from dividing by zero.
                const float fx = (static_cast<float>(px) + 0.5f - x0) / std::max(x1 - x0, 1e-3f);
                const float fy = (static_cast<float>(py) + 0.5f + yTop) / std::max(yTop - yBottom, 1e-3f);
                // Rounding outwards takes in border pixels whose centres lie outside the quad;
                // they would read the atlas beyond the glyph.
                if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;
                // Blends the texture coordinates of all four corners, k = 0 for x and 1 for y, so
                // a glyph stored turned or flipped in the atlas still reads the right way up.
                const auto lerp = [&](int k) {
                    const auto at = [&](int corner) { return k == 0 ? v[corner].uv0.x : v[corner].uv0.y; };
                    const float topUV = at(0) + (at(1) - at(0)) * fx;
                    const float bottomUV = at(3) + (at(2) - at(3)) * fx;
                    return topUV + (bottomUV - topUV) * fy;
                };
                const int ax = static_cast<int>(lerp(0) * static_cast<float>(atlas.width()));
                const int ay = static_cast<int>(lerp(1) * static_cast<float>(atlas.height()));
                const float coverage = atlas.GetPixel(ax, ay) / 255.0f;
                // Counts samples with ink before Blend clips them, so the result tells whether
                // glyphs were found in the atlas, not how many pixels changed.
                if (coverage > 0) ++inked;
                picture.Blend(left + px, top + py, v[0].color, coverage);
            }
        }
    }
    return inked;
}

struct Block {
    const char* name;
    std::u16string text;
    float width, height;
    int anchor;
    int overflow;
    Localisation::BidiMode bidi;
};

// The picture is for the eye; the checks are coarse, asking for more than 100 inked samples per
// block and for vertices within the box's width, give or take one unit.
TEST_F(GeneratorTest, DrawsParagraphsOfEveryScriptToAPicture) {
    const auto font = ShippedFont();
    const Block blocks[] = {
        {"paragraph",
         u"Vitrel lays out <b>bold</b>, <i>italic</i>, <s=1.5>large</s> and <c=#C03030>red</c> words, "
         u"wrapping them inside the box and centring each line.",
         360, 110, 1, SmartTextGenerationSettings::Wrap, Localisation::BidiMode::Off},
        {"arabic", u"Score \u0627\u0644\u0646\u0642\u0627\u0637 123 (\u0645\u0633\u062A\u0648\u0649)", 360, 30, 0,
         SmartTextGenerationSettings::Wrap, Localisation::BidiMode::DetectFromText},
        {"thai", u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 \u0E42\u0E25\u0E01", 360, 30, 0,
         SmartTextGenerationSettings::Wrap, Localisation::BidiMode::LeftToRight},
        {"ellipsis", u"This line is far too long for the box it is in", 200, 30, 0,
         SmartTextGenerationSettings::Ellipsis, Localisation::BidiMode::Off},
    };
    // The blocks are stacked from row 10 with 12 rows after each: 10 + 122 + 42 + 42 + 42 = 258,
    // just inside 260. A further block needs a taller picture, as Blend silently drops what lies
    // below.
    Picture picture(400, 260);
    int top = 10;
    for (const Block& b : blocks) {
        SmartTextGenerationSettings settings;
        settings.font = font;
        settings.fontSize = kFontSize;
        settings.generationExtents = {b.width, b.height};
        // Puts the origin at the box's top left corner, which DrawQuads relies on when it adds
        // left and top.
        settings.pivot = {0, 1};
        settings.textAnchor = b.anchor;
        settings.horizontalOverflow = b.overflow;
        settings.bidiMode = b.bidi;
        settings.color = {30, 30, 60, 255};
        SmartTextGenerator generator;
        generator.Populate(b.text, settings, nullptr);
        picture.Outline(19, top - 1, 20 + static_cast<int>(b.width), top + static_cast<int>(b.height));
        EXPECT_GT(DrawQuads(generator, *font, 20, top, picture), 100) << b.name;
        // Nothing is drawn outside its box's width.
        for (const auto& v : generator.Verts()) {
            EXPECT_GE(v.position.x, -1) << b.name;
            EXPECT_LE(v.position.x, b.width + 1) << b.name;
        }
        top += static_cast<int>(b.height) + 12;
    }
    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "smart_text_generator.png").string();
    // The last argument is the length of a row in bytes; the call returns 0 when the file cannot
    // be written.
    ASSERT_NE(stbi_write_png(path.c_str(), picture.width, picture.height, 3, picture.rgb.data(), picture.width * 3), 0);
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace Corvane::UI::Testing
