// The camera-shake waves, the camera's tracking point and the animator
// restart.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/AnimatorExtensions.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/BrickWorld.h"
#include "gameplay/entities/CenterOfMass.h"
#include "gameplay/entities/Sinusoid.h"

namespace BrickTest {
namespace {

// Bounds for the randomly drawn waves, lower then upper: amplitude from 1 to 3 and frequency from
// 2 to 5.
const Sinusoid::Parameters kMin{1.0f, 2.0f, 0.0f};
const Sinusoid::Parameters kMax{3.0f, 5.0f, 1.0f};

TEST(MotionWaves, ASinusoidIsAmplitudeTimesTheSineOfItsArgument) {
    const Sinusoid wave(2.0f, 3.0f, 0.5f);
    EXPECT_FLOAT_EQ(wave.Calculate(0.25f), 2.0f * std::sin(3.0f * 0.25f + 0.5f));
}

TEST(MotionWaves, AMultiWaveIsTheMeanOfItsSinusoidsAndZeroWithoutAny) {
    // A fixed seed makes the drawn waves the same on each run, so a failing value can be
    // reproduced.
    Base::Random::InitState(7);
    // A mean over no waves would be 0 / 0. The exact comparison with zero also fails on NaN, so
    // the empty case has to be handled before dividing.
    const MultiWave none(kMin, kMax, 0);
    EXPECT_EQ(none.Calculate(1.3f), 0.0f);
    const MultiWave three(kMin, kMax, 3);
    ASSERT_EQ(three.waves.size(), 3u);
    float sum = 0.0f;
    for (const Sinusoid& w : three.waves) {
        EXPECT_GE(w.Amplitude, kMin.amplitude);
        EXPECT_LE(w.Amplitude, kMax.amplitude);
        EXPECT_GE(w.Frequency, kMin.frequency);
        EXPECT_LE(w.Frequency, kMax.frequency);
        sum += w.Calculate(1.3f);
    }
    EXPECT_FLOAT_EQ(three.Calculate(1.3f), sum / 3.0f);
}

// An axis value is divided by n twice: once inside the axis's own mean and once more by the
// wobble. With n = 2 an axis is therefore a quarter of the sum of its two sinusoids, not half.
TEST(MotionWaves, EachAxisOfAWobbleIsItsMeanDividedByTheNumberOfWaves) {
    for (int n : {0, 1, 2, 3, 5}) {
        Base::Random::InitState(11);
        const WobbledVector3 wobble(kMin, kMax, n);
        ASSERT_EQ(wobble.waves.size(), 3u) << n << " waves still hold three axes";
        const Engine::Vector3 v = wobble.Calculate(0.7f);
        // Zero leaves the loop body early because the expectations below divide by n.
        if (n == 0) {
            EXPECT_EQ(v, Engine::Vector3()) << "zero waves give the zero vector";
            continue;
        }
        EXPECT_FLOAT_EQ(v.x, wobble.waves[0].Calculate(0.7f) / n) << n;
        EXPECT_FLOAT_EQ(v.y, wobble.waves[1].Calculate(0.7f) / n) << n;
        EXPECT_FLOAT_EQ(v.z, wobble.waves[2].Calculate(0.7f) / n) << n;
    }
}

class TrackingWorld : public BrickWorld {
public:
    ~TrackingWorld() override {
        // This body runs before the base class is torn down, so the centre and the ball controller
        // let go while the level, hub and entities they were given still exist.
        center.Destroy();
        if (balls_) balls_->Destroy();
    }
    BallsController& Balls() {
        // Built on first use, so a test that needs no ball leaves the pointer null and the
        // destructor skips it.
        if (!balls_)
            balls_ = std::make_unique<BallsController>(nullptr, &level, entities, nullptr, &score.timer, nullptr,
                                                       nullptr, GameMode::Classic, hub, entitiesRoot);
        return *balls_;
    }
    CenterOfMass center;
    std::unique_ptr<BallsController> balls_;
};

TEST_F(TrackingWorld, TheCentreIsTheMiddleOfTheBoxAroundTheTrackedEntities) {
    EXPECT_EQ(center.GetMassCenter(), Engine::Vector2());
    auto a = Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(0, 0, 0)));
    auto ball = Balls().SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(4, 0, 0));
    // Entities that already stand when the controllers are handed over are taken in: the brick at
    // x 0 and the ball at x 4 give (2, 0).
    center.SetTrackToControllers({&Balls(), &Controller()});
    EXPECT_EQ(center.AnchorMassCenter(), Engine::Vector2(2, 0));
    // Spawned after the hand-over and tracked without another call. The box now runs from (0, 0)
    // to (4, 2).
    auto b = Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(4, 2, 0)));
    // Not the mean (8/3, 2/3): the box's centre.
    EXPECT_EQ(center.GetMassCenter(), Engine::Vector2(2, 1));
    EXPECT_EQ(center.TrackedCount(), 3);

    ball->ReplaceBall(BallType::Node_Node_BallRetrieval_001, false);
    EXPECT_EQ(center.TrackedCount(), 2) << "a retired ball leaves";
    b->Destroy(false);
    EXPECT_EQ(center.TrackedCount(), 1) << "a destroyed brick leaves";
    a->SetCameraTrackingEnabled(false);
    EXPECT_EQ(center.TrackedCount(), 0) << "a brick out of camera tracking leaves";
    // An explicit request takes the brick back although its camera tracking is still off.
    center.TrackEntity(a);
    center.TrackEntity(a);
    EXPECT_EQ(center.TrackedCount(), 1) << "tracking twice keeps one";
}

TEST_F(BrickWorld, RestartingAnAnimatorLeavesItAtSpeedOne) {
    auto* animator = Engine::GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    // Start from a speed other than one, or the check below would pass without the restart doing
    // anything. The animator is given no controller here, so the speed has to be set whether or
    // not there is a state to play.
    animator->SetSpeed(0.25f);
    AnimatorExtensions::PlayVitrelAnim(*animator, Engine::Animator::StringToHash("Spawn"), 0, 0.0f);
    EXPECT_EQ(animator->speed(), 1.0f);
}

}  // namespace
}  // namespace BrickTest
