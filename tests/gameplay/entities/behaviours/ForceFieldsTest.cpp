// The force-field behaviours over a real level of entities from the game's
// content, on the frame hub under the simulated clock: the blowing and the
// sucking brick, the pull toward player one's pit and the endless drift.
// Forces are read back from one physics step's change of velocity.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LevelPhysicsController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/behaviours/ForceProbe.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatGravityApplyer.h"
#include "gameplay/entities/behaviours/EntityBehaviourEndlessMovementLeft.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/behaviours/EntityBehaviourRemoveGustVortexEffect.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexer.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

constexpr BrickType kGusterBrick = BrickType::Node_Brick_018;
constexpr BrickType kVortexerBrick = BrickType::Node_Brick_021;
// A dynamic brick of mass 1 without drag.
constexpr BrickType kLooseBrick = BrickType::Node_Brick_007;

// Pulls everything one fixed way along x, as the nearest bat would.
struct FixedGravity final : LevelPhysicsController {
    Engine::Vector2 GetGravityForce(float, float) const override { return {x, 0.0f}; }
    float x = -1.0f;
};

// An endless level whose brick speed the test sets.
struct DriftLevel final : EndlessLevelController {
    Vitrel::Gameplay::GameMode GameMode() const override { return Vitrel::Gameplay::GameMode::Endless; }
    Vitrel::Gameplay::PitType PitType() const override { return Vitrel::Gameplay::PitType::Node_Pit_001; }
    bool ShowBossBar() const override { return false; }
    std::optional<PowerupType> CurrentPowerupType() const override { return std::nullopt; }
    Vitrel::Gameplay::LevelPhysicsController* LevelPhysicsController() const override { return physics; }
    float EndlessMoveSpeed() const override { return speed; }
    Vitrel::Gameplay::LevelPhysicsController* physics = nullptr;
    float speed = 0.0f;
};

class FieldWorld : public PlayWorld {
public:
    ~FieldWorld() override {
        for (const auto& behaviour : made) behaviour->Destroy();
    }
    LevelEntitiesController& Level() { return LevelEntities(); }

    std::shared_ptr<Brick> SpawnBrick(BrickType type, Vector3 at) {
        auto brick = Level().BricksController().SpawnBrick(Entry(type, at));
        if (brick->Rigidbody2D()) brick->Rigidbody2D()->SetDrag(0);
        return brick;
    }
    // A default ball held at rest (no speed of its own).
    std::shared_ptr<Ball> RestingBall(Vector3 at) {
        auto ball = Level().BallsController().SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, at);
        ball->Speed = 0;
        ball->Rigidbody2D()->SetVelocity({0, 0});
        return ball;
    }
    // A brick that blows along −x from the origin, as the factory tunes it.
    std::shared_ptr<EntityBehaviourGuster> Guster(Vector3 at = Vector3()) {
        auto brick = SpawnBrick(kGusterBrick, at);
        brick->IsSpawnAnimPlayed = true;
        auto guster = std::make_shared<EntityBehaviourGuster>(brick, hub, &Level(), 5000.0f, 40.0f, 80.0f, 1.0f);
        brick->AddBehaviour(guster);
        made.push_back(guster);
        return guster;
    }
    std::shared_ptr<EntityBehaviourVortexer> Vortexer(Vector3 at = Vector3(), bool spawnAnimPlayed = true) {
        auto brick = SpawnBrick(kVortexerBrick, at);
        brick->IsSpawnAnimPlayed = spawnAnimPlayed;
        auto vortexer = std::make_shared<EntityBehaviourVortexer>(brick, hub, &Level(), bricks->GetVortex(),
                                                                  7500.0f, 30.0f);
        brick->AddBehaviour(vortexer);
        made.push_back(vortexer);
        return vortexer;
    }

    Vector3 ForceOverStep(GameEntity& entity) { return BrickTest::ForceOverStep(*this, entity); }

    std::vector<std::shared_ptr<EntityBehaviour>> made;
};

struct ConeCase {
    const char* name;
    float distance;
    float degrees;  // off the blowing axis
    bool blown;
};

class GusterCone : public FieldWorld, public ::testing::WithParamInterface<ConeCase> {};

