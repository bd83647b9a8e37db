// The bat's shield and the power it spends, over real bats from the game's
// content on the frame hub under the simulated clock: pressing, holding and
// releasing the shield input, running dry, the drain of the shield and of a
// firing storm, and the level's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "gameplay/entities/behaviours/BatPowersWorld.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;

// A bat without an animator counts as not showing the state, so a check for true fails cleanly
// instead of dereferencing null.
bool ShowsShield(const Bat& bat, const char* state) {
    return bat.AnimatorRef() && bat.AnimatorRef()->GetCurrentAnimatorStateInfo(Bat::_shieldLayer).IsName(state);
}

class ShieldWorld : public BatPowersWorld {};

TEST_F(ShieldWorld, AnInputHeldWhenTheLevelStartsRaisesNothingUntilPressedAgain) {
    power.SetPower(0, 500.0f);
    // The input goes up before the bat exists, so the shield behaviour never sees it change to
    // true while the level is running.
    players.p1.shield.SetValue(true);
    auto bat = PoweredBat();
    Seconds(2.6);
    StartLevel();
    Steps(3);
    EXPECT_FALSE(bat->IsShielded());
    EXPECT_EQ(sound.Played(AudioId::IngameShieldOn), 0);

    // The release has to come first: only a change from false to true counts as a fresh press.
    players.p1.shield.SetValue(false);
    players.p1.shield.SetValue(true);
    Steps(1);
    EXPECT_TRUE(bat->IsShielded());
    EXPECT_TRUE(ShowsShield(*bat, "ShieldOn"));
    EXPECT_EQ(sound.Played(AudioId::IngameShieldOn), 1);
    EXPECT_EQ(sound.Played(AudioId::IngameShieldLoop), 1);

    players.p1.shield.SetValue(false);
    Steps(1);
    EXPECT_FALSE(bat->IsShielded());
    EXPECT_TRUE(ShowsShield(*bat, "ShieldOff"));
    EXPECT_EQ(sound.Played(AudioId::IngameShieldOff), 1);
    // The recorded call just before the off sound must concern the loop, which pins the order of
    // the two.
    EXPECT_EQ(sound.Before(AudioId::IngameShieldOff).second, AudioId::IngameShieldLoop);
}

// Power drains at 100 per second while the shield is up, so one power lasts 0.01 s. Nine frames of
// 0.001 s spend 0.9 and leave 0.1; two more would spend 1.1 in all, and the meter has to stop at
// exactly zero, not below it.
TEST_F(ShieldWorld, ExactlyOnePowerRaisesItForAHundredthOfASecondAndTheMeterStopsAtEmpty) {
    auto bat = PoweredBat();
    StartLevel();
    power.SetPower(0, 0.999f);
    players.p1.shield.SetValue(true);
    EXPECT_FALSE(bat->IsShielded()) << "below one power";
    players.p1.shield.SetValue(false);

    power.SetPower(0, 1.0f);
    players.p1.shield.SetValue(true);
    ASSERT_TRUE(bat->IsShielded());
    // Frames of a millisecond are used because a single step is 0.02 s, which would jump straight
    // past the moment the power runs out.
    Frames(9, 0.001);
    EXPECT_TRUE(bat->IsShielded()) << "after 0.009 s";
    Frames(2, 0.001);
    EXPECT_FALSE(bat->IsShielded()) << "after 0.011 s";
    EXPECT_EQ(power.GetPower(0), 0.0f);
    Frames(5, 0.001);
    EXPECT_EQ(power.GetPower(0), 0.0f);
}

TEST_F(ShieldWorld, AShieldThatRanDryStaysDownWhileHeldEvenWhenPowerReturns) {
    auto bat = PoweredBat();
    StartLevel();
    power.SetPower(0, 1.0f);
    players.p1.shield.SetValue(true);
    // One step would cost 2 power at the shield's rate, more than the 1 there is, so the shield
    // drops within it while the input stays held.
    Steps(1);
    ASSERT_FALSE(bat->IsShielded());
    power.AddPower(0, 300.0f);
    Steps(5);
    EXPECT_FALSE(bat->IsShielded());
    EXPECT_EQ(power.GetPower(0), 300.0f) << "nothing drains a lowered shield";

    players.p1.shield.SetValue(false);
    players.p1.shield.SetValue(true);
    EXPECT_TRUE(bat->IsShielded());
}

