// Reveal effects drawn by the real canvas into a 512 x 512 offscreen frame:
// a half-revealed line, the same inside a rect mask, a line with inline
// images before and after the front, and the scale variant with one glyph
// half grown. Writes smart_text_reveal.png to the test output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "GeneratorFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGLFixture.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/text/SmartTextFadeFX.h"
#include "ui/framework/text/SmartTextFadeShaders.h"
#include "ui/framework/text/SmartTextScaleFadeFX.h"
#include "ui/framework/text/SmartTextSlideFadeFX.h"

namespace Corvane::UI {
namespace {

constexpr int kSize = 512;

struct Box {
    int minX = kSize, minY = kSize, maxX = -1, maxY = -1;
    bool empty() const { return maxX < minX; }
    float width() const { return static_cast<float>(maxX - minX + 1); }
    float height() const { return static_cast<float>(maxY - minY + 1); }
    float centreX() const { return (minX + maxX) / 2.0f; }
    float centreY() const { return (minY + maxY) / 2.0f; }
};

class SmartTextRevealPng : public UITest::CanvasGLFixture<kSize> {
protected:
    SmartText* Label(Engine::Transform* parent, Engine::Rect rect, std::u16string text, int size = 40) {
        Engine::GameObject* go = UITest::MakeRect("Label", parent, rect);
        auto* t = go->AddComponent<SmartText>();
        t->SetFont(Testing::ShippedFont());
        t->SetFontSize(size);
        t->SetAlignment(Engine::TextAnchor::MiddleLeft);
        t->SetHorizontalOverflow(SmartTextGenerationSettings::Overflow);
        t->SetText(std::move(text));
        return t;
    }
    // Short ramps of one character, so the front is sharp.
    template <typename FX>
    FX* Effect(SmartText* text, std::shared_ptr<Engine::Shader> shader) {
        auto* fx = text->gameObject()->AddComponent<FX>();
        fx->m_shaderFX = std::move(shader);
        fx->SetText(text);
        fx->SetFadeInLength(1);
        fx->SetFadeOutLength(1);
        return fx;
    }
    // Puts the leading front at character position e (the trailing one far behind).
    static void FrontAt(SmartTextFadeFX* fx, float e) {
        const float n = static_cast<float>(fx->CharacterCount());
        const float d = 2.0f / n + 1.0f;
        fx->SetFadeOffset(e / (d + 1.0f));
        fx->Refresh();
    }
    // The pixel rect (y up) of glyph quad q of a text, from its mesh.
    static Engine::Rect GlyphRect(SmartText* text, size_t q) {
        return QuadRect(text, text->gameObject()->GetComponent<Engine::CanvasRenderer>(), q);
    }
    // The same for inline image q, from the hidden child that draws them.
    static Engine::Rect ImageRect(SmartText* text, size_t q) {
        Engine::Transform* child = text->transform()->GetChild(0);
        return QuadRect(text, child->gameObject()->GetComponent<Engine::CanvasRenderer>(), q);
    }
    static Engine::Rect QuadRect(SmartText* text, Engine::CanvasRenderer* renderer, size_t q) {
        const auto& verts = renderer->mesh().vertices;
        if (verts.size() < 4 * q + 4) return {};
        const Engine::Vector3 origin = text->transform()->position();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t k = 4 * q; k < 4 * q + 4; ++k) {
            x0 = std::min(x0, verts[k].position.x);
            x1 = std::max(x1, verts[k].position.x);
            y0 = std::min(y0, verts[k].position.y);
            y1 = std::max(y1, verts[k].position.y);
        }
        return Engine::Rect::MinMaxRect(origin.x + x0, origin.y + y0, origin.x + x1, origin.y + y1);
    }
    // Pixels lit well above the dark background, and their bounding box.
    static int Lit(const Engine::Image& img, Engine::Rect r, Box* box = nullptr) {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.yMin())); y < std::min(kSize, static_cast<int>(std::ceil(r.yMax()))); ++y)
            for (int x = std::max(0, static_cast<int>(r.xMin())); x < std::min(kSize, static_cast<int>(std::ceil(r.xMax()))); ++x) {
                const auto p = img.GetPixel(x, kSize - 1 - y);
                if (p.r + p.g + p.b <= 3 * 70) continue;
                ++n;
                if (box) {
                    box->minX = std::min(box->minX, x);
                    box->maxX = std::max(box->maxX, x);
                    box->minY = std::min(box->minY, y);
                    box->maxY = std::max(box->maxY, y);
                }
            }
        return n;
    }
    static int Yellow(const Engine::Image& img, Engine::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                const auto p = img.GetPixel(x, kSize - 1 - y);
                n += p.r > 200 && p.g > 160 && p.b < 80 ? 1 : 0;
            }
        return n;
    }
    // A box 4 px wider on each side, to catch a glyph's antialiased edge.
    static Engine::Rect Grow(Engine::Rect r) { return {r.x - 4, r.y - 4, r.width + 8, r.height + 8}; }
    // Room above and below for a glyph slid out of its quad.
    static Engine::Rect Taller(Engine::Rect r) { return {r.x, r.y - 16, r.width, r.height + 32}; }
};