TEST_P(GusterCone, ADefaultBallIsBlownOnlyWithin40UnitsAnd80Degrees) {
    const ConeCase& c = GetParam();
    auto guster = Guster();
    const float a = c.degrees * std::numbers::pi_v<float> / 180.0f;
    // The blowing axis is −x.
    const Vector3 dir(-std::cos(a), std::sin(a), 0);
    auto ball = RestingBall(dir * c.distance);
    const Vector3 f = ForceOverStep(*ball);
    if (!c.blown) {
        EXPECT_LT(f.magnitude(), 0.5f);
        return;
    }
    // 5000 × 0.005 × 2.5 × 6, steered and six times again, fading to the
    // cone's radius and its edge.
    const float expected = 62.5f * 36.0f * (1 - c.distance / 40.0f) * (1 - c.degrees / 80.0f);
    EXPECT_NEAR(f.magnitude(), expected, expected * 0.01f + 0.5f);
    EXPECT_GT(Vector3::Dot(f, dir), 0.99f * f.magnitude()) << "away from the brick";
}

INSTANTIATE_TEST_SUITE_P(ForceFields, GusterCone,
                         ::testing::Values(ConeCase{"OnTheAxis", 20, 0, true}, ConeCase{"NearTheRadius", 38, 0, true},
                                           ConeCase{"BeyondTheRadius", 41, 0, false},
                                           ConeCase{"InsideTheAngle", 20, 60, true},
                                           ConeCase{"OutsideTheAngle", 20, 85, false},
                                           ConeCase{"Behind", 10, 180, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldWorld, TheGusterBlowsLooseBricksButNeverOnesCarryingTheImmunityMarker) {
    Guster();
    auto loose = SpawnBrick(kLooseBrick, Vector3(-20, 0, 0));
    auto immune = SpawnBrick(kLooseBrick, Vector3(-20, 8, 0));
    immune->AddBehaviour(std::make_shared<EntityBehaviourRemoveGustVortexEffect>(immune, nullptr));
    const Engine::Vector2 v0 = immune->Rigidbody2D()->velocity();
    const Vector3 f = ForceOverStep(*loose);
    // The brick's base force only: 62.5 at half the radius.
    EXPECT_NEAR(f.x, -62.5f * 0.5f, 0.5f);
    EXPECT_NEAR(immune->Rigidbody2D()->velocity().x, v0.x, 1e-4f);
}

TEST_F(FieldWorld, TheGusterStartsItsEffectOnceItsFirstStateHasPlayedThrough) {
    auto guster = Guster();
    Steps(1);
    EXPECT_FALSE(guster->IsGusterFXStarted());
    Seconds(3);
    EXPECT_TRUE(guster->IsGusterFXStarted());
    // The blowing brick's own animator answers the trigger with its effect.
    Engine::Animator* animator = guster->gameEntity().AnimatorRef();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("GusterFX"));
}

TEST_F(FieldWorld, TheVortexerPullsBallsStraightEvenAgainstTheirMotion) {
    auto vortexer = Vortexer();
    auto other = Vortexer(Vector3(0, 10, 0));
    auto loose = SpawnBrick(kLooseBrick, Vector3(0, -15, 0));
    // A ball flying away is braked: the sucking brick does not steer.
    auto ball = Level().BallsController().SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0,
                                                    Vector3(15, 0, 0));
    ball->Speed = 30;
    ball->Rigidbody2D()->SetVelocity({30, 0});
    const Engine::Vector2 v0 = ball->Rigidbody2D()->velocity();
    const Vector3 brickForce = ForceOverStep(*loose);
    const Engine::Vector2 v1 = ball->Rigidbody2D()->velocity();
    const float k = ball->Rigidbody2D()->mass() / static_cast<float>(kStep);
    // Both bricks pull, each with 7500 × 0.005 × 10 × 6 fading to its
    // radius: one along −x from half the radius, one toward (0, 10).
    const Vector3 ballForce((v1.x - v0.x) * k, (v1.y - v0.y) * k, 0);
    const float half = 375.0f * 6.0f * 0.5f;
    const Vector3 toOther = (Vector3(0, 10, 0) - Vector3(15, 0, 0)).normalized();
    const float fromOther = 375.0f * 6.0f * (1 - std::sqrt(325.0f) / 30.0f);
    EXPECT_NEAR(ballForce.x, -half + toOther.x * fromOther, 5.0f);
    EXPECT_NEAR(ballForce.y, toOther.y * fromOther, 5.0f);
    // The loose brick is pulled by both bricks too (at 15 and 25 units).
    EXPECT_NEAR(brickForce.y, 375.0f * 0.5f + 375.0f * (1 - 25.0f / 30.0f), 2.0f);
    ASSERT_NE(vortexer->FxInstance(), nullptr);
    EXPECT_EQ(vortexer->FxInstance()->parent(), vortexer->gameEntity().Visual());
}

