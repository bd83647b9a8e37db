// How balls pass through bricks: the heavy ball through the bricks it
// kills, and two balls merging into a double ball that ploughs through
// bombs and dead bricks, on real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

// Places balls and bricks at fixed coordinates, steps the simulated world until contact, and
// judges the outcome from velocities, positions, hit points and collider radii. The fixture starts
// the level first; tests then spawn, set damage or hit points, and attach the double-ball
// behaviour before stepping on. Waits are bounded by StepUntil, with limits that follow from
// distance over speed, so moving a spawn point or changing kSpeed means checking those limits
// again.
constexpr float kSpeed = 40;

class BallPassing : public SpecialsWorld {
public:
    BallPassing() { StartLevel(); }
    // Degrees run counterclockwise from the x axis, so 90 is straight up; Heading(60) gives about
    // (20, 34.6), whose length is kSpeed.
    static Engine::Vector2 Heading(float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return {std::cos(r) * kSpeed, std::sin(r) * kSpeed};
    }
    // One ball of a pair carrying the behaviour is enough to merge both, which the tests with a
    // resting and a drifting ball rely on.
    static void GiveDoubleBall(const std::shared_ptr<Ball>& ball) {
        ball->AddBehaviour(std::make_shared<EntityBehaviourDoubleBall>(ball));
    }
};

TEST_F(BallPassing, AHeavyBallKeepsCourseThroughABrickItKillsAndBouncesOffOneThatSurvives) {
    auto weak = SpawnBrick(BrickType::Node_Brick_001, Vector3(-30, 0, 0));
    auto strong = SpawnBrick(BrickType::Node_Brick_001, Vector3(30, 0, 0));
    Steps(2);
    // 1000 hit points outlast a hit of 20, while the weak brick keeps its default points and must
    // die of the same hit.
    strong->SetInitialHp(1000);
    strong->SetCurrentHp(1000);
    weak->SpawnFragmentsAtDeath = false;  // its fragments would knock the ball aside
    auto through = SpawnBall(Vector3(-30, -15, 0), {0, kSpeed}, BallType::Node_HeavyBall_001);
    auto bounced = SpawnBall(Vector3(30, -15, 0), {0, kSpeed}, BallType::Node_HeavyBall_001);
    // The casts are unchecked, so they hold only while SpawnBall makes a BallDefault for this ball
    // type.
    for (const auto& ball : {through, bounced})
        std::static_pointer_cast<BallDefault>(std::static_pointer_cast<GameEntity>(ball))->SetDamageAmount(20);
    // The ball starts 15 units below the brick, so at 40 a second it arrives within 0.375 s, well
    // inside the limit.
    ASSERT_TRUE(StepUntil([&] { return weak->IsDestroying(); }, 1.0));
    // Both balls cover the same distance at the same speed, so the extra steps also let the
    // bounced one show its new direction.
    Steps(3);
    EXPECT_NEAR(through->Rigidbody2D()->velocity().y, kSpeed, 0.5f) << "straight on";
    EXPECT_NEAR(through->Rigidbody2D()->velocity().x, 0.0f, 0.5f);
    EXPECT_GT(through->WorldPosition().y, 0.0f) << "past where the brick was";
    EXPECT_LT(bounced->Rigidbody2D()->velocity().y, 0.0f) << "the survivor bounced it";
}

// Two balls closing in: (angle between them, merge expected).
struct MergeCase {
    const char* name;
    // Degrees as Heading takes them. The first ball flies at 90, so 60 here means 30 degrees
    // between the two.
    float secondHeading;
    bool merges;
};

class Merging : public BallPassing, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merging, BallsMovingTheSameWayMergeAndOnesMeetingHeadOnDoNot) {
    // The second ball starts where its heading brings it across the first's path.
    const Engine::Vector2 v2 = Heading(GetParam().secondHeading);
    auto first = SpawnBall(Vector3(0, -20, 0), {0, kSpeed});
    // Both balls are due at (0, -12) after 0.2 s. For 60 degrees the second starts at about (-4,
    // -18.9); for -90 it starts at (0, -4) and comes straight down.
    auto second = SpawnBall(Vector3(-v2.x * 0.2f, -20 + 8 - v2.y * 0.2f, 0), v2);
    GiveDoubleBall(first);
    GiveDoubleBall(second);
    // The limit of 0.5 s leaves time past the meeting at 0.2 s, so a false result means the balls
    // met and did not merge.
    const bool merged = StepUntil([&] { return first->IsDoubleBall(); }, 0.5);
    EXPECT_EQ(merged, GetParam().merges);
    if (!merged) return;
    EXPECT_TRUE(second->IsDoubleBall());
    // The first ball's speed times |d1 + d2|: about 1.93 at 30 degrees.
    const float expected = kSpeed * 2.0f * std::cos((90.0f - GetParam().secondHeading) / 2 * 3.14159265f / 180.0f);
    EXPECT_NEAR(first->Rigidbody2D()->velocity().magnitude(), expected, 0.5f);
    EXPECT_NEAR(second->Rigidbody2D()->velocity().magnitude(), expected, 0.5f);
    // Adding the two comparisons counts the grown colliders without fixing which ball of the pair
    // takes the larger one.
    const int grown = (first->ColliderRadius() > first->DefaultColliderRadius() * 2.9f) +
                      (second->ColliderRadius() > second->DefaultColliderRadius() * 2.9f);
    EXPECT_EQ(grown, 1) << "exactly one collider grows";
}

