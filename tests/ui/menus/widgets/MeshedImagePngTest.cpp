// A strip-subdivided image of four strips drawn beside the standard image
// with the same sprite, simple, sliced and radially filled, one row each:
// meshed_image.png in the test output folder. The strips must not change
// what is drawn: each pair matches pixel for pixel, give or take the
// rasteriser's rounding along the strips' shared edges. And the sheen's
// band across a plain image, halfway along its sweep: sheen.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "TextBindingFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "support/ScreenCapture.h"
#include "ui/menus/widgets/MeshedImage.h"
#include "ui/menus/widgets/SheenShaders.h"
#include "ui/menus/widgets/UISheen.h"

namespace Vitrel::UI::Testing {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 420;
constexpr int kCell = 120;

using Engine::UI::Image;

// A 24-pixel frame of 6-pixel dark borders around a red-to-blue gradient
// crossed by light diagonal bands, so that slicing, stretching and the
// strips' texture coordinates all show.
std::shared_ptr<Engine::Sprite> PatternSprite() {
    constexpr int n = 24;
    auto texture = Engine::Texture2D::Create(n, n);
    std::vector<Engine::Color> pixels;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool border = x < 6 || y < 6 || x >= n - 6 || y >= n - 6;
            const float t = static_cast<float>(x) / (n - 1);
            const bool band = (x + y) % 6 < 2;
            if (border) pixels.push_back({0.15f, 0.2f + 0.02f * static_cast<float>(y), 0.3f, 1});
            else pixels.push_back({band ? 1.0f : 1.0f - t, band ? 0.9f : 0.3f, band ? 0.6f : t, 1});
        }
    texture->SetPixels(pixels);
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, n, n}, {0.5f, 0.5f}, 100.0f, {6, 6, 6, 6});
}

class MeshedImagePng : public TextBindingFixture {
protected:
    void SetUp() override {
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(kWidth, kHeight, 160.0f, {0, 0, kWidth, kHeight});
        Restart();
        m_screen.emplace(kWidth, kHeight, &*app);
        ASSERT_TRUE(m_screen->ready()) << m_screen->error();
        TextBindingFixture::SetUp();
    }
    void TearDown() override {
        TextBindingFixture::TearDown();
        m_screen.reset();
        Stop();
    }
    template <typename T>
    T* Place(float x, float y, const std::shared_ptr<Engine::Sprite>& sprite, Image::Type type) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Image", canvas->transform());
        static_cast<Engine::RectTransform*>(object->transform())
            ->SetAnchorsAndOffsets({0, 0}, {0, 0}, {x, y}, {kCell + 40, kCell}, {0, 0});
        T* image = object->AddComponent<T>();
        image->SetSprite(sprite);
        image->SetType(type);
        if (type == Image::Type::Filled) {
            image->SetFillMethod(Image::FillMethod::Radial360);
            image->SetFillAmount(0.7f);
        }
        return image;
    }
    // Pixels of the two cells (the standard one at `left`) whose colours
    // differ by more than a little.
    static int Differences(const Engine::Image& shot, int left, int right, int bottom) {
        int n = 0;
        for (int y = bottom; y < bottom + kCell; ++y)
            for (int x = 0; x < kCell + 40; ++x) {
                const Engine::Rgba8 a = shot.GetPixel(left + x, kHeight - 1 - y);
                const Engine::Rgba8 b = shot.GetPixel(right + x, kHeight - 1 - y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24 ? 1 : 0;
            }
        return n;
    }
    std::optional<Vitrel::Tests::ScreenCapture> m_screen;
};

TEST_F(MeshedImagePng, FourStripsDrawTheSameSimpleSlicedAndRadialImages) {
    auto* back = Place<Image>(0, 0, nullptr, Image::Type::Simple);
    static_cast<Engine::RectTransform*>(back->transform())->SetSizeDelta({kWidth, kHeight});
    back->SetColor({0.08f, 0.08f, 0.1f, 1});
    const auto sprite = PatternSprite();
    const Image::Type rows[] = {Image::Type::Simple, Image::Type::Sliced, Image::Type::Filled};
    for (int row = 0; row < 3; ++row) {
        const float y = static_cast<float>(kHeight - 20 - (row + 1) * kCell - row * 10);
        Place<Image>(20, y, sprite, rows[row]);
        Place<MeshedImage>(220, y, sprite, rows[row])->SetWSlices(4);
    }
    Engine::Image shot = m_screen->Frame(2, 0.02);
    Vitrel::Tests::ScreenCapture::Save(shot, "meshed_image.png");
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const int y = kHeight - 20 - (row + 1) * kCell - row * 10;
        EXPECT_LT(Differences(shot, 20, 220, y), kCell * 2) << "at most a seam's worth of pixels differ";
    }
}

TEST_F(MeshedImagePng, TheSheenBandCrossesTheMiddleHalfwayAlongItsSweep) {
    SheenShaders::Register();
    auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("Plate", canvas->transform());
    static_cast<Engine::RectTransform*>(object->transform())
        ->SetAnchorsAndOffsets({0, 0}, {0, 0}, {100, 160}, {200, 100}, {0, 0});
    auto* plate = object->AddComponent<Image>();
    plate->SetColor({0.2f, 0.3f, 0.7f, 1});
    object->SetActive(false);
    auto* sheen = object->AddComponent<UISheen>();
    sheen->m_shaderFX = Engine::Shader::Find(SheenShaders::kSheen);
    sheen->m_sheenColour = {1, 0.9f, 0.3f, 1};
    sheen->m_sheenThickness = 25;
    object->SetActive(true);
    sheen->SetSheenValue(0.5f);
    Engine::Image shot = m_screen->Frame(2, 0.02);
    Vitrel::Tests::ScreenCapture::Save(shot, "sheen.png");
    // Rectangle 8 × 4 thicknesses, shear -0.5: the band's axis x - y/2
    // lies in [2.5, 3.5] at 0.5, so it crosses the middle row (y = 2) at
    // x = 3.5 to 4.5 thicknesses (87 to 112 units from the left).
    auto at = [&](int x, int y) { return shot.GetPixel(100 + x, kHeight - 1 - (160 + y)); };
    EXPECT_GT(at(100, 50).r, 200) << "the band";
    EXPECT_LT(at(10, 50).r, 100) << "the plate left of it";
    EXPECT_LT(at(190, 50).r, 100) << "and right of it";
}

}  // namespace
}  // namespace Vitrel::UI::Testing
