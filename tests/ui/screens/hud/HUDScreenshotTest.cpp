// The play HUD drawn over built levels: in the middle of the start label
// (hud_start_label.png) and in the middle of a boss level with score,
// multiplier, lives and power, and fragments flying from the bat to the
// power bar (hud_mid_level.png), in the test's output folder.
#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/particles/ParticleSystem.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/WorldController.h"
#include "input/InputManager.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"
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

TEST_F(HUDWorld, MidLevelTheElementsSitAroundThePlayfield) {
    RegisterGameContent();
    auto fonts = Engine::Resources::Load<Corvane::UI::GlobalFontList>("UI/GlobalFontList");
    ASSERT_NE(fonts, nullptr) << log.Text();
    Corvane::Core::ConfigManager::s_instance->SetConfig(fonts);
    Corvane::UI::GlobalFontList::ResetInstance();
    // The buttons' and bars' colours are palette keys.
    auto palette = Engine::Resources::Load<Corvane::UI::MasterColourList>("UI/MasterColourList");
    ASSERT_NE(palette, nullptr) << log.Text();
    Corvane::Core::ConfigManager::s_instance->SetConfig(palette);
    Corvane::UI::MasterColourList::ResetInstance();
    Tests::ScreenCapture screen(640, 360, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    Build(WorldAs(0, Gameplay::GameMode::Classic), {.levelIndex = 7});
    ASSERT_TRUE(WaitLevelCreated());
    Progress().StartGameplay();
    input.mode = InputMode::Game;
    Input::InputManager::OnInputModeChanged.Invoke(InputMode::Game);
    Gameplay::IScoreController& scores = *world->ScoreController();
    scores.AddBossBrickScore(0, 123450);
    scores.FinishCombo();
    scores.AddBossBrickScore(0, 2500);
    scores.AddToScoreMultiplier(3.0f, 0.0f);
    world->PowerController()->SetPower(0, 640);
    screen.Frame(150, kFrame);  // counts, slides and fills have settled
    // Three handfuls of fragments a little apart: some just off the bat, some near the tip.
    for (int burst = 0; burst < 3; ++burst) {
        world->PowerController()->FragmentCollected.Invoke(0, 6, false);
        screen.Frame(8, kFrame);
    }
    const Engine::ParticleSystem* fragments = nullptr;
    for (Engine::ParticleSystem* system : Canvas()->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>())
        if (system->gameObject()->name() == "Fragments" && system->particleCount() > 0) fragments = system;
    ASSERT_NE(fragments, nullptr) << "player one's fragments in flight";
    EXPECT_EQ(fragments->particleCount(), 18);
    Engine::Image shot = screen.Frame(1, kFrame);
    Tests::ScreenCapture::Save(shot, "hud_mid_level.png");

    auto lit = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Engine::Rgba8 c = shot.GetPixel(x, y);
                n += c.r + c.g + c.b > 450;
            }
        return n;
    };
    EXPECT_GT(lit(10, 10, 200, 40), 10) << "the score top left";
    EXPECT_GT(lit(160, 330, 320, 350), 10) << "player one's power bar at the bottom";
    EXPECT_GT(lit(600, 10, 630, 40), 5) << "the pause button top right";
    // Under the bat and right of the bar's tip only the fragments are bright.
    EXPECT_GT(lit(250, 326, 330, 350), 5) << "fragments between the bat and the bar's tip";
    Corvane::UI::MasterColourList::ResetInstance();
}

}  // namespace
}  // namespace Vitrel::UI::Test
