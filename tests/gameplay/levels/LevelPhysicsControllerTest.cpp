// The level's pull towards the bats, over two spawned bats placed and turned
// by the test.
#include <gtest/gtest.h>

#include "gameplay/entities/PlayWorld.h"
#include "gameplay/levels/LevelPhysicsController.h"

namespace Vitrel::Gameplay {
namespace {

class GravityWorld : public BrickTest::PlayWorld {};

TEST_F(GravityWorld, TheNearestBatPullsAwayFromItsFacingAndTheFirstWinsATie) {
    Levels::LevelPhysicsController physics;
    EXPECT_EQ(physics.GetGravityForce(0, 0), Engine::Vector2(0, 0)) << "no bats controller yet";
    physics.SetBatsController(&Bats());
    EXPECT_EQ(physics.GetGravityForce(0, 0), Engine::Vector2(0, 0)) << "no bat spawned";

    auto bottom = Bats().SpawnBat(BatEntry(0));
    auto top = Bats().SpawnBat(BatEntry(1));
    ASSERT_TRUE(bottom && top);
    // Facing is minus the right axis: the bottom bat faces up, the top bat down.
    bottom->Physical()->SetPosition(Engine::Vector3(0, -40, 0));
    bottom->Physical()->SetRight(Engine::Vector3(0, -1, 0));
    top->Physical()->SetPosition(Engine::Vector3(0, 40, 0));
    top->Physical()->SetRight(Engine::Vector3(0, 1, 0));

    struct Case {
        float x, y;
        Engine::Vector2 pull;
    };
    const Case cases[] = {
        {0, -10, {0, -1}},   // nearer the bottom bat
        {25, 10, {0, 1}},    // nearer the top bat
        {0, 0, {0, -1}},     // as near to both: the first bat's
        {-30, 0, {0, -1}},   // the same off the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const Engine::Vector2 pull = physics.GetGravityForce(c.x, c.y);
        EXPECT_NEAR(pull.x, c.pull.x, 1e-5f);
        EXPECT_NEAR(pull.y, c.pull.y, 1e-5f);
    }
}

}  // namespace
}  // namespace Vitrel::Gameplay
