// Launching balls from the bat over real bats and balls from the game's
// content, on the frame hub under the simulated clock: the pre-launch and
// its delay, the brick block, turns between two bats, refusals, pauses, the
// boss's death, the bend by the bat's motion, and the co-op shuffle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/PopupInGameScreenEvents.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatBallLaunch.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatControl.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShuffle.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatBallLaunch;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatControl;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatShuffle;
using Vitrel::Tutorial::VitrelTutorialSwitches;
using LaunchState = EntityBehaviourBatBallLaunch::CurrentLaunchState;
using ShuffleState = EntityBehaviourBatShuffle::BatShuffleState;

// A level whose turn and boss bar the test sets; it counts the turn picks.
struct TurnLevel final : LevelController {
    Vitrel::Gameplay::GameMode GameMode() const override { return Vitrel::Gameplay::GameMode::Classic; }
    Vitrel::Gameplay::PitType PitType() const override { return Vitrel::Gameplay::PitType::Node_Pit_001; }
    // Read from the field at each call, so a test can turn the level into a boss level before it
    // starts.
    bool ShowBossBar() const override { return boss; }
    // Only counts the request and leaves the turn where it is, so the turn moves through SetTurn
    // alone and a test knows whose it is.
    void SelectNextBatToSpawnBall() override { ++picks; }
    void SetTurn(int player) { m_batToSpawnBallIndex = player; }
    bool boss = false;
    int picks = 0;
};

// Builds the balls a launch asks for through the level's balls controller.
struct BallFactory final : EntitiesFactory {
    // Entries other than balls give null, and so does any request made before the balls controller
    // is set.
    std::shared_ptr<GameEntity> CreateEntity(const LevelEntityData& entry) override {
        const auto* ball = dynamic_cast<const LevelBallData*>(&entry);
        if (!ball || !balls) return nullptr;
        return balls->SpawnBall(ball->BallType(), ball->PitType(), ball->PlayerIndex(), ball->position);
    }
    // Borrowed from the fixture, which fills it in as soon as the controller exists.
    BallsController* balls = nullptr;
};

