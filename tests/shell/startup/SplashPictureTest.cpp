// Draws the first scene's splash, from the shipped cards, halfway through
// the maker's card and writes it to splash_card.png next to the test
// program, to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SplashFixture.h"
#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "support/ScreenCapture.h"

namespace Vitrel::Test {
namespace {

using Vitrel::Tests::ScreenCapture;

constexpr int kWidth = 320, kHeight = 180;

TEST(SplashPicture, TheMakerCardHoldsItsLogoOverItsBackground) {
    RegisterGameContent();
    {
        ScreenCapture screen(kWidth, kHeight);
        ASSERT_TRUE(screen.ready()) << screen.error();
        auto intro = Engine::Resources::Load<SplashItemInfo>("Splash/SplashItemIntro");
        auto maker = Engine::Resources::Load<SplashItemInfo>("Splash/SplashItemCorvane");
        ASSERT_TRUE(intro && maker);
        ASSERT_TRUE(maker->Image() && maker->BackgroundImage());
        auto splash = MakeSplash({intro, maker}, 0.25f, false, {kWidth, kHeight});
        for (int frame = 0; frame < 600 && splash->shown.size() < 2; ++frame) screen.app().RunFrames(1, 1.0 / 60.0);
        ASSERT_EQ(splash->shown.size(), 2u);
        const Engine::Image picture = screen.Frame(30);  // halfway through its hold
        ASSERT_FALSE(ScreenCapture::Save(picture, "splash_card.png").empty());
        // The corner is the dark teal background; the logo's emblem sits left
        // of the centre, its orange eye on the diamond's middle.
        const auto corner = picture.GetPixel(2, 2);
        EXPECT_LT(corner.r, 40);
        EXPECT_GT(corner.g, corner.r);
        EXPECT_EQ(corner.a, 255);
        int orange = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth / 2; ++x) {
                const auto p = picture.GetPixel(x, y);
                if (p.r > 200 && p.g > 80 && p.g < 160 && p.b < 110) ++orange;
            }
        EXPECT_GT(orange, 20);
    }
}

}  // namespace
}  // namespace Vitrel::Test
