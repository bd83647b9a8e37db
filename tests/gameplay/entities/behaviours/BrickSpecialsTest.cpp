// The bricks that do more than break: the rocket, the bomb, the planetoid,
// the bubbles and their spawner, and the shard's impact, made through the
// play factories with their tuning and played on real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioId;

// Keeps each hit in the order it came. The dealer pointers are there for identity checks only. The
// delegate is bound to the log's address, so a test takes it off the brick before the log goes out
// of scope.
struct HitLog {
    void OnDamaged(IDamageable*, IDamageDealer* dealer, float amount) { hits.emplace_back(dealer, amount); }
    std::vector<std::pair<IDamageDealer*, float>> hits;
};

// Starts the level in the constructor, so every test body begins in play and spawns its bricks
// into a running level.
class BrickSpecials : public SpecialsWorld {
public:
    BrickSpecials() { StartLevel(); }
};

TEST_F(BrickSpecials, AShardLaunchesAWaitingRocketThatThenFliesAlongItsFacing) {
    auto rocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(-40, 10, 0));
    Steps(2);
    EXPECT_TRUE(rocket->IsIndestructible()) << "a waiting rocket cannot be broken";
    // 100 damage is far more than the rocket's 10 hit points, so a refused hit can only come from
    // its being indestructible.
    PlainDealer dealer(100);
    EXPECT_FALSE(rocket->HitBrick(&dealer));

    auto shard = SpawnShard(Vector3(-40, 5, 0));
    Touch(rocket, shard);
    EXPECT_FALSE(rocket->IsIndestructible());
    EXPECT_FLOAT_EQ(rocket->DamageModifierShardStorm(), 1.0f) << "every modifier back to 1";
    EXPECT_EQ(sound.Played(AudioId::IngameRocketBrickLaunch), 1);
    EXPECT_TRUE(rocket->ContainsBehaviour<EntityBehaviourApplyThrust>());
    EXPECT_TRUE(rocket->ContainsBehaviour<EntityBehaviourRocketFlyCollide>());
    EXPECT_TRUE(rocket->ContainsBehaviour<EntityBehaviourRocketCollide>()) << "removed one frame later";
    // The launch behaviour stays attached until the next frame, so another contact can still reach
    // it within this one. Calling it directly shows that it ignores everything after the first
    // launch.
    rocket->GetBehaviour<EntityBehaviourRocketCollide>()->RocketCollide(shard);
    EXPECT_EQ(sound.Played(AudioId::IngameRocketBrickLaunch), 1) << "launched once";
    Steps(1);
    EXPECT_FALSE(rocket->ContainsBehaviour<EntityBehaviourRocketCollide>());

    // The rocket is spawned unrotated, so its right axis is +x and it has to fly towards -x while
    // its height stays at 10.
    const float x0 = rocket->WorldPosition().x;
    Steps(10);
    EXPECT_LT(rocket->WorldPosition().x, x0 - 1.0f) << "thrust along minus its right axis";
    EXPECT_NEAR(rocket->WorldPosition().y, 10.0f, 0.1f);
}

// The contacts that must do nothing come first, because a launch can't be undone and would hide
// them. The bonus ball rests 20 units below the rocket, so it meets the rocket only through the
// staged touch.
TEST_F(BrickSpecials, OnlyDefaultBallsPitsShardsAndStormPartsLaunchARocket) {
    auto rocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(0, 10, 0));
    auto brick = SpawnBrick(BrickType::Node_Brick_001, Vector3(30, 10, 0));
    auto bonus = SpawnBall(Vector3(0, -20, 0), {0, 0}, BallType::Node_BonusBall_001);
    Steps(2);
    Touch(rocket, brick);
    Touch(rocket, bonus);
    EXPECT_TRUE(rocket->IsIndestructible());
    // Touch reports a contact wherever the two entities stand; this part is 40 units away. The
    // last argument of SpawnShard makes it a storm part.
    Touch(rocket, SpawnShard(Vector3(0, -30, 0), true));
    EXPECT_FALSE(rocket->IsIndestructible()) << "a storm part launches it";
}

