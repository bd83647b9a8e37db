// The first playable loop, headless on the fixture level: the player steers
// the pre-launching bat under a column of bricks, the bat fires, the ball
// breaks the lower brick, the player steers away and back under the falling
// ball, it bounces and breaks the upper one, then the player lets it fall
// into the pit and the next pre-launch begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;
using Vitrel::Gameplay::Behaviours::EntityBehaviourBatBallLaunch;
using LaunchState = EntityBehaviourBatBallLaunch::CurrentLaunchState;

constexpr float kColumn = -30;  // two bricks stacked: level ids 11 (lower) and 7

class PlayLoop : public PlayLevelWorld {
public:
    std::shared_ptr<EntityBehaviourBatBallLaunch> Launch() const {
        return PlayerBat()->GetBehaviour<EntityBehaviourBatBallLaunch>();
    }
    std::shared_ptr<Ball> LiveBall() {
        auto live = Level().BallsController().SpawnedReadonly();
        return live.empty() ? nullptr : std::static_pointer_cast<Ball>(live.front());
    }
    std::shared_ptr<GameEntity> BrickWithId(int id) {
        for (const auto& brick : Level().BricksController().SpawnedReadonly())
            if (std::static_pointer_cast<Brick>(brick)->LevelBrickData().Id == id) return brick;
        return nullptr;
    }
    // Steps until `done` holds or `seconds` have passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    // The stick pushed toward `x`, harder the farther the bat is from it.
    void Steer(float x) {
        // The stick's right is the world's -x: the camera looks from behind.
        const float gap = PlayerBat()->WorldPosition().x - x;
        players.p1.axis.SetValue(Engine::Vector2(std::clamp(gap / 20.0f, -1.0f, 1.0f), 0));
    }
    // The player steers the bat to `x` and lets go of the stick.
    bool SteerBatTo(float x, double seconds) {
        const bool there = StepUntil(
            [&] {
                Steer(x);
                return std::abs(x - PlayerBat()->WorldPosition().x) < 0.2f;
            },
            seconds);
        players.p1.axis.SetValue(Engine::Vector2());
        Steps(1);  // the bat stands still again
        return there;
    }
    int BallsLost() const { return score.Count(GameStatistics::Counted::BALLS_LOST); }
};

TEST_F(PlayLoop, LaunchBreakBricksSteerUnderTheBallLoseItAndPreLaunchAgain) {
    BuildLevel();
    Seconds(2.6);  // the bat has arrived; the bricks have zoomed in
    StartLevel();
    const double started = Engine::Time::timeAsDouble();
    Steps(1);
    ASSERT_NE(Launch(), nullptr);
    EXPECT_EQ(Launch()->State(), LaunchState::Prelaunching);
    EXPECT_EQ(sound.Played(AudioId::IngameAutoBallLaunch), 1);

    // During the pre-launch the player moves the bat under the column.
    ASSERT_TRUE(SteerBatTo(kColumn, 1.0));
    EXPECT_EQ(Launch()->State(), LaunchState::Prelaunching) << "moving does not stop the pre-launch";
    ASSERT_TRUE(StepUntil([&] { return LiveBall() != nullptr; }, 3.0));
    EXPECT_NEAR(Engine::Time::timeAsDouble() - started, 3.0, 0.05) << "fired after three seconds";
    auto ball = LiveBall();
    EXPECT_EQ(ball->Owner(), PlayerBat());
    EXPECT_NEAR(ball->WorldPosition().x, kColumn, 1.0f) << "launched from under the column";
    ASSERT_FALSE(score.multiplierChanges.empty());
    EXPECT_EQ(score.multiplierChanges.back(), std::make_pair(1.0f, 0.0f)) << "a launch raises the multiplier";

    // Straight up it meets the lower brick, and one hit breaks it.
    auto lower = BrickWithId(11), upper = BrickWithId(7);
    ASSERT_TRUE(lower && upper);
    ASSERT_TRUE(StepUntil([&] { return lower->IsDestroying(); }, 2.5)) << "the ball broke the lower brick";
    EXPECT_EQ(score.Count(GameStatistics::Counted::BRICKS_DESTROYED_BY_BALL), 1);
    EXPECT_FALSE(upper->IsDestroying());

    // As it falls the player steers away, then back under it.
    ASSERT_TRUE(StepUntil([&] { return ball->Rigidbody2D()->velocity().y < 0; }, 0.5));
    ASSERT_TRUE(SteerBatTo(kColumn + 40, 1.0));
    ASSERT_TRUE(SteerBatTo(ball->WorldPosition().x, 1.0)) << "the bat under the ball";
    ASSERT_TRUE(StepUntil([&] { return ball->Rigidbody2D()->velocity().y > 0; }, 3.0))
        << "the ball came back up off the bat at " << ball->WorldPosition().x << ", " << ball->WorldPosition().y;
    EXPECT_LT(ball->WorldPosition().y, -40);
    EXPECT_EQ(BallsLost(), 0);
    ASSERT_TRUE(StepUntil([&] { return upper->IsDestroying(); }, 3.0)) << "the ball broke the upper brick";
    EXPECT_EQ(score.Count(GameStatistics::Counted::BRICKS_DESTROYED_BY_BALL), 2);

    // This time the player keeps the bat away and the ball falls in.
    ASSERT_TRUE(SteerBatTo(kColumn + 40, 1.0));
    ASSERT_TRUE(StepUntil([&] { return BallsLost() > 0; }, 4.0)) << "the ball was lost in the pit";
    EXPECT_EQ(BallsLost(), 1);
    EXPECT_TRUE(ball->IsDestroying());
    EXPECT_EQ(Level().BallsController().SpawnedCount(), 0);
    // The multiplier goes down by one, to no less than the balls still live.
    EXPECT_EQ(score.multiplierChanges.back(), std::make_pair(-1.0f, 0.0f));
    EXPECT_EQ(rumble.started.back(), std::make_pair(-1, RumblePattern::BallLost));

    // With no ball in play it is the bat's turn again.
    ASSERT_TRUE(StepUntil([&] { return Launch()->State() == LaunchState::Prelaunching; }, 1.0));
    EXPECT_EQ(sound.Played(AudioId::IngameAutoBallLaunch), 2);
    EXPECT_TRUE(
        PlayerBat()->AnimatorRef()->GetCurrentAnimatorStateInfo(Bat::_effectsAnimLayer).IsName("BallPreLaunch"));
    EXPECT_EQ(Level().BallsController().SpawnedCount(), 0) << "a new pre-launch, not yet a ball";
}

}  // namespace
}  // namespace BrickTest
