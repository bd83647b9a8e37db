// Masks drawn by the real canvas into a 256 x 256 offscreen frame: an image
// faded by a left-to-right gradient soft mask (top half) and a dark tint
// with a hole cut by an inverse stencil mask (bottom half). Writes
// masks.png to the test output folder.
#include <algorithm>
#include <string>
#include <vector>

#include "../text/GeneratorFixture.h"
#include "MaskScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGLFixture.h"
#include "engine/ui/RectMask2D.h"
#include "ui/framework/masks/InverseStencilMaskFill.h"
#include "ui/framework/masks/InverseStencilMaskHole.h"
#include "ui/framework/text/SmartText.h"

namespace MaskTest {
namespace {

constexpr int kSize = 256;
constexpr int kRampTexels = 64;
const Engine::Color kBackground{0.1f, 0.1f, 0.1f, 1}, kRed{1, 0.25f, 0.25f, 1};
// The soft mask's rect on the screen.
const Engine::Rect kMaskRect{16, 144, 224, 96};

// Alpha rising from 0 at the left texel to 1 at the right one.
std::shared_ptr<Engine::Texture2D> Ramp() {
    auto t = Engine::Texture2D::Create(kRampTexels, 4);
    std::vector<Engine::Color> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < kRampTexels; ++x)
            pixels.push_back({1, 1, 1, static_cast<float>(x) / (kRampTexels - 1)});
    t->SetPixels(pixels);
    t->Apply();
    return t;
}

// The ramp's alpha, filtered between texels, at screen column x (its centre).
float RampAt(int x) {
    const float u = (static_cast<float>(x) + 0.5f - kMaskRect.x) / kMaskRect.width;
    return std::clamp((u * kRampTexels - 0.5f) / (kRampTexels - 1), 0.0f, 1.0f);
}

int Channel(float v) { return static_cast<int>(v * 255.0f + 0.5f); }

// A 12-texel sprite with a 4-texel opaque frame around a clear middle; with
// `halfMiddle` the middle's left two columns are opaque too.
std::shared_ptr<Engine::Sprite> FrameSprite(bool halfMiddle) {
    auto texture = Engine::Texture2D::Create(12, 12);
    std::vector<Engine::Color> pixels;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool border = x < 4 || x >= 8 || y < 4 || y >= 8;
            pixels.push_back({1, 1, 1, border || (halfMiddle && x < 6) ? 1.0f : 0.0f});
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, 12, 12}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

class MasksPicture : public UITest::CanvasGLFixture<kSize> {
protected:
    void SetUp() override {
        RegisterGameContent();
        UITest::CanvasGLFixture<kSize>::SetUp();
    }
    Engine::Rgba8 At(const Engine::Image& shot, int x, int y) const { return shot.GetPixel(x, kSize - 1 - y); }
    Engine::UI::Image* Filled(const std::string& name, Engine::Transform* parent, Engine::Rect r, Engine::Color c) {
        auto* image = MakeRect(name, parent, r)->AddComponent<Engine::UI::Image>();
        image->SetColor(c);
        image->SetRaycastTarget(false);
        return image;
    }
    // The gradient mask over kMaskRect (in canvas units: screen / scale),
    // with a red image reaching past it on both sides.
    void GradientMaskedImage(float scale) {
        auto* mask = MakeRect("Mask", root(),
                              {kMaskRect.x / scale, kMaskRect.y / scale, kMaskRect.width / scale,
                               kMaskRect.height / scale})
                         ->AddComponent<SoftMask>();
        mask->SetTexture(Ramp());
        Filled("Red", mask->transform(), {-16 / scale, 0, kSize / scale, kMaskRect.height / scale}, kRed)
            ->gameObject()
            ->AddComponent<SoftMaskable>();
    }
};

TEST_F(MasksPicture, AGradientSoftMaskAndATintWithAHole) {
    Filled("Background", root(), {0, 0, kSize, kSize}, kBackground);
    GradientMaskedImage(1);

    // Bottom half: a blue band, a green hole drawn before the tint, then
    // the half-transparent black tint over the whole bottom half.
    const Engine::Color blue{0.2f, 0.4f, 1, 1}, green{0.2f, 0.9f, 0.3f, 1};
    Filled("Band", root(), {0, 40, kSize, 48}, blue);
    Filled("Window", root(), {96, 24, 64, 80}, green)->gameObject()->AddComponent<Corvane::UI::InverseStencilMaskHole>();
    auto* tint = MakeRect("Tint", root(), {0, 0, kSize, 128})->AddComponent<Corvane::UI::InverseStencilMaskFill>();
    tint->SetColor({0, 0, 0, 0.6f});

    screen->Frame(2);
    const Engine::Image shot = Frame();
    Vitrel::Tests::ScreenCapture::Save(shot, "masks.png");

    // Along a row of the masked image the red follows the mask's alpha.
    for (int x : {8, 20, 60, 128, 200, 236, 248}) {
        const float a = x < kMaskRect.x || x >= kMaskRect.xMax() ? 0.0f : RampAt(x);
        const Engine::Rgba8 p = At(shot, x, 192);
        EXPECT_NEAR(p.r, Channel(kBackground.r + (kRed.r - kBackground.r) * a), 6) << "x " << x;
        EXPECT_NEAR(p.g, Channel(kBackground.g + (kRed.g - kBackground.g) * a), 6) << "x " << x;
    }
    // The hole keeps its green; the band and the background around it are tinted.
    const Engine::Rgba8 hole = At(shot, 128, 64), band = At(shot, 40, 64), below = At(shot, 40, 10);
    EXPECT_NEAR(hole.r, Channel(green.r), 3);
    EXPECT_NEAR(hole.g, Channel(green.g), 3);
    EXPECT_NEAR(band.b, Channel(blue.b * 0.4f), 4);
    EXPECT_NEAR(below.r, Channel(kBackground.r * 0.4f), 4);
    // Above the tint nothing changed.
    EXPECT_NEAR(At(shot, 8, 136).r, Channel(kBackground.r), 2);
}

TEST_F(MasksPicture, TheMaskFollowsAScaledCanvas) {
    canvas->SetScaleFactor(2);
    GradientMaskedImage(2);
    const Engine::Image shot = screen->Frame(3);
    for (int x : {8, 60, 128, 200, 248}) {
        const float a = x < kMaskRect.x || x >= kMaskRect.xMax() ? 0.0f : RampAt(x);
        EXPECT_NEAR(At(shot, x, 192).r, Channel(kRed.r * a), 6) << "x " << x;
    }
}

// A plain soft mask switches on the rect clip on its object, so its
// graphics draw with the canvas's clipped copies of its materials: those
// copies must follow the mask as it moves.
TEST_F(MasksPicture, AMaskPairedWithItsRectClipFollowsAMove) {
    GameObject* go = MakeRect("Mask", root(), {kMaskRect.x - 40, kMaskRect.y, kMaskRect.width, kMaskRect.height});
    go->SetActive(false);
    go->AddComponent<Engine::RectMask2D>()->SetEnabled(false);
    auto* mask = go->AddComponent<SoftMask>();
    mask->SetTexture(Ramp());
    go->SetActive(true);
    Filled("Red", go->transform(), {0, 0, kMaskRect.width, kMaskRect.height}, kRed)->gameObject()->AddComponent<SoftMaskable>();
    screen->Frame(3);
    Rt(go)->SetAnchoredPosition({kMaskRect.x, kMaskRect.y});
    const Engine::Image shot = screen->Frame(2);
    ASSERT_TRUE(go->GetComponent<Engine::RectMask2D>()->enabled());
    for (int x : {20, 60, 128, 200, 236}) EXPECT_NEAR(At(shot, x, 192).r, Channel(kRed.r * RampAt(x)), 6) << "x " << x;
}

TEST_F(MasksPicture, ASlicedMaskKeepsItsBordersAtTheirSize) {
    // Sliced over 160 x 80 the 4-texel frame stays 4 units wide.
    auto* mask = MakeRect("Mask", root(), {40, 40, 160, 80})->AddComponent<SoftMask>();
    mask->SetSpriteBorderMode(SoftMask::BorderMode::Sliced);
    mask->SetSprite(FrameSprite(false));
    Filled("Red", mask->transform(), {0, 0, 160, 80}, kRed)->gameObject()->AddComponent<SoftMaskable>();
    const Engine::Image shot = screen->Frame(3);
    Vitrel::Tests::ScreenCapture::Save(shot, "masks_sliced.png");
    EXPECT_NEAR(At(shot, 41, 80).r, Channel(kRed.r), 6);   // left border
    EXPECT_NEAR(At(shot, 120, 118).r, Channel(kRed.r), 6); // top border
    // The clear centre, past the half texel that filtering blends with the border.
    EXPECT_NEAR(At(shot, 80, 80).r, 0, 6);
    EXPECT_NEAR(At(shot, 120, 80).r, 0, 6);
}

TEST_F(MasksPicture, ATiledMaskRepeatsItsMiddle) {
    // The middle columns are opaque, opaque, clear, clear: tiled over
    // 160 x 80 at one texel per unit, the middle repeats every 4 units.
    auto* mask = MakeRect("Mask", root(), {40, 40, 160, 80})->AddComponent<SoftMask>();
    mask->SetSpriteBorderMode(SoftMask::BorderMode::Tiled);
    mask->SetSprite(FrameSprite(true));
    Filled("Red", mask->transform(), {0, 0, 160, 80}, kRed)->gameObject()->AddComponent<SoftMaskable>();
    const Engine::Image shot = screen->Frame(3);
    Vitrel::Tests::ScreenCapture::Save(shot, "masks_tiled.png");
    for (int k : {0, 5, 17, 30}) {
        const int x = 40 + 4 + 4 * k;
        EXPECT_NEAR(At(shot, x, 80).r, Channel(kRed.r), 8) << "tile " << k;
        EXPECT_NEAR(At(shot, x + 2, 80).r, 0, 8) << "tile " << k;
    }
}

TEST_F(MasksPicture, SoftMaskedTextFadesTheSameWay) {
    auto* mask = MakeRect("Mask", root(), kMaskRect)->AddComponent<SoftMask>();
    mask->SetTexture(Ramp());
    GameObject* label = MakeRect("Label", mask->transform(), {0, 0, kMaskRect.width, kMaskRect.height});
    auto* text = label->AddComponent<Corvane::UI::SmartText>();
    text->SetFont(Corvane::UI::Testing::ShippedFont());
    text->SetFontSize(40);
    text->SetText(u"\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588");
    label->AddComponent<SoftMaskable>();
    const Engine::Image shot = screen->Frame(3);
    Vitrel::Tests::ScreenCapture::Save(shot, "masks_text.png");
    // Along a row through the first line of blocks, the middle value of
    // each third of the mask, left to right (the seams where glyphs overlap
    // are brighter, so not the brightest).
    int median[3] = {};
    for (int third = 0; third < 3; ++third) {
        std::vector<int> reds;
        for (int x = 0; x < static_cast<int>(kMaskRect.width / 3); ++x)
            reds.push_back(At(shot, static_cast<int>(kMaskRect.x + third * kMaskRect.width / 3) + x, 220).r);
        std::nth_element(reds.begin(), reds.begin() + static_cast<long>(reds.size() / 2), reds.end());
        median[third] = reds[reds.size() / 2];
    }
    EXPECT_NEAR(median[0], Channel(RampAt(static_cast<int>(kMaskRect.x + kMaskRect.width / 6))), 16);
    EXPECT_NEAR(median[1], Channel(RampAt(static_cast<int>(kMaskRect.x + kMaskRect.width / 2))), 16);
    EXPECT_NEAR(median[2], Channel(RampAt(static_cast<int>(kMaskRect.x + kMaskRect.width * 5 / 6))), 16);
}

}  // namespace
}  // namespace MaskTest
