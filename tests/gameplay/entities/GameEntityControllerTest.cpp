#include <gtest/gtest.h>

#include "EntityTestWorld.h"

namespace EntityTest {
namespace {

class ControllerWorld : public EntityWorld {
public:
    ControllerWorld() : controller(hub, entitiesRoot) {}
    ~ControllerWorld() override { controller.Destroy(); }

    std::shared_ptr<TestEntity> Spawn(Vector3 position = {}) { return controller.Spawn(Template("Ball"), position); }

    TestController controller;
};

TEST_F(ControllerWorld, SpawnFinishListsTicksAndAnnounces) {
    std::vector<std::pair<int, size_t>> spawned;  // (listed count, behaviours) at EntitySpawned
    controller.EntitySpawned.Add([&](const std::shared_ptr<GameEntity>& e) {
        spawned.emplace_back(controller.SpawnedCount(), e->Behaviours().size());
    });
    auto e = Spawn();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0], std::make_pair(1, size_t{0}));
    // Ticked on the physics step: the velocity sample follows the body.
    e->Rigidbody2D()->SetVelocity({7, 0});
    Steps(1);
    EXPECT_EQ(e->CurrentFrameVelocity(), Vector3(7, 0, 0));
}

TEST_F(ControllerWorld, TheCountHasDroppedWhenEntityDestroyedIsRaised) {
    auto a = Spawn();
    auto b = Spawn(Vector3(10, 0, 0));
    auto c = Spawn(Vector3(20, 0, 0));
    int countSeen = -1;
    bool ingameSeen = false;
    controller.EntityDestroyed.Add([&](const std::shared_ptr<GameEntity>& e, bool isIngame) {
        EXPECT_EQ(e, b);
        countSeen = controller.SpawnedCount();
        ingameSeen = isIngame;
    });
    b->Destroy(true);
    EXPECT_EQ(countSeen, 2);
    EXPECT_TRUE(ingameSeen);
    auto left = controller.SpawnedReadonly();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], a);  // order kept
    EXPECT_EQ(left[1], c);
}

TEST_F(ControllerWorld, DestroyEndsEveryEntityQuietlyEvenAnIndestructibleOne) {
    auto tough = Spawn();
    tough->SetIsIndestructible(true);
    auto plain = Spawn(Vector3(10, 0, 0));
    int destroyed = 0, preDestroyed = 0;
    controller.EntityDestroyed.Add([&](const std::shared_ptr<GameEntity>&, bool) { ++destroyed; });
    controller.EntityPreDestroyed.Add([&](const std::shared_ptr<GameEntity>&, bool isIngame) {
        EXPECT_FALSE(isIngame);
        ++preDestroyed;
    });
    controller.Destroy();
    EXPECT_TRUE(tough->IsDestroying());
    EXPECT_TRUE(plain->IsDestroying());
    EXPECT_EQ(controller.SpawnedCount(), 0);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(preDestroyed, 2);
}

TEST_F(ControllerWorld, AVetoedDestructionReachesEntityPreDestroyedOnlyOnce) {
    auto e = Spawn();
    bool vetoed = false;
    e->PreDestroy.Add([&](IDestroyable*, bool) {
        if (!vetoed) e->SetIsIndestructible(vetoed = true);
    });
    int pre = 0;
    controller.EntityPreDestroyed.Add([&](const std::shared_ptr<GameEntity>&, bool) { ++pre; });
    e->Destroy(true);
    e->SetIsIndestructible(false);
    e->Destroy(true);
    EXPECT_EQ(pre, 1);
    EXPECT_TRUE(e->IsDestroying());
}

// Entities dying during a walk (one retires itself, one takes a neighbour
// with it) disturb nothing: the walk runs over a copy. Destroyed entities
// stay held by the test's lists and the event arguments, as in play.
TEST_F(ControllerWorld, AWalkOverACopySurvivesEntitiesDyingDuringIt) {
    std::vector<std::shared_ptr<TestEntity>> all;
    for (int i = 0; i < 6; ++i) all.push_back(Spawn(Vector3(10.0f * static_cast<float>(i), 0, 0)));
    all[1]->onLevelComplete = [&] { all[1]->Destroy(true); };
    all[2]->onLevelComplete = [&] { all[3]->Destroy(true); };
    all[4]->onLevelComplete = [&] { controller.Clear(); };
    std::vector<std::shared_ptr<GameEntity>> heard;
    controller.EntityDestroyed.Add([&](const std::shared_ptr<GameEntity>& e, bool) { heard.push_back(e); });

    controller.ShowLevelComplete();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(all[static_cast<size_t>(i)]->IsDestroying());
        // Every entity that was in the copy when the walk began was visited,
        // dead or alive; a destroyed one answers without a scene object.
        EXPECT_EQ(all[static_cast<size_t>(i)]->levelCompleteCalls, 1);
    }
    EXPECT_EQ(controller.SpawnedCount(), 0);
    EXPECT_EQ(heard.size(), 6u);
    // Held destroyed entities are safe to ask.
    for (const auto& e : heard) {
        EXPECT_EQ(e->Rigidbody2D(), nullptr);
        EXPECT_EQ(e->WorldPosition(), Vector3());
        e->Update();
        e->EnableCollisions(false);
        e->Destroy(true);
    }
    Steps(2);
}

}  // namespace
}  // namespace EntityTest
