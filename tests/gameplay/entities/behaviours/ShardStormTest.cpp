// The bat's shard storm over real bats and storm parts from the game's
// content, the game's time controller and the frame hub under the simulated
// clock: who may start one, the slow opening, the cadence and aim of the
// parts, the end by running out, by a level end or by the bat's teardown,
// and two storms at once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/behaviours/BatPowersWorld.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;
using Vitrel::Gameplay::GameStatistics;

// Length of one frame in real time. Game time is this multiplied by the time scale, so at a scale
// of 0.2 a frame advances the game by only 1/300 s.
constexpr double kFrame60 = 1.0 / 60.0;

class StormWorld : public BatPowersWorld {
public:
    // A bat of `player` in a started level with a full meter.
    std::shared_ptr<Bat> ChargedBat(int player = 0) {
        // StartLevel is not called here, so each test does that itself once its bats are ready.
        auto bat = PoweredBat(player);
        Seconds(2.6);
        // The meter is filled after the wait, so it is at exactly 1000 when this returns.
        power.SetPower(player, 1000.0f);
        return bat;
    }
    // Raises the player's storm input directly. The tests read the trigger right afterwards
    // without running a frame, so the command has to be handled within this call.
    void Command(int player = 0) { Input(player).storm.Invoke(); }
    int Turnoffs() const { return sound.Played(AudioId::IngameShardStormTurnOff); }
};

// One attempt to start a storm: the three conditions, then whether the storm is expected.
struct TriggerCase {
    const char* name;
    float power;
    bool levelStarted;
    bool frozen;
    bool starts;
};

class StormCommand : public StormWorld, public ::testing::WithParamInterface<TriggerCase> {};

// Sets up the conditions, gives one command and compares every visible trace of a storm with the
// expected outcome, so a refused command must leave no sound, event or behaviour behind.
TEST_P(StormCommand, StartsAStormOnlyWithAFullMeterInAStartedLevelOnAFreeBat) {
    const TriggerCase& c = GetParam();
    auto bat = PoweredBat();
    Seconds(2.6);
    if (c.levelStarted) StartLevel();
    power.SetPower(0, c.power);
    if (c.frozen) bat->FreezePlayersPaddle();
    Command();

    auto current = TriggerOf(*bat)->CurrentShardStorm();
    EXPECT_EQ(current != nullptr, c.starts) << c.name;
    EXPECT_EQ(bat->ContainsBehaviour<EntityBehaviourShardStorm>(), c.starts);
    EXPECT_EQ(stormsStarted, c.starts ? 1 : 0);
    EXPECT_EQ(sound.Played(AudioId::IngameShardStormPowerup), c.starts ? 1 : 0);
    EXPECT_EQ(sound.Played(AudioId::IngameShardStorm), c.starts ? 1 : 0);
    // A refusal for a short meter or a frozen bat leaves the trigger enabled. It is disabled
    // before the level starts and while a storm is present.
    EXPECT_EQ(TriggerOf(*bat)->IsEnabled(), c.levelStarted && !c.starts);
    if (c.starts) {
        // The power-up sound must come ahead of the storm's own sound, not merely be played as
        // well.
        EXPECT_EQ(sound.Before(AudioId::IngameShardStorm), std::make_pair(true, AudioId::IngameShardStormPowerup));
        EXPECT_TRUE(current->IsDelayStarted);
        // A full meter of 1000 gives a lifetime of 1 second, counted in game time.
        EXPECT_FLOAT_EQ(current->Lifetime(), c.power * 0.001f);
    }
}

