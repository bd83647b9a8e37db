// The Freeze and Steam parts on the Freeze level: the shield's hinge when
// it is locked shut and released, the weight's hold for the player's air,
// the boiler's volleys and what a hit on it spills, and the face's movers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "gameplay/bosses/EntityBehaviourBounceMovement.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFreakOut.h"
#include "gameplay/bosses/FreezeBossShieldAngles.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "tests/gameplay/bosses/FreezeArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
namespace Angles = Vitrel::Gameplay::Bosses::ShieldAngles;
using T = EntityBehaviourType;
using Engine::Vector3;

constexpr float kPi = 3.14159265f;

TEST(FreezeBossShieldAngles, AClosingShieldIsDrivenToTheNearestClosedAngleAndReleasedToAHalfTurn) {
    struct Case {
        float joint, lower, upper, motor;
    };
    for (const Case c : {Case{30, 0, 30, -360}, Case{200, 200, 360, 360}, Case{-10, -360, -10, -360},
                         Case{0, 0, 0, 360}, Case{179.9f, 0, 179.9f, -360}, Case{180, 180, 360, 360}}) {
        SCOPED_TRACE(c.joint);
        const float closed = Angles::ClosedAngle(c.joint);
        EXPECT_FLOAT_EQ(std::min(c.joint, closed), c.lower);
        EXPECT_FLOAT_EQ(std::max(c.joint, closed), c.upper);
        EXPECT_FLOAT_EQ(Angles::ClosingSpeed(c.joint, closed, 360), c.motor);
    }
    // Halves round to even.
    EXPECT_FLOAT_EQ(Angles::ReleaseAngle(270), 360);
    EXPECT_FLOAT_EQ(Angles::ReleaseAngle(90), 0);
    EXPECT_FLOAT_EQ(Angles::ReleaseAngle(-100), -180);
}

TEST(FreezeBossShieldAngles, TheWeightsAirHoldFollowsTheOpeningExceptStraightOpen) {
    struct Case {
        float diff, modifier;
    };
    for (const Case c : {Case{0, 15}, Case{90, 24}, Case{174, 32.4f}, Case{175, 0}, Case{180, 0}, Case{185, 0},
                         Case{190, 34}})
        EXPECT_FLOAT_EQ(Angles::AirModifier(15, c.diff), c.modifier) << c.diff;
    // The Freeze shield's drag: 3.5 at rest to 12 once vulnerable.
    EXPECT_FLOAT_EQ(Angles::OpeningDrag(3.5f, 12, 0, 90), 3.5f);
    EXPECT_FLOAT_EQ(Angles::OpeningDrag(3.5f, 12, 45, 90), 7.75f);
    EXPECT_FLOAT_EQ(Angles::OpeningDrag(3.5f, 12, 300, 90), 12);
}

class FreezeParts : public FreezeArena {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildMachine(kFreezeWorld));
        StartRecording();
        ParkBalls();
        ASSERT_TRUE(RunUntilState(S::FirstPhase, 2.0f));
        // The parts' own work for the phase runs on the next frame.
        app.RunFrames(1, kFrame);
    }
    std::shared_ptr<Shield> ShieldController() const { return shield->GetBehaviour<Shield>(); }
};

// The real hinge: locked shut from where the shield stands, the motor
// driving it to the nearest closed angle.
TEST_F(FreezeParts, DefendingTheBoilerLimitsAndDrivesTheFaceHingeFromItsAngle) {
    Engine::HingeJoint2D* joint = FaceJoint();
    ASSERT_NE(joint, nullptr);
    EXPECT_FALSE(joint->useLimits()) << "released in the phase";
    // A state the shield leaves alone: turned to 200 degrees there, it is
    // closed on to 360.
    Machine()->ChangeState(S::PreDeathAnimation);
    app.RunFrames(1, kFrame);
    joint->SetMotor({360.0f, 1.0e9f});
    joint->SetUseMotor(true);
    ASSERT_TRUE(RunUntilWithin([&] { return joint->jointAngle() >= 200.0f; }, 2.0f));
    joint->SetUseMotor(false);
    const float at = joint->jointAngle();
    ShieldController()->DefendBoiler();
    EXPECT_TRUE(ShieldController()->IsShieldLocked());
    EXPECT_TRUE(joint->useLimits());
    EXPECT_FLOAT_EQ(joint->limits().min, at);
    EXPECT_FLOAT_EQ(joint->limits().max, 360.0f);
    EXPECT_TRUE(joint->useMotor());
    EXPECT_FLOAT_EQ(joint->motor().motorSpeed, 360.0f);
    EXPECT_FLOAT_EQ(joint->motor().maxMotorTorque, 50000000.0f);
    ASSERT_TRUE(RunUntilWithin([&] { return joint->jointAngle() > 359.0f; }, 2.0f)) << joint->jointAngle();
    // Released there, the opening counts from the full turn.
    ShieldController()->ReleaseShield();
    EXPECT_FLOAT_EQ(ShieldController()->ShieldReleaseAngle(), 360.0f);
    EXPECT_FALSE(joint->useLimits());
    EXPECT_FALSE(joint->useMotor());
}

