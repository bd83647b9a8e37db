// The play HUD drawn over a built level in the middle of its start label:
// the picture is kept as hud_start_label.png in the test's output folder.
#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "ui/framework/text/GlobalFontList.h"
#include "tests/support/ScreenCapture.h"
#include "tests/ui/screens/hud/HUDWorldFixture.h"

namespace Vitrel::UI::Test {
namespace {

TEST_F(HUDWorld, TheStartLabelIsDrawnAcrossTheMiddleOfThePlayfield) {
    RegisterGameContent();
    // The fixture's configuration holds the bats' tuning; the labels need the game's fonts too.
    auto fonts = Engine::Resources::Load<Corvane::UI::GlobalFontList>("UI/GlobalFontList");
    ASSERT_NE(fonts, nullptr) << log.Text();
    Corvane::Core::ConfigManager::s_instance->SetConfig(fonts);
    Corvane::UI::GlobalFontList::ResetInstance();
    Tests::ScreenCapture screen(640, 360, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    Build(WorldAs(0, Gameplay::GameMode::Classic), {.levelIndex = 0});
    ASSERT_TRUE(WaitLevelCreated());
    Engine::Image shot = screen.Frame(50, kFrame);  // the band is in, the lines have settled
    ASSERT_TRUE(ContainerShown());
    Tests::ScreenCapture::Save(shot, "hud_start_label.png");

    // The world name's letters across the band's upper line.
    auto brightness = [&](int x, int y) {
        Engine::Rgba8 c = shot.GetPixel(x, y);
        return c.r + c.g + c.b;
    };
    int lit = 0;
    for (int y = 150; y < 170; ++y)
        for (int x = 0; x < 640; x += 2) lit += brightness(x, y) > 450;
    EXPECT_GT(lit, 5) << "the world name's letters";
}

}  // namespace
}  // namespace Vitrel::UI::Test
