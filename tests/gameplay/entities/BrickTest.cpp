// Bricks: damage by dealer class, the boss pool, death statistics, the
// end-of-frame destruction, and the bricks controller's queries and sweep.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/BrickWorld.h"

namespace BrickTest {
namespace {

using Counted = GameStatistics::Counted;

// The content's table with one kind retuned as a boss target.
BricksResources BossTable(const BricksResources& content, BrickType type, int initialHp) {
    BricksResources table;
    table._bricks = content._bricks;
    BrickData& data = table._bricks.at(type);
    data.InitialHp = initialHp;
    data.IsLevelObjective = true;
    return table;
}

TEST_F(BrickWorld, TenHitsOnABossBrickPayNineSharesAndTheRestOfThePool) {
    level.boss = true;
    const BricksResources table = BossTable(*bricks, BrickType::Node_Brick_009, 1000);
    auto brick = MakeBrick(BrickType::Node_Brick_009, &table);
    ASSERT_TRUE(brick->IsBossBrick());
    PlainDealer hundred(100);
    for (int hit = 0; hit < 9; ++hit) EXPECT_FALSE(brick->HitBrick(&hundred)) << "hit " << hit;
    EXPECT_TRUE(brick->HitBrick(&hundred));
    ASSERT_EQ(score.boss.size(), 10u);
    for (int hit = 0; hit < 9; ++hit) EXPECT_EQ(score.boss[hit], std::make_pair(0, 490000)) << "hit " << hit;
    EXPECT_EQ(score.boss[9], std::make_pair(0, 590000));
    EXPECT_EQ(Brick::TotalBossPointsLeft, 590000);
    // A dead brick takes no further hits.
    EXPECT_TRUE(brick->HitBrick(&hundred));
    EXPECT_EQ(score.boss.size(), 10u);
}

TEST_F(BrickWorld, ABossBrickWithoutDataHitPointsPaysNothingPerHit) {
    level.boss = true;
    const BricksResources table = BossTable(*bricks, BrickType::Node_Brick_009, 0);
    auto brick = MakeBrick(BrickType::Node_Brick_009, &table);
    brick->AddHealth(1000);
    PlainDealer hundred(100);
    EXPECT_FALSE(brick->HitBrick(&hundred));
    ASSERT_EQ(score.boss.size(), 1u);
    EXPECT_EQ(score.boss[0].second, 0);
    EXPECT_EQ(Brick::TotalBossPointsLeft, Brick::BOSS_TOTAL_SCORE_AWARDED);
}

TEST_F(BrickWorld, ABossBrickNeedsItsTypeABossLevelAndTheObjectiveFlag) {
    struct Case {
        BrickType type;
        bool bossLevel;
        bool objective;
        bool expected;
    };
    const Case cases[] = {
        {BrickType::Node_Brick_009, true, true, true},        {BrickType::Node_Octopus_006, true, true, true},
        {BrickType::Node_Brick_001, true, true, false},       {BrickType::Node_Brick_009, false, true, false},
        {BrickType::Node_Brick_009, true, false, false},
    };
    for (const Case& c : cases) {
        level.boss = c.bossLevel;
        BricksResources table = BossTable(*bricks, c.type, 100);
        table._bricks.at(c.type).IsLevelObjective = c.objective;
        auto brick = MakeBrick(c.type, &table);
        EXPECT_EQ(brick->IsBossBrick(), c.expected) << ToString(c.type) << " boss level " << c.bossLevel
                                                    << " objective " << c.objective;
    }
}

TEST_F(BrickWorld, DamageIsTheDealersAmountScaledByItsClass) {
    auto brick = MakeBrick(BrickType::Node_Brick_001);
    auto ball = MakeBall(Vector3(30, 0, 0));
    brick->SetDamageModifierBall(1.5f);
    EXPECT_FLOAT_EQ(brick->CountDamageFrom(ball.get()), 15.0f);  // a default ball deals 10
    PlainDealer other(7);
    EXPECT_FLOAT_EQ(brick->CountDamageFrom(&other), 7.0f);  // any other dealer: as dealt

    brick->SetVulnerability(0.0f);
    EXPECT_FLOAT_EQ(brick->CountDamageFrom(ball.get()), 0.0f);
    brick->SetVulnerability(Brick::VulnerabilityParams(1.0f));
    EXPECT_FLOAT_EQ(brick->CountDamageFrom(ball.get()), 10.0f);
    for (float m : {brick->DamageModifierBall(), brick->DamageModifierShard(), brick->DamageModifierShardStorm(),
                    brick->DamageModifierShockwave(), brick->DamageModifierPaddle()})
        EXPECT_EQ(m, 1.0f);
}

TEST_F(BrickWorld, AHitScaledToNothingStillCountsAsDamageAndSounds) {
    auto brick = MakeBrick(BrickType::Node_Brick_001);
    ASSERT_NE(brick->BrickData().DamageSound, Vitrel::Audio::AudioId{}) << "the content's brick has a damage sound";
    auto ball = MakeBall(Vector3(30, 0, 0));
    brick->SetDamageModifierBall(0.0f);
    std::vector<float> damaged;
    brick->Damaged.Add([&](IDamageable*, IDamageDealer*, float amount) { damaged.push_back(amount); });
    const float before = brick->CurrentHp();
    EXPECT_FALSE(brick->HitBrick(ball.get()));
    EXPECT_EQ(damaged, std::vector<float>{0.0f});
    EXPECT_EQ(brick->CurrentHp(), before);
    EXPECT_EQ(sound.Played(brick->BrickData().DamageSound), 1);
}

TEST_F(BrickWorld, OnlyADealerWithAPlayerScoresTheKill) {
    auto plain = MakeBrick(BrickType::Node_Brick_001);
    PlainDealer killer(1000);
    EXPECT_TRUE(plain->HitBrick(&killer));
    EXPECT_EQ(plain->PlayerIndex(), -1);
    EXPECT_TRUE(score.scores.empty());
    EXPECT_EQ(score.Count(Counted::BRICKS_DESTROYED_TOTAL), 1);
    EXPECT_EQ(score.Count(Counted::BRICKS_DESTROYED_BY_BALL), 0);

    auto byBall = MakeBrick(BrickType::Node_Brick_001);
    auto ball = MakeBall(Vector3(30, 0, 0));
    ball->SetPlayerIndex(1);
    ball->SetDamageAmount(1000);
    EXPECT_TRUE(byBall->HitBrick(ball.get()));
    EXPECT_EQ(byBall->PlayerIndex(), 1);
    EXPECT_EQ(score.scores, std::vector<int>{1});
    EXPECT_EQ(score.Count(Counted::BRICKS_DESTROYED_BY_BALL), 1);
    EXPECT_EQ(score.Count(Counted::BRICKS_DESTROYED_TOTAL), 2);
}

TEST_F(BrickWorld, AKilledBrickStopsSimulatingAndGoesAtTheEndOfTheFrame) {
    auto brick = Controller().SpawnBrick(Entry(BrickType::Node_Brick_001));
    std::vector<bool> destroyed;
    Controller().EntityDestroyed.Add([&](const std::shared_ptr<GameEntity>&, bool ingame) { destroyed.push_back(ingame); });
    PlainDealer killer(1000);
    EXPECT_TRUE(brick->HitBrick(&killer));
    ASSERT_NE(brick->Rigidbody2D(), nullptr);
    EXPECT_FALSE(brick->Rigidbody2D()->simulated());
    EXPECT_EQ(Controller().SpawnedCount(), 1);
    EXPECT_TRUE(destroyed.empty());
    Steps(1);
    EXPECT_EQ(destroyed, std::vector<bool>{true});
    EXPECT_EQ(Controller().SpawnedCount(), 0);
    EXPECT_EQ(effects.explosions.size(), 1u);
    // The only brick of the level was the last one.
    EXPECT_EQ(score.Count(Counted::ENDLESS_BRICKS_CLEARED), 1);
    EXPECT_EQ(rumble.started.size(), 1u);
}

TEST_F(BrickWorld, TheSweepTakesABrickPerStepAndLeavesTheOnesThatStay) {
    for (int i = 0; i < 10; ++i)
        Controller().SpawnBrick(Entry(i == 4 ? BrickType::Node_Brick_009 : BrickType::Node_Brick_001,
                                      Vector3(i * 10.0f, 0, 0)));
    ASSERT_TRUE(Controller().TryDestroyRemainingBricks(1.0f));
    EXPECT_FALSE(Controller().TryDestroyRemainingBricks(1.0f));
    EXPECT_NE(log.Text().find("Destroying remaining bricks"), std::string::npos);
    // Simulated clock: 0.1 s per brick, 0.02 s per frame.
    Steps(26);
    EXPECT_EQ(Controller().SpawnedCount(), 5);
    Steps(30);
    ASSERT_EQ(Controller().SpawnedCount(), 1);
    EXPECT_NE(Controller().GetBrickOfType(BrickType::Node_Brick_009), nullptr);
    // Once it has run out, a new sweep may start.
    Steps(5);
    EXPECT_TRUE(Controller().TryDestroyRemainingBricks(0.1f));
}

TEST_F(BrickWorld, TypeQueriesListLiveBricksOncePerMatchingEntry) {
    auto a = Controller().SpawnBrick(Entry(BrickType::Node_Brick_001));
    auto b = Controller().SpawnBrick(Entry(BrickType::Node_Brick_002, Vector3(10, 0, 0)));
    auto c = Controller().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(20, 0, 0)));
    EXPECT_EQ(Controller().GetBrickOfType(BrickType::Node_Brick_001), a);
    EXPECT_EQ(Controller().GetBrickOfType(BrickType::Node_Brick_003), nullptr);
    using List = std::vector<std::shared_ptr<Brick>>;
    EXPECT_EQ(Controller().GetBricksOfTypes({BrickType::Node_Brick_002, BrickType::Node_Brick_002}), (List{b, b}));
    EXPECT_EQ(Controller().GetBricksOfTypes({BrickType::Node_Brick_001}), (List{a, c}));
    a->Destroy(false);
    EXPECT_EQ(Controller().GetBrickOfType(BrickType::Node_Brick_001), c);
}