// In a phase the weight's gust modifier follows the shield's opening; once
// the shield locks open it keeps its last value.
TEST_F(FreezeParts, TheWeightsGustModifierFollowsTheShieldUntilItLocksOpen) {
    EXPECT_FLOAT_EQ(weight->GustModifier(), 15.0f);
    Engine::HingeJoint2D* joint = FaceJoint();
    joint->SetMotor({120.0f, 1.0e9f});
    joint->SetUseMotor(true);
    ASSERT_TRUE(RunUntilWithin([&] { return ShieldController()->JointAngleDiff() >= 90.0f; }, 3.0f));
    RunSeconds(0.1f);
    const float diff = ShieldController()->JointAngleDiff();
    EXPECT_NEAR(weight->GustModifier(), 15.0f + diff / 10.0f, 0.3f) << diff;
    EXPECT_GT(shield->Rigidbody2D()->angularDrag(), 9.0f) << "the drag rises toward 12 as it opens";
    ASSERT_TRUE(RunUntilWithin([&] { return ShieldController()->IsShieldLocked(); }, 3.0f));
    const float held = weight->GustModifier();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(weight->GustModifier(), held);
}

// The attack's volley: three bricks within 15 degrees of straight down,
// 10 units under the boiler at 75, between 0.6 and 1.5 s apart.
TEST_F(FreezeParts, TheAttackVolleyFiresThreeBricksDownwardFromUnderTheBoiler) {
    struct Shot {
        std::weak_ptr<GameEntity> brick;
        Vector3 offset;
        double at;
        Engine::Vector2 velocity;
    };
    std::vector<Shot> shots;
    const Base::Delegate<void(const std::shared_ptr<GameEntity>&)> watch([&](const std::shared_ptr<GameEntity>& e) {
        auto* made = dynamic_cast<Brick*>(e.get());
        if (made && made->Type() == BrickType::Node_Brick_027)
            shots.push_back({e, e->WorldPosition() - boiler->WorldPosition(), Engine::Time::time(), {}});
    });
    Entities().BricksController().EntitySpawned.Add(watch);
    HitBoiler();
    ASSERT_TRUE(RunUntilWithin([&] {
        for (Shot& shot : shots)
            if (auto brick = shot.brick.lock(); brick && shot.velocity.x == 0 && shot.velocity.y == 0)
                shot.velocity = brick->Rigidbody2D()->velocity();
        return shots.size() >= 3 && shots[2].velocity.y != 0;
    }, 6.0f));
    RunSeconds(1.6f);
    Entities().BricksController().EntitySpawned.Remove(watch);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        const Shot& shot = shots[i];
        EXPECT_NEAR(std::hypot(shot.offset.x, shot.offset.y), 10.0f, 0.01f);
        const float angle = std::atan2(shot.offset.x, -shot.offset.y) * 180.0f / kPi;
        EXPECT_LE(std::fabs(angle), 15.0f);
        EXPECT_NEAR(std::hypot(shot.velocity.x, shot.velocity.y), 75.0f, 1.0f);
        EXPECT_NEAR(std::atan2(shot.velocity.x, -shot.velocity.y) * 180.0f / kPi, angle, 0.5f);
        if (i > 0) {
            EXPECT_GE(shot.at - shots[i - 1].at, 0.6 - kFrame);
            EXPECT_LE(shot.at - shots[i - 1].at, 1.5 + kFrame);
        }
    }
}

