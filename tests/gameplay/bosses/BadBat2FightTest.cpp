// The second bad bat on its level of the game's content (the last world's
// boss), with real physics: the bat on its upright line, the weak point's
// states, the attack cycle and what each state throws, the goal's stun,
// and the solver setting the fight writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/bosses/EntityBehaviourBadBatSpawnAttack.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatVisualTargetBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using T = EntityBehaviourType;
using B = BrickType;
using Engine::Vector3;

class BadBat2Fight : public BossArena {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildStoryBoss(9));
        body = BrickOfType(B::Node_BadBat_001);
        backing = BrickOfType(B::Node_BadBat_002);
        weakPoint = BrickOfType(B::Node_BadBat_003);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(backing, nullptr);
        ASSERT_NE(weakPoint, nullptr);
    }
    std::shared_ptr<EntityBehaviourBadBatSpawnAttack> Attack() const {
        return body->GetBehaviour<EntityBehaviourBadBatSpawnAttack>();
    }
    std::shared_ptr<EntityBehaviourCollisionBadBatVisualTargetBall> Target() const {
        return weakPoint->GetBehaviour<EntityBehaviourCollisionBadBatVisualTargetBall>();
    }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
    // Damage from a player's ball, as a hit would do it.
    void Wound(float amount) {
        const auto ball = BallOf(0, {60, -30, 0}, {});
        ASSERT_NE(ball, nullptr);
        weakPoint->SetDamage(amount, dynamic_cast<IDamageDealer*>(ball.get()));
        ball->Destroy(false);
    }
    bool Open() const { return weakPoint->DamageModifierBall() > 0.0f; }

    std::shared_ptr<Brick> body, backing, weakPoint;
};

TEST_F(BadBat2Fight, EveryTypeOfTheFightIsBuiltAndItsLevelWithoutAMissingOne) {
    for (T type : {T::BadBat2Idle, T::BadBatFireBeam, T::BadBatSpawnAttack, T::BadBatVisualTarget,
                   T::BadBatPitCollision, T::CollisionBadBat2OpenBall, T::BadBatVisualTargetCollision,
                   T::BadBat2BackingDeath})
        EXPECT_TRUE(BehavioursFactory().Builds(type)) << ToString(type);
    EXPECT_EQ(LogLinesWith("cannot be built yet"), 0) << log.Text();
    EXPECT_EQ(Heard(AudioEventId::BossesBadBat02Initial), 1);
    // The weak point's behaviour holds the solver at 8 while it lives.
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), 8.0f);
    EndWorld();
    EXPECT_FLOAT_EQ(Engine::Physics2D::maxAngularCorrection(), 0.01f);
    ASSERT_TRUE(BuildBossRushLevel(9));
    EXPECT_NE(BrickOfType(B::Node_BadBat_003), nullptr);
    EXPECT_EQ(LogLinesWith("cannot be built yet"), 0) << log.Text();
}

TEST_F(BadBat2Fight, TheBatHoldsItsUprightLineOnTheLeftFacingRight) {
    StartFight();
    const auto ball = BallOf(0, {20, 45, 0}, {-20, 0});
    const Vector3 at = HeldAfter(*body, 1.5f);
    EXPECT_NEAR(at.x, -60.0f, 0.01f);
    EXPECT_LE(std::fabs(at.y), 30.0f + 0.01f);
    EXPECT_GT(at.y, 20.0f) << "the bat did not chase the ball";
    EXPECT_NEAR(std::fabs(body->Rigidbody2D()->rotation()), 180.0f, 0.01f);
    EXPECT_NEAR(body->FacingDirection().x, 1.0f, 0.01f);
    // Built with 400, held to the most the enemy bat takes.
    EXPECT_FLOAT_EQ(body->GetBehaviour<EntityBehaviourBadBatIdle>()->ForceMulti(), 200.0f);
}

