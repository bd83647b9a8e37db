// The bat's vortex and gust over real bats, balls and bricks from the game's
// content, on the frame hub under the simulated clock. Forces are read back
// from one physics step's change of velocity (mass × Δv / step).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/AppearFadeAnim.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/behaviours/ForceProbe.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"

namespace BrickTest {
namespace {

using Vitrel::Audio::AudioId;
using Vitrel::Gameplay::Behaviours::EntityBehaviourVortexGust;
using Status = EntityBehaviourVortexGust::VortexGustStatus;
constexpr float kMax = EntityBehaviourVortexGust::ForceMagMax;

// A dynamic brick of mass 1 without drag.
constexpr BrickType kLooseBrick = BrickType::Node_Brick_007;

class VortexGustWorld : public PlayWorld {
public:
    VortexGustWorld() {
        progress.level = &level;
        ballsController = std::make_unique<BallsController>(nullptr, &level, entities, nullptr, &score.timer,
                                                            &achievements, nullptr, GameMode::Classic, hub,
                                                            entitiesRoot);
    }
    ~VortexGustWorld() override {
        for (const auto& bat : batsMade)
            if (auto powers = bat->GetBehaviour<EntityBehaviourVortexGust>()) powers->Destroy();
        if (bats_) bats_->Destroy();
        bats_.reset();
        ballsController->Destroy();
    }

    // A bat of the next player with its powers, turned to face up the field
    // at a slant (its rig set to `angle` degrees in the world whatever the
    // template's own turn), so the bat's frame is not the world's.
    std::pair<std::shared_ptr<Bat>, std::shared_ptr<EntityBehaviourVortexGust>> PoweredBat(float angle = -60) {
        auto bat = Bats().SpawnBat(BatEntry());
        batsMade.push_back(bat);
        bat->Root()->SetEulerAngles(Vector3(0, 0, angle));
        auto powers = std::make_shared<EntityBehaviourVortexGust>(
            bat, bat->GameplayInput(), hub,
            std::vector<GameEntityController*>{&Bats(), ballsController.get(), &Controller()}, &level, &progress,
            &achievements);
        bat->AddBehaviour(powers);
        Steps(1);  // the body takes up the rig's turn
        return {bat, powers};
    }
    void StartLevel() { progress.LevelStarted.Invoke(); }

    // Where the bat measures from.
    static Vector3 BatPoint(const Bat& bat) { return bat.BatNode()->position(); }
    // Along the bat's length (its local y).
    static Vector3 AlongBat(const Bat& bat) {
        const Vector3 f = bat.FacingDirection();
        return Vector3(-f.y, f.x, 0);
    }

    std::shared_ptr<Brick> LooseBrick(Vector3 at) {
        auto brick = Controller().SpawnBrick(Entry(kLooseBrick, at));
        brick->Rigidbody2D()->SetDrag(0);
        return brick;
    }
    std::shared_ptr<Ball> SpawnBall(Vector3 at, int player, Vector3 velocity, BallType type = BallType::Node_Ball_001) {
        auto ball = ballsController->SpawnBall(type, PitType::Node_Pit_001, player, at, Vector3());
        ball->SetPlayerIndex(player);
        ball->Speed = velocity.magnitude();
        ball->Rigidbody2D()->SetVelocity({velocity.x, velocity.y});
        return ball;
    }

    // The force that acted on `entity` over the next physics step.
    Vector3 ForceOverStep(GameEntity& entity) { return BrickTest::ForceOverStep(*this, entity); }

    ScriptedInput& Input(int player) { return player == 0 ? players.p1 : players.p2; }

