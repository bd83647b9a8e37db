// The pit and the wall: spawning from their entries, the wall's inclusive
// point tests, and which pits are side pits.
#include <gtest/gtest.h>

#include "gameplay/entities/PitController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/WallController.h"

namespace BrickTest {
namespace {

class PitWallWorld : public PlayWorld {
public:
    // Both controllers are destroyed here, ahead of the base class, because they were built on its
    // resources, hub and root object.
    ~PitWallWorld() override {
        pits.Destroy();
        walls.Destroy();
    }
    // Member initialisers run after the base constructor, so the entities, hub and root read here
    // are already set up.
    PitController pits{entities->WallsPitsResources, hub, entitiesRoot};
    WallController walls{entities->WallsPitsResources, hub, entitiesRoot};
};

TEST_F(PitWallWorld, ThePitStandsAtItsEntrysPosition) {
    auto pit = pits.SpawnPit(LevelPitData(PitType::Node_Pit_003, Vector3(0, -46, 0), Vector3(1, 1, 1), "Node_Pit_003", false));
    ASSERT_NE(pit->gameEntityMono(), nullptr);
    EXPECT_EQ(pit->WorldPosition(), Vector3(0, -46, 0));
    EXPECT_EQ(pits.SpawnedCount(), 1);
}

TEST_F(PitWallWorld, WallPointTestsIncludeTheirEdges) {
    // The playfield: x -90 to 90, y -50 to 50.
    auto wall = walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
    EXPECT_EQ(walls.Wall(), wall);
    struct Case {
        Vector3 p;
        bool wall, horizontalPit, verticalPit;
    };
    // The pit tests are open on one side only. x 200 passes the horizontal test while x -90.1
    // fails it, and y 200 passes the vertical test while y -50.1 fails it. (200, 200) fails both,
    // since the horizontal test still limits y and the vertical one x. The first case shows that z
    // plays no part.
    for (const Case c : {Case{Vector3(0, 0, 5), true, true, true}, Case{Vector3(-90, -50, 0), true, true, true},
                         Case{Vector3(90, 50, 0), true, true, true}, Case{Vector3(-90.1f, 0, 0), false, false, false},
                         Case{Vector3(200, 0, 0), false, true, false}, Case{Vector3(0, 200, 0), false, false, true},
                         Case{Vector3(0, -50.1f, 0), false, false, false}, Case{Vector3(200, 200, 0), false, false, false}}) {
        EXPECT_EQ(wall->IsInsideWall(c.p), c.wall) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(wall->IsInsideHorizontalPit(c.p), c.horizontalPit) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(wall->IsInsideVerticalPit(c.p), c.verticalPit) << c.p.x << ", " << c.p.y;
    }
}

// A world point is moved back by the position and divided by the scale before the test: (145, 25)
// becomes (90, 50), exactly the inclusive corner, and x 150 becomes 100, which is outside.
TEST_F(PitWallWorld, AMovedAndScaledWallTestsInItsMeshesSpace) {
    auto wall = walls.SpawnWall(WallType::Node_Wall_002, Vector3(100, 0, 0), Vector3(0.5f, 0.5f, 1));
    // Bounds x -90..90 in the mesh's space: 55..145 in the world.
    EXPECT_TRUE(wall->IsInsideWall(Vector3(145, 25, 0)));
    EXPECT_FALSE(wall->IsInsideWall(Vector3(150, 0, 0)));
    // The world origin maps to x -200. It would count as inside if the wall's position were
    // ignored.
    EXPECT_FALSE(wall->IsInsideWall(Vector3(0, 0, 0)));
}

TEST_F(PitWallWorld, AWallWithoutAMeshContainerHoldsNoPoint) {
    // A pit's template has no mesh container, so building a wall from it directly, past the wall
    // controller, gives the incomplete wall this test needs.
    GameEntityMono* pitTemplate = GameEntityMono::Of(entities->WallsPitsResources->GetPit(PitType::Node_Pit_001).Entity());
    auto wall = Track(GameEntity::Create<Wall>(pitTemplate, Vector3(), Vector3(1, 1, 1), entitiesRoot));
    EXPECT_NE(log.Text().find("The wall has no WallMeshContainer"), std::string::npos);
    // The origin lies inside an ordinary wall at this place, so the refusals come from the missing
    // container and not from the point.
    EXPECT_FALSE(wall->IsInsideWall(Vector3()));
    EXPECT_FALSE(wall->IsInsideHorizontalPit(Vector3()));
    EXPECT_FALSE(wall->IsInsideVerticalPit(Vector3()));
}

TEST_F(PitWallWorld, OnlyTheSidePitsAreHorizontal) {
    // Going through the integers checks both directions: 2 and 6 must be horizontal and the other
    // six values must not.
    for (int value = 0; value <= 7; ++value) {
        const auto type = static_cast<PitType>(value);
        EXPECT_EQ(PitTypeExtensions::IsHorizontal(type), value == 2 || value == 6) << value;
    }
}

}  // namespace
}  // namespace BrickTest