// Every ten points of damage raise the state; halves go to the even one.
TEST_F(BadBat2Fight, TheWeakPointsStateCountsTensOfDamageWithHalvesToEven) {
    StartFight();
    struct Case {
        float damage;
        int state;
    };
    const float full = weakPoint->InitialHp();
    for (const Case& c : {Case{5, 0}, Case{15, 2}, Case{25, 2}, Case{35, 4}}) {
        weakPoint->SetCurrentHp(full - c.damage + 1.0f);
        Wound(1.0f);
        EXPECT_EQ(Target()->State(), c.state) << c.damage << " points of damage";
    }
}

// The cycle: shut for 5.5 s, then open while five bad bricks fly, shut
// again and round once more; a ball on the shut weak point does nothing.
TEST_F(BadBat2Fight, TheBatAttacksEveryFiveAndAHalfSecondsAndIsOpenOnlyThen) {
    StartFight();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Attack()->SpawnLevelBrickTypes(), std::vector<B>{B::Node_Brick_025});
    const float hp = weakPoint->CurrentHp();
    ASSERT_TRUE(HitBy(*weakPoint, 0, 3.0f));
    EXPECT_FLOAT_EQ(weakPoint->CurrentHp(), hp) << "the shut weak point took damage";
    std::vector<double> opened;
    double t = 0;
    bool wasOpen = false;
    int thrownMost = 0;
    RunUntilWithin([&] {
        t += kFrame;
        if (Open() && !wasOpen) opened.push_back(t);
        wasOpen = Open();
        thrownMost = std::max(thrownMost, static_cast<int>(BricksOfType(B::Node_Brick_025).size()));
        return opened.size() >= 2;
    }, 16.0f);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NEAR(opened[0], 5.5, 0.1);
    EXPECT_GE(thrownMost, 1);
    EXPECT_GE(Heard(AudioEventId::BossesBadBat02Attack), 2);
    EXPECT_TRUE(weakPoint->GetBehaviour<EntityBehaviourSetTargetVisual>()->IsActive()) << "the marker is hidden";
}

// States 3 and 4 fire the beam for 4 s; above 4 the bat attacks no more.
TEST_F(BadBat2Fight, LateStatesFireTheBeamAndTheLastStopsTheAttacks) {
    StartFight();
    const float full = weakPoint->InitialHp();
    weakPoint->SetCurrentHp(full - 29.0f);
    Wound(1.0f);
    ASSERT_EQ(Target()->State(), 3);
    ASSERT_TRUE(RunUntilWithin([&] { return BrickOfType(B::Node_BadBat_006) != nullptr; }, 6.0f));
    ASSERT_TRUE(RunUntilWithin([&] { return !Open(); }, 4.5f));
    weakPoint->SetCurrentHp(full - 49.0f);
    Wound(1.0f);
    ASSERT_EQ(Target()->State(), 5);
    RunSeconds(7.0f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Attack()->IsCycling());
}

// A ball in the goal stuns the bat open for 5 s; it stops chasing.
TEST_F(BadBat2Fight, AGoalStunsTheBatOpenForFiveSeconds) {
    StartFight();
    const auto ball = BallOf(0, backing->WorldPosition() + Vector3(6, 20, 0), {-80, 0});
    ASSERT_TRUE(RunUntilWithin([&] { return Attack()->IsFreezed(); }, 1.0f));
    EXPECT_TRUE(Open());
    EXPECT_FALSE(body->GetBehaviour<EntityBehaviourBadBatIdle>()->IsChasing());
    EXPECT_EQ(Heard(AudioEventId::BossesBadBat02GoalScore), 1);
    RunSeconds(4.8f);
    EXPECT_TRUE(Attack()->IsFreezed());
    ASSERT_TRUE(RunUntilWithin([&] { return !Attack()->IsFreezed(); }, 0.4f));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(body->GetBehaviour<EntityBehaviourBadBatIdle>()->IsChasing());
}

}  // namespace
}  // namespace BossArenaTest