// 30 degrees merges and 50 does not, so the widest angle that merges must lie between them.
INSTANTIATE_TEST_SUITE_P(Angles, Merging,
                         ::testing::Values(MergeCase{"ThirtyDegrees", 60, true},
                                           MergeCase{"HeadOn", -90, false},
                                           MergeCase{"FiftyDegrees", 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallPassing, BallsStillMergeAfterChangingType) {
    // A type change swaps each ball's scene object; the merge must follow it.
    auto first = SpawnBall(Vector3(0, -20, 0), {0, kSpeed});
    // Twenty units behind at equal speed: the gap stays constant, so the type change happens
    // before any contact.
    auto second = SpawnBall(Vector3(2.5f, -40, 0), {0, kSpeed});
    GiveDoubleBall(first);
    GiveDoubleBall(second);
    Steps(1);
    ASSERT_FALSE(first->IsDoubleBall()) << "too far apart to touch yet";
    for (const auto& ball : {first, second}) ball->ReplaceBall(BallType::Node_BonusBall_001, true);
    ASSERT_EQ(first->CurrentType(), BallType::Node_BonusBall_001);
    // The second ball catches up with the first from behind.
    second->Speed = 2 * kSpeed;
    second->Rigidbody2D()->SetVelocity({0, 2 * kSpeed});
    EXPECT_TRUE(StepUntil([&] { return first->IsDoubleBall() && second->IsDoubleBall(); }, 0.5));
}

TEST_F(BallPassing, ABallAtRestMergesWithAMovingOneWhateverItsDirection) {
    auto moving = SpawnBall(Vector3(0, -20, 0), {0, kSpeed});
    auto resting = SpawnBall(Vector3(0, -12, 0), {0, 0});
    // Speed is cleared along with the velocity, so that the ball's own pace agrees with a body at
    // rest.
    resting->Speed = 0;
    GiveDoubleBall(moving);
    ASSERT_TRUE(StepUntil([&] { return moving->IsDoubleBall(); }, 0.5));
    EXPECT_NEAR(resting->Rigidbody2D()->velocity().y, kSpeed, 0.5f) << "d1 + 0 times the mover's speed";
}

TEST_F(BallPassing, APairDriftingApartSplitsAndTheColliderComesBack) {
    auto first = SpawnBall(Vector3(0, -20, 0), {0, kSpeed});
    // Abreast and 2.5 units apart, the balls are close enough to merge within the single step
    // below.
    auto second = SpawnBall(Vector3(2.5f, -20, 0), {0, kSpeed});
    GiveDoubleBall(first);
    Steps(1);
    ASSERT_TRUE(first->IsDoubleBall());
    // One half veers off and leaves the other's trigger.
    second->Speed = 0;
    second->Rigidbody2D()->SetVelocity({0, 0});
    second->Rigidbody2D()->SetPosition({2.5f, -20});
    first->Speed = kSpeed;
    ASSERT_TRUE(StepUntil([&] { return !first->IsDoubleBall(); }, 1.0));
    EXPECT_FALSE(second->IsDoubleBall());
    // The split must not come before the centres are three default radii apart.
    EXPECT_GE(Vector3::Distance(first->WorldPosition(), second->WorldPosition()), first->DefaultColliderRadius() * 3);
    for (const auto& ball : {first, second}) EXPECT_FLOAT_EQ(ball->ColliderRadius(), ball->DefaultColliderRadius());
    // The offset has to return to zero together with the radius, or the circle would sit beside
    // the ball it belongs to.
    auto* circle = second->gameEntityMono()->Physical()->GetComponent<Engine::CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->offset().x, 0.0f);
}

TEST_F(BallPassing, ADoubleBallPassesThroughBombsAndDeadBricksAndBouncesOffLivingOnes) {
    // (brick, its hit points, the ball is double, passes): the ball hits
    // for 50, so a 10-point brick dies of the contact.
    struct Case {
        BrickType type;
        float hp;
        bool doubleBall;
        bool passes;
    };
    // The last two cases each change one thing in the second: more hit points, or a single ball.
    // Either alone turns passing into bouncing, so a dying brick does not let a single ball
    // through.
    for (const Case& c : {Case{BrickType::Node_Brick_020, 10, true, true}, Case{BrickType::Node_Brick_001, 10, true, true},
                          Case{BrickType::Node_Brick_001, 1000, true, false},
                          Case{BrickType::Node_Brick_001, 10, false, false}}) {
        SCOPED_TRACE(ToString(c.type) + " hp " + std::to_string(c.hp) + (c.doubleBall ? " double" : " single"));
        auto brick = SpawnBrick(c.type, Vector3(0, 10, 0));
        Steps(2);
        brick->SetInitialHp(c.hp);
        brick->SetCurrentHp(c.hp);
        auto ball = SpawnBall(Vector3(0, -10, 0), {0, kSpeed});
        std::static_pointer_cast<BallDefault>(std::static_pointer_cast<GameEntity>(ball))->SetDamageAmount(50);
        // The flag is set directly, so the ball counts as double without a partner to merge with.
        ball->SetIsDoubleBall(c.doubleBall);
        GiveDoubleBall(ball);
        // The wait ends once the ball is above the brick's centre or has turned back, so the
        // direction checked next is settled.
        ASSERT_TRUE(StepUntil([&] { return ball->WorldPosition().y > 10 || ball->Rigidbody2D()->velocity().y < 0; },
                              1.5));
        EXPECT_EQ(ball->Rigidbody2D()->velocity().y > 0, c.passes);
        EXPECT_LT(brick->CurrentHp(), c.hp) << "the contact still hits the brick";
        // All cases share one world and the same coordinates, so ball and brick are cleared before
        // the next round; a brick already dying is not destroyed twice.
        ball->Destroy(false);
        if (!brick->IsDestroying()) brick->Destroy(false);
        Steps(2);
    }
}

}  // namespace
}  // namespace BrickTest