TEST_F(FieldWorld, TheVortexerActsOnlyOnceItsSpawnAnimationHasPlayed) {
    auto vortexer = Vortexer(Vector3(), false);
    auto loose = SpawnBrick(kLooseBrick, Vector3(0, -15, 0));
    EXPECT_LT(ForceOverStep(*loose).magnitude(), 0.5f);
    EXPECT_EQ(vortexer->FxInstance(), nullptr);
}

TEST_F(FieldWorld, AGravityApplierPullsTowardPlayerOnesPitAndWaitsForItsBat) {
    auto powerup = Level().PowerupsController().DoSpawnPowerup(PowerupType::Node_PUPower_001, Vector3(0, 10, 0));
    ASSERT_NE(powerup, nullptr);
    auto applier = std::make_shared<EntityBehaviourBatGravityApplyer>(powerup, &Level().BatsController(), hub);
    powerup->AddBehaviour(applier);
    made.push_back(applier);
    EXPECT_LT(ForceOverStep(*powerup).magnitude(), 1e-3f) << "no bat yet";

    auto bat = Level().BatsController().SpawnBat(BatEntry());
    bat->Root()->SetEulerAngles(Vector3(0, 0, -90));  // facing up the field
    Steps(1);
    const Vector3 f = ForceOverStep(*powerup);
    EXPECT_LT(f.y, 0.0f);
    EXPECT_NEAR(f.x, 0.0f, std::abs(f.y) * 0.01f);
}

class EndlessWorld : public FieldWorld {
public:
    EndlessWorld() { drift.physics = &gravity; }
    std::shared_ptr<EntityBehaviourEndlessMovementLeft> Drifting(GameEntity& entity) {
        auto behaviour = std::make_shared<EntityBehaviourEndlessMovementLeft>(&drift, hub, entity.shared_from_this());
        entity.AddBehaviour(behaviour);
        made.push_back(behaviour);
        return behaviour;
    }
    FixedGravity gravity;
    DriftLevel drift;
};

TEST_F(EndlessWorld, ABrickWithoutMassSlidesByTheGravityEachStep) {
    auto brick = SpawnBrick(kLooseBrick, Vector3(0, 0, 0));
    // Without a body the brick's mass reads zero.
    Engine::Object::DestroyImmediate(brick->Rigidbody2D());
    ASSERT_EQ(brick->Rigidbody2D(), nullptr);
    gravity.x = -0.5f;
    Drifting(*brick);
    Steps(10);
    EXPECT_NEAR(brick->WorldPosition().x, -0.5f * 10 * kStep, 1e-4f);
}

struct DriveCase {
    const char* name;
    float gravityX;
    float startVx;
    float expectedVx;  // after a few steps
};

class EndlessDrive : public EndlessWorld, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(EndlessDrive, AHeavyBrickIsDrivenToTheBrickSpeedAndNoFurther) {
    const DriveCase& c = GetParam();
    auto brick = SpawnBrick(kLooseBrick, Vector3(0, 0, 0));
    Engine::Rigidbody2D* body = brick->Rigidbody2D();
    body->SetMass(4);
    body->SetVelocity({c.startVx, 0});
    gravity.x = c.gravityX;
    drift.speed = 3;
    Drifting(*brick);
    Steps(3);
    const float settled = body->velocity().x;
    Steps(10);
    EXPECT_FLOAT_EQ(body->velocity().x, settled) << "no push once at speed";
    EXPECT_NEAR(settled, c.expectedVx, 1e-3f);
}

// One push adds speed × 100 × step = 6 units per second.
INSTANTIATE_TEST_SUITE_P(ForceFields, EndlessDrive,
                         ::testing::Values(DriveCase{"LeftFromRest", -1, 0, -6}, DriveCase{"RightFromRest", 1, 0, 6},
                                           DriveCase{"NoGravityDriftsLeft", 0, 0, -6},
                                           DriveCase{"AlreadyFastEnough", -1, -5, -5},
                                           DriveCase{"SlowInTheDrift", -1, -2, -8}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrickTest
