// Mesh text labels drawn on the headless GL path, kept as a picture: a
// mono-spaced time, a grouped score, an upper-case caption and a rich line,
// each aligned differently in its own grey panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "UITestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "support/ScreenCapture.h"

namespace {

using Engine::MeshTextAlignment;
using Engine::MeshTextLabel;
using UITest::MakeRect;

constexpr int kWidth = 480, kHeight = 270;

// Alignment and style are kept as the plain numbers that game data carries and are cast to the
// enums when the label is set up.
struct Panel {
    const char* text;
    int alignment;
    int style;
    Engine::Rect rect;  // canvas units = pixels, from the bottom-left
    Engine::Color color;
};

// Pixels in a rect drawn brighter than the panels, as a box (bottom-left origin).
struct Ink {
    // The box starts inside out, so the first bright pixel sets all four sides; a maxX still at -1
    // means none was found.
    int minX = kWidth, minY = kHeight, maxX = -1, maxY = -1;
    bool any() const { return maxX >= 0; }
    // The maxima are the last pixels inside, so 1 is added to reach their far edge: pixels 10 to
    // 19 have their centre at 15.
    float centreX() const { return (minX + maxX + 1) * 0.5f; }
    float centreY() const { return (minY + maxY + 1) * 0.5f; }
};

// The image counts rows from the top and the rects from the bottom, so y = 0 reads row 269.
Ink InkIn(const Engine::Image& shot, const Engine::Rect& r) {
    Ink ink;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const auto p = shot.GetPixel(x, kHeight - 1 - y);
            // The brightest channel is compared, so coloured text counts as well as white. The
            // panels reach about 64 of 255 and every text colour has a channel at full, which
            // leaves 150 well between them; faint edge pixels are left out.
            if (std::max({p.r, p.g, p.b}) < 150) continue;
            if (x < r.x || x >= r.xMax() || y < r.y || y >= r.yMax()) continue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
        }
    return ink;
}

TEST(MeshTextLabelDraw, LabelsSitWhereTheirAlignmentPutsThem) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ready()) << screen.error();
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();

    const Panel panels[] = {
        {"<mspace=30>1</mspace>:<mspace=30>23</mspace>:<mspace=30>45</mspace>", 257, 0, {10, 145, 225, 115},
         {1, 1, 1, 1}},
        {"1,234,567", 514, 0, {245, 145, 225, 115}, {1, 0.85f, 0.2f, 1}},
        {"<b>Level</b> <color=#FF7070>3</color>", 513, 0, {10, 10, 225, 125}, {1, 1, 1, 1}},
        {"best time", 1028, 16, {245, 10, 225, 125}, {0.6f, 0.9f, 1, 1}},
    };
    // Kept for the second loop, which compares each label's own bounds with the pixels drawn.
    MeshTextLabel* labels[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Panel& p = panels[i];
        Engine::GameObject* back = MakeRect("panel", canvas->transform(), p.rect);
        back->AddComponent<Engine::UI::Image>()->SetColor({0.2f, 0.2f, 0.25f, 1});
        auto* label = MakeRect("label", back->transform(), {0, 0, p.rect.width, p.rect.height})
                          ->AddComponent<MeshTextLabel>();
        label->SetFontSize(40);
        label->SetColor(p.color);
        label->SetAlignment(static_cast<MeshTextAlignment>(p.alignment));
        label->SetFontStyle(static_cast<Engine::MeshTextFontStyles>(p.style));
        label->SetText(p.text);
        labels[i] = label;
    }
    const Engine::Image shot = screen.Frame(2);
    // Saved before the placement checks, so a label in the wrong place still leaves a picture to
    // look at.
    screen.Save(shot, "mesh_text_labels.png");

    Ink ink[4];
    for (int i = 0; i < 4; ++i) {
        const Panel& p = panels[i];
        ink[i] = InkIn(shot, p.rect);
        ASSERT_TRUE(ink[i].any()) << p.text;
        // The ink lies in the text's bounds (the label's corner is the panel's).
        const Engine::Bounds b = labels[i]->textBounds();
        // Bounds are in the label's space, so the panel's corner is added. The two pixels of slack
        // allow for glyphs that reach slightly past their advance.
        EXPECT_GE(ink[i].minX, p.rect.x + b.min().x - 2) << p.text;
        EXPECT_LE(ink[i].maxX + 1, p.rect.x + b.max().x + 2) << p.text;
        EXPECT_GE(ink[i].minY, p.rect.y + b.min().y - 2) << p.text;
        EXPECT_LE(ink[i].maxY + 1, p.rect.y + b.max().y + 2) << p.text;
    }
    const Engine::Rect& time = panels[0].rect;  // top-left
    // The first digit is centred in a 30 wide cell and leaves a gap before it, so this limit is
    // wider than the 8 used for the plain text in panel 2.
    EXPECT_LT(ink[0].minX - time.x, 12);
    EXPECT_LT(time.yMax() - ink[0].maxY, 14);
    const Engine::Rect& score = panels[1].rect;  // centre-middle
    EXPECT_NEAR(ink[1].centreX(), score.center().x, 4);
    // Looser than across: the line is centred by its full height, which includes room for
    // descenders that digits don't fill.
    EXPECT_NEAR(ink[1].centreY(), score.center().y, 10);
    const Engine::Rect& level = panels[2].rect;  // left, middle
    EXPECT_LT(ink[2].minX - level.x, 8);
    EXPECT_NEAR(ink[2].centreY(), level.center().y, 10);
    const Engine::Rect& caption = panels[3].rect;  // bottom-right
    EXPECT_LT(caption.xMax() - ink[3].maxX, 8);
    // Capitals stand on the baseline, so the line's descender space stays empty under them.
    EXPECT_LT(ink[3].minY - caption.y, 20);
}

}  // namespace
