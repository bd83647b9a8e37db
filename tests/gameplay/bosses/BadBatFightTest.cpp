// The first bad bat on its level of the game's content, with real physics:
// the enemy bat's line, chase, gust and open hits, the pit state fed by the
// targets, the bad balls it keeps on the field, the player's bat against a
// bad ball, and the pit brick's death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/bosses/BadBatSupport.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/bosses/EntityBehaviourBadPitState.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatBall.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBrickAny.h"
#include "gameplay/bosses/EntityBehaviourLaunchBadBallDelay.h"
#include "gameplay/entities/BadBall.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/IBatShield.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/effects/DerirazizaGustFX.h"
#include "gameplay/levels/WorldController.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using T = EntityBehaviourType;
using Engine::Vector3;

class BadBatFight : public BossArena {
protected:
    void SetUp() override {
        ASSERT_TRUE(BuildStoryBoss(0));
        bat = BrickOfType(BrickType::Node_BadBatFirst_001);
        pit = BrickOfType(BrickType::Node_BadBat_005);
        targets = BricksOfType(BrickType::Node_Brick_015);
        ASSERT_NE(bat, nullptr);
        ASSERT_NE(pit, nullptr);
        ASSERT_FALSE(targets.empty());
    }
    std::shared_ptr<EntityBehaviourBadBatIdle> Idle() const { return bat->GetBehaviour<EntityBehaviourBadBatIdle>(); }
    std::shared_ptr<EntityBehaviourBadPitState> PitState() const {
        return pit->GetBehaviour<EntityBehaviourBadPitState>();
    }
    int Heard(AudioEventId id) const { return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id)); }
    std::vector<std::shared_ptr<BadBall>> BadBalls() const {
        std::vector<std::shared_ptr<BadBall>> balls;
        for (const auto& entity : Entities().BallsController().SpawnedReadonly())
            if (auto bad = std::dynamic_pointer_cast<BadBall>(entity)) balls.push_back(bad);
        return balls;
    }
    // A ball of player one's flying at `velocity` from `at`, held still by
    // nothing: the chase sees it at once.
    std::shared_ptr<Ball> Flying(Vector3 at, Engine::Vector2 velocity) { return BallOf(0, at, velocity); }
    // Leaves the pit brick `hp` short of a target hit's worth and hits the
    // first target with a ball of player one's.
    bool HitTargetFrom(float hp) {
        pit->SetCurrentHp(hp);
        return HitBy(*targets[0], 0);
    }
    void ClearBalls() {
        for (const auto& ball : Entities().BallsController().SpawnedReadonly()) ball->Destroy(false);
    }

    std::shared_ptr<Brick> bat;
    std::shared_ptr<Brick> pit;
    std::vector<std::shared_ptr<Brick>> targets;
};

TEST_F(BadBatFight, EveryTypeOfTheFightIsBuiltAndItsLevelWithoutAMissingOne) {
    for (T type : {T::BadBatIdle, T::BadPitState, T::LaunchBadBall, T::LaunchBadBallDelay, T::CollisionBadBatBall,
                   T::CollisionBadBatOpenBall, T::CollisionBadBrickAny, T::CollisionBatBadBall,
                   T::BadBatBlowUpWithSlowMo})
        EXPECT_TRUE(BehavioursFactory().Builds(type)) << ToString(type);
    EXPECT_EQ(LogLinesWith("cannot be built yet"), 0) << log.Text();
    EXPECT_EQ(Heard(AudioEventId::BossesBadBatInitial), 1);
    // The enemy bat blows through its own gust effect.
    EXPECT_NE(bat->gameEntityMono()->gameObject()->GetComponentInChildren<Vitrel::Gameplay::DerirazizaGustFX>(),
              nullptr);
}