TEST_F(ShieldWorld, TheOtherPlayerRunningDryLeavesThisShieldUp) {
    auto bat = PoweredBat();
    StartLevel();
    power.SetPower(0, 500.0f);
    power.SetPower(1, 500.0f);
    players.p1.shield.SetValue(true);
    // Both meters live in the one power object, so the shield has to tell its own player's empty
    // meter from the other's.
    power.SetPower(1, 0.0f);
    EXPECT_TRUE(bat->IsShielded());
}

struct DrainCase {
    const char* name;
    bool shield;
    bool stormFiring;
    bool stormInDelay;
    float perSecond;
};

class Drain : public BatPowersWorld, public ::testing::WithParamInterface<DrainCase> {};

TEST_P(Drain, SpendsPerSecondOfGameTime) {
    const DrainCase& c = GetParam();
    auto bat = PoweredBat();
    StartLevel();
    // 900 outlasts the costliest case, which spends 1100 x 0.5 = 550, so the floor at zero can't
    // hide a wrong rate.
    power.SetPower(0, 900.0f);
    // A storm posed in its phase without running, so time keeps its speed.
    auto storm = std::make_shared<EntityBehaviourShardStorm>(nullptr, nullptr, nullptr, nullptr, bat, nullptr, nullptr,
                                                             0.0f, nullptr);
    storm->IsStormActive = c.stormFiring;
    storm->IsDelayStarted = c.stormInDelay;
    if (c.stormFiring || c.stormInDelay) TriggerOf(*bat)->SetCurrentShardStorm(storm);
    players.p1.shield.SetValue(c.shield);
    ASSERT_EQ(bat->IsShielded(), c.shield);

    Steps(25);  // 0.5 s
    EXPECT_NEAR(power.GetPower(0), 900.0f - c.perSecond * 0.5f, 0.05f) << c.name;
    // The test never adds the storm to the bat as a behaviour, so it destroys the storm itself.
    storm->Destroy();
}

// The two drains add up: shield and storm together cost 100 + 1000. A storm still in its opening
// delay costs nothing, although the trigger already holds it.
INSTANTIATE_TEST_SUITE_P(
    Rates, Drain,
    ::testing::Values(DrainCase{"Nothing", false, false, false, 0.0f},
                      DrainCase{"Shield", true, false, false, 100.0f},
                      DrainCase{"StormFiring", false, true, false, 1000.0f},
                      DrainCase{"StormInItsOpeningDelay", false, false, true, 0.0f},
                      DrainCase{"ShieldAndStorm", true, true, false, 1100.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShieldWorld, TheDrainFollowsGameTimeInSlowMotion) {
    auto bat = PoweredBat();
    StartLevel();
    power.SetPower(0, 500.0f);
    players.p1.shield.SetValue(true);
    // At 100 per second, 0.2 s of game time costs 20 and leaves 480. A drain on real time would
    // leave 400.
    time.SetTargetScale(0.2f, 0.0f);
    Steps(50);  // 1 s of real time, 0.2 s of game time
    EXPECT_NEAR(power.GetPower(0), 480.0f, 0.05f);
}

TEST_F(ShieldWorld, TheLevelsEndLowersTheShieldAndStopsTheDrain) {
    auto bat = PoweredBat();
    StartLevel();
    power.SetPower(0, 500.0f);
    players.p1.shield.SetValue(true);
    // The input is still held here, so it is the level's end and not a release that lowers the
    // shield.
    level.LevelCompleted.Invoke(true);
    EXPECT_FALSE(bat->IsShielded());
    EXPECT_EQ(sound.Played(AudioId::IngameShieldOff), 1);
    EXPECT_FALSE(bat->ContainsBehaviour<EntityBehaviourBatShield>());
    EXPECT_FALSE(bat->ContainsBehaviour<EntityBehaviourBatPowerConsumption>());
    EXPECT_EQ(players.p1.shield.SubscriberCount(), 0u);

    // A full release and press after the end must find nobody listening. The exact comparison
    // below would show even one step of drain.
    players.p1.shield.SetValue(false);
    players.p1.shield.SetValue(true);
    Steps(5);
    EXPECT_EQ(power.GetPower(0), 500.0f);
}

}  // namespace
}  // namespace BrickTest