TEST_F(BrickWorld, CameraTrackingRaisesOnlyOnAChange) {
    auto brick = MakeBrick(BrickType::Node_Brick_001);
    std::vector<bool> raised;
    brick->CameraTrackingDisabled.Add([&](Brick*, bool value) { raised.push_back(value); });
    brick->SetCameraTrackingEnabled(true);
    brick->SetCameraTrackingEnabled(false);
    brick->SetCameraTrackingEnabled(false);
    brick->SetCameraTrackingEnabled(true);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

// The spawn routine over the content's brick animator: the zoom from
// nothing (with its overshoot) at the mode's speed, held on its first frame
// through the random delay, or the quick pop-in, ends on the authored pose
// with the animator's speed back at 1.
TEST_F(BrickWorld, BricksZoomInAtTheModesSpeedOrPopInAndEndOnTheirPose) {
    struct Case {
        const char* name;
        Vitrel::Gameplay::GameMode mode;
        bool playSpawnAnimation;
        float doneBy;  // seconds: the longest delay and the clip at the mode's speed
        float highestSpeed;
        float lowestScale[2];  // the smallest scale seen lies in this range
    };
    const Case cases[] = {
        {"story zoom", GameMode::Classic, true, 1.1f + 0.5f, 1.0f, {0.0f, 0.3f}},
        {"endless zoom", GameMode::Endless, true, (1.1f + 0.5f) / 3.0f, 3.0f, {0.0f, 0.3f}},
        {"pop-in", GameMode::Classic, false, 0.15f, 1.0f, {0.6f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level.mode = c.mode;
        sound.events.clear();
        LevelBrickData entry(Vector3(), Vector3(), Vector3(1, 1, 1), BrickType::Node_Brick_001, 1, 0.2f, "",
                             c.playSpawnAnimation);
        auto brick = Track(GameEntity::Create<Brick>(entry, *bricks, entitiesRoot, &score, hub, &level, &rumble));
        Engine::Transform* visual = brick->gameEntityMono()->Visual()->transform();
        auto* animator = brick->gameEntityMono()->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        float lowest = 1.0f, highest = 1.0f, fastest = 0.0f, first = -1.0f, previous = -1.0f;
        bool shrank = false;  // full size, then small again: shown whole before its zoom-in
        const int steps = static_cast<int>((c.doneBy + 0.1f) / kStep) + 1;
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            const float scale = visual->localScale().x;
            if (first < 0.0f) first = scale;
            if (previous >= 0.99f && scale < 0.5f) shrank = true;
            previous = scale;
            lowest = std::min(lowest, scale);
            highest = std::max(highest, visual->localScale().x);
            fastest = std::max(fastest, animator->speed());
        }
        EXPECT_TRUE(brick->IsSpawnAnimPlayed);
        EXPECT_FLOAT_EQ(visual->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(visual->localScale().y, 1.0f);
        EXPECT_EQ(animator->speed(), 1.0f);
        EXPECT_FLOAT_EQ(fastest, c.highestSpeed);
        EXPECT_GE(lowest, c.lowestScale[0]);
        EXPECT_LE(lowest, c.lowestScale[1]);
        EXPECT_FALSE(shrank);
        if (c.playSpawnAnimation) {
            EXPECT_GT(highest, 1.05f) << "the zoom overshoots its pose";
            EXPECT_LT(first, 0.05f) << "the random delay holds the zoom's first frame";
        }
        EXPECT_EQ(std::count(sound.events.begin(), sound.events.end(), Vitrel::Audio::AudioEventId::IngameBrickZoomIn), 1);
    }
}

// A brick destroyed while it waits to zoom in gives its pooled object back
// with the animator running at its own speed, not held still.
TEST_F(BrickWorld, ABrickGoneDuringItsSpawnDelayLeavesTheAnimatorRunning) {
    LevelBrickData entry(Vector3(), Vector3(), Vector3(1, 1, 1), BrickType::Node_Brick_001, 1, 0.2f, "", true);
    auto brick = Track(GameEntity::Create<Brick>(entry, *bricks, entitiesRoot, &score, hub, &level, &rumble));
    Engine::Ref<Engine::Animator> animator = brick->gameEntityMono()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator.get(), nullptr);
    Steps(1);
    EXPECT_EQ(animator->speed(), 0.0f) << "held on the zoom's first frame";
    brick->Destroy(false);
    ASSERT_NE(animator.get(), nullptr) << "back in the pool";
    EXPECT_EQ(animator->speed(), 1.0f);
}

}  // namespace
}  // namespace BrickTest
