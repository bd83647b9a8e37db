#include "core/platform/Screenshot.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "support/ScreenCapture.h"

namespace Engine::Test {
namespace {

class ScreenshotPixels : public RenderScene {
protected:
    std::shared_ptr<Texture2D> Capture(Rect area, float ratio) {
        std::shared_ptr<Texture2D> captured;
        Corvane::Core::Screenshot::Instance()->GetScreenShot(area, ratio,
                                                             [&](std::shared_ptr<Texture2D> t) { captured = std::move(t); });
        Frame();
        return captured;
    }
};

bool Near(Rgba8 a, Rgba8 b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST_F(ScreenshotPixels, TheCaptureHoldsTheDrawnPixelsOfItsCentredArea) {
    MakeCamera();
    MakeSprite({-24, 0, 0}, Color::red());
    MakeSprite({0, 0, 0}, Color::green());
    MakeSprite({24, 0, 0}, Color::blue());
    MakeSprite({0, 16, 0}, Color::white(), 4);  // above the green one: the capture is not upside down
    const auto whole = Capture(Rect(0, 0, 1, 1), 0);
    const auto square = Capture(Rect(0, 0, 1, 1), 0.5f);  // half as wide as tall, centred
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(square, nullptr);
    ASSERT_EQ(whole->width(), kSize);
    ASSERT_EQ(square->width(), kSize / 2);
    ASSERT_EQ(square->height(), kSize);
    const Image& all = whole->image();
    const Image& middle = square->image();
    EXPECT_TRUE(Near(all.GetPixel(kSize / 2 - 24, kSize / 2), kRed));
    EXPECT_TRUE(Near(all.GetPixel(kSize / 2 + 24, kSize / 2), kBlue));
    EXPECT_TRUE(Near(middle.GetPixel(kSize / 4, kSize / 2), kGreen));
    EXPECT_TRUE(Near(middle.GetPixel(kSize / 4, kSize / 2 - 1 - 16), Rgba8{255, 255, 255, 255}));  // top row first
    // The trimmed capture starts a quarter of the screen in: no red or blue.
    for (int y = 0; y < middle.height(); ++y)
        for (int x = 0; x < middle.width(); ++x) {
            const Rgba8 p = middle.GetPixel(x, y);
            EXPECT_FALSE((p.r > 128) != (p.b > 128)) << x << "," << y;  // white is both
        }

    // Four times enlarged: the whole screen, a grey bar, the trimmed capture.
    constexpr int kZoom = 4, kGap = 4;
    Image both((kSize + kGap + kSize / 2) * kZoom, kSize * kZoom, Rgba8{128, 128, 128, 255});
    for (int y = 0; y < kSize * kZoom; ++y) {
        for (int x = 0; x < kSize * kZoom; ++x) both.SetPixel(x, y, all.GetPixel(x / kZoom, y / kZoom));
        for (int x = 0; x < kSize / 2 * kZoom; ++x)
            both.SetPixel((kSize + kGap) * kZoom + x, y, middle.GetPixel(x / kZoom, y / kZoom));
    }
    ASSERT_FALSE(Vitrel::Tests::ScreenCapture::Save(both, "screenshot_capture.png").empty());
}

}  // namespace
}  // namespace Engine::Test