bool InState(const Bat& bat, int layer, const char* state) {
    // A bat without an animator counts as not being in the state, so a negative check also holds
    // when there is no animator.
    return bat.AnimatorRef() && bat.AnimatorRef()->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

class LaunchWorld : public PlayWorld {
public:
    LaunchWorld() {
        // The launch behaviour gets the level both directly and through progress; here both lead
        // to the same object, and a test can later replace the one in progress alone.
        progress.level = &turns;
        ballsController = std::make_unique<BallsController>(nullptr, &turns, entities, nullptr, &score.timer,
                                                            &achievements, nullptr, GameMode::Classic, hub,
                                                            entitiesRoot);
        // Must follow the creation of the controller, since the factory keeps the plain pointer.
        factory.balls = ballsController.get();
    }
    ~LaunchWorld() override {
        // The bats' behaviours let go of the balls controller and the level,
        // so they go first.
        if (bats_) bats_->Destroy();
        bats_.reset();
        ballsController->Destroy();
        if (lives) lives->Destroy();
        // The interventions and the time scale are static and outlive the fixture, so a test that
        // changed them would affect the next one without this reset.
        VitrelTutorialSwitches::SetGamePlayInterventions({});
        Engine::Time::SetTimeScale(1.0f);
    }

    // A bat of the next player with its launch behaviour.
    std::pair<std::shared_ptr<Bat>, std::shared_ptr<EntityBehaviourBatBallLaunch>> LaunchingBat() {
        auto bat = Bats().SpawnBat(BatEntry());
        // The pointer to the lives controller is taken here and is null unless the test has
        // already created one, so a test that needs lives sets them up before calling this. The
        // 0.5 is the wait in seconds after a launch.
        auto launch = std::make_shared<EntityBehaviourBatBallLaunch>(
            GameMode::Classic, bat, bat->GameplayInput(), ballsController.get(), &turns, hub, &factory, 0.5f,
            &score, &progress, lives.get(), &Bats(), &rumble);
        bat->AddBehaviour(launch);
        // The caller's copy keeps the behaviour alive, so tests that expect it to expire have to
        // drop that copy first.
        return {bat, launch};
    }
    // The level starts, then its preview ends.
    void StartLevel() {
        turns.LevelStarted.Invoke();
        progress.LevelStarted.Invoke();
    }
    int Balls() const { return ballsController->SpawnedCount(); }
    std::shared_ptr<Ball> SpawnBall(BallType type, double x) {
        return ballsController->SpawnBall(type, PitType::Node_Pit_001, 0, Vector3(static_cast<float>(x), 0, 0),
                                          Vector3());
    }

    // Members are destroyed in reverse order, so the level declared here outlives the balls
    // controller that points to it.
    TurnLevel turns;
    BallFactory factory;
    std::unique_ptr<LivesController> lives;
    std::unique_ptr<BallsController> ballsController;
};

struct FireCase {
    const char* name;
    // With no press the automatic launch is awaited; otherwise the command is given after this
    // many seconds.
    double pressAt;  // seconds into the pre-launch; below 0 for no press
    // Used for timing only in the case without a press.
    double firesAt;
    // An automatic launch asks the level for the next bat once; a launch by hand does not ask at
    // all.
    int turnPicks;
};

class LaunchFires : public LaunchWorld, public ::testing::WithParamInterface<FireCase> {};

TEST_P(LaunchFires, TheWarningSoundStopsJustBeforeTheLaunchThenTheBatWaitsHalfASecond) {
    const FireCase& c = GetParam();
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    // The pre-launch begins in a frame update, not inside the start events, so one step is needed
    // before its state can be read.
    Steps(1);
    EXPECT_EQ(launch->State(), LaunchState::Prelaunching);
    EXPECT_TRUE(InState(*bat, Bat::_effectsAnimLayer, "BallPreLaunch"));
    EXPECT_EQ(sound.Played(AudioId::IngameAutoBallLaunch), 1);

    if (c.pressAt >= 0) {
        Seconds(c.pressAt);
        EXPECT_EQ(Balls(), 0);
        bat->GameplayInput()->LaunchBall().Invoke();
    } else {
        // Brackets the launch: no ball 0.1 s before the expected time, one ball 0.1 s after it.
        Seconds(c.firesAt - 0.1);
        EXPECT_EQ(Balls(), 0);
        Seconds(0.2);
    }
    ASSERT_EQ(Balls(), 1) << c.name;
    EXPECT_EQ(ballsController->SpawnedReadonly()[0]->Owner(), bat);
    // The first value is false for a stop, so the last sound call ahead of the launch sound must
    // be the one that silences the warning.
    EXPECT_EQ(sound.Before(AudioId::IngameBallLaunch), std::make_pair(false, AudioId::IngameAutoBallLaunch));
    EXPECT_TRUE(InState(*bat, Bat::_effectsAnimLayer, "BallLaunch"));
    EXPECT_EQ(launch->State(), LaunchState::LaunchDelay);
    EXPECT_EQ(turns.picks, c.turnPicks);
    // Comparing the whole list also rules out a second rumble or one for another player.
    EXPECT_EQ(rumble.started, (std::vector<std::pair<int, RumblePattern>>{{0, RumblePattern::BallLaunch}}));

    // Still inside the half-second delay in both cases: the automatic launch happened about 0.1 s
    // ago already, which makes 0.4 s here.
    Seconds(0.3);
    bat->GameplayInput()->LaunchBall().Invoke();
    EXPECT_EQ(Balls(), 1) << "the command is lost during the delay";
    // Now at least 0.6 s after the launch, so the delay is over and the next command counts again.
    Seconds(0.3);
    EXPECT_EQ(launch->State(), LaunchState::Idle);
    bat->GameplayInput()->LaunchBall().Invoke();
    EXPECT_EQ(Balls(), 2);

    // Longer than a whole three-second pre-launch, so one left over from before would have fired
    // by now.
    Seconds(3.5);
    EXPECT_EQ(Balls(), 2) << "no pre-launch is left running";
}

INSTANTIATE_TEST_SUITE_P(Launch, LaunchFires,
                         ::testing::Values(FireCase{"automatic", -1, 3.0, 1}, FireCase{"by hand", 1.0, 1.0, 0}),
                         [](const auto& info) { return std::string(info.param.name) == "by hand" ? "ByHand" : "Automatic"; });

TEST_F(LaunchWorld, SlowMotionStretchesThePrelaunch) {
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    // At half speed three seconds of game time take six seconds, so the checks sit at 5.8 and 6.2.
    Engine::Time::SetTimeScale(0.5f);
    Seconds(5.8);
    EXPECT_EQ(Balls(), 0);
    Seconds(0.4);
    EXPECT_EQ(Balls(), 1);
}

TEST_F(LaunchWorld, ABrickTwoSecondsInCancelsBlocksForASecondThenThePrelaunchStartsOver) {
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    Seconds(2.0);
    ASSERT_EQ(launch->State(), LaunchState::Prelaunching);
    // Called directly, which stands for the contact with a brick without having to bring one to
    // the bat.
    launch->BatBrickImpacted();
    EXPECT_EQ(launch->State(), LaunchState::BrickImpacted);
    EXPECT_EQ(sound.calls.back(), std::make_pair(false, AudioId::IngameAutoBallLaunch));

    // One command comes right after the impact and one at 0.9 s, near the end of the block; both
    // are dropped, not kept for later.
    bat->GameplayInput()->LaunchBall().Invoke();
    Seconds(0.9);
    bat->GameplayInput()->LaunchBall().Invoke();
    EXPECT_EQ(Balls(), 0) << "neither the hand nor the cancelled pre-launch fires while blocked";
    EXPECT_EQ(launch->State(), LaunchState::BrickImpacted);

    // 1.1 s after the impact the block of one second is over, and the new pre-launch has been
    // running for about 0.1 s.
    Seconds(0.2);
    EXPECT_EQ(launch->State(), LaunchState::Prelaunching);
    EXPECT_EQ(sound.Played(AudioId::IngameAutoBallLaunch), 2);
    // Brings the new pre-launch to about 2.9 s, and the next wait to about 3.2 s. Had the two
    // seconds before the impact counted, the ball would have come far earlier.
    Seconds(2.8);
    EXPECT_EQ(Balls(), 0);
    Seconds(0.3);
    EXPECT_EQ(Balls(), 1);
}

TEST_F(LaunchWorld, WithTwoBatsOnlyThePlayerWhoseTurnItIsPrelaunchesAndTheTurnWaitsForIt) {
    auto [first, firstLaunch] = LaunchingBat();
    auto [second, secondLaunch] = LaunchingBat();
    // Bats take player indices in spawn order, and the turn set below refers to that index.
    ASSERT_EQ(second->PlayerIndex(), 1);
    StartLevel();
    Steps(1);
    EXPECT_EQ(firstLaunch->State(), LaunchState::Prelaunching);
    EXPECT_EQ(secondLaunch->State(), LaunchState::Idle);

    // The turn changes in the middle of the first bat's pre-launch, which must run to its end and
    // not pass to the other bat.
    turns.SetTurn(1);
    Seconds(1.0);
    EXPECT_EQ(firstLaunch->State(), LaunchState::Prelaunching);
    EXPECT_EQ(secondLaunch->State(), LaunchState::Idle);
    // 3.1 s in total since the start, just past the first bat's launch.
    Seconds(2.1);
    ASSERT_EQ(Balls(), 1);
    EXPECT_EQ(ballsController->SpawnedReadonly()[0]->Owner(), first);
    EXPECT_EQ(secondLaunch->State(), LaunchState::Idle) << "no pre-launch while a ball is in play";

    ballsController->SpawnedReadonly()[0]->Destroy(true);
    // With the ball gone the second bat may begin. The 0.6 s also outlasts the first bat's delay
    // after its launch, so that one is back to idle.
    Seconds(0.6);
    EXPECT_EQ(secondLaunch->State(), LaunchState::Prelaunching);
    EXPECT_EQ(firstLaunch->State(), LaunchState::Idle);
}

TEST_F(LaunchWorld, OnceTheBatsControlIsSwitchedOffTheLaunchCommandIsGoneForGood) {
    auto [bat, launch] = LaunchingBat();
    auto control = std::make_shared<EntityBehaviourBatControl>(bat, bat->GameplayInput(), hub);
    bat->AddBehaviour(control);
    Steps(1);  // the bat's arrival finds its control
    StartLevel();
    ASSERT_TRUE(control->IsActive());
    Seconds(0.5);
    bat->DisableInput();
    bat->GameplayInput()->LaunchBall().Invoke();
    // Switching the control on again must not bring the launch command back, so the press after it
    // is lost as well.
    control->Activate();
    bat->GameplayInput()->LaunchBall().Invoke();
    EXPECT_EQ(Balls(), 0);
    EXPECT_EQ(launch->State(), LaunchState::Prelaunching);
    // 3.2 s since the start: the pre-launch went on counting while the input was off.
    Seconds(2.7);
    EXPECT_EQ(Balls(), 1) << "the automatic launch still fires";
}

struct RefusalCase {
    const char* name;
    int defaultBalls;
    int badBalls;
    // Balls present before the start and balls added during play must count alike, so the ball
    // limits are tried both ways.
    bool spawnBeforeStart;
    int livesLeft;  // below 0 for no lives controller
    bool stunned;
    bool fires;
};

class LaunchRefusals : public LaunchWorld, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LaunchRefusals, TheLaunchCommandFiresOrIsLost) {
    const RefusalCase& c = GetParam();
    // Has to come before the bat is made, because the launch behaviour receives the lives
    // controller on construction.
    if (c.livesLeft >= 0) {
        lives = std::make_unique<LivesController>(c.livesLeft, 1);
        lives->InitBalls(ballsController.get());
    }
    auto [bat, launch] = LaunchingBat();
    auto spawn = [&] {
        // Balls are placed 15 units apart from -30 on, and the bad balls from -20, so no two share
        // a position.
        for (int i = 0; i < c.defaultBalls; ++i) SpawnBall(BallType::Node_Ball_001, -30 + 15 * i);
        for (int i = 0; i < c.badBalls; ++i) SpawnBall(BallType::Node_BadBat_004, -20 + 15 * i);
    };
    if (c.spawnBeforeStart) spawn();
    StartLevel();
    if (!c.spawnBeforeStart) spawn();
    if (c.stunned) bat->FreezePlayersPaddle();
    // Counts the bad balls too, so the check below measures only what the command added.
    const int before = Balls();

