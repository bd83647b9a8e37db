// The level's eight entity controllers: their list order, the copy handed
// out, and the level's teardown.
#include <gtest/gtest.h>

#include <typeinfo>

#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PlayWorld.h"

namespace BrickTest {
namespace {

class LevelWorld : public PlayWorld {
public:
    LevelEntitiesController& Level() { return LevelEntities(); }
};

TEST_F(LevelWorld, TheControllersAreListedShardsBatsFragmentsPowerupsBricksBallsPitWall) {
    const std::vector<GameEntityController*> list = Level().ControllersAsReadonly();
    ASSERT_EQ(list.size(), 8u);
    // type_info cannot be copied, so the table keeps pointers and the comparison goes through
    // them. Applying typeid to the dereferenced element gives the controller's actual class, not
    // the base class the list is declared with.
    const std::vector<const std::type_info*> expected = {
        &typeid(ShardsController), &typeid(BatsController),  &typeid(FragmentsController), &typeid(PowerupsController),
        &typeid(BricksController), &typeid(BallsController), &typeid(PitController),       &typeid(WallController)};
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(typeid(*list[i]), *expected[i]) << i;
    // The entry must be the very controller the accessor returns, not another one of the same
    // class.
    EXPECT_EQ(list[1], &Level().BatsController());
}

TEST_F(LevelWorld, TheListHandedOutIsACopy) {
    auto list = Level().ControllersAsReadonly();
    list.clear();
    EXPECT_EQ(Level().ControllersAsReadonly().size(), 8u);
}

TEST_F(LevelWorld, DestroyClearsEveryControllerAndIsHeardBeforeButNotAfter) {
    auto& l = Level();
    // One entity goes into each of the eight controllers, so the totals at the end can be read as
    // one event per controller.
    l.ShardsController().SpawnShard(Vector3(0, 5, 0), Vector3(), 1);
    l.BatsController().SpawnBat(BatEntry());
    l.FragmentsController().SpawnFragment(Vector3());
    l.PowerupsController().DoSpawnPowerup(PowerupType::Node_PUPower_001, Vector3(0, 10, 0));
    l.BricksController().SpawnBrick(Entry(BrickType::Node_Brick_001, Vector3(0, 20, 0)));
    l.BallsController().SpawnBall(BallType::Node_Ball_001, PitType::Node_Pit_001, 0, Vector3(0, -20, 0));
    l.PitController().SpawnPit(BatEntry());
    l.WallController().SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
    int preDestroyed = 0, destroyed = 0;
    for (GameEntityController* controller : l.ControllersAsReadonly()) {
        ASSERT_EQ(controller->SpawnedCount(), 1);
        // Adding !isIngame counts just the announcements marked as cleanup, so a total of 8 also
        // proves that none was sent as an in-game death.
        controller->EntityPreDestroyed.Add(Base::Delegate<void(const std::shared_ptr<GameEntity>&, bool)>(
            [&](const std::shared_ptr<GameEntity>&, bool isIngame) { preDestroyed += !isIngame; }));
        controller->EntityDestroyed.Add(Base::Delegate<void(const std::shared_ptr<GameEntity>&, bool)>(
            [&](const std::shared_ptr<GameEntity>&, bool) { ++destroyed; }));
    }
    l.Destroy();
    // The controllers outlast the teardown: they can still be listed and asked, and each is empty.
    for (GameEntityController* controller : l.ControllersAsReadonly()) EXPECT_EQ(controller->SpawnedCount(), 0);
    EXPECT_EQ(preDestroyed, 8);
    EXPECT_EQ(destroyed, 0);
}

TEST_F(LevelWorld, LevelCompleteRemovesShardsAndPowerupsAndKeepsFragments) {
    auto& l = Level();
    l.ShardsController().SpawnShard(Vector3(0, 5, 0), Vector3(), 1);
    l.PowerupsController().DoSpawnPowerup(PowerupType::Node_PUPower_001, Vector3(0, 10, 0));
    l.FragmentsController().SpawnFragment(Vector3());
    l.ShowLevelComplete();
    // No step runs after ShowLevelComplete, so shards and powerups have to be gone immediately.
    // The fragment is still counted because it stays alive while it leaves the screen.
    EXPECT_EQ(l.ShardsController().SpawnedCount(), 0);
    EXPECT_EQ(l.PowerupsController().SpawnedCount(), 0);
    EXPECT_EQ(l.FragmentsController().SpawnedCount(), 1);
}

}  // namespace
}  // namespace BrickTest
