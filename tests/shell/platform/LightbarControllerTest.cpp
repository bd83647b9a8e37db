/*
 * Checks how LightbarController picks and fades a colour for each of two players, using its
 * current colours and names and the lines it logs. Create loads the settings and gives both
 * players the menu colour, and SetLightBar then changes one player. A lasting colour becomes that
 * player's default, while Damage plays through and hands back to the default. Frames have to run
 * for a fade to advance, but names and log lines change at the call.
 */
#include "shell/platform/LightbarController.h"

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "shell/platform/ShellPlatformContentTypes.h"

namespace Vitrel {
namespace {

class LightbarControllerTest : public ::testing::Test {
protected:
    // The content types are registered before the controller is fetched. The Application member
    // already exists here, since members are built before this body runs.
    LightbarControllerTest() {
        RegisterPlatformContentTypes();
        controller = LightbarController::Instance();
    }
    // The time scale is static and one test sets it to 0, so it is put back for the tests that
    // follow.
    ~LightbarControllerTest() override { Engine::Time::SetTimeScale(1); }
    int Lines(const std::string& text) const {
        int count = 0;
        // Counts occurrences of the text, resuming one character after each hit.
        for (size_t at = log.Text().find(text); at != std::string::npos; at = log.Text().find(text, at + 1)) ++count;
        return count;
    }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    LightbarController* controller = nullptr;
};

const Engine::Color kMenu{0.2f, 0.4f, 1.0f, 1.0f};
const Engine::Color kCharged{1.0f, 0.85f, 0.1f, 1.0f};

TEST_F(LightbarControllerTest, CreateSetsBothPlayersToTheMenuColourInRealTime) {
    Engine::Time::SetTimeScale(0);  // a paused game still fades
    controller->Create();
    EXPECT_EQ(Lines("color changed to DefaultMenu, default setting: True"), 2);
    EXPECT_EQ(Lines("Lightbar for player 0 "), 1);
    EXPECT_EQ(Lines("Lightbar for player 1 "), 1);
    app.RunFrames(10, 0.025);  // half-way
    const Engine::Color half = controller->CurrentColor(0);
    // 0.25 s of a 0.5 s fade: blue goes from 0 to 1, so it stands at 0.5.
    EXPECT_NEAR(half.b, 0.5f, 0.01f);
    app.RunFrames(15, 0.025);
    for (int player : {0, 1}) {
        EXPECT_EQ(controller->CurrentColor(player), kMenu);
        EXPECT_EQ(controller->DefaultName(player), LightbarColor::DefaultMenu);
    }
}

TEST_F(LightbarControllerTest, AnIndexAboveOneIsPlayerZeroAndTheSameNameTwiceLogsOnce) {
    controller->Create();
    controller->SetLightBar(5, LightbarColor::FullyCharged);
    controller->SetLightBar(5, LightbarColor::FullyCharged);
    controller->SetLightBar(0, LightbarColor::FullyCharged);
    // Index 5 falls back to player 0, so all three calls name the same player and colour, and only
    // the first one logs.
    EXPECT_EQ(Lines("Lightbar for player 0 color changed to FullyCharged, default setting: True"), 1);
    EXPECT_EQ(controller->CurrentName(0), LightbarColor::FullyCharged);
    EXPECT_EQ(controller->CurrentName(1), LightbarColor::DefaultMenu);
    app.RunFrames(30, 0.02);
    EXPECT_EQ(controller->CurrentColor(0), kCharged);
}

TEST_F(LightbarControllerTest, DamagePlaysItsColoursOnceThenTheDefaultReturns) {
    controller->Create();
    app.RunFrames(30, 0.02);
    controller->SetLightBar(1, LightbarColor::Damage);
    EXPECT_EQ(Lines("Lightbar for player 1 color changed to Damage, default setting: False"), 1);
    // Damage does not replace the default, which is how the controller knows what to return to.
    EXPECT_EQ(controller->DefaultName(1), LightbarColor::DefaultMenu);
    app.RunFrames(12, 0.02);  // the first fade (0.2 s) is over: red, held
    EXPECT_EQ(controller->CurrentColor(1), Engine::Color(1, 0, 0, 1));
    // With the 0.24 s before, 2.24 s have passed, just over the 3 * 0.7 = 2.1 s that the colours
    // take.
    app.RunFrames(100, 0.02);  // three colours of 0.7 s each, then the menu colour back
    EXPECT_EQ(controller->CurrentName(1), LightbarColor::DefaultMenu);
    // One line from Create and one from the return after Damage.
    EXPECT_EQ(Lines("Lightbar for player 1 color changed to DefaultMenu"), 2);
    app.RunFrames(30, 0.02);
    EXPECT_EQ(controller->CurrentColor(1), kMenu);
    EXPECT_EQ(controller->CurrentName(0), LightbarColor::DefaultMenu);
}

TEST_F(LightbarControllerTest, WithoutSettingsNothingChanges) {
    controller->SetLightBar(0, LightbarColor::FullyCharged);  // Create not called: no settings
    EXPECT_EQ(Lines("Lightbar"), 0);
    // Damage is what the name reads before anything is set, so this shows that the call left no
    // trace.
    EXPECT_EQ(controller->CurrentName(0), LightbarColor::Damage);
}

}  // namespace
}  // namespace Vitrel