TEST_F(SmartTextRevealPng, AHalfRevealedTextShowsItsFirstCharactersOnly) {
    Engine::GameObject* background = UITest::MakeRect("Background", root(), {0, 0, kSize, kSize});
    background->AddComponent<Engine::UI::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});

    // Nine letters and the line's end: ten positions, 0.0 to 0.9. With the
    // front at 0.55 the first five are whole, the sixth half and the rest gone.
    SmartText* plain = Label(root(), {16, 420, 480, 60}, u"ABCDEFGHI");
    auto* plainFx = Effect<SmartTextFadeFX>(plain, SmartTextFadeShaders::Fade());

    // A star before the front and one after it.
    Engine::Image star(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (std::abs(x - 7.5f) + std::abs(y - 7.5f) < 8.0f) star.SetPixel(x, y, {250, 210, 40, 255});
    auto set = std::make_shared<InlineImageSet>();
    AInlineImageSet::InlineImageInfo info;
    info.Key = "star";
    info.Image = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(star), 100.0f);
    info.MatchingGlyphHeight = 16;
    set->m_InlineImageList = {info};
    SmartText* images = Label(root(), {16, 260, 480, 60}, u"<img=star/>BCDEFGH<img=star/>");
    images->SetImageSet(set);
    auto* imagesFx = Effect<SmartTextFadeFX>(images, SmartTextFadeShaders::Fade());

    // The scale variant: four letters and the end, the third half grown in.
    SmartText* scaled = Label(root(), {16, 60, 480, 120}, u"OOOO", 96);
    auto* scaledFx = Effect<SmartTextScaleFadeFX>(scaled, SmartTextFadeShaders::ScaleFade());
    scaledFx->SetFadeInScale(0.0f);

    // The slide variant, the same way: the third glyph half way up from 20 below.
    SmartText* slid = Label(root(), {16, 190, 480, 60}, u"OOOO");
    auto* slidFx = Effect<SmartTextSlideFadeFX>(slid, SmartTextFadeShaders::SlideFade());
    slidFx->SetSlideGap(20);

    Frame();  // lays everything out: the character counts are known after it
    ASSERT_EQ(plainFx->CharacterCount(), 10);
    ASSERT_EQ(scaledFx->CharacterCount(), 5);

    // The first line again, inside a mask that ends before the fourth letter.
    Engine::GameObject* mask = UITest::MakeRect("Mask", root(), {16, 340, GlyphRect(plain, 3).xMin() - 16 - 1, 60});
    mask->AddComponent<Engine::RectMask2D>();
    SmartText* masked = Label(mask->transform(), {0, 0, 480, 60}, u"ABCDEFGHI");
    auto* maskedFx = Effect<SmartTextFadeFX>(masked, SmartTextFadeShaders::Fade());
    Frame();
    FrontAt(plainFx, 0.55f);
    FrontAt(maskedFx, 0.55f);
    FrontAt(imagesFx, 0.55f);
    // Glyph 2 of the scale text sits at 0.4: a front at 0.5 is half way over it.
    FrontAt(scaledFx, 0.5f);
    FrontAt(slidFx, 0.5f);
    Engine::Image img = Frame();
    img = Frame();

    for (size_t q = 0; q < 9; ++q) {
        SCOPED_TRACE(q);
        const int lit = Lit(img, GlyphRect(plain, q));
        if (q < 5) {
            EXPECT_GT(lit, 30) << "shown";
        } else if (q >= 6) {
            EXPECT_EQ(Lit(img, Grow(GlyphRect(plain, q))), 0) << "not yet revealed";
        }
        const int maskedLit = Lit(img, GlyphRect(masked, q));
        if (q < 3) {
            EXPECT_GT(maskedLit, 30) << "shown inside the mask";
        } else {
            EXPECT_EQ(maskedLit, 0) << "cut by the mask or not yet revealed";
        }
    }
    // The half-shown sixth letter is dimmer than the first.
    auto brightness = [&](Engine::Rect r) {
        int sum = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                const auto p = img.GetPixel(x, kSize - 1 - y);
                sum = std::max(sum, static_cast<int>(p.r));
            }
        return sum;
    };
    EXPECT_LT(brightness(GlyphRect(plain, 5)), brightness(GlyphRect(plain, 0)) - 40);
    EXPECT_GT(Yellow(img, ImageRect(images, 0)), 20) << "the star before the front";
    EXPECT_EQ(Yellow(img, Grow(ImageRect(images, 1))), 0) << "the star after the front";
    EXPECT_GT(ImageRect(images, 1).width, 8);

    // Scale: glyphs 0 and 1 whole, glyph 3 gone, glyph 2 at half its size
    // about its own centre.
    Box half, halfFirst;
    Lit(img, GlyphRect(scaled, 2), &half);
    Lit(img, Grow(GlyphRect(scaled, 0)), &halfFirst);
    EXPECT_EQ(Lit(img, Grow(GlyphRect(scaled, 3))), 0);
    Box slidHalf;
    Lit(img, Taller(GlyphRect(slid, 2)), &slidHalf);

    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "smart_text_reveal.png").string();
    std::string error;
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("wrote %s\n", path.c_str());

    for (SmartTextFadeFX* fx : {static_cast<SmartTextFadeFX*>(scaledFx), static_cast<SmartTextFadeFX*>(slidFx)}) {
        fx->SetFadeOffset(fx->FullyVisibleOffset());
        fx->Refresh();
    }
    Frame();
    const Engine::Image whole = Frame();
    Box full, fullFirst;
    Lit(whole, Grow(GlyphRect(scaled, 2)), &full);
    Lit(whole, Grow(GlyphRect(scaled, 0)), &fullFirst);
    ASSERT_FALSE(half.empty());
    ASSERT_FALSE(full.empty());
    EXPECT_NEAR(half.width(), full.width() / 2, 4);
    EXPECT_NEAR(half.height(), full.height() / 2, 4);
    EXPECT_NEAR(half.centreX(), full.centreX(), 2);
    EXPECT_NEAR(half.centreY(), full.centreY(), 2);
    EXPECT_NEAR(halfFirst.width(), fullFirst.width(), 1);
    Box slidFull;
    Lit(whole, Taller(GlyphRect(slid, 2)), &slidFull);
    ASSERT_FALSE(slidHalf.empty());
    EXPECT_NEAR(slidHalf.centreY(), slidFull.centreY() - 10, 1.5f);
    EXPECT_NEAR(slidHalf.centreX(), slidFull.centreX(), 1);
}

}  // namespace
}  // namespace Corvane::UI