TEST_F(BadBatFight, TheBatHoldsItsLineNearTheTopFacingDown) {
    StartFight();
    // A ball far out to the side draws it to its end of travel, not beyond.
    const auto ball = Flying({85, -20, 0}, {0, 20});
    const Vector3 at = HeldAfter(*bat, 2.0f);
    EXPECT_NEAR(at.y, 35.0f, 0.01f);
    EXPECT_LE(std::fabs(at.x), 50.0f + 0.01f);
    EXPECT_GT(at.x, 40.0f) << "the bat did not chase the ball";
    EXPECT_NEAR(bat->Rigidbody2D()->rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(bat->FacingDirection().y, -1.0f, 0.01f);
}

// Which ball the bat goes for: the nearest one across its line that is
// coming its way, the earlier of two equals, the origin with none.
TEST_F(BadBatFight, TheBatChasesTheNearestApproachingBall) {
    struct Case {
        const char* what;
        std::vector<std::pair<Vector3, Engine::Vector2>> balls;
        float expectedX;
    };
    const std::vector<Case> cases = {
        {"no ball", {}, 0.0f},
        {"the nearer of two", {{{-30, -20, 0}, {0, 20}}, {{20, 10, 0}, {0, 20}}}, 20.0f},
        {"the earlier of equals", {{{-30, 10, 0}, {0, 20}}, {{20, 10, 0}, {0, 20}}}, -30.0f},
        {"one leaving fast is passed over", {{{-30, 10, 0}, {0, -30}}, {{20, -20, 0}, {0, 20}}}, 20.0f},
        {"one at rest is never chased", {{{-30, 10, 0}, {0, 0}}}, 0.0f},
    };
    for (const Case& c : cases) {
        ClearBalls();
        for (const auto& [at, velocity] : c.balls) ASSERT_NE(Flying(at, velocity), nullptr) << c.what;
        EXPECT_NEAR(Idle()->ChaseTarget().x, c.expectedX, 0.01f) << c.what;
    }
}

TEST_F(BadBatFight, AHitMakesTheBatGustForTwoSecondsAndANewHitRestartsIt) {
    StartFight();
    ASSERT_TRUE(HitBy(*bat, 0));
    auto* particles = bat->gameEntityMono()
                          ->gameObject()
                          ->GetComponentInChildren<Vitrel::Gameplay::DerirazizaGustFX>()
                          ->m_particleSystem.get();
    EXPECT_TRUE(bat->ContainsBehaviour<EntityBehaviourGuster>());
    EXPECT_TRUE(particles->isEmitting());
    RunSeconds(1.5f);
    // Close by: the gust blows a ball coming from further away aside.
    ASSERT_TRUE(HitBy(*bat, 0, 3.0f));
    RunSeconds(1.5f);
    EXPECT_TRUE(bat->ContainsBehaviour<EntityBehaviourGuster>()) << "the second hit did not restart the gust";
    RunSeconds(0.7f);
    EXPECT_FALSE(bat->ContainsBehaviour<EntityBehaviourGuster>());
    EXPECT_FALSE(particles->isEmitting());
}

TEST_F(BadBatFight, ABadBallBouncesOffTheBatWithoutAGust) {
    StartFight();
    const LevelBallData record(bat->WorldPosition() - Vector3(0, 8, 0), {}, Vector3::one(), BallType::Node_BadBat_004,
                               PitType::Node_Pit_001, 0);
    auto ball = EntitiesFactory().CreateEntity<Ball>(record);
    ASSERT_NE(ball, nullptr);
    ball->Rigidbody2D()->SetVelocity({0, 80});
    bool touched = false;
    const Base::Delegate<void(const CollisionInfo&)> watch([&](const CollisionInfo& c) {
        touched |= c.Right.get() == ball.get();
    });
    bat->Collided.Add(watch);
    ASSERT_TRUE(RunUntilWithin([&] { return touched; }, 1.0f));
    bat->Collided.Remove(watch);
    EXPECT_FALSE(bat->GetBehaviour<EntityBehaviourCollisionBadBatBall>()->IsGusting());
    EXPECT_FALSE(bat->ContainsBehaviour<EntityBehaviourGuster>());
}

// Hits while the bat is open take 20 off its force gain each, down to 70;
// a hit while it is closed only rings.
TEST_F(BadBatFight, SevenOpenHitsTakeTheForceGainDownToSeventy) {
    const int ringsBefore = Heard(AudioEventId::BossesBadBat02ShieldHit);
    ASSERT_TRUE(HitBy(*bat, 0));
    EXPECT_FLOAT_EQ(Idle()->ForceMulti(), 200.0f) << "a closed bat lost force";
    StartFight();
    std::vector<float> gains;
    for (int hit = 0; hit < 7; ++hit) {
        if (!Vitrel::Gameplay::Bosses::InState(*bat, "AttackStart")) {
            Vitrel::Gameplay::Bosses::PlayState(*bat, "AttackStart", 0);
            app.RunFrames(1, kFrame);
        }
        ASSERT_TRUE(HitBy(*bat, 0, 3.0f)) << "hit " << hit;
        gains.push_back(Idle()->ForceMulti());
    }
    EXPECT_EQ(gains, (std::vector<float>{180, 160, 140, 120, 100, 80, 70}));
    EXPECT_GE(Heard(AudioEventId::BossesBadBat02ShieldHit) - ringsBefore, 8);
}

// State = 3 minus the whole thirds of health left: exactly two thirds is
// state 1, exactly one third state 2.
TEST_F(BadBatFight, ThePitStateCountsTheThirdsOfHealthLost) {
    StartFight();
    const float full = pit->InitialHp();
    struct Case {
        float hpBefore;
        int state;
    };
    // A ball's hit takes 10.
    for (const Case& c : {Case{full * 2 / 3 + 10, 1}, Case{full / 3 + 10, 2}, Case{full / 3 + 9, 3}}) {
        ASSERT_TRUE(HitTargetFrom(c.hpBefore));
        EXPECT_EQ(PitState()->State(), c.state) << "from " << c.hpBefore;
    }
    int damageRumbles = 0;
    for (const auto& [player, pattern] : rumble.started) {
        if (pattern != Vitrel::RumblePattern::BossDamage) continue;
        ++damageRumbles;
        EXPECT_EQ(player, 0);
    }
    EXPECT_EQ(damageRumbles, 3);
    EXPECT_GE(Heard(AudioEventId::BossesBadBatPain), 3);
}

// From full health below a third in one hit: one state change to 3, then
// three bad balls 0.5 s apart, each dying at its first pit contact.
TEST_F(BadBatFight, OneHitBelowAThirdLaunchesThreeBadBallsHalfASecondApart) {
    StartFight();
    std::vector<int> changes;
    PitState()->StateChanged.Add([&](int state) { changes.push_back(state); });
    pit->SetDamageModifierBall(7.0f);
    ASSERT_TRUE(HitBy(*targets[0], 0));
    EXPECT_EQ(changes, std::vector<int>{3});
    std::vector<double> appeared;
    double t = 0;
    size_t seen = 0;
    RunUntilWithin([&] {
        t += kFrame;
        const auto balls = BadBalls();
        for (; seen < balls.size(); ++seen) appeared.push_back(t);
        return appeared.size() >= 3;
    }, 3.0f);
    ASSERT_EQ(appeared.size(), 3u);
    // Each launch opens the bat for half a second before its ball comes.
    EXPECT_NEAR(appeared[0], 1.0, 3 * kFrame);
    EXPECT_NEAR(appeared[1] - appeared[0], 0.5, 2 * kFrame);
    EXPECT_NEAR(appeared[2] - appeared[1], 0.5, 2 * kFrame);
    for (const auto& ball : BadBalls()) EXPECT_EQ(ball->PitHits, 0);
    EXPECT_GE(Heard(AudioEventId::BossesBadBatBodyOpen), 1);
    RunSeconds(2.0f);
    EXPECT_LE(BadBalls().size(), 3u);
}

// A bad ball lost in game is replaced; one taken by the clean-up is not.
TEST_F(BadBatFight, OnlyABadBallLostInGameIsReplaced) {
    StartFight();
    ASSERT_TRUE(HitTargetFrom(pit->InitialHp() * 2 / 3 + 10));
    ASSERT_TRUE(RunUntilWithin([&] { return BadBalls().size() == 1; }, 2.0f));
    for (bool inGame : {true, false}) {
        BadBalls()[0]->Destroy(inGame);
        RunSeconds(1.5f);
        EXPECT_EQ(BadBalls().size(), inGame ? 1u : 0u) << (inGame ? "in game" : "clean-up");
    }
}

// A ball on a target frees a power-up and knocks out 8 fragments, a shard
// only 1; either way the pit brick adds its own 4 where the hitter is, and
// the hitter drops straight down.
TEST_F(BadBatFight, ATargetHitFreesFragmentsAndForABallAPowerUp) {
    StartFight();
    auto& fragments = Entities().FragmentsController();
    auto& powerups = Entities().PowerupsController();
    const auto target = targets[0];
    struct Case {
        bool shard;
        int fragments;
        int powerups;
    };
    for (const Case& c : {Case{false, 8 + 4, 1}, Case{true, 1 + 4, 0}}) {
        const int fragmentsBefore = fragments.SpawnedCount();
        const int powerupsBefore = powerups.SpawnedCount();
        const float hpBefore = pit->CurrentHp();
        if (c.shard) {
            auto shard = EntitiesFactory().CreateEntity<Shard>(
                LevelShardData(target->WorldPosition() - Vector3(0, 2.5f, 0), {}, 10, false));
            ASSERT_NE(shard, nullptr);
            shard->Rigidbody2D()->SetVelocity({0, 100});
            bool touched = false;
            const Base::Delegate<void(const CollisionInfo&)> watch([&](const CollisionInfo& info) {
                touched |= info.Right.get() == shard.get();
            });
            target->Collided.Add(watch);
            ASSERT_TRUE(RunUntilWithin([&] { return touched; }, 1.0f));
            target->Collided.Remove(watch);
        } else {
            ASSERT_TRUE(HitBy(*target, 0));
        }
        EXPECT_EQ(fragments.SpawnedCount() - fragmentsBefore, c.fragments) << (c.shard ? "shard" : "ball");
        EXPECT_EQ(powerups.SpawnedCount() - powerupsBefore, c.powerups) << (c.shard ? "shard" : "ball");
        EXPECT_LT(pit->CurrentHp(), hpBefore) << (c.shard ? "shard" : "ball");
    }
}

TEST_F(BadBatFight, AShieldedOrFrozenBatIgnoresABadBall) {
    StartFight();
    const std::shared_ptr<Bat> player = PlayerBat(0);
    ASSERT_NE(player, nullptr);
    auto badBallAtBat = [&] {
        const LevelBallData record(player->WorldPosition() + Vector3(0, 6, 0), {}, Vector3::one(),
                                   BallType::Node_BadBat_004, PitType::Node_Pit_001, 0);
        auto ball = EntitiesFactory().CreateEntity<Ball>(record);
        ball->Rigidbody2D()->SetVelocity({0, -60});
        bool touched = false;
        const Base::Delegate<void(const CollisionInfo&)> watch([&](const CollisionInfo& c) {
            touched |= c.Right.get() == ball.get();
        });
        player->Collided.Add(watch);
        RunUntilWithin([&] { return touched; }, 0.5f);
        player->Collided.Remove(watch);
        if (!ball->IsDestroying()) ball->Destroy(false);
        return touched;
    };
    // Frozen already (a frozen bat may let it through): no mockery.
    player->FreezePlayersPaddle();
    badBallAtBat();
    EXPECT_EQ(Heard(AudioEventId::BossesBadBatMock), 0);
    RunSeconds(1.5f);
    ASSERT_FALSE(player->IsFrozen());
    // Shielded.
    world->PowerController()->AddPower(0, 1000.0f);
    input.p1.shield.SetValue(true);
    app.RunFrames(2, kFrame);
    ASSERT_TRUE(player->GetBehaviour<IBatShield>()->IsShielded());
    badBallAtBat();
    EXPECT_FALSE(player->IsFrozen());
    EXPECT_EQ(Heard(AudioEventId::BossesBadBatMock), 0);
    // Neither: frozen, mocked.
    input.p1.shield.SetValue(false);
    app.RunFrames(2, kFrame);
    ASSERT_TRUE(badBallAtBat());
    EXPECT_TRUE(player->IsFrozen());
    EXPECT_EQ(Heard(AudioEventId::BossesBadBatMock), 1);
}

// The pit brick's health runs out: the bat retreats and goes 3 s later, the
// bad balls explode, and the pit brick goes when its slow motion ends.
TEST_F(BadBatFight, ThePitBricksDeathRetreatsTheBatAndEndsTheLevel) {
    StartFight();
    ASSERT_TRUE(HitTargetFrom(pit->InitialHp() * 2 / 3 + 10));
    ASSERT_TRUE(RunUntilWithin([&] { return BadBalls().size() == 1; }, 2.0f));
    ASSERT_TRUE(HitTargetFrom(10));
    EXPECT_TRUE(PitState()->IsDying());
    EXPECT_TRUE(BadBalls().empty()) << "a bad ball outlived the death";
    EXPECT_FALSE(pit->IsDestroying());
    EXPECT_EQ(Heard(AudioEventId::BossesBadBatDeath), 1);
    EXPECT_TRUE(bat->AnimatorRef()->GetCurrentAnimatorStateInfo(0).IsName("Retreat"));
    EXPECT_EQ(bat->Behaviours().size(), 1u);
    // Three seconds of game time, which the pit brick's slow motion stretches.
    RunSeconds(2.8f);
    EXPECT_FALSE(bat->IsDestroying());
    ASSERT_TRUE(RunUntilWithin([&] { return bat->IsDestroying(); }, 3.0f));
    ASSERT_TRUE(RunUntilWithin([&] { return pit->IsDestroying(); }, 5.0f));
    ASSERT_TRUE(RunUntilWithin([&] { return std::count(journal.begin(), journal.end(), "LevelGoalsReached 7") == 1; }, 5.0f)) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

}  // namespace
}  // namespace BossArenaTest