    std::unique_ptr<BallsController> ballsController;
    std::vector<std::shared_ptr<Bat>> batsMade;
};

TEST_F(VortexGustWorld, NothingActsBeforeTheLevelStartsAndTheBatItselfIsNeverAffected) {
    auto [bat, powers] = PoweredBat();
    auto brick = LooseBrick(BatPoint(*bat) + bat->FacingDirection() * 30);
    players.p1.vortex.SetValue(1);
    EXPECT_FALSE(powers->IsEnabled());
    EXPECT_LT(ForceOverStep(*brick).magnitude(), 1.0f);

    StartLevel();
    EXPECT_GT(ForceOverStep(*brick).magnitude(), 100.0f);
    ASSERT_EQ(powers->Affectables().size(), 1u);
    EXPECT_EQ(powers->Affectables()[0], brick);
    brick->Destroy(true);
    EXPECT_TRUE(powers->Affectables().empty());
}

struct BrickForceCase {
    const char* name;
    bool vortex;
    float facing, along;  // the brick's offset from the bat, in the bat's frame
    float power;
    float towardBat;      // expected force along the facing axis, toward the bat positive
    float alongBat;       // expected force along the bat's length
};

class BrickForces : public VortexGustWorld, public ::testing::WithParamInterface<BrickForceCase> {};

TEST_P(BrickForces, MatchTheFalloffAndTheBatsFrame) {
    const BrickForceCase& c = GetParam();
    auto [bat, powers] = PoweredBat();
    StartLevel();
    const Vector3 facing = bat->FacingDirection();
    const Vector3 along = AlongBat(*bat);
    auto brick = LooseBrick(BatPoint(*bat) + facing * c.facing + along * c.along);
    (c.vortex ? players.p1.vortex : players.p1.gust).SetValue(c.power);
    const Vector3 f = ForceOverStep(*brick);
    const float modifier = c.vortex ? brick->VortexModifier() : brick->GustModifier();
    const float tolerance = 0.01f * kMax * 4.5f * modifier;
    EXPECT_NEAR(-Vector3::Dot(f, facing), c.towardBat * modifier, tolerance);
    EXPECT_NEAR(Vector3::Dot(f, along), c.alongBat * modifier, tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    VortexGust, BrickForces,
    ::testing::Values(
        // Capped at ForceMagMax, then three times that close to the bat...
        BrickForceCase{"VortexCloseOnTheFacingAxis", true, 5, 0, 1, 3 * kMax, 0},
        // ...and half as strong again along the bat's length.
        BrickForceCase{"VortexCloseAlongTheBat", true, 0, 5, 1, 0, -4.5f * kMax},
        // 600 × 0.5 / (40 / 10) = 75, 2.5 times at 40 units.
        BrickForceCase{"VortexHalfPowerAt40", true, 40, 0, 0.5f, 2.5f * 75, 0},
        // 600 / (200 / 10) = 30 with no boost beyond 100 units.
        BrickForceCase{"VortexFarAway", true, 200, 0, 1, 30, 0},
        // The gust blows away from the bat: capped at 5 units...
        BrickForceCase{"GustCloseOnTheFacingAxis", false, 5, 0, 1, -kMax, 0},
        // ...halved at 20 units out...
        BrickForceCase{"GustAt20OnTheFacingAxis", false, 20, 0, 1, -kMax / 2, 0},
        // ...and halved again for 20 units to the side (600 / 2 / 2).
        BrickForceCase{"GustAt20AlongTheBat", false, 0, 20, 1, 0, kMax / 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VortexGustWorld, TheVortexTurnsABallMovingAwaySidewaysAtFullForceAndPullsARestingBallStraight) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    const Vector3 facing = bat->FacingDirection();
    const Vector3 along = AlongBat(*bat);
    // Far off and to one side: a ball is pulled at full strength whatever
    // the distance, and a pull that would brake it leans to its side.
    auto away = SpawnBall(BatPoint(*bat) + facing * 60 + along * 10, 0, facing * 40);
    auto resting = SpawnBall(BatPoint(*bat) + facing * 30, 0, Vector3());
    players.p1.vortex.SetValue(0.3f);
    const Engine::Vector2 v0 = away->Rigidbody2D()->velocity();
    Steps(1);
    const Engine::Vector2 v1 = away->Rigidbody2D()->velocity();
    const float k = away->Rigidbody2D()->mass() / static_cast<float>(kStep);
    const Vector3 turned((v1.x - v0.x) * k, (v1.y - v0.y) * k, 0);
    const float full = kMax * away->VortexModifier();
    EXPECT_NEAR(turned.magnitude(), full, kMax * 0.01f);
    EXPECT_NEAR(Vector3::Dot(turned, facing), 0.0f, kMax * 0.01f);
    EXPECT_LT(Vector3::Dot(turned, along), 0.0f) << "toward the bat's side of the ball";

    const Engine::Vector2 rest = resting->Rigidbody2D()->velocity();
    const Vector3 pull(rest.x * k, rest.y * k, 0);
    EXPECT_NEAR(-Vector3::Dot(pull, facing), full, kMax * 0.01f);
    EXPECT_NEAR(Vector3::Dot(pull, along), 0.0f, kMax * 0.01f);
}

TEST_F(VortexGustWorld, TheGustTurnsABallComingTowardTheBatSideways) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    const Vector3 facing = bat->FacingDirection();
    const Vector3 along = AlongBat(*bat);
    auto coming = SpawnBall(BatPoint(*bat) + facing * 30 + along * 3, 0, facing * -40 + along * -1);
    players.p1.gust.SetValue(1);
    const Vector3 f = ForceOverStep(*coming);
    EXPECT_NEAR(f.magnitude(), kMax * coming->GustModifier(), kMax * 0.01f);
    // At right angles to the motion it had: the ball keeps its speed.
    EXPECT_NEAR(Vector3::Dot(f, (facing * -40 + along * -1).normalized()), 0.0f, kMax * 0.02f);
}

struct OwnerCase {
    const char* name;
    int ballPlayer;
    int batPlayer;
    bool affected;
};

class BallOwners : public VortexGustWorld, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(BallOwners, OnlyTheBatsOwnBallsAndBallsOfNoPlayerFeelIt) {
    const OwnerCase& c = GetParam();
    PoweredBat();
    PoweredBat();
    StartLevel();
    auto ball = SpawnBall(Vector3(0, 0, 0), c.ballPlayer, Vector3());
    ASSERT_EQ(ball->PlayerIndex(), c.ballPlayer);
    Input(c.batPlayer).vortex.SetValue(1);
    const float f = ForceOverStep(*ball).magnitude();
    if (c.affected)
        EXPECT_NEAR(f, kMax * ball->VortexModifier(), kMax * 0.01f);
    else
        EXPECT_LT(f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(VortexGust, BallOwners,
                         ::testing::Values(OwnerCase{"OwnBall", 0, 0, true},
                                           OwnerCase{"OtherPlayersBall", 1, 0, false},
                                           OwnerCase{"OtherPlayersBallOnTheirBat", 1, 1, true},
                                           OwnerCase{"NoPlayersBallOnPlayerOne", -1, 0, true},
                                           OwnerCase{"NoPlayersBallOnPlayerTwo", -1, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VortexGustWorld, EqualInputsGiveTheVortexAndEachPressSoundsOnce) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    auto brick = LooseBrick(BatPoint(*bat) + bat->FacingDirection() * 30);
    players.p1.vortex.SetValue(1);
    players.p1.gust.SetValue(1);
    EXPECT_LT(Vector3::Dot(ForceOverStep(*brick), bat->FacingDirection()), 0.0f) << "pulled";
    Steps(5);
    EXPECT_EQ(powers->CurrentStatus(), Status::Vortex);
    EXPECT_EQ(sound.Played(AudioId::IngameVortex), 1);
    EXPECT_EQ(sound.Played(AudioId::IngameGust), 0);

    // Letting go of the vortex hands over to the gust: the vortex sound
    // stops right before the gust's starts.
    players.p1.vortex.SetValue(0);
    Steps(1);
    EXPECT_EQ(powers->CurrentStatus(), Status::Gust);
    EXPECT_EQ(sound.Before(AudioId::IngameGust), std::make_pair(false, AudioId::IngameVortex));

    players.p1.gust.SetValue(0.005f);  // below the threshold: released
    Steps(1);
    EXPECT_EQ(powers->CurrentStatus(), Status::None);
    EXPECT_EQ(sound.calls.back(), std::make_pair(false, AudioId::IngameGust));
}

TEST_F(VortexGustWorld, TheBatsParticlesFollowThePowerInUse) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    auto* fx = bat->gameEntityMono()->gameObject()->GetComponentInChildren<Vitrel::Gameplay::VortexGustFxHelper>(true);
    ASSERT_NE(fx, nullptr);
    ASSERT_NE(fx->GustParticleSystem(), nullptr);
    ASSERT_NE(fx->VortexParticleSystem(), nullptr);
    EXPECT_FALSE(fx->GustParticleSystem()->isEmitting());
    EXPECT_FALSE(fx->VortexParticleSystem()->isEmitting());
    players.p1.gust.SetValue(1);
    Steps(2);
    EXPECT_TRUE(fx->GustParticleSystem()->isEmitting());
    EXPECT_FALSE(fx->VortexParticleSystem()->isEmitting());
    players.p1.vortex.SetValue(1);
    Steps(2);
    EXPECT_FALSE(fx->GustParticleSystem()->isEmitting());
    EXPECT_TRUE(fx->VortexParticleSystem()->isEmitting());
    players.p1.vortex.SetValue(0);
    players.p1.gust.SetValue(0);
    Steps(2);
    EXPECT_FALSE(fx->GustParticleSystem()->isEmitting());
    EXPECT_FALSE(fx->VortexParticleSystem()->isEmitting());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

TEST_F(VortexGustWorld, AStunnedBatAppliesNothingAndKeepsItsSoundUntilEnabledAgain) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    auto brick = LooseBrick(BatPoint(*bat) + bat->FacingDirection() * 30);
    players.p1.gust.SetValue(1);
    Steps(2);
    ASSERT_EQ(powers->CurrentStatus(), Status::Gust);

    bat->FreezePlayersPaddle();
    powers->SetDisabled(1.0f);
    players.p1.gust.SetValue(0);
    players.p1.vortex.SetValue(1);
    EXPECT_LT(ForceOverStep(*brick).magnitude(), 1.0f);
    Seconds(0.8);
    EXPECT_LT(ForceOverStep(*brick).magnitude(), 1.0f);
    EXPECT_EQ(powers->CurrentStatus(), Status::Gust);
    EXPECT_NE(sound.calls.back(), std::make_pair(false, AudioId::IngameGust)) << "the gust sound still plays";

    players.p1.vortex.SetValue(0);
    Seconds(0.3);
    EXPECT_TRUE(powers->IsEnabled());
    EXPECT_EQ(powers->CurrentStatus(), Status::None);
    EXPECT_EQ(sound.calls.back(), std::make_pair(false, AudioId::IngameGust));
}

TEST_F(VortexGustWorld, ANewerDisableReplacesTheRunningOne) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    powers->SetDisabled(1.0f);
    Seconds(0.5);
    powers->SetDisabled(1.0f);
    Seconds(0.7);
    EXPECT_FALSE(powers->IsEnabled());
    Seconds(0.4);
    EXPECT_TRUE(powers->IsEnabled());
}

TEST_F(VortexGustWorld, TheLevelsEndRemovesThePowersAndSilencesThem) {
    auto [bat, powers] = PoweredBat();
    StartLevel();
    players.p1.vortex.SetValue(1);
    Steps(1);
    level.LevelCompleted.Invoke(true);
    EXPECT_EQ(bat->GetBehaviour<EntityBehaviourVortexGust>(), nullptr);
    EXPECT_TRUE(powers->IsDestroyed());
    EXPECT_EQ(sound.calls.back(), std::make_pair(false, AudioId::IngameVortex));
    EXPECT_EQ(players.p1.vortex.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace BrickTest
