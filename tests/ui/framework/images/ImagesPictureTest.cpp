// The image graphics drawn for real: the HUD's sliced bars at three fills,
// an upright arrow turned by the rotated image, a quarter radial fill and a
// tiled panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/ScreenCapture.h"
#include "ImageTestScene.h"
#include "ui/framework/images/ImageRotated.h"
#include "ui/framework/images/ImageSlicedFilled.h"

namespace ImageTest {
namespace {

using Corvane::UI::ImageRotated;
using Corvane::UI::ImageSlicedFilled;
using Engine::Color;

constexpr int kWidth = 480, kHeight = 360;

template <typename T>
T* Place(Engine::Transform* parent, Rect r) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", parent);
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
    return go->AddComponent<T>();
}

// An arrow pointing up, drawn upright, on a clear 32 x 32 texture.
std::shared_ptr<Engine::Texture2D> Arrow() {
    auto t = Texture(32, 32, Color::clear(), Color::clear());
    const Color yellow{1.0f, 0.85f, 0.2f, 1.0f};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool shaft = y < 18 && std::abs(x - 15.5f) < 4.0f;
            const bool head = y >= 18 && y < 30 && std::abs(x - 15.5f) < (30 - y) * 1.2f;
            if (shaft || head) t->SetPixel(x, y, yellow);
        }
    return t;
}

std::shared_ptr<Engine::Texture2D> Disc() {
    auto t = Texture(64, 64, Color::clear(), Color::clear());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::hypot(x - 31.5f, y - 31.5f) < 31.0f) t->SetPixel(x, y, Color{0.3f, 0.85f, 0.4f, 1.0f});
    return t;
}

// A 12 x 12 panel tile: a 4-pixel light frame around a checked centre.
std::shared_ptr<Engine::Texture2D> PanelTile() {
    auto t = Texture(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool frame = x < 4 || x >= 8 || y < 4 || y >= 8;
            const bool dark = ((x / 2) + (y / 2)) % 2 == 0;
            t->SetPixel(x, y, frame ? Color{0.75f, 0.78f, 0.85f, 1.0f}
                                    : (dark ? Color{0.2f, 0.3f, 0.55f, 1.0f} : Color{0.35f, 0.5f, 0.8f, 1.0f}));
        }
    return t;
}

bool Reddish(Engine::Rgba8 p) { return p.r > 120 && p.r > p.g + 40 && p.b < 90; }
bool Dark(Engine::Rgba8 p) { return p.r < 70 && p.g < 70 && p.b < 90; }
std::string Show(Engine::Rgba8 p) {
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a);
}

TEST(ImagesPicture, BarsArrowRadialFillAndTiledPanel) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ready()) << screen.error();
    RegisterGameContent();
    auto boss = Engine::Resources::Load<Engine::Sprite>("UI/Bars/BossBarSprite");
    auto power = Engine::Resources::Load<Engine::Sprite>("UI/Bars/PowerBarSprite");
    auto track = Engine::Resources::Load<Engine::Sprite>("UI/Bars/BarTrackSprite");
    ASSERT_TRUE(boss && power && track);

    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    Engine::Transform* root = canvas->transform();
    auto* background = Place<Engine::UI::Image>(root, {0, 0, kWidth, kHeight});
    background->SetColor(Color{0.1f, 0.1f, 0.13f, 1.0f});

    // Boss bars at 0.05, 0.5 and 1 from the top, the power bar at 0.75 below.
    struct Bar {
        std::shared_ptr<Engine::Sprite> sprite;
        float fill, y;
    };
    for (const Bar& b : {Bar{boss, 0.05f, 310}, Bar{boss, 0.5f, 270}, Bar{boss, 1.0f, 230}, Bar{power, 0.75f, 190}}) {
        auto* back = Place<Engine::UI::Image>(root, {30, b.y, 300, 24});
        back->SetSprite(track);
        back->SetType(Engine::UI::Image::Type::Sliced);
        auto* bar = Place<ImageSlicedFilled>(root, {30, b.y, 300, 24});
        bar->SetSprite(b.sprite);
        bar->SetFillAmount(b.fill);
    }
    auto* arrow = Place<ImageRotated>(root, {30, 40, 110, 110});
    arrow->SetSprite(SpriteOf(Arrow(), {0, 0, 32, 32}));
    auto* radial = Place<ImageRotated>(root, {170, 40, 110, 110});
    radial->SetSprite(SpriteOf(Disc(), {0, 0, 64, 64}));
    radial->SetType(ImageRotated::Type::Filled);
    radial->SetFillMethod(ImageRotated::FillMethod::Radial360);
    radial->SetFillOrigin(static_cast<int>(ImageRotated::Origin360::Bottom));
    radial->SetFillAmount(0.25f);
    auto* panel = Place<ImageRotated>(root, {310, 30, 150, 130});
    // 4-pixel borders at a quarter of the canvas's pixels per unit: 16 units.
    panel->SetSprite(SpriteOf(PanelTile(), {0, 0, 12, 12}, {4, 4, 4, 4}, 25.0f));
    panel->SetType(ImageRotated::Type::Tiled);

    const Engine::Image shot = screen.Frame(2);
    screen.Save(shot, "image_graphics.png");
    auto at = [&](int x, int y) { return shot.GetPixel(x, kHeight - 1 - y); };

    // 0.05 of 300 is 15 units: the left cap and 3 units of the centre.
    EXPECT_TRUE(Reddish(at(38, 322))) << Show(at(38, 322));
    EXPECT_TRUE(Dark(at(60, 322))) << Show(at(60, 322));
    // Half: red to x 180, then the track; the track's right cap is round.
    EXPECT_TRUE(Reddish(at(175, 282))) << Show(at(175, 282));
    EXPECT_TRUE(Dark(at(190, 282))) << Show(at(190, 282));
    // Full: red up to the right cap, and the cap's corner is clear.
    EXPECT_TRUE(Reddish(at(322, 242))) << Show(at(322, 242));
    EXPECT_FALSE(Reddish(at(329, 231))) << Show(at(329, 231));
    // The power bar is blue-green where it is filled.
    const Engine::Rgba8 powered = at(200, 202);
    EXPECT_GT(powered.b, 150) << Show(powered);
    EXPECT_TRUE(Dark(at(300, 202))) << Show(at(300, 202));

    // The upright arrow points right: its head is at the right edge's
    // middle, and nothing is drawn at the top edge's middle.
    const Engine::Rgba8 tip = at(30 + 95, 40 + 55);
    EXPECT_GT(tip.r, 200) << Show(tip);
    EXPECT_GT(tip.g, 170) << Show(tip);
    EXPECT_LT(at(30 + 55, 40 + 105).r, 60) << Show(at(30 + 55, 40 + 105));

    // A quarter turn clockwise from the bottom: only the lower-left quarter of the disc.
    EXPECT_GT(at(170 + 35, 40 + 35).g, 180) << Show(at(170 + 35, 40 + 35));
    EXPECT_LT(at(170 + 75, 40 + 35).g, 60) << Show(at(170 + 75, 40 + 35));
    EXPECT_LT(at(170 + 35, 40 + 75).g, 60) << Show(at(170 + 35, 40 + 75));

    // The panel's frame is light at its corner and along its edges; the
    // centre shows the checked tile repeated.
    EXPECT_GT(at(312, 32).r, 170) << Show(at(312, 32));
    EXPECT_GT(at(385, 32).r, 170) << Show(at(385, 32));
    const Engine::Rgba8 centre = at(385, 95);
    EXPECT_GT(centre.b, centre.r + 60) << Show(centre);
}

}  // namespace
}  // namespace ImageTest