// What a hit on the boiler spills, by what hit it.
TEST_F(FreezeParts, ABoilerHitByABallSpillsFragmentsAndAPowerUpByAStormFewerByAShardNone) {
    struct Case {
        const char* by;
        int fragments;
        int powerups;
    };
    int fragments = 0, powerups = 0;
    const Base::Delegate<void(const std::shared_ptr<GameEntity>&)> countFragment(
        [&](const std::shared_ptr<GameEntity>&) { ++fragments; });
    const Base::Delegate<void(const std::shared_ptr<GameEntity>&)> countPowerup(
        [&](const std::shared_ptr<GameEntity>&) { ++powerups; });
    Entities().FragmentsController().EntitySpawned.Add(countFragment);
    Entities().PowerupsController().EntitySpawned.Add(countPowerup);
    // Far from the machine, out of the simulation: only the call hits.
    const Vector3 away(-85, 45, 0);
    for (const Case c : {Case{"shard", 0, 0}, Case{"storm", 2, 0}, Case{"ball", 10, 1}}) {
        SCOPED_TRACE(c.by);
        fragments = powerups = 0;
        std::shared_ptr<GameEntity> dealer;
        if (std::string(c.by) == "ball") dealer = BallOf(0, away, {0, 0});
        else dealer = EntitiesFactory().CreateEntity(LevelShardData(away, {}, 10, std::string(c.by) == "storm"));
        ASSERT_NE(dealer, nullptr);
        dealer->Rigidbody2D()->SetSimulated(false);
        if (auto* shard = dynamic_cast<Shard*>(dealer.get())) shard->SetDamageAmount(10);
        if (auto* storm = dynamic_cast<ShardStorm*>(dealer.get())) storm->SetDamageAmount(10);
        // Each case in the first phase, where the boiler can be hurt.
        Machine()->ChangeState(S::FirstPhase);
        const float hp = boiler->CurrentHp();
        boiler->HitBrick(dynamic_cast<IDamageDealer*>(dealer.get()));
        ASSERT_LT(boiler->CurrentHp(), hp) << "the hit did damage";
        RunSeconds(0.5f);
        EXPECT_EQ(fragments, c.fragments);
        EXPECT_EQ(powerups, c.powerups);
        if (!dealer->IsDestroying()) dealer->Destroy(false);
    }
    Entities().FragmentsController().EntitySpawned.Remove(countFragment);
    Entities().PowerupsController().EntitySpawned.Remove(countPowerup);
}

// A hit that leaves the boiler alive reports the machine's state; one in
// the entrance changes nothing.
TEST_F(FreezeParts, EveryLivingHitReportsTheStateAndOnlyThePhasesAnswerIt) {
    EndWorld();
    changes.clear();
    ASSERT_TRUE(BuildMachine(kFreezeWorld));
    StartRecording();
    HitBoiler();
    EXPECT_EQ(Machine()->CurrentState(), S::Entrance);
    ASSERT_TRUE(RunUntilState(S::FirstPhase, 2.0f));
    HitBoiler();
    EXPECT_EQ(Machine()->CurrentState(), S::FirstPreAttack);
}

TEST_F(FreezeParts, TheFreakOutRunsThroughFivePointsAlternatingSides) {
    const auto made = BehavioursFactory().AddBehaviour(face, T::FreezeBossFreakOutMovement, {});
    auto freakOut = std::dynamic_pointer_cast<EntityBehaviourFreezeBossFreakOut>(made.at(0));
    ASSERT_NE(freakOut, nullptr);
    const auto& points = freakOut->Points();
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].x, i % 2 == 0 ? 35.0f : -35.0f) << i;
        EXPECT_GE(points[i].y, 10.0f);
        EXPECT_LE(points[i].y, 30.0f);
    }
}

// The sway hands over within 5 units of each end, (-30, 20) first.
TEST_F(FreezeParts, TheFaceSwaysBetweenItsTwoPointsTurningWithinFiveUnits) {
    auto sway = face->GetBehaviour<EntityBehaviourBounceMovement>();
    ASSERT_NE(sway, nullptr);
    EXPECT_FLOAT_EQ(sway->TargetPosition().x, -30.0f);
    std::vector<std::pair<Vector3, Vector3>> turns;  // the old target, where the face was
    Vector3 target = sway->TargetPosition();
    RunUntilWithin([&] {
        auto now = face->GetBehaviour<EntityBehaviourBounceMovement>();
        if (now && now->TargetPosition().x != target.x) {
            turns.emplace_back(target, face->WorldPosition());
            target = now->TargetPosition();
        }
        return turns.size() >= 2;
    }, 20.0f);
    ASSERT_EQ(turns.size(), 2u) << "the face stopped swaying";
    for (const auto& [was, at] : turns) EXPECT_LE(std::hypot(at.x - was.x, at.y - was.y), 5.5f) << was.x;
    EXPECT_FLOAT_EQ(turns[0].first.x, -30.0f);
    EXPECT_FLOAT_EQ(turns[1].first.x, 30.0f);
}

}  // namespace
}  // namespace BossArenaTest
