// The rumble table and one player's mixer on the simulated clock (real time
// since start-up advances with every frame).
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "input/GenericRumblerHelper.h"
#include "input/InputContentTypes.h"
#include "input/RumbleResources.h"

namespace {

using namespace Vitrel::Input;
using Vitrel::RumblePattern;

// Start and end are equal for each motor, so the strength stays level for the whole length: the
// first motor runs at low, the second at high.
RumblePatternValues Ramp(float length, float low, float high) {
    return RumblePatternValues(length, {Actuator(low, low), Actuator(high, high)});
}

TEST(RumbleContent, EveryPatternHasItsThreeStrengthsAndOffIsSilent) {
    RegisterInputContentTypes();
    Engine::ScopedLogCapture log;
    // Load comes after the registration above, which makes the input content types known to the
    // resource system.
    auto resources = Engine::Resources::Load<RumbleResources>("Gameplay/RumbleResources");
    ASSERT_TRUE(resources) << log.Text();
    // Read before the loops below, because they overwrite the strength stored in the shared
    // resource.
    EXPECT_EQ(resources->StrengthIndex(), 2);
    // Count closes the enumeration and is not a pattern itself, so a pattern added before it is
    // covered without a change here.
    for (int p = 0; p < static_cast<int>(RumblePattern::Count); ++p) {
        const auto pattern = static_cast<RumblePattern>(p);
        for (int strength = 1; strength <= 3; ++strength) {
            resources->SetVibrationStrength(strength);
            EXPECT_GT(resources->GetValues(pattern).Lenght, 0.0f) << RumblePatternName(pattern) << " " << strength;
        }
        resources->SetVibrationStrength(0);
        EXPECT_EQ(resources->GetValues(pattern).Lenght, 0.0f);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
    Engine::Resources::UnloadAll();
}

TEST(Rumbles, TheStrengthPicksTheRowAndAMissingPatternIsLoggedAndSilent) {
    RumbleResources resources;
    // The rows get lengths 0.1, 0.2 and 0.3. Strengths count from one and rows from zero, so
    // strength 2 reads row 1 and must return 0.2.
    for (int row = 0; row < 3; ++row) resources.m_rumbles.Add(RumblePattern::BallLaunch, Ramp(0.1f * (row + 1), 0, 0), row);
    for (int strength = 1; strength <= 3; ++strength) {
        resources.SetVibrationStrength(strength);
        EXPECT_FLOAT_EQ(resources.GetValues(RumblePattern::BallLaunch).Lenght, 0.1f * strength);
    }
    Engine::ScopedLogCapture log;
    // A pattern absent from the table yields values of zero length along with the log line, so the
    // caller needs no check of its own.
    EXPECT_EQ(resources.GetValues(RumblePattern::LevelComplete).Lenght, 0.0f);
    EXPECT_NE(log.Text().find("No rumble values for LevelComplete pattern"), std::string::npos) << log.Text();
}

TEST(Rumbles, TheDumpListsEveryRowWithItsActuators) {
    Rumbles table;
    table.Add(RumblePattern::ShardStorm, RumblePatternValues(0.5f, {Actuator(0.25f, 1), Actuator(0, 0.5f)}), 1);
    const std::string dump = table.ToString();
    // rfind with position 0 can match only at the very start, which makes this a "starts with"
    // test.
    EXPECT_EQ(dump.rfind("Patterns:\n\nShardStorm:", 0), 0u) << dump;
    EXPECT_NE(dump.find("\n Index: 1\n Len: 0.5\nstart: 0.25. end: 1\nstart: 0. end: 0.5"), std::string::npos) << dump;
}

class Mixer : public ::testing::Test {
protected:
    // Advances real time in steps of 0.05 s.
    void Seconds(double s) { app.RunFrames(static_cast<int>(s / 0.05 + 0.5), 0.05); }
    // Declared ahead of the mixer, so the application, and with it the clock, exists before the
    // mixer is built and outlives it.
    Engine::Application app;
    GenericRumblerHelper mixer;
};

TEST_F(Mixer, OverlappingPatternsTakeTheLargerValuePerMotor) {
    // Each motor is decided separately: the larger of 0.2 and 0.7 for the first, of 0.9 and 0.1
    // for the second. The result mixes both patterns, and adding them up would give 0.9 and 1.0
    // instead.
    mixer.AddRumble(RumblePattern::BallLaunch, Ramp(1, 0.2f, 0.9f));
    mixer.AddRumble(RumblePattern::BallLost, Ramp(1, 0.7f, 0.1f));
    const auto [low, high] = mixer.CurrentVibration();
    EXPECT_FLOAT_EQ(low, 0.7f);
    EXPECT_FLOAT_EQ(high, 0.9f);
    // With BallLost gone, the first motor falls back to the 0.2 of the pattern that is left.
    mixer.StopRumble(RumblePattern::BallLost);
    EXPECT_FLOAT_EQ(mixer.CurrentVibration().first, 0.2f);
}

TEST_F(Mixer, ARampFollowsItsActuatorsAndAZeroLengthPatternIsDropped) {
    // One motor rises from 0 to 1 while the other falls from 1 to 0. At 0.25 of 0.5 seconds both
    // are halfway, at 0.5.
    mixer.AddRumble(RumblePattern::LevelComplete, RumblePatternValues(0.5f, {Actuator(0, 1), Actuator(1, 0)}));
    // If this pattern took part, its strength of 1 would win on both motors; the readings of 0.5
    // show that it does not.
    mixer.AddRumble(RumblePattern::Settings, Ramp(0, 1, 1));
    Seconds(0.25);
    const auto [low, high] = mixer.CurrentVibration();
    EXPECT_NEAR(low, 0.5f, 1e-4);
    EXPECT_NEAR(high, 0.5f, 1e-4);
    EXPECT_EQ(mixer.Rumbles().size(), 1u);
}

TEST_F(Mixer, APauseShiftsThePatternAndALongPauseOutlivesIt) {
    // The pattern starts at 0 and is paused from 0.1 to 0.3, which moves its end from 0.5 to 0.7.
    // The readings at 0.65 and 0.75 lie on either side of that new end.
    mixer.AddRumble(RumblePattern::ShardStorm, Ramp(0.5f, 1, 1));
    Seconds(0.1);
    mixer.PauseVibration();
    Seconds(0.2);
    EXPECT_FLOAT_EQ(mixer.CurrentVibration().first, 0.0f);  // paused: silent but kept
    mixer.UnPauseVibration();
    Seconds(0.35);  // 0.65 s after the start
    EXPECT_FLOAT_EQ(mixer.CurrentVibration().first, 1.0f);
    Seconds(0.1);  // 0.75 s: past 0.5 + 0.2 of pause
    EXPECT_FLOAT_EQ(mixer.CurrentVibration().first, 0.0f);
    EXPECT_TRUE(mixer.Rumbles().empty());

    // The shift is no protection while the pause lasts: 0.6 seconds exceed the length of 0.5, so
    // the pattern goes although the mixer was never resumed.
    mixer.AddRumble(RumblePattern::ShardStorm, Ramp(0.5f, 1, 1));
    mixer.PauseVibration();
    Seconds(0.6);
    // The returned strengths are ignored; the call is made for its effect on the list checked
    // next.
    mixer.CurrentVibration();
    EXPECT_TRUE(mixer.Rumbles().empty());  // dropped during the pause
}

}  // namespace
