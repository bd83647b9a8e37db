// Rich text drawn by the real canvas into a 512 x 512 offscreen frame: a
// wrapped paragraph with bold, colour and scale tags and an inline image, a
// right-aligned Arabic line, a Thai line, a line cut with an ellipsis and a
// text clipped by a rect mask. Writes smart_text.png to the temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "GeneratorFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGLFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/SmartText.h"

namespace Corvane::UI {
namespace {

// Builds one canvas scene, renders it offscreen and judges the picture by counting pixels inside
// rectangles, not by comparing it with a stored image. Label() creates the texts, Frame() returns
// the picture, and Inked() and Yellow() do the counting. The rects that place objects under root()
// and the rects that are counted use the same coordinates, so the numbers of a label can be reused
// in its check.
constexpr int kSize = 512;

class SmartTextPng : public UITest::CanvasGLFixture<kSize> {
protected:
    void SetUp() override {
        // The Unicode data goes in before the canvas fixture starts, so it is in place before any
        // label is created.
        Vitrel::Tests::InstallUnicodeData();
        UITest::CanvasGLFixture<kSize>::SetUp();
    }
    // The rect is relative to the parent's lower left corner. Direction, overflow and images are
    // left to the caller, who sets them on the returned pointer before the first Frame().
    SmartText* Label(Engine::Transform* parent, Engine::Rect rect, std::u16string text, Engine::TextAnchor anchor) {
        Engine::GameObject* go = UITest::MakeRect("Label", parent, rect);
        auto* t = go->AddComponent<SmartText>();
        t->SetFont(Testing::ShippedFont());
        t->SetFontSize(22);
        t->SetAlignment(anchor);
        t->SetText(std::move(text));
        return t;
    }
    // Pixels in the rect (y up from the bottom) brighter than the background.
    static int Inked(const Engine::Image& img, Engine::Rect r) {
        int n = 0;
        // Both ranges leave out their upper end: {16, 280, 200, 40} covers x 16 to 215 and y 280
        // to 319, so rects that touch share no pixel.
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                // Image rows count from the top while the rects count from the bottom, so y 0
                // reads row 511.
                const auto p = img.GetPixel(x, kSize - 1 - y);
                // The channels must sum to more than 360. The background, about 26 + 31 + 51 = 108
                // as bytes, stays well below that, while the #FF6040 words sum to 415 and still
                // count.
                n += p.r + p.g + p.b > 3 * 120 ? 1 : 0;
            }
        return n;
    }
    // Tests the channels one by one, so that only the inline image counts: its 250, 210, 40
    // passes, white text fails on blue, and #FF6040 fails on green with 96.
    static int Yellow(const Engine::Image& img, Engine::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                const auto p = img.GetPixel(x, kSize - 1 - y);
                n += p.r > 200 && p.g > 160 && p.b < 80 ? 1 : 0;
            }
        return n;
    }
};

TEST_F(SmartTextPng, DrawsEveryKindOfTextToAPicture) {
    // Created before the labels, so they draw over it, and large enough to give the whole frame
    // the dark colour that Inked() relies on.
    Engine::GameObject* background = UITest::MakeRect("Background", root(), {0, 0, kSize, kSize});
    background->AddComponent<Engine::UI::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});

    // A yellow star-ish diamond for the inline image.
    Engine::Image star(16, 16);
    // The strict comparison leaves rows 0 and 15 empty. Row 1 gets two pixels, x 7 and 8, and rows
    // 7 and 8 get fourteen each, 112 in all.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (std::abs(x - 7.5f) + std::abs(y - 7.5f) < 8.0f) star.SetPixel(x, y, {250, 210, 40, 255});
    auto set = std::make_shared<InlineImageSet>();
    AInlineImageSet::InlineImageInfo info;
    info.Key = "star";
    info.Image = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(star), 100.0f);
    info.MatchingGlyphHeight = 16;
    set->m_InlineImageList = {info};

    SmartText* paragraph =
        Label(root(), {16, 340, 480, 160},
              u"Vitrel lays out <b>bold</b>, <c=#FF6040>coloured</c> and <s=1.5>large</s> words with an inline "
              u"<img=star/> image, wrapping them inside this box line by line.",
              Engine::TextAnchor::UpperLeft);
    // The tag in the text carries only the key "star"; the sprite behind it comes from this set.
    paragraph->SetImageSet(set);
    SmartText* arabic = Label(root(), {16, 280, 480, 40}, u"\u0627\u0644\u0646\u0642\u0627\u0637 123",
                              Engine::TextAnchor::UpperRight);
    arabic->SetBidiSetting(SmartText::BidiSetting::DetectFromText);
    SmartText* thai = Label(root(), {16, 220, 480, 40}, u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35 \u0E42\u0E25\u0E01",
                            Engine::TextAnchor::UpperLeft);
    thai->SetBidiSetting(SmartText::BidiSetting::LeftToRight);
    SmartText* ellipsis = Label(root(), {16, 160, 240, 40}, u"This line is far too long for its box",
                                Engine::TextAnchor::UpperLeft);
    // The text is wider than its 240 units, so the line is cut by layout here and no mask is
    // involved.
    ellipsis->SetHorizontalOverflow(SmartTextGenerationSettings::Ellipsis);
    Engine::GameObject* mask = UITest::MakeRect("Mask", root(), {16, 40, 200, 80});
    mask->AddComponent<Engine::RectMask2D>();
    // A child of the mask, so x 0 is the mask's left edge at 16. The 460 unit box reaches far past
    // the mask's right edge at 216.
    SmartText* clipped = Label(mask->transform(), {0, 0, 460, 80}, u"Clipped by the mask at 216 px and hidden beyond",
                               Engine::TextAnchor::MiddleLeft);
    // With overflow on, layout does not shorten the line, so it is the mask that has to stop it.
    clipped->SetHorizontalOverflow(SmartTextGenerationSettings::Overflow);

    Engine::Image img = Frame();
    // Only the second picture is kept, so the checks see the scene after a full frame has already
    // run.
    img = Frame();
    EXPECT_GT(Inked(img, {16, 340, 480, 160}), 500);
    EXPECT_GT(Yellow(img, {16, 340, 480, 160}), 40) << "the inline image";
    // Right-aligned: ink near the right edge, none on the left half.
    EXPECT_GT(Inked(img, {300, 280, 196, 40}), 100);
    // A line that fell back to left alignment would leave ink here.
    EXPECT_EQ(Inked(img, {16, 280, 200, 40}), 0);
    EXPECT_GT(Inked(img, {16, 220, 200, 40}), 100);
    EXPECT_GT(Inked(img, {16, 160, 240, 40}), 100);
    EXPECT_EQ(Inked(img, {258, 160, 240, 40}), 0) << "the ellipsis line stays in its box";
    EXPECT_GT(Inked(img, {16, 40, 200, 80}), 100);
    // Starts one pixel past the mask's edge at 216, and reaches beyond x 476, where the label's
    // own box ends.
    EXPECT_EQ(Inked(img, {217, 40, 280, 80}), 0) << "nothing past the mask";

    // The checks above are EXPECTs, which let the test go on, so a failing run still writes the
    // picture to look at.
    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "smart_text.png").string();
    std::string error;
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace Corvane::UI
