// The level end conditions over the real kind controllers and lives of a
// played fixture level, and the countdown on the frame hub's clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"
#include "gameplay/levels/LevelEndCondition.h"
#include "gameplay/levels/LevelEndConditionTime.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/LevelFlowDoubles.h"
#include "shell/frame/FrameEventsProvider.h"

namespace Vitrel::Gameplay {
namespace {

using Corvane::Core::ConsoleSeverity;
using Testing::ConsoleLines;

// A goal record of a kind no condition is made for.
class UnknownGoal final : public LevelGoalData {};
// A kind derived from a known one: conditions match the exact kind only.
class TaggedBricksGoal final : public LevelGoalBricksData {};

// Runs the goal conditions against a played level: Make() wires a controller to the level's brick,
// ball and powerup controllers and to the fixture's own score, lives, hub and progress.
// BuildLevel() has to come first in a test, since Make() and SpawnBall() both go through Level().
class LevelEndWorld : public BrickTest::PlayLevelWorld {
protected:
    // A derived destructor's body runs before any base teardown, which gives the order needed
    // here.
    ~LevelEndWorld() override { lives.Destroy(); }  // before the balls controller goes

    // Returns a temporary, so the controller is built straight in the caller's variable and is
    // neither copied nor moved.
    LevelEndController Make() {
        return LevelEndController(&Level().BricksController(), &Level().BallsController(), &score, &lives,
                                  &Level().PowerupsController(), hub, &progress);
    }
    std::shared_ptr<Ball> SpawnBall() {
        return Level().BallsController().SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0,
                                                   Engine::Vector3(0, -30, 0));
    }
};

TEST_F(LevelEndWorld, EveryObjectiveBrickDestroyedInPlayMeetsTheBricksGoal) {
    ConsoleLines console;
    BuildLevel();
    BricksController& bricks = Level().BricksController();
    std::vector<std::shared_ptr<GameEntity>> objectives;
    // Collected before the extra spawns below, so the list holds just the level's own twelve; the
    // shared pointers also keep the bricks alive while they are destroyed one by one.
    for (const auto& brick : bricks.SpawnedReadonly())
        if (brick->IsLevelObjective()) objectives.push_back(brick);
    ASSERT_EQ(objectives.size(), 12u);
    ASSERT_EQ(bricks.BricksAmountInitial(), 12);

    LevelEndController goals = Make();
    // With -1 the goal asks for the level's whole initial amount: eleven of twelve destroyed give
    // 11/12, and the twelfth meets it.
    goals.AddGoal(std::make_shared<LevelGoalBricksData>(-1));
    int reached = 0;
    goals.GoalsReached.Add([&reached] { ++reached; });

    // Neither a brick cleared with the level nor a plain brick counts.
    auto cleared = bricks.SpawnBrick(Entry(BrickType::Node_Brick_001, Engine::Vector3(30, 0, 0)));
    // Each extra brick lacks one of the two things that count: this one is an objective but is
    // destroyed with false, the next is destroyed with true but is no objective.
    cleared->SetIsLevelObjective(true);
    cleared->Destroy(false);
    auto plain = bricks.SpawnBrick(Entry(BrickType::Node_Brick_001, Engine::Vector3(-30, 0, 0)));
    plain->SetIsLevelObjective(false);
    plain->Destroy(true);
    // Progress is expected in twelfths below, so the amount has to be back at 12 before it is
    // read.
    bricks.SetBricksAmountInitial(12);  // the two extra spawns counted themselves in
    for (size_t i = 0; i < 11; ++i) objectives[i]->Destroy(true);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(goals.GetLastReached(), nullptr);
    EXPECT_FLOAT_EQ(goals.Progress(), 11.0f / 12.0f);

    // No frame is run between this and the checks: the report comes from within the Destroy call.
    objectives[11]->Destroy(true);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(goals.GetConditions().size(), 1u);
    EXPECT_TRUE(goals.GetConditions()[0]->IsReached());
    EXPECT_EQ(goals.GetLastReached(), goals.GetConditions()[0].get());
    EXPECT_FLOAT_EQ(goals.Progress(), 1.0f);
    EXPECT_EQ(console.Count(ConsoleSeverity::Info, "LevelGoal reached! Goal = LevelEndConditionBricks"), 1);
    // The handler holds a reference to `reached`, which leaves scope before `goals` does;
    // Destroy() drops the handlers while the counter still exists.
    goals.Destroy();
}

TEST_F(LevelEndWorld, TheLivesConditionWaitsForTheBallInPlayAndTheExtraLifeOnTheField) {
    BuildLevel();
    // Connected before the spawn, so that the ball is counted as sent: the asserts below want 0
    // lives and 1 ball.
    lives.InitBalls(&Level().BallsController());
    lives.ChangeCurrentLives(-2);
    auto ball = SpawnBall();  // the last reserve life goes into play
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(lives.CurrentLivesAmount(), 0);
    ASSERT_EQ(lives.BallsSendedAmount(), 1);

    LevelEndController fails = Make();
    fails.AddGoal(std::make_shared<LevelGoalLivesData>());
    int reached = 0;
    fails.GoalsReached.Add([&reached] { ++reached; });
    // Set before the ball is lost; otherwise no lives and no balls would already end the level at
    // that moment.
    Level().PowerupsController().SetExtraLifePowerups(1);
    ball->Destroy(true);
    EXPECT_EQ(lives.BallsSendedAmount(), 0);
    EXPECT_EQ(reached, 0) << "an extra life is still on the field";
    EXPECT_FLOAT_EQ(fails.Progress(), 0.0f);

    // Neither lives nor balls change here, so the condition has to react to the powerup count
    // itself.
    Level().PowerupsController().SetExtraLifePowerups(0);
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(fails.Progress(), 1.0f);
    fails.Destroy();
}

TEST_F(LevelEndWorld, TheBonusGoalIsMetWhenTheLastBallIsGone) {
    BuildLevel();
    LevelEndController goals = Make();
    goals.AddGoal(std::make_shared<LevelGoalBonusData>());
    int reached = 0;
    goals.GoalsReached.Add([&reached] { ++reached; });
    // Two balls, so that losing the first shows that one ball still in play holds the goal back.
    auto first = SpawnBall();
    auto second = SpawnBall();
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(goals.Progress(), 2.0f / 3.0f);
    first->Destroy(true);
    EXPECT_EQ(reached, 0);
    second->Destroy(true);
    EXPECT_EQ(reached, 1);
    goals.Destroy();
}

TEST_F(LevelEndWorld, ADestroyedControllerNoLongerWatchesPlay) {
    BuildLevel();
    // Held by pointer so that the test can look at two stages: the controller destroyed but still
    // held, then freed.
    auto goals = std::make_unique<LevelEndController>(&Level().BricksController(), &Level().BallsController(), &score,
                                                      &lives, &Level().PowerupsController(), hub, &progress);
    // A goal of one brick: the single brick destroyed further down would meet it if the condition
    // were still watching.
    goals->AddGoal(std::make_shared<LevelGoalBricksData>(1));
    goals->AddGoal(std::make_shared<LevelGoalLivesData>());
    bool told = false;
    goals->GoalsReached.Add([&told] { told = true; });
    int destroyed = 0;
    // A cleanup adds 1 and a destruction in play adds 100, so the one sum tells both number and
    // kind: two cleanups give 2, one of each would give 101.
    for (const auto& condition : goals->GetConditions())
        condition->AddDestroyed([&destroyed](IDestroyable*, bool isIngame) { destroyed += isIngame ? 100 : 1; });
    goals->Destroy();
    EXPECT_EQ(destroyed, 2) << "each condition is destroyed as a cleanup";
    EXPECT_FALSE(goals->GoalsReached.HasHandlers());
    // Destroyed conditions watch nothing, whether they are still held or gone.
    Level().BricksController().SpawnedReadonly().at(0)->Destroy(true);
    // In the lives test above, -2 and one spawned ball bring the count to 0, so -3 is enough to
    // empty it here.
    lives.ChangeCurrentLives(-3);
    for (const auto& condition : goals->GetConditions()) EXPECT_FALSE(condition->IsReached()) << condition->Name();
    // The conditions are let go with the controller; the brick and lives changes are then
    // repeated, and a subscription left behind would call into a freed object.
    goals.reset();
    Level().BricksController().SpawnedReadonly().at(0)->Destroy(true);
    lives.ChangeCurrentLives(1);
    EXPECT_FALSE(told);
}

// Drives the conditions with frames alone, without a level. The entity controllers can be null
// here because the goals added do not need them.
class LevelEndClock : public ::testing::Test {
protected:
    void SetUp() override { hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<FrameEventsProvider>(); }
    // Quarter-second frames.
    void Seconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 4.0 + 0.5), 0.25); }

    // Declared first, so the application exists before SetUp() creates the hub's game object and
    // is the last member to be destroyed.
    Engine::Application app;
    FrameEventsProvider* hub = nullptr;
    Testing::StartedWorld progress;
};