// The first two cases put the threshold above 999.9 and no higher than 1000. The other two keep a
// full meter and change one condition each.
INSTANTIATE_TEST_SUITE_P(
    Commands, StormCommand,
    ::testing::Values(TriggerCase{"FullMeter", 1000.0f, true, false, true},
                      TriggerCase{"JustShort", 999.9f, true, false, false},
                      TriggerCase{"BeforeTheLevelStarts", 1000.0f, false, false, false},
                      TriggerCase{"WhileFrozen", 1000.0f, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StormWorld, ACommandWhileFrozenIsForgottenAndThePlayerPressesAgainAfterTheFreeze) {
    auto bat = ChargedBat();
    StartLevel();
    bat->FreezePlayersPaddle();
    Command();
    // Long enough to outlast the freeze, as the next check confirms. If the refused command had
    // been queued, a storm would exist by now.
    Seconds(1.1);
    EXPECT_FALSE(bat->IsFrozen());
    EXPECT_EQ(TriggerOf(*bat)->CurrentShardStorm(), nullptr);
    Command();
    EXPECT_NE(TriggerOf(*bat)->CurrentShardStorm(), nullptr);
}

TEST_F(StormWorld, InTheTutorialTheOpeningSoundsWaitATenthOfASecond) {
    auto bat = ChargedBat();
    StartLevel();
    // This switch is static and outlives the fixture's members, so it is turned off again below
    // before the results are checked.
    Vitrel::Tutorial::VitrelTutorialSwitches::SetIsInTutorial(true);
    Command();
    // The two counts are added, so a sum of zero means that neither sound has played.
    const int atCommand = sound.Played(AudioId::IngameShardStormPowerup) + sound.Played(AudioId::IngameShardStorm);
    Frames(4, kFrame60);  // under 0.07 s of game time
    const int early = sound.Played(AudioId::IngameShardStormPowerup) + sound.Played(AudioId::IngameShardStorm);
    // Ten frames in all are 0.167 s of real time. With an even ramp from 1 to 0.2 over 1/3 s that
    // is about 0.133 s of game time, just past the tenth of a second.
    Frames(6, kFrame60);  // past 0.1 s of game time, slowing
    Vitrel::Tutorial::VitrelTutorialSwitches::SetIsInTutorial(false);
    EXPECT_EQ(atCommand, 0);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(sound.Played(AudioId::IngameShardStormPowerup), 1);
    EXPECT_EQ(sound.Played(AudioId::IngameShardStorm), 1);
    EXPECT_EQ(stormsStarted, 1) << "the storm itself starts at once";
}

// Follows one storm through its two phases: the delay, when the game slows and nothing is fired,
// and then the active storm with its parts, rumble and statistic.
TEST_F(StormWorld, TheOpeningSlowsTheGameAndMufflesTheMusicThenTheStormFires) {
    auto bat = ChargedBat();
    StartLevel();
    Command();
    auto storm = TriggerOf(*bat)->CurrentShardStorm();
    ASSERT_NE(storm, nullptr);
    ASSERT_EQ(sound.lowpass.size(), 1u);
    // The flag says whether the music is muffled; the time matches the 1/3 s ramp of the game
    // speed.
    EXPECT_EQ(sound.lowpass[0], std::make_pair(true, 1.0f / 3.0f));
    Command();  // a second command during the opening is dropped
    EXPECT_EQ(stormsStarted, 1);

    // Twenty frames are exactly 1/3 s, and one more makes sure that the ramp has finished.
    Frames(21, kFrame60);  // the 1/3 s ramp in real time
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-4f);
    EXPECT_TRUE(storm->IsDelayStarted);
    EXPECT_FALSE(storm->IsStormActive);
    EXPECT_TRUE(parts.frames.empty());
    // The statistic counts storms that begin to fire, not commands, so it is still zero although
    // the started event has already been raised.
    EXPECT_EQ(score.Count(GameStatistics::Counted::SHARD_STORMS), 0);

    // The delay is counted in game time: well over a real second in all.
    Frames(100, kFrame60);
    // By now 121 frames have run since the command, about twice the length of the opening.
    EXPECT_TRUE(storm->IsStormActive);
    EXPECT_FALSE(storm->IsDelayStarted);
    EXPECT_TRUE(TriggerOf(*bat)->IsStorming());
    EXPECT_EQ(score.Count(GameStatistics::Counted::SHARD_STORMS), 1);
    ASSERT_EQ(rumble.started.size(), 1u);
    EXPECT_EQ(rumble.started[0], std::make_pair(0, Vitrel::RumblePattern::ShardStorm));
    EXPECT_FALSE(parts.frames.empty());
}

TEST_F(StormWorld, AtSixtyFramesASecondTwoPartsFlyEverySixFramesAboutAHundredInAll) {
    auto bat = ChargedBat();
    StartLevel();
    Command();
    auto storm = TriggerOf(*bat)->CurrentShardStorm();
    // Until the storm has ended (5 s of real time at a fifth of the speed).
    int frames = 0;
    // The limit of 600 frames turns a storm that never ends into a failed assertion instead of an
    // endless loop.
    while (TriggerOf(*bat)->CurrentShardStorm() && frames < 600) {
        Frames(1, kFrame60);
        ++frames;
    }
    // The opening adds up like this: an even 20-frame ramp averages 0.6 of full speed and uses 0.2
    // s of the 1/3 s delay; the remaining 0.133 s at a fifth of the speed takes 40 frames, which
    // makes 60.
    ASSERT_EQ(TriggerOf(*bat)->CurrentShardStorm(), nullptr) << "still storming after 10 s";
    // The opening third of a second of game time takes about 60 frames (the
    // ramp to a fifth of the speed, then the rest of it slowed), the firing
    // second of game time 300.
    EXPECT_NEAR(frames, 60 + 300, 6);

    ASSERT_GE(parts.frames.size(), 4u);
    // 300 firing frames with two parts every six frames give 100; the tolerance of 2 allows for
    // one pair more or less.
    EXPECT_NEAR(static_cast<double>(parts.frames.size()), 100.0, 2.0);
    // Walks the recorded frame numbers in pairs. Both parts of a pair share a frame, and a
    // leftover odd entry is not compared.
    for (size_t i = 0; i + 1 < parts.frames.size(); i += 2) {
        EXPECT_EQ(parts.frames[i + 1], parts.frames[i]) << "pair " << i / 2;
        if (i + 2 < parts.frames.size()) {
            // Six frames at a fifth of the speed are 0.02 s of game time between pairs.
            EXPECT_EQ(parts.frames[i + 2] - parts.frames[i], 6) << "pair " << i / 2;
        }
    }
    for (int damage : parts.damage) EXPECT_EQ(damage, 3);
    EXPECT_NEAR(power.GetPower(0), 0.0f, 5.0f) << "the storm drains its own meter";
    // Needed beside the check above, whose tolerance of 5 would also accept a meter drained below
    // zero.
    EXPECT_GE(power.GetPower(0), 0.0f);
    (void)storm;
}

TEST_F(StormWorld, PartsLeaveFromJustBehindTheBatAlongItsFacingAndBelongToIt) {
    auto bat = ChargedBat();
    StartLevel();
    Command();
    while (parts.made.empty() && Engine::Time::frameCount() < 1000) Frames(1, kFrame60);
    // The loop runs one frame at a time and stops at the first parts made, so exactly one pair
    // exists and has had little time to move from where it started.
    ASSERT_EQ(parts.made.size(), 2u);
    const Vector3 facing = bat->FacingDirection();
    const Vector3 from = bat->WorldPosition();
    for (const auto& part : parts.made) {
        EXPECT_EQ(part->Owner(), bat);
        ASSERT_NE(part->Rigidbody2D(), nullptr);
        // The velocity is the facing direction times 1000, with nothing added for the bat's own
        // movement.
        const Engine::Vector2 v = part->Rigidbody2D()->velocity();
        EXPECT_NEAR(v.x, facing.x * 1000.0f, 1e-2f);
        EXPECT_NEAR(v.y, facing.y * 1000.0f, 1e-2f);
        // Against the facing by 5, across it by a whole number from -5 to 6.
        const Vector3 d = part->WorldPosition() - from;
        // Splits the offset from the bat into a part against the facing and a part across it. With
        // a facing of (0, 1) and an offset of (3, -5), back is 5 and across is 3.
        const float back = -(d.x * facing.x + d.y * facing.y);
        const float across = d.x * facing.y - d.y * facing.x;
        EXPECT_NEAR(back, 5.0f, 0.05f);
        EXPECT_GE(across, -5.05f);
        EXPECT_LE(across, 6.05f);
    }
}

TEST_F(StormWorld, RunningOutRestoresSpeedAndMusicAndReenablesTheTrigger) {
    auto bat = ChargedBat();
    StartLevel();
    Command();
    // A storm lasts about 360 frames from the command, so 450 leaves a margin for it to run out.
    Frames(450, kFrame60);
    EXPECT_EQ(TriggerOf(*bat)->CurrentShardStorm(), nullptr);
    EXPECT_FALSE(bat->ContainsBehaviour<EntityBehaviourShardStorm>());
    EXPECT_EQ(EntityBehaviourShardStorm::NumInstances(), 0);
    EXPECT_EQ(Turnoffs(), 1);
    EXPECT_EQ(sound.Before(AudioId::IngameShardStormTurnOff), std::make_pair(true, AudioId::IngameShardStorm));
    EXPECT_EQ(stormsEnded, 1);
    EXPECT_TRUE(TriggerOf(*bat)->IsEnabled());
    ASSERT_EQ(sound.lowpass.size(), 2u);
    // The muffling is lifted over a quarter of a second, shorter than the time it took to set in.
    EXPECT_EQ(sound.lowpass[1], std::make_pair(false, 0.25f));
    Frames(20, kFrame60);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

// A level event that must cut a storm short, and how far the storm has got when it comes.
struct LevelEndCase {
    const char* name;
    // A pointer to a member, so each case can name its event before any fixture exists; the test
    // applies it to its own progress object.
    Base::Event<> WorldProgressController::*event;
    // The opening takes about 60 frames and firing about 300 more, so 10 lands in the opening and
    // 200 in the firing.
    int framesIn;  // at 60 frames a second
    // False for a storm stopped in its opening, because the statistic is recorded only once firing
    // begins.
    bool counted;
};

class LevelEnd : public StormWorld, public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEnd, RemovesTheStormAndTheTriggerTurnsItOffAndIsReady) {
    const LevelEndCase& c = GetParam();
    auto bat = ChargedBat();
    StartLevel();
    Command();
    Frames(c.framesIn, kFrame60);
    (progress.*c.event).Invoke();

    // No frame runs between the event and these checks, so the storm must be removed and the
    // trigger made ready while the event is being raised.
    EXPECT_FALSE(bat->ContainsBehaviour<EntityBehaviourShardStorm>()) << c.name;
    EXPECT_EQ(TriggerOf(*bat)->CurrentShardStorm(), nullptr);
    EXPECT_EQ(Turnoffs(), 1);
    EXPECT_TRUE(TriggerOf(*bat)->IsEnabled());
    EXPECT_EQ(score.Count(GameStatistics::Counted::SHARD_STORMS), c.counted ? 1 : 0);
    ASSERT_FALSE(sound.lowpass.empty());
    EXPECT_FALSE(sound.lowpass.back().first);
    Frames(20, kFrame60);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // Taken once the speed is back to normal. The 30 frames that follow are half a second of game
    // time, many times the 0.02 s between pairs, so a storm still firing would show.
    const size_t made = parts.frames.size();
    Frames(30, kFrame60);
    EXPECT_EQ(parts.frames.size(), made) << "no part after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LevelEnd,
    ::testing::Values(LevelEndCase{"FailedWhileFiring", &WorldProgressController::LevelFailsReached, 200, true},
                      LevelEndCase{"GoalsWhileFiring", &WorldProgressController::LevelGoalsReached, 200, true},
                      LevelEndCase{"EndedWhileFiring", &WorldProgressController::LevelEnded, 200, true},
                      LevelEndCase{"EndedDuringTheOpening", &WorldProgressController::LevelEnded, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

class TwoStorms : public StormWorld {
public:
    // Both bats are charged before the level starts, and the storms begin 30 frames apart. The
    // second opens in a game already slowed to a fifth, so its 1/3 s delay takes about 100 frames;
    // after 150 it is firing, while the first, at frame 180, has not run out. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        p1 = ChargedBat(0);
        p2 = ChargedBat(1);
        StartLevel();
        Command(0);
        Frames(30, kFrame60);
        Command(1);
        Frames(150, kFrame60);
        ASSERT_TRUE(TriggerOf(*p1)->IsStorming());
        ASSERT_TRUE(TriggerOf(*p2)->IsStorming());
        ASSERT_EQ(EntityBehaviourShardStorm::NumInstances(), 2);
    }
    std::shared_ptr<Bat> p1, p2;
};

TEST_F(TwoStorms, OnlyTheLastOneToEndRestoresSpeedAndMusic) {
    // Player 1's storm started first and ends first.
    while (TriggerOf(*p1)->CurrentShardStorm()) Frames(1, kFrame60);
    EXPECT_TRUE(TriggerOf(*p2)->IsStorming());
    // Gives a wrongly started return to full speed time to show before the scale is read.
    Frames(10, kFrame60);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-4f);
    EXPECT_TRUE(sound.lowpass.back().first);

    while (TriggerOf(*p2)->CurrentShardStorm()) Frames(1, kFrame60);
    EXPECT_FALSE(sound.lowpass.back().first);
    Frames(20, kFrame60);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // Each storm plays its own turn-off sound, even though speed and music are restored only once.
    EXPECT_EQ(Turnoffs(), 2);
}

TEST_F(TwoStorms, AStormEndedTwiceGivesBackItsShareOnce) {
    // The bat's teardown destroys its storm; a late cancel reaches it again.
    auto storm = p1->GetBehaviour<EntityBehaviourShardStorm>();
    // The local pointer keeps the storm object alive after the bat has dropped it, so the second
    // call below still has a valid object to work on.
    p1->RemoveAllBehaviours();
    storm->RequireDestroy();
    // The count must go from 2 to 1 and stay there. If the second ending were counted too, it
    // would reach 0 while player 2's storm still needs the slow speed and the muffled music.
    EXPECT_EQ(EntityBehaviourShardStorm::NumInstances(), 1);
    Frames(10, kFrame60);
    EXPECT_NEAR(Engine::Time::timeScale(), 0.2f, 1e-4f) << "player 2 is still storming";
    EXPECT_TRUE(sound.lowpass.back().first);
}

}  // namespace
}  // namespace BrickTest