TEST_F(BrickSpecials, ADefaultBallNeitherDamagesAWaitingRocketNorStopsAFlyingOne) {
    auto rocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(40, 0, 0));
    // The ball starts 8 units below and rises at 40 units per second, so it arrives within 0.2 s,
    // well inside the limit of one second.
    auto ball = SpawnBall(Vector3(40, -8, 0), {0, 40});
    HitLog log;
    rocket->Damaged.Add(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(&log, &HitLog::OnDamaged));
    ASSERT_TRUE(StepUntil([&] { return !rocket->IsIndestructible(); }, 1.0)) << "the ball launched it";
    // Only the ball's blast reaches it (2 points), not the ball's own hit.
    for (const auto& hit : log.hits) EXPECT_NE(hit.first, dynamic_cast<IDamageDealer*>(ball.get()));

    Steps(5);
    // The speed is sampled before the second contact. A more negative x two steps later shows that
    // the thrust still accelerates the rocket and that the ball did not stop it.
    const Engine::Vector2 flying = rocket->Rigidbody2D()->velocity();
    ASSERT_LT(flying.x, 0.0f);
    const size_t hits = log.hits.size();
    Touch(rocket, ball);
    Steps(2);
    EXPECT_EQ(log.hits.size(), hits) << "a default ball does not set it off";
    EXPECT_LT(rocket->Rigidbody2D()->velocity().x, flying.x) << "still under thrust";
    rocket->Damaged.Remove(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(&log, &HitLog::OnDamaged));
}

TEST_F(BrickSpecials, AFlyingRocketStrikingTheWallHitsItselfOncePerContactAndBlowsUp) {
    // The near brick is about 15.6 units from the rocket (10 across, 12 up) and the far one about
    // 42.4 (30 across, 30 up), so the blast should take only the first.
    auto rocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(-70, 0, 0));
    auto near = SpawnBrick(BrickType::Node_Brick_001, Vector3(-80, 12, 0));
    auto far = SpawnBrick(BrickType::Node_Brick_001, Vector3(-40, 30, 0));
    Steps(2);
    // Each strike costs 10. The first leaves 20, so the rocket lives to be touched twice more in
    // one frame, and those two hits bring it to zero.
    rocket->SetInitialHp(30);
    rocket->SetCurrentHp(30);  // survives two strikes
    HitLog log;
    rocket->Damaged.Add(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(&log, &HitLog::OnDamaged));
    auto wall = Level().WallController().Wall();
    Touch(rocket, SpawnShard(Vector3(-70, -5, 0)));
    Steps(1);

    Touch(rocket, wall);
    EXPECT_EQ(sound.calls.back(), std::make_pair(false, AudioId::IngameRocketBrickLaunch)) << "its engine falls silent";
    EXPECT_TRUE(log.hits.empty()) << "the hit comes a frame later";
    Steps(1);
    ASSERT_EQ(log.hits.size(), 1u);
    // The cast turns the rocket into the same base pointer that the event passes, since the
    // address of a base part can differ from that of the whole object.
    EXPECT_EQ(log.hits[0].first, static_cast<IDamageDealer*>(rocket.get())) << "it hits itself";
    EXPECT_FLOAT_EQ(log.hits[0].second, 10.0f);
    Touch(rocket, wall);
    Touch(rocket, wall);
    Steps(1);
    EXPECT_EQ(log.hits.size(), 3u) << "one hit per contact";
    // The log comes off before the rocket is destroyed, as it has served its purpose and later
    // hits don't matter here.
    rocket->Damaged.Remove(Base::Delegate<void(IDamageable*, IDamageDealer*, float)>(&log, &HitLog::OnDamaged));
    ASSERT_TRUE(StepUntil([&] { return rocket->IsDestroying(); }, 0.2));

    EXPECT_TRUE(StepUntil([&] { return near->IsDestroying(); }, 0.2)) << "its bomb blew up the brick beside it";
    EXPECT_FALSE(far->IsDestroying());
    ASSERT_EQ(cameras.shakes.size(), 1u);
    EXPECT_EQ(cameras.shakes[0], std::make_pair(90.0f, false));
}

