// The world's lives over real balls of a real balls controller, and the
// power meters under the tutorial's interventions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BrickWorld.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace BrickTest {
namespace {

using Vitrel::Tutorial::VitrelTutorialSwitches;
using Flags = VitrelTutorialSwitches::GamePlayInterventionFlags;

// Ignores each event, so the balls controller can be given an achievements object without the test
// having to care about it.
struct NoAchievements final : IAchievementsController {
    void RegisterEvent(const AchievementEventArgs&) override {}
};

// Leaves the program-wide switches as a test found them: no tutorial.
struct TutorialSwitchesReset {
    // The switches are static and would leak into later tests. Restoring them in a destructor
    // works even when an ASSERT ends a test early.
    ~TutorialSwitchesReset() {
        VitrelTutorialSwitches::SetGamePlayInterventions(Flags{});
        VitrelTutorialSwitches::ClampPowerValueRatio = 0.999f;
    }
};

// One step of a lives script: spawn a ball of a type, lose the n-th ball
// spawned so far, or the level-start check.
struct LivesStep {
    // The type matters for Spawn alone and the ball for Lose alone; the helpers below fill the
    // unused field with a default.
    enum Kind { Spawn, Lose, LevelStart } kind;
    BallType type = BallType::Node_Ball_001;
    // Counted from 0 in spawn order. A lost ball keeps its number, because the script's list never
    // shrinks.
    int ball = 0;
};

LivesStep SpawnA(BallType type) { return {LivesStep::Spawn, type, 0}; }
LivesStep Lose(int ball) { return {LivesStep::Lose, BallType::Node_Ball_001, ball}; }
const LivesStep kLevelStart{LivesStep::LevelStart};
constexpr BallType kDefault = BallType::Node_Ball_001;
constexpr BallType kBonus = BallType::Node_BonusBall_001;
constexpr BallType kBad = BallType::Node_BadBat_004;

struct LivesCase {
    const char* name;
    int initialLives;
    Flags interventions;
    std::vector<LivesStep> steps;
    // Lives held back, without the balls in play; the test checks that the total is the sum of the
    // two.
    int reserve;
    int inPlay;
    std::vector<int> livesChanges;  // every LivesChanged value, in order
};

class LivesWorld : public BrickWorld, public ::testing::WithParamInterface<LivesCase> {
public:
    // The lives controller was attached to the balls controller, so it is destroyed first, while
    // the balls it follows still exist.
    ~LivesWorld() override {
        if (lives) lives->Destroy();
        if (balls) balls->Destroy();
    }
    // Members are destroyed in reverse order, so being declared first keeps the test's switches in
    // force until both controllers are gone.
    TutorialSwitchesReset resetSwitches;
    NoAchievements achievements;
    std::unique_ptr<BallsController> balls;
    std::unique_ptr<LivesController> lives;
};

TEST_P(LivesWorld, CountsThePlayersBallsAndReserve) {
    const LivesCase& c = GetParam();
    VitrelTutorialSwitches::SetGamePlayInterventions(c.interventions);
    balls = std::make_unique<BallsController>(nullptr, &level, entities, nullptr, &score.timer, &achievements, nullptr,
                                              GameMode::Classic, hub, entitiesRoot);
    lives = std::make_unique<LivesController>(c.initialLives, 1);
    lives->InitBalls(balls.get());
    std::vector<int> changes;
    // Subscribed after the setup, so the list holds just the changes that the script's own steps
    // cause.
    lives->LivesChanged.Add([&changes](int reserve) { changes.push_back(reserve); });

    std::vector<std::shared_ptr<Ball>> spawned;
    for (const LivesStep& step : c.steps) {
        switch (step.kind) {
            case LivesStep::Spawn:
                spawned.push_back(balls->SpawnBall(step.type, PitType::Node_Pit_001, 0, {}, Vector3()));
                break;
            // A wrong number in a script throws from at() instead of reading past the end. The
            // ball is destroyed as in play, which is what makes it a lost one.
            case LivesStep::Lose: spawned.at(static_cast<size_t>(step.ball))->Destroy(true); break;
            // The check adds a life when neither a reserve nor a ball in play is left. Starting
            // with 1, two balls leave the reserve at 0; once both are lost the check brings it to
            // 1, so the changes are 0, 1. With one ball still in play it does nothing.
            case LivesStep::LevelStart: lives->CheckLivesOnLevelStart(); break;
        }
    }
    EXPECT_EQ(lives->CurrentLivesAmount(), c.reserve);
    EXPECT_EQ(lives->BallsSendedAmount(), c.inPlay);
    EXPECT_EQ(lives->TotalLivesAmount(), c.reserve + c.inPlay);
    EXPECT_EQ(changes, c.livesChanges);
}

// In the bonus case the reserve goes from 3 to 2 for the default ball, with one in play. The bonus
// ball adds nothing, but losing it lowers the count to 0, and losing the default ball then leaves
// it at 0 instead of going negative. With infinite balls the reserve goes 2, 1, back to 2 on the
// loss, and to 1 with the next ball.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LivesWorld,
    ::testing::Values(
        LivesCase{"BadBallsNeverCount", 3, Flags{}, {SpawnA(kBad), Lose(0)}, 3, 0, {}},
        // The player's own ball then finds no ball in play to count down.
        LivesCase{"BonusBallsCountOnlyWhenLost",
                  3,
                  Flags{},
                  {SpawnA(kDefault), SpawnA(kBonus), Lose(1), Lose(0)},
                  2,
                  0,
                  {2}},
        LivesCase{"ABallLostWithNoReserveCostsNothing",
                  1,
                  Flags{},
                  {SpawnA(kDefault), SpawnA(kDefault), Lose(0), Lose(1), kLevelStart},
                  1,
                  0,
                  {0, 1}},
        LivesCase{"TheLevelStartCheckLeavesARunningGameAlone", 0, Flags{}, {SpawnA(kDefault), kLevelStart}, 0, 1, {}},
        LivesCase{"InfiniteBallsReturnEveryLostLife",
                  2,
                  Flags::InfiniteBalls,
                  {SpawnA(kDefault), Lose(0), SpawnA(kDefault)},
                  1,
                  1,
                  {1, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LivesController, PowerupsAndReturningBallsAddAReserveLife) {
    LivesController lives(2, 1);
    int picked = 0;
    std::vector<int> changes;
    lives.LivesPowerupPicked.Add([&picked] { ++picked; });
    lives.LivesChanged.Add([&changes](int reserve) { changes.push_back(reserve); });
    lives.IncrementLivesByPowerup();
    lives.IncrementLivesByReturningBall();
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));
    // Both ways add a life and raise LivesChanged, but the pickup event belongs to the powerup
    // alone.
    EXPECT_EQ(picked, 1);
}

TEST(LivesController, AnExtraLifeIsCertainWithoutReserveAndNeverWithPlenty) {
    LivesController none(0, 1);
    LivesController many(1000000, 1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(none.ShouldAddExtraLife());
        // The second call is made only when the first said yes, so a single lucky draw is
        // tolerated and the test fails on two in a row.
        EXPECT_FALSE(many.ShouldAddExtraLife() && many.ShouldAddExtraLife());
    }
}

// Power: each case runs its operations on a fresh controller with the
// interventions set, and checks the meters, the charges and the sound.
struct PowerCase {
    const char* name;
    Flags interventions;
    float clampRatio;
    int players;
    // A run may carry its own checks halfway through, for values that later operations overwrite.
    std::function<void(PowerController&)> run;
    // One value per player; the test indexes it by player, so it must hold at least as many as
    // players says.
    std::vector<float> meters;
    int charged;
};

class PowerMeters : public ::testing::TestWithParam<PowerCase> {
protected:
    TutorialSwitchesReset resetSwitches;
    SoundRecorder sound;
};

TEST_P(PowerMeters, FollowTheTutorialRules) {
    const PowerCase& c = GetParam();
    // The switches are program-wide and are set before the controller is built, so they hold for
    // everything the case does.
    VitrelTutorialSwitches::SetGamePlayInterventions(c.interventions);
    VitrelTutorialSwitches::ClampPowerValueRatio = c.clampRatio;
    PowerController power(c.players, &sound);
    int charged = 0;
    power.PowerCharged.Add([&charged] { ++charged; });
    c.run(power);
    for (int i = 0; i < c.players; ++i) EXPECT_FLOAT_EQ(power.GetPower(i), c.meters[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(charged, c.charged);
    // The ready sound is tied to the event: one for each charge, and none when the meter stops
    // short.
    EXPECT_EQ(sound.Played(Vitrel::Audio::AudioId::IngameShardStormReady), c.charged);
}

// A full meter is 1000. A clamp ratio of 0.999 caps it at 999, which never charges, and 1.5 still
// caps it at 1000. With both switches on, 60 becomes 600 and is then cut to 500; clamping first
// would have left 600. Sharing 25 between two players gives 12 each, and the odd point is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerMeters,
    ::testing::Values(
        PowerCase{"FastChargeMultipliesPickupsAndDrains", Flags::FastPowerCharge, 0.999f, 1,
                  [](PowerController& p) {
                      p.AddPower(0, 20);
                      EXPECT_FLOAT_EQ(p.GetPower(0), 200);
                      // Drains are multiplied by ten like pickups: 5 takes 50 from the 200 and
                      // leaves 150.
                      p.DecreasePower(0, 5);
                  },
                  {150}, 0},
        PowerCase{"AClampedBarStopsShortOfCharging", Flags::ClampPowerBar, 0.999f, 1,
                  [](PowerController& p) { p.AddPower(0, 2000); }, {999}, 0},
        PowerCase{"TheClampAppliesAfterTheFastCharge", Flags::ClampPowerBar | Flags::FastPowerCharge, 0.5f, 1,
                  [](PowerController& p) { p.AddPower(0, 60); }, {500}, 0},
        PowerCase{"AClampRatioAboveOneCapsAtTheMaximum", Flags::ClampPowerBar, 1.5f, 1,
                  [](PowerController& p) { p.AddPower(0, 2000); }, {1000}, 1},
        PowerCase{"DisabledAddingBlocksIncreasesAndDecreases", Flags::DisableAddingPower | Flags::FastPowerCharge,
                  0.999f, 1,
                  [](PowerController& p) {
                      p.AddPower(0, 50);
                      // SetPower still works while adding is disabled. Since the calls before and
                      // after it are ignored, the meter ends at exactly 100.
                      p.SetPower(0, 100);
                      p.DecreasePower(0, 30);
                  },
                  {100}, 0},
        PowerCase{"ADistributedPickupIsSharedByIntegerDivision", Flags{}, 0.999f, 2,
                  [](PowerController& p) { p.AddPowerToAll(25, true); }, {12, 12}, 0},
        PowerCase{"AnUndistributedPickupGoesWholeToEach", Flags{}, 0.999f, 2,
                  [](PowerController& p) { p.AddPowerToAll(25, false); }, {25, 25}, 0},
        PowerCase{"SetPowerIsUnclampedUntilTheNextAddition", Flags{}, 0.999f, 1,
                  [](PowerController& p) {
                      p.SetPower(0, 1500);
                      EXPECT_FLOAT_EQ(p.GetPower(0), 1500);
                      // The addition brings the meter to 1510 and the cap cuts it to 1000. No
                      // charge is counted, because the meter was already above the maximum and did
                      // not cross it from below.
                      p.AddPower(0, 10);
                  },
                  {1000}, 0},
        PowerCase{"CrossingTheMaximumChargesOnce", Flags{}, 0.999f, 1,
                  [](PowerController& p) {
                      p.AddPower(0, 600);
                      // The meter goes from 600 to 1200, is cut to 1000 and charges here. The
                      // further 10 changes nothing and must not charge it again.
                      p.AddPower(0, 600);
                      p.AddPower(0, 10);
                  },
                  {1000}, 1},
        PowerCase{"ADrainTakesAtMostWhatIsLeft", Flags{}, 0.999f, 1,
                  [](PowerController& p) {
                      p.SetPower(0, 30);
                      // Taking 100 from 30 stops at 0, so a meter does not become negative.
                      p.DecreasePower(0, 100);
                  },
                  {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PowerController, CarriedMetersAreTakenOverAndAllChargedNeedsEveryPlayer) {
    // The starting values are given per player. The first meter is full from the beginning and
    // counts as charged without any addition.
    PowerController power(2, nullptr, {1000, 400});
    EXPECT_TRUE(power.IsCharged(0));
    EXPECT_FALSE(power.AreAllCharged());
    power.AddPower(1, 600);  // no audio controller: charging is silent
    // 400 and 600 make exactly 1000, so reaching the maximum is enough and it need not be
    // exceeded.
    EXPECT_TRUE(power.AreAllCharged());
    power.ResetPowerToAll();
    EXPECT_FLOAT_EQ(power.GetPower(0), 0);
    EXPECT_FLOAT_EQ(power.GetPower(1), 0);
}

}  // namespace
}  // namespace BrickTest