    bat->GameplayInput()->LaunchBall().Invoke();
    EXPECT_EQ(Balls(), before + (c.fires ? 1 : 0)) << c.name;
    EXPECT_EQ(launch->State(), c.fires ? LaunchState::LaunchDelay : launch->State());
}

// Four ordinary balls block a launch, while three with two bad balls allow it although five are in
// play, so bad balls do not count toward the limit. One life left is enough to launch, none is
// not.
INSTANTIATE_TEST_SUITE_P(
    Launch, LaunchRefusals,
    ::testing::Values(RefusalCase{"FourBallsFromBeforeTheStart", 4, 0, true, -1, false, false},
                      RefusalCase{"FourBallsSpawnedInPlay", 4, 0, false, -1, false, false},
                      RefusalCase{"FiveBallsInPlay", 5, 0, false, -1, false, false},
                      RefusalCase{"ThreeBallsAndTwoBadBallsFromBeforeTheStart", 3, 2, true, -1, false, true},
                      RefusalCase{"ThreeBallsAndTwoBadBallsSpawnedInPlay", 3, 2, false, -1, false, true},
                      RefusalCase{"NoLivesLeft", 0, 0, true, 0, false, false},
                      RefusalCase{"OneLifeLeft", 0, 0, true, 1, false, true},
                      RefusalCase{"StunnedBat", 0, 0, true, -1, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PauseCase {
    const char* name;
    // Both receive the launch behaviour, but only the shard storm case uses it; the other two act
    // through static events or switches.
    std::function<void(EntityBehaviourBatBallLaunch&)> pause, resume;
};

class LaunchPauses : public LaunchWorld, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(LaunchPauses, APauseInterruptsThePrelaunchAndItsEndStartsItOver) {
    const PauseCase& c = GetParam();
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    Seconds(1.0);
    ASSERT_EQ(launch->State(), LaunchState::Prelaunching);
    c.pause(*launch);
    // The pause takes effect on the next frame update, so the state is read one step later.
    Steps(1);
    EXPECT_EQ(launch->State(), LaunchState::Idle);
    EXPECT_TRUE(InState(*bat, Bat::_effectsAnimLayer, "Idle"));
    EXPECT_EQ(sound.calls.back(), std::make_pair(false, AudioId::IngameAutoBallLaunch));
    // Longer than a full pre-launch, which shows that the timer is not running on behind the
    // pause.
    Seconds(3.5);
    EXPECT_EQ(Balls(), 0);

    c.resume(*launch);
    Steps(1);
    EXPECT_EQ(launch->State(), LaunchState::Prelaunching);
    // Enough for a whole new pre-launch of three seconds; the second spent before the pause is not
    // needed.
    Seconds(3.1);
    EXPECT_EQ(Balls(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Launch, LaunchPauses,
    ::testing::Values(
        PauseCase{"PopupScreen", [](auto&) { PopupInGameScreenEvents::OnPopupShowing.Invoke(); },
                  [](auto&) { PopupInGameScreenEvents::OnPopupDismissed.Invoke(); }},
        PauseCase{"ShardStorm", [](auto& launch) { launch.SetIsAutoLaunchPaused(true); },
                  [](auto& launch) { launch.SetIsAutoLaunchPaused(false); }},
        PauseCase{"Tutorial",
                  [](auto&) {
                      // A static switch, so it reaches the behaviour without a call on it; the
                      // matching resume clears all the flags.
                      VitrelTutorialSwitches::SetGamePlayInterventions(
                          VitrelTutorialSwitches::GamePlayInterventionFlags::DisableAutoLaunchBall);
                  },
                  [](auto&) { VitrelTutorialSwitches::SetGamePlayInterventions({}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchWorld, APopupShowingWhenTheLevelStartsKeepsTheLaunchWaitingUntilItIsDismissed) {
    auto [bat, launch] = LaunchingBat();
    // The two start events are fired by hand here, because the popup has to appear between them,
    // before the preview ends.
    turns.LevelStarted.Invoke();
    PopupInGameScreenEvents::OnPopupShowing.Invoke();
    progress.LevelStarted.Invoke();
    Seconds(1.0);
    EXPECT_TRUE(launch->IsAutoLaunchPaused());
    EXPECT_EQ(launch->State(), LaunchState::Idle);
    PopupInGameScreenEvents::OnPopupDismissed.Invoke();
    Steps(1);
    EXPECT_EQ(launch->State(), LaunchState::Prelaunching);
}

TEST_F(LaunchWorld, OnceTheBossStartsDyingNoBallIsLaunchedAutomaticallyOrByHand) {
    // The objective's death only stops launches on a level that shows a boss bar, so this is set
    // before the event is fired.
    turns.boss = true;
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    Seconds(1.0);
    ASSERT_EQ(launch->State(), LaunchState::Prelaunching);
    progress.LevelObjectivePreDestroy.Invoke();
    Steps(1);
    EXPECT_EQ(launch->State(), LaunchState::Idle);
    Seconds(3.5);
    // The command and the direct call are both tried, so the refusal must hold in the launch
    // itself and not only in the input handling.
    bat->GameplayInput()->LaunchBall().Invoke();
    launch->LaunchBall(*bat);
    EXPECT_EQ(Balls(), 0);
}

TEST_F(LaunchWorld, TheObjectiveOfALevelWithoutABossBarDoesNotStopLaunches) {
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    // The same event as in the boss test, but the boss flag is still false, so the pre-launch
    // keeps running and fires at three seconds.
    progress.LevelObjectivePreDestroy.Invoke();
    Seconds(3.2);
    EXPECT_EQ(Balls(), 1);
}

TEST_F(LaunchWorld, AnEndedLevelStartsNoPrelaunch) {
    struct EndedLevel final : LevelController {
        // The flag belongs to the base class, so a small subclass is used to set it.
        EndedLevel() { m_isLevelEnded = true; }
        Vitrel::Gameplay::GameMode GameMode() const override { return Vitrel::Gameplay::GameMode::Classic; }
        Vitrel::Gameplay::PitType PitType() const override { return Vitrel::Gameplay::PitType::Node_Pit_001; }
        bool ShowBossBar() const override { return false; }
    } ended;
    auto [bat, launch] = LaunchingBat();
    StartLevel();
    Seconds(1.0);
    ASSERT_EQ(launch->State(), LaunchState::Prelaunching);
    // The behaviour still holds the first level from its construction, and that one has not ended,
    // so the end can only reach it through progress, which it has to look up again while the
    // pre-launch runs.
    progress.level = &ended;
    Steps(1);
    EXPECT_EQ(launch->State(), LaunchState::Idle);
    Seconds(3.0);
    EXPECT_EQ(Balls(), 0);
    // The ended level is a local and dies with this test, while the fixture is torn down later, so
    // progress must not keep pointing to it.
    progress.level = &turns;
}

TEST_F(LaunchWorld, LevelCompletionRemovesTheBehaviourAndNothingReachesItAfterwards) {
    auto [bat, launchKept] = LaunchingBat();
    // A weak pointer watches the behaviour without owning it; once the strong copy is dropped,
    // expiry proves that nobody else holds on to it.
    std::weak_ptr<EntityBehaviourBatBallLaunch> launch = launchKept;
    launchKept.reset();
    StartLevel();
    Seconds(1.0);
    turns.LevelCompleted.Invoke(true);
    EXPECT_TRUE(launch.expired());
    EXPECT_EQ(bat->GetBehaviour<EntityBehaviourBatBallLaunch>(), nullptr);

    // Every source it listened to fires once more.
    bat->GameplayInput()->LaunchBall().Invoke();
    PopupInGameScreenEvents::OnPopupShowing.Invoke();
    PopupInGameScreenEvents::OnPopupDismissed.Invoke();
    turns.LevelStarted.Invoke();
    progress.LevelStarted.Invoke();
    // The ball is spawned and destroyed straight away, so the balls controller goes through both
    // changes after the behaviour is gone.
    SpawnBall(BallType::Node_Ball_001, 0)->Destroy(true);
    Seconds(3.5);
    EXPECT_EQ(Balls(), 0);
}

TEST_F(LaunchWorld, ABatStoppedByAnEarlierSubscriberOfTheSameFrameIsNotSteppedAgain) {
    auto [bat, launchKept] = LaunchingBat();
    std::weak_ptr<EntityBehaviourBatBallLaunch> launch = launchKept;
    launchKept.reset();
    bool stop = false;
    // Acts in a single frame: the flag clears itself, so the bat is stopped once.
    const Base::Action stopper([&] {
        if (stop) bat->StopAutoLaunch();
        stop = false;
    });
    // The test needs this to run ahead of the launch step in the same frame, so that the behaviour
    // is removed while the hub is still going through its subscribers.
    hub->SubscribeUpdate(stopper);
    StartLevel();
    Seconds(1.0);
    stop = true;
    Steps(1);
    EXPECT_TRUE(launch.expired());
    Seconds(3.0);
    EXPECT_EQ(Balls(), 0);
    // The callback refers to locals of this test, so it must leave the hub before they go out of
    // scope. The same object is passed as on subscribing, so the hub can find it.
    hub->UnsubscribeUpdate(stopper);
}

struct BendCase {
    const char* name;
    float batRotation;  // degrees about z
    // Positive values point to the right of the facing direction, negative ones to the left.
    float sideways;     // the bat's speed across its facing direction
};

class LaunchBends : public LaunchWorld, public ::testing::WithParamInterface<BendCase> {};

TEST_P(LaunchBends, TheBallLeavesAtItsOwnSpeedBentTowardTheBatsMotion) {
    const BendCase& c = GetParam();
    auto [bat, launch] = LaunchingBat();
    Seconds(0.1);
    // The transform and the physics body are turned by the same angle, so the facing direction and
    // the simulation agree.
    bat->Physical()->SetEulerAngles(Vector3(0, 0, c.batRotation));
    bat->Rigidbody2D()->SetRotation(c.batRotation);
    const Vector3 facing = bat->FacingDirection();
    // The facing direction turned a quarter clockwise: facing up, (0, 1), gives (1, 0), which is
    // right.
    const Vector3 side(facing.y, -facing.x, 0);
    // Set by hand and followed at once by the launch, with no step between that could change it.
    bat->Velocity = side * c.sideways;
    launch->LaunchBall(*bat);
    ASSERT_EQ(Balls(), 1);
    auto ball = std::dynamic_pointer_cast<Ball>(ballsController->SpawnedReadonly()[0]);
    ASSERT_NE(ball, nullptr);
    const Engine::Vector2 v = ball->Rigidbody2D()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), ball->Speed, 1e-3f);
    // Splits the velocity into a part along the facing direction and a part across it, so one
    // check serves every bat rotation.
    const float along = v.x * facing.x + v.y * facing.y, across = v.x * side.x + v.y * side.y;
    EXPECT_GT(along, 0.0f) << "leaves along the facing direction";
    // The factor turns radians into degrees. A ball with 40 along and 4 across would be bent by
    // about 5.7 degrees.
    const float bendDegrees = std::atan2(across, along) * 57.29578f;
    if (c.sideways == 0.0f)
        EXPECT_NEAR(bendDegrees, 0.0f, 0.01f);
    else {
        // The product is positive only when both have the same sign: -5 degrees with a speed of
        // -40 gives 200.
        EXPECT_GT(bendDegrees * c.sideways, 0.0f) << "bent the way the bat moves";
        EXPECT_LT(std::abs(bendDegrees), 15.0f) << "only slightly";
    }
    // The ball's body is turned to its heading (its own right axis points back).
    EXPECT_NEAR(std::remainder(ball->Rigidbody2D()->rotation() - (std::atan2(v.y, v.x) * 57.29578f + 180.0f), 360.0f),
                0.0f, 0.01f);
}

// The still bat gives the reference of no bend, and the turned bats show that the bend follows the
// facing direction and not the world axes.
INSTANTIATE_TEST_SUITE_P(Launch, LaunchBends,
                         ::testing::Values(BendCase{"FacingUpStill", -90.0f, 0.0f},
                                           BendCase{"FacingUpMovingRight", -90.0f, 40.0f},
                                           BendCase{"FacingUpMovingLeft", -90.0f, -40.0f},
                                           BendCase{"AtRestMovingAcross", 0.0f, 40.0f},
                                           BendCase{"TurnedMovingAcross", 30.0f, -40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchWorld, ShuffleInitPutsPlayerZeroInFrontAtOnceAndASwapTradesPlaces) {
    std::vector<std::shared_ptr<EntityBehaviourBatShuffle>> shuffles;
    std::vector<std::shared_ptr<Bat>> bats;
    for (int i = 0; i < 2; ++i) {
        bats.push_back(Bats().SpawnBat(BatEntry()));
        shuffles.push_back(std::make_shared<EntityBehaviourBatShuffle>(bats.back(), &Bats()));
        bats.back()->AddBehaviour(shuffles.back());
    }
    // Both bats begin behind; nobody is in front until they have arrived.
    EXPECT_EQ(shuffles[0]->CurrentState(), ShuffleState::Back);
    Steps(1);  // the bats' arrival initialises the shuffle
    EXPECT_EQ(shuffles[0]->CurrentState(), ShuffleState::Forward);
    EXPECT_EQ(shuffles[1]->CurrentState(), ShuffleState::Back);
    ASSERT_TRUE(InState(*bats[0], Bat::_shuffleLayer, "ShuffleForward"));
    // A normalised time of 1 is the end of the clip, so starting beyond it puts the bat in front
    // without a visible move.
    EXPECT_GE(bats[0]->AnimatorRef()->GetCurrentAnimatorStateInfo(Bat::_shuffleLayer).normalizedTime, 1.1f)
        << "played from its end";
    EXPECT_FALSE(InState(*bats[1], Bat::_shuffleLayer, "ShuffleBack")) << "already behind: nothing plays";

    // Called on one bat, yet both change places: the behaviour reaches the other through the bats
    // it was given.
    shuffles[1]->SwapBats();
    EXPECT_EQ(shuffles[0]->CurrentState(), ShuffleState::Back);
    EXPECT_EQ(shuffles[1]->CurrentState(), ShuffleState::Forward);
    EXPECT_TRUE(InState(*bats[0], Bat::_shuffleLayer, "ShuffleBack"));
    EXPECT_TRUE(InState(*bats[1], Bat::_shuffleLayer, "ShuffleForward"));
    // Unlike the initial placement, a swap starts the clip at zero, so the move is seen in full.
    EXPECT_FLOAT_EQ(bats[1]->AnimatorRef()->GetCurrentAnimatorStateInfo(Bat::_shuffleLayer).normalizedTime, 0.0f);
}

}  // namespace
}  // namespace BrickTest
