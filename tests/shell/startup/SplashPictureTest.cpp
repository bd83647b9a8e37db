// Draws the first scene's splash, from the shipped cards, halfway through
// the maker's card and writes it to splash_card.png next to the test
// program, to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SplashFixture.h"
#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"

namespace Vitrel::Test {
namespace {

constexpr int kWidth = 320, kHeight = 180;

TEST(SplashPicture, TheMakerCardHoldsItsLogoOverItsBackground) {
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(context) << error;
    Engine::GLRenderDevice device(*context);
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kWidth, kHeight, 160.0f, {0, 0, kWidth, kHeight});
    RegisterGameContent();
    {
        Engine::Application app;
        Engine::RenderSystem render(device);
        render.Attach(app);
        auto intro = Engine::Resources::Load<SplashItemInfo>("Splash/SplashItemIntro");
        auto maker = Engine::Resources::Load<SplashItemInfo>("Splash/SplashItemCorvane");
        ASSERT_TRUE(intro && maker);
        ASSERT_TRUE(maker->Image() && maker->BackgroundImage());
        auto splash = MakeSplash({intro, maker}, 0.25f, false, {kWidth, kHeight});
        for (int frame = 0; frame < 600 && splash->shown.size() < 2; ++frame) app.RunFrames(1, 1.0 / 60.0);
        ASSERT_EQ(splash->shown.size(), 2u);
        app.RunFrames(30, 1.0 / 60.0);  // halfway through its hold
        Engine::Image picture = render.ReadScreen();
        render.Detach();

        const std::string path = std::string(VITREL_TEST_OUTPUT_DIR) + "/splash_card.png";
        ASSERT_TRUE(picture.SavePNG(path, &error)) << error;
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
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace Vitrel::Test