TEST_F(BrickSpecials, ARocketFliesIntoTheWallOnRealPhysicsAndExplodes) {
    auto rocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(-60, 0, 0));
    Steps(2);
    // Only the launch is staged. The contact with the wall has to come from the rocket's own
    // flight.
    Touch(rocket, SpawnShard(Vector3(-60, -5, 0)));
    ASSERT_TRUE(StepUntil([&] { return rocket->IsDestroying(); }, 3.0)) << "it flew into the left wall";
    EXPECT_LT(rocket->PreviousFramePosition().x, -80.0f);
    EXPECT_EQ(cameras.shakes.size(), 1u);
}

// Bricks around a bomb at the origin: (where, hit by the blast).
struct BlastCase {
    const char* name;
    Vector3 position;
    bool hit;
};

class BombReach : public BrickSpecials, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BombReach, ABombKilledInPlayHitsTheBricksWithinItsRadiusForFiveHundred) {
    auto bomb = SpawnBrick(BrickType::Node_Brick_020, Vector3());
    auto other = SpawnBrick(BrickType::Node_Brick_016, GetParam().position);
    Steps(2);
    // With 1000 hit points the brick survives a blast of 500, so the damage can be read off what
    // remains.
    other->SetInitialHp(1000);
    other->SetCurrentHp(1000);
    // The player is set before the hit, because the blast hands on whichever player the bomb has
    // when it goes off.
    bomb->SetPlayerIndex(1);
    PlainDealer dealer(100);
    bomb->HitBrick(&dealer);
    Steps(2);
    ASSERT_TRUE(bomb->IsDestroying());
    EXPECT_FLOAT_EQ(other->CurrentHp(), GetParam().hit ? 500.0f : 1000.0f);
    if (GetParam().hit) {
        EXPECT_EQ(other->PlayerIndex(), 1) << "the brick takes the bomb's player";
    }
}

