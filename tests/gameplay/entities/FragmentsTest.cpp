// Fragments: the controller's limits, factors and spawn zone, the scatter's
// speeds, and the level-complete exit; shards and storm parts at level
// completion.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/ShardsController.h"

namespace BrickTest {
namespace {

// Both controllers are built on first use, so a test can choose the mode before anything exists,
// and a test that never asks for shards runs without a shards controller.
class FragmentWorld : public PlayWorld {
public:
    // This body runs before the members and the PlayWorld base are torn down, so the controllers
    // let go of their entities while the hub and the scene root handed to them still exist. A test
    // may have called Destroy already, so a second call has to be harmless.
    ~FragmentWorld() override {
        if (fragments_) fragments_->Destroy();
        if (shards_) shards_->Destroy();
    }
    // The mode counts only on the call that builds the controller. Later calls return the existing
    // one whatever mode they pass, so a test that needs another mode must reset fragments_ first.
    FragmentsController& Fragments(GameMode mode = GameMode::Classic) {
        if (!fragments_)
            fragments_ = std::make_unique<FragmentsController>(mode, PitType::Node_Pit_001, hub, entities, entitiesRoot,
                                                               nullptr, &achievements);
        return *fragments_;
    }
    ShardsController& Shards() {
        if (!shards_)
            shards_ = std::make_unique<ShardsController>(nullptr, hub, entitiesRoot, entities, &score, &achievements);
        return *shards_;
    }
    std::unique_ptr<FragmentsController> fragments_;
    std::unique_ptr<ShardsController> shards_;
};

TEST_F(FragmentWorld, MoreThanAHundredLiveFragmentsStopTheScatterAndAHundredDoesNot) {
    struct Case {
        int live, after;
    };
    for (const Case c : {Case{101, 101}, Case{100, 101}}) {
        // Each round needs a new controller, because live fragments from the round before would
        // count toward the limit.
        fragments_.reset();
        auto& fragments = Fragments();
        // SpawnFragment is not held back by the limit, which is how 101 live ones can exist. The
        // scatter compares the count before it adds: at 100 it still goes ahead and ends at 101,
        // at 101 it adds nothing.
        for (int i = 0; i < c.live; ++i) fragments.SpawnFragment(Vector3());
        fragments.SpawnFragments(Vector3(), 1);
        EXPECT_EQ(fragments.SpawnedCount(), c.after) << c.live << " live";
        fragments.Destroy();
    }
}

TEST_F(FragmentWorld, TheCountIsTheRequestTimesTheModesFactorAtMostTwenty) {
    struct Case {
        GameMode mode;
        float factor;
        int number, count;
    };
    // Endless doubles the request: 3 gives 6, and 15 gives 30, cut to 20. In Classic the factor
    // loses its fraction before it multiplies: 1.9 acts as 1, and 0.5 acts as 0, so 4 requested
    // fragments give none rather than 2.
    for (const Case c : {Case{GameMode::Endless, 1.0f, 15, 20}, Case{GameMode::Endless, 1.0f, 3, 6},
                         Case{GameMode::Classic, 1.9f, 1, 1}, Case{GameMode::Classic, 3.0f, 4, 12},
                         Case{GameMode::Classic, 0.5f, 4, 0}}) {
        fragments_.reset();
        // The recorder belongs to the fixture and outlives each controller, so it is emptied to
        // let the check below see exactly one report per scatter. A scatter of 0 is reported too.
        achievements.fragmentsSpawned.clear();
        auto& fragments = Fragments(c.mode);
        fragments.SetFragmentPowerupFactor(c.factor);
        fragments.SpawnFragments(Vector3(0, 10, 0), c.number);
        EXPECT_EQ(fragments.SpawnedCount(), c.count) << c.number << " x " << c.factor;
        EXPECT_EQ(achievements.fragmentsSpawned, std::vector<int>{c.count});
        fragments.Destroy();
    }
}

TEST_F(FragmentWorld, OnlyPointsInsideThePitsSpawnZoneScatter) {
    // The bottom pit's zone: x -80 to 80, y -10 to 40, edges inside.
    struct Case {
        Vector3 at;
        bool inside;
    };
    for (const Case c : {Case{Vector3(0, 0, 0), true}, Case{Vector3(80, 40, 0), true}, Case{Vector3(-80, -10, 0), true},
                         Case{Vector3(0, -10.5f, 0), false}, Case{Vector3(80.5f, 0, 0), false},
                         Case{Vector3(0, 41, 0), false}}) {
        EXPECT_EQ(!Fragments().IsBeyond(c.at.x, c.at.y), c.inside) << c.at.x << ", " << c.at.y;
        // The same controller serves all the points, and earlier fragments stay alive, so the
        // difference is checked and not the total.
        const int before = Fragments().SpawnedCount();
        Fragments().SpawnFragments(c.at, 1);
        EXPECT_EQ(Fragments().SpawnedCount() - before, c.inside ? 1 : 0);
    }
}

TEST_F(FragmentWorld, ScatteredFragmentsFlyAtTenToThirtyUnitsASecondWithThePowerOfTheirData) {
    Fragments().SpawnFragments(Vector3(0, 10, 0), 20);
    for (const auto& entity : Fragments().SpawnedReadonly()) {
        // No step has run yet, so this is the launch speed, before physics can change it. The
        // small margins absorb rounding in the magnitude.
        const float speed = entity->Rigidbody2D()->velocity().magnitude();
        EXPECT_GE(speed, 10.0f - 1e-3f);
        EXPECT_LE(speed, 30.0f + 1e-3f);
        EXPECT_EQ(std::static_pointer_cast<Fragment>(entity)->PowerAmount(), entities->FragmentsResources->FragmentData().Power());
    }
}

TEST_F(FragmentWorld, AtLevelCompleteFragmentsStopFlyOffAndShrinkButStayAlive) {
    Fragments().SpawnFragments(Vector3(0, 10, 0), 5);
    Fragments().ShowLevelComplete();
    // Flying off and shrinking take time, so the test waits before it reads the final pose. The
    // scale must then be exactly zero.
    Seconds(2.0);
    ASSERT_EQ(Fragments().SpawnedCount(), 5);
    for (const auto& entity : Fragments().SpawnedReadonly()) {
        EXPECT_FALSE(entity->Rigidbody2D()->simulated());
        EXPECT_LT(entity->TransformRef()->position().z, -1000.0f);
        EXPECT_EQ(entity->TransformRef()->localScale(), Vector3());
    }
}

TEST_F(FragmentWorld, TheBatsMarkOnAFragmentIsClearedAtItsNextStep) {
    auto fragment = Fragments().SpawnFragment(Vector3());
    fragment->SetHasPaddleCollision(true);
    Steps(1);
    EXPECT_FALSE(fragment->HasPaddleCollision());
}

// Fragments pass through one another: pulled together onto the bat they
// would otherwise pile into a heap whose contacts cost the physics seconds
// a step.
TEST_F(FragmentWorld, TwoFragmentsOnAHeadOnCourseFlyThroughEachOther) {
    auto left = Fragments().SpawnFragment(Vector3(-3, 0, 0));
    auto right = Fragments().SpawnFragment(Vector3(3, 0, 0));
    left->Rigidbody2D()->SetVelocity({20.0f, 0.0f});
    right->Rigidbody2D()->SetVelocity({-20.0f, 0.0f});
    // The two start 6 units apart and close at 40 units a second, so they would meet after 0.15
    // seconds. In half a second each covers 10 units and ends near x 7 and -7, well past the
    // other's start.
    Seconds(0.5);
    EXPECT_GT(left->Rigidbody2D()->position().x, 3.0f);
    EXPECT_LT(right->Rigidbody2D()->position().x, -3.0f);
    // An unchanged speed rules out even a brief contact that the positions alone might not show.
    EXPECT_NEAR(left->Rigidbody2D()->velocity().x, 20.0f, 1e-3f);
    EXPECT_NEAR(right->Rigidbody2D()->velocity().x, -20.0f, 1e-3f);
}

TEST_F(FragmentWorld, AControllerBeingDestroyedScattersNothingMore) {
    // Bricks dying in the level's cleanup ask for fragments after this.
    Fragments().SpawnFragments(Vector3(), 2);
    Fragments().Destroy();
    EXPECT_EQ(Fragments().SpawnedCount(), 0);
    Fragments().SpawnFragments(Vector3(), 2);
    EXPECT_EQ(Fragments().SpawnedCount(), 0);
}

TEST_F(FragmentWorld, ShardsAndStormPartsRemoveThemselvesAtLevelCompleteAndAStormIsReported) {
    auto shard = Shards().SpawnShard(Vector3(0, 5, 0), Vector3(0, 0, 90), 12);
    Shards().SpawnShardStorm(Vector3(0, 8, 0), Vector3(), 30);
    // The single shard spawned first must not count as a storm, so the total stays at 1.
    EXPECT_EQ(achievements.stormsTriggered, 1);
    EXPECT_EQ(shard->DamageAmount(), 12);
    EXPECT_NEAR(shard->Rigidbody2D()->rotation(), 90.0f, 1e-3f);
    Shards().ShowLevelComplete();
    // No step runs in between: shards leave the list at once, unlike fragments, which stay listed.
    // The shard itself lives on through the test's pointer, but without a scene object.
    EXPECT_EQ(Shards().SpawnedCount(), 0);
    EXPECT_EQ(shard->gameEntityMono(), nullptr);
}

}  // namespace
}  // namespace BrickTest