TEST_F(LevelEndClock, UnknownAndNullGoalRecordsAreLoggedAndSkipped) {
    ConsoleLines console;
    LevelEndController goals(nullptr, nullptr, nullptr, nullptr, nullptr, hub, &progress);
    goals.AddGoal(nullptr);
    goals.AddGoal(std::make_shared<UnknownGoal>());
    goals.AddGoal(std::make_shared<TaggedBricksGoal>());
    EXPECT_TRUE(goals.GetConditions().empty());
    // Count() compares the whole message, so this matches just the null record, whose name part is
    // empty, and not the two longer lines checked next.
    EXPECT_EQ(console.Count(ConsoleSeverity::Error, "LevelGoalsController can't create LevelGoal with data "), 1);
    EXPECT_EQ(console.Count(ConsoleSeverity::Error, "LevelGoalsController can't create LevelGoal with data UnknownGoal"),
              1);
    EXPECT_EQ(
        console.Count(ConsoleSeverity::Error, "LevelGoalsController can't create LevelGoal with data TaggedBricksGoal"),
        1);
    // With no conditions there is nothing to average, and the expected progress is a plain 0.
    EXPECT_FLOAT_EQ(goals.Progress(), 0.0f);
    EXPECT_EQ(goals.GetLastReached(), nullptr);
}