// The cases bracket a circular reach of about 20 units. (14, 14) is 19.8 away and is hit, while
// (15, 15) is 21.2 away and is not, although each of its coordinates is below 20; a square test
// would wrongly include it.
INSTANTIATE_TEST_SUITE_P(Reach, BombReach,
                         ::testing::Values(BlastCase{"Right", {19.9f, 0, 0}, true},
                                           BlastCase{"Below", {0, -19.9f, 0}, true},
                                           BlastCase{"Diagonal", {14, 14, 0}, true},
                                           BlastCase{"OutOfReach", {20.5f, 0, 0}, false},
                                           BlastCase{"DiagonalOut", {15, 15, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrickSpecials, TheBlastIsScaledByTheShockwaveModifierAndFreesEveryWaitingRocket) {
    auto bomb = SpawnBrick(BrickType::Node_Brick_020, Vector3());
    auto armoured = SpawnBrick(BrickType::Node_Brick_001, Vector3(10, 0, 0));
    // This rocket is about 76 units from the bomb, far outside the blast, so losing its protection
    // can't be a side effect of being hit.
    auto farRocket = SpawnBrick(BrickType::Node_Brick_019, Vector3(70, 30, 0));
    Steps(2);
    armoured->SetDamageModifierShockwave(0.01f);
    ASSERT_TRUE(farRocket->IsIndestructible());
    PlainDealer dealer(100);
    bomb->HitBrick(&dealer);
    Steps(2);
    EXPECT_FLOAT_EQ(armoured->CurrentHp(), 5.0f) << "500 x 0.01";
    EXPECT_FALSE(farRocket->IsIndestructible()) << "breakable, however far";
    EXPECT_FLOAT_EQ(farRocket->CurrentHp(), 10.0f) << "but not hit";
}

TEST_F(BrickSpecials, TwoBombsInReachBothExplode) {
    // The last brick is 28 units from the first bomb but only 16 from the second, so its end
    // proves the chain. The two shakes show that each bomb goes off once, even though they lie in
    // each other's reach.
    auto first = SpawnBrick(BrickType::Node_Brick_020, Vector3());
    auto second = SpawnBrick(BrickType::Node_Brick_020, Vector3(12, 0, 0));
    auto beyond = SpawnBrick(BrickType::Node_Brick_001, Vector3(28, 0, 0));
    Steps(2);
    PlainDealer dealer(100);
    first->HitBrick(&dealer);
    ASSERT_TRUE(StepUntil([&] { return beyond->IsDestroying(); }, 0.2)) << "only the second bomb reaches it";
    EXPECT_TRUE(second->IsDestroying());
    EXPECT_EQ(cameras.shakes.size(), 2u);
}

TEST_F(BrickSpecials, ABombOrPlanetoidClearedAwaySetsOffNothing) {
    auto bomb = SpawnBrick(BrickType::Node_Brick_020, Vector3());
    auto neighbour = SpawnBrick(BrickType::Node_Brick_001, Vector3(10, 0, 0));
    auto planetoid = SpawnBrick(BrickType::Node_Brick_003, Vector3(-30, 0, 0));
    Steps(2);
    // Destroy(false) is the cleanup path. The bomb's neighbour stands 10 units away, well within
    // reach, so an explosion would show in its hit points.
    bomb->Destroy(false);
    planetoid->Destroy(false);
    Steps(2);
    EXPECT_FALSE(neighbour->IsDestroying());
    EXPECT_FLOAT_EQ(neighbour->CurrentHp(), 10.0f);
    EXPECT_TRUE(cameras.shakes.empty());
    EXPECT_EQ(LiveBricksOf(BrickType::Node_Brick_011) + LiveBricksOf(BrickType::Node_Brick_012), 0);
}

TEST_F(BrickSpecials, APlanetoidKilledInPlayLeavesTwoBricksMovingAsItDid) {
    auto planetoid = SpawnBrick(BrickType::Node_Brick_003, Vector3(-30, 20, 0), 45);
    Steps(2);
    // Movement and spin are given by hand, so the halves have known values to inherit.
    planetoid->Rigidbody2D()->SetVelocity({5, -2});
    planetoid->Rigidbody2D()->SetAngularVelocity(30);
    Steps(1);
    PlainDealer dealer(100);
    planetoid->HitBrick(&dealer);
    // The pose is read after the hit but before waiting for the planetoid to go, because the
    // halves are compared with the place where it broke.
    const Vector3 at = planetoid->WorldPosition();
    const float angle = planetoid->TransformRef()->localEulerAngles().z;
    ASSERT_TRUE(StepUntil([&] { return planetoid->IsDestroying(); }, 0.1));
    std::vector<std::shared_ptr<Brick>> halves;
    // The halves are collected in the controller's own order, and the check on the first one
    // depends on that order.
    for (const auto& e : Level().BricksController().SpawnedReadonly()) {
        auto brick = std::static_pointer_cast<Brick>(e);
        if (brick->Type() == BrickType::Node_Brick_011 || brick->Type() == BrickType::Node_Brick_012)
            halves.push_back(brick);
    }
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0]->Type(), BrickType::Node_Brick_011);
    for (const auto& half : halves) {
        EXPECT_LT(Vector3::Distance(half->WorldPosition(), at), 0.5f);
        EXPECT_NEAR(half->TransformRef()->localEulerAngles().z, angle, 0.01f);
        EXPECT_NEAR(half->Rigidbody2D()->velocity().x, 5.0f, 0.01f);
        EXPECT_NEAR(half->Rigidbody2D()->angularVelocity(), 30.0f, 0.01f);
        EXPECT_TRUE(half->LevelBrickData().PlaySpawnAnimation);
        EXPECT_EQ(half->LevelBrickData().Id, -1);
    }
}

TEST_F(BrickSpecials, ABubbleScrubsItsExpiryToItsAgeThenPopsWithoutFragments) {
    auto bubble = SpawnBrick(BrickType::Node_Brick_002, Vector3(0, 10, 0));
    // 19 s of a 20 s life is 0.95 of the way through.
    Seconds(19.0);
    Engine::Animator* animator = bubble->AnimatorRef();
    ASSERT_NE(animator, nullptr);
    Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Expiring"));
    // 0.95 as scrubbed, plus the frame the animator has played since.
    EXPECT_NEAR(state.normalizedTime, 0.96f, 0.015f);

    // 20.5 s have now passed. The bubble expired at 20 s and is half a second into a destroy
    // animation of one second, hence 0.5, and it must still be alive.
    Seconds(1.5);
    state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Destroying"));
    EXPECT_NEAR(state.normalizedTime, 0.5f, 0.05f);
    EXPECT_FALSE(bubble->IsDestroying());
    ASSERT_TRUE(StepUntil([&] { return bubble->IsDestroying(); }, 0.6)) << "gone after its destroy second";
    EXPECT_FALSE(bubble->SpawnParticlesAtDeath);
    Steps(2);
    EXPECT_EQ(Level().FragmentsController().SpawnedCount(), 0);
}

// The counts are read at about 0.06, 2.06, 2.36 and 4.56 s. The second bubble therefore has to
// appear between 2.06 and 2.36 s, and the third by 4.56 s.
TEST_F(BrickSpecials, TheSpawnerReleasesABubbleAtOnceThenEveryIntervalUntilTheLevelEnds) {
    auto spawner = SpawnBrick(BrickType::Node_Brick_004, Vector3(20, 20, 0));
    Steps(3);
    EXPECT_EQ(LiveBricksOf(BrickType::Node_Brick_002), 1) << "the first one once its spawn animation played";
    Seconds(2.0);
    EXPECT_EQ(LiveBricksOf(BrickType::Node_Brick_002), 1);
    Seconds(0.3);
    EXPECT_EQ(LiveBricksOf(BrickType::Node_Brick_002), 2);
    Seconds(2.2);
    EXPECT_EQ(LiveBricksOf(BrickType::Node_Brick_002), 3);
    for (const auto& e : Level().BricksController().SpawnedReadonly()) {
        auto brick = std::static_pointer_cast<Brick>(e);
        // The spawner is in the same list and does not drift, so other types are skipped.
        if (brick->Type() != BrickType::Node_Brick_002) continue;
        EXPECT_NEAR(brick->Rigidbody2D()->velocity().magnitude(), 0.8f, 0.01f) << "drifting off";
    }

    playLevel.MarkEnded();
    // Five seconds would be enough for two more bubbles if the spawner were still running.
    Seconds(5.0);
    EXPECT_EQ(LiveBricksOf(BrickType::Node_Brick_002), 3);
    // The spawner carries two behaviours of this type, and both must still be attached after the
    // level's end.
    int spawners = 0;
    for (const auto& b : spawner->Behaviours())
        spawners += dynamic_cast<EntityBehaviourSpawnInstanceBrick*>(b.get()) != nullptr;
    EXPECT_EQ(spawners, 2) << "stopped, not removed";
}

TEST_F(BrickSpecials, AShardDyingInPlayLeavesAnImpactAndACleanupNone) {
    auto first = SpawnShard(Vector3(10, 0, 0));
    auto second = SpawnShard(Vector3(-10, 0, 0));
    // The snapshot is taken once both shards exist, so only what a death adds counts as new. It is
    // taken again before the second death, or the first impact would be counted twice.
    auto before = ActiveChildren(entitiesRoot);
    first->Destroy(true);
    EXPECT_EQ(NewlyActive(entitiesRoot, before), 1) << "the impact beside the shard";
    before = ActiveChildren(entitiesRoot);
    second->Destroy(false);
    EXPECT_EQ(NewlyActive(entitiesRoot, before), 0);
}

}  // namespace
}  // namespace BrickTest
