// Lays one line of Latin, Arabic, Thai and CJK text out of the font atlas
// on the CPU and writes it as a PNG to look at (vitrel_text_line.png in the
// temporary folder). The Arabic is given as the shaping pass leaves it
// (presentation forms in display order) and the Thai with the private-use
// forms the Thai pass writes.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/text/DefaultFonts.h"

using namespace Engine;

namespace {

struct TextRun {
    const char* label;
    std::u16string text;
};

struct Canvas {
    int width, height;
    std::vector<uint8_t> gray;  // 255 white paper, top row first
    Canvas(int w, int h) : width(w), height(h), gray(static_cast<size_t>(w) * h, 255) {}
    int64_t InkBetween(int x0, int x1) const {
        int64_t ink = 0;
        for (int y = 0; y < height; ++y)
            for (int x = std::max(0, x0); x < std::min(width, x1); ++x) ink += 255 - gray[static_cast<size_t>(y) * width + x];
        return ink;
    }
};

// Draws the run's glyphs from the atlas; returns the pen position after it.
float DrawRun(const Font& font, const std::u16string& text, int size, float penX, float baseline, Canvas& canvas) {
    const GlyphAtlas& atlas = font.atlas();
    for (char16_t c : text) {
        CharacterInfo info;
        if (!font.GetCharacterInfo(c, info, size)) continue;
        const int ax0 = static_cast<int>(std::lround(info.uvMin.x * atlas.width()));
        const int ay0 = static_cast<int>(std::lround(info.uvMin.y * atlas.height()));
        const int w = static_cast<int>(std::lround(info.maxX - info.minX));
        const int h = static_cast<int>(std::lround(info.maxY - info.minY));
        const int left = static_cast<int>(std::lround(penX + info.minX));
        const int top = static_cast<int>(std::lround(baseline - info.maxY));
        for (int r = 0; r < h; ++r) {
            for (int col = 0; col < w; ++col) {
                const int x = left + col, y = top + r;
                if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
                const uint8_t a = atlas.GetPixel(ax0 + col, ay0 + h - 1 - r);
                uint8_t& px = canvas.gray[static_cast<size_t>(y) * canvas.width + x];
                px = static_cast<uint8_t>(px * (255 - a) / 255);
            }
        }
        penX += info.advance;
    }
    return penX;
}

}  // namespace

TEST(TextLinePng, LatinArabicThaiAndCjkLine) {
    auto font = DefaultFonts::Create(16);
    const int size = 40;
    const TextRun runs[] = {
        {"latin", u"Vitrel: Hello! "},
        // "مرحبا" and "لا" shaped, in display order.
        {"arabic", u"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 \uFEFB "},
        // "สวัสดี", "ปี่" (shifted vowel, raised shifted tone), "ก่"
        // (lowered tone), "ญู" (cut tail), "ฎุ" (pushed-down vowel).
        {"thai", u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 \u0E1B\uF702\uF713 \u0E01\uF70A \uF70F\u0E39 \u0E0E\uF718 "},
        {"cjk", u"\u4E2D\u6587"},
    };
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
    Canvas canvas(static_cast<int>(width) + 2 * margin, static_cast<int>(font->lineHeight() * k * 1.6f) + 2 * margin);
    const float baseline = margin + font->ascent() * k * 1.2f;

    float pen = margin;
    for (const TextRun& r : runs) {
        const float start = pen;
        pen = DrawRun(*font, r.text, size, pen, baseline, canvas);
        EXPECT_GT(canvas.InkBetween(static_cast<int>(start), static_cast<int>(pen)), 255 * 50) << r.label;
    }

    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "vitrel_text_line.png").string();
    ASSERT_NE(stbi_write_png(path.c_str(), canvas.width, canvas.height, 1, canvas.gray.data(), canvas.width), 0);
    std::printf("wrote %s\n", path.c_str());
}
