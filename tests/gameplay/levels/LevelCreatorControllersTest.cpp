// The level creator inside a running world: the level's controller and
// factories made from the world's services, and the refusal to build a
// level while the last one stands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "gameplay/levels/LevelCreator.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"

namespace WorldFlowTest {
namespace {

TEST_F(WorldFlow, ABuiltLevelIsKeptAndTheNextRefusedUntilTheWorldClearsIt) {
    Build(World(0), {});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    LevelCreator& creator = *world->LevelCreator();
    Levels::LevelController* level = Level();
    const auto factory = creator.EntitiesFactory();
    const int bricks = level->LevelEntitiesController()->BricksController().SpawnedCount();

    try {
        creator.CreateControllers(World(0)->Level(1), nullptr, *world);
        ADD_FAILURE() << "a second level was built over the first";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Can't create level while previous level hasn't been cleaned");
    }
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(creator.EntitiesFactory(), factory);
    EXPECT_EQ(level->LevelEntitiesController()->BricksController().SpawnedCount(), bricks);

    // Won, the level is cleared with its controller and the next one built
    // with fresh factories.
    ASSERT_TRUE(WinLevel()) << log.Text();
    EXPECT_EQ(Progress().LevelIndex(), 1);
    EXPECT_NE(creator.EntitiesFactory(), factory);
}

TEST_F(WorldFlow, ALevelsBehavioursAreBuiltWithTheWorldsServices) {
    Build(World(0), {});
    ASSERT_TRUE(WaitLevelCreated()) << log.Text();
    const auto& services = world->LevelCreator()->EntityBehavioursFactory()->GetServices();
    EXPECT_EQ(services.levelController, static_cast<Vitrel::Gameplay::LevelController*>(Level()));
    EXPECT_EQ(services.entitiesController, Level()->LevelEntitiesController());
    EXPECT_EQ(services.scoreController, world->ScoreController());
    EXPECT_EQ(services.livesController, world->LivesController());
    EXPECT_EQ(services.powerController, world->PowerController());
    EXPECT_EQ(services.worldProgressController, static_cast<WorldProgressController*>(world->ProgressController()));
    EXPECT_EQ(services.worldMono, mono);
    EXPECT_EQ(services.movableCameras, mono->MovableCameras());
    EXPECT_EQ(services.powerUpMessageDisplay, hud->PowerUpMessageDisplay());
    EXPECT_EQ(services.hudLevelLabel, nullptr) << "only a full HUD canvas has a level label";
    EXPECT_EQ(services.rumbleController, &rumble);
    EXPECT_NE(services.powerupCooldown, nullptr);
}

}  // namespace
}  // namespace WorldFlowTest