// Time attack: a 180 s countdown beside the lives, either of which ends the
// run; the countdown does not run before the player starts the level.
TEST_F(LevelEndClock, TimeAttackEndsOnTheCountdownOrOnTheLastLife) {
    struct Case {
        const char* name;
        double lastBallLostAt;  // seconds after the start; negative: never
        double endsAt;
        const char* lastReached;
    };
    const Case cases[] = {
        {"the last life lost at 100 s", 100.0, 100.0, "LevelEndConditionLives"},
        {"lives left", -1.0, 180.0, "LevelEndConditionTime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleLines console;
        LivesController lives(0, 1);
        lives.ChangeCurrentBalls(1);  // the last ball is in play
        // The time and lives goals have to work from the lives, the hub and the progress alone;
        // the lives condition gets no powerups controller to ask.
        LevelEndController goals(nullptr, nullptr, nullptr, &lives, nullptr, hub, &progress);
        // Either condition is enough. If all were needed, the second case would not end at 180 s,
        // as its ball is still in play.
        goals.NeedToCompleteAllConditions = false;
        goals.AddGoal(std::make_shared<LevelGoalTimeData>(180.0f));
        goals.AddGoal(std::make_shared<LevelGoalLivesData>());
        ASSERT_EQ(goals.GetConditions().size(), 2u);
        // Conditions keep the order of the AddGoal calls, so index 0 is the countdown; the cast
        // gives null if it is anything else.
        auto* timer = dynamic_cast<LevelEndConditionTime*>(goals.GetConditions()[0].get());
        ASSERT_NE(timer, nullptr);
        std::vector<double> endings;
        double elapsed = 0.0;
        // Stores the loop's time at each report, so `endings` shows both when the run ended and
        // how often it was told.
        goals.GoalsReached.Add([&endings, &elapsed] { endings.push_back(elapsed); });

        Seconds(5.0);  // the level's transition and title
        EXPECT_FLOAT_EQ(timer->CurrentTimer, 180.0f);
        progress.LevelStarted.Invoke();
        // `elapsed` grows only after its frame has run, so an end in the 720th quarter-second
        // frame is stored as 179.75, within the 0.3 allowed. The 181 s limit stops the loop if
        // nothing ends the run.
        for (; elapsed < 181.0 && endings.empty(); elapsed += 0.25) {
            // Comparing doubles with == works because 0.25 is exact in binary: 400 steps make
            // exactly 100.0.
            if (c.lastBallLostAt >= 0.0 && elapsed == c.lastBallLostAt) lives.ChangeCurrentBalls(-1);
            // Skipped when the lost ball has just ended the run, so that no further frame passes
            // before the checks.
            if (endings.empty()) Seconds(0.25);
        }
        ASSERT_EQ(endings.size(), 1u);
        EXPECT_NEAR(endings[0], c.endsAt, 0.3);
        ASSERT_NE(goals.GetLastReached(), nullptr);
        EXPECT_EQ(goals.GetLastReached()->Name(), c.lastReached);
        EXPECT_EQ(console.Count(ConsoleSeverity::Info, std::string("LevelGoal reached! Goal = ") + c.lastReached), 1);
        // The full length stays at 180 while CurrentTimer counts down.
        EXPECT_EQ(timer->TimerFull, 180.0f);
        Seconds(1.0);
        EXPECT_EQ(endings.size(), 1u) << "nothing more is reported on the next frames";
        goals.Destroy();
    }
}

}  // namespace
}  // namespace Vitrel::Gameplay
