// The fixture world's level built through the play factories: every record
// becomes its entity with its kind's default behaviours in order, and the
// hinged pair moves as one.
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

// Compares the exact dynamic type, so an object of a class derived from T does not match. The null
// test comes first because typeid on a dereferenced null pointer throws instead of giving false.
template <typename T>
bool Holds(const std::shared_ptr<EntityBehaviour>& behaviour) {
    return behaviour && typeid(*behaviour) == typeid(T);
}

// Checks the counts in the four kind controllers first, then reads the behaviours of one entity
// per kind, and finally makes a ball straight from the factory.
TEST_F(PlayLevelWorld, TheFixtureLevelBuildsEveryRecordWithItsDefaultBehaviours) {
    BuildLevel();
    EXPECT_EQ(Level().WallController().SpawnedCount(), 1);
    EXPECT_EQ(Level().PitController().SpawnedCount(), 1);
    EXPECT_EQ(Level().BatsController().SpawnedCount(), 1);
    EXPECT_EQ(Level().BricksController().SpawnedCount(), 12);

    const auto& pit = Level().PitController().SpawnedReadonly().at(0)->Behaviours();
    // The size checks here are ASSERTs because the indexing below them would run past the end of a
    // shorter list.
    ASSERT_EQ(pit.size(), 1u);
    EXPECT_TRUE(Holds<EntityBehaviourCollisionPitAny>(pit[0]));
    const auto& wall = Level().WallController().SpawnedReadonly().at(0)->Behaviours();
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_TRUE(Holds<EntityBehaviourCollisionWallAny>(wall[0]));

    // The bat's list as the builder orders it, of what is built so far.
    const auto& bat = PlayerBat()->Behaviours();
    // Only the minimum length, the first entry and the last are pinned, so behaviours can be added
    // between them without breaking this test.
    ASSERT_GE(bat.size(), 4u);
    EXPECT_TRUE(Holds<EntityBehaviourBatShardStorm>(bat[0]));
    EXPECT_TRUE(Holds<EntityBehaviourBatControl>(bat.back()));
    for (const auto& b : bat) EXPECT_FALSE(Holds<EntityBehaviourBatShuffle>(b)) << "no shuffle outside co-op";

    // A ball made from a record (as the launch makes one).
    auto ball = factory->CreateEntity(LevelBallData(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1),
                                                    BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
    ASSERT_NE(ball, nullptr);
    const auto& rules = ball->Behaviours();
    // The collision rules are checked by position. Further behaviours may follow the fourth, but
    // none may be inserted among these.
    ASSERT_GE(rules.size(), 4u);
    EXPECT_TRUE(Holds<EntityBehaviourCollisionBallBrick>(rules[0]));
    EXPECT_TRUE(Holds<EntityBehaviourCollisionBallWall>(rules[1]));
    EXPECT_TRUE(Holds<EntityBehaviourCollisionBallBall>(rules[2]));
    EXPECT_TRUE(Holds<EntityBehaviourBallCollisionCreateShockwave>(rules[3]));
    EXPECT_EQ(ball->BehavioursFactory(), behaviours);
}

// The force-field kinds get their own behaviours first, as the level
// builder orders them, with the play tuning.
TEST_F(PlayLevelWorld, ForceFieldBricksAndPowerupsGetTheirOwnBehaviours) {
    BuildLevel();
    using Check = bool (*)(const std::shared_ptr<EntityBehaviour>&);
    // One brick type with the checks its leading behaviours must pass, in order; whatever follows
    // them in the brick's list is not looked at.
    struct Case {
        BrickType type;
        std::vector<Check> first;
    };
    using Gravity = EntityBehaviourBatGravityApplyer;
    const Case cases[] = {
        {BrickType::Node_Brick_018, {Holds<EntityBehaviourGuster>, Holds<EntityBehaviourRemoveGustVortexEffect>}},
        {BrickType::Node_Brick_021, {Holds<EntityBehaviourVortexer>, Holds<EntityBehaviourFragmentDestroyer>}},
        {BrickType::Node_Brick_008, {Holds<Gravity>, Holds<EntityBehaviourBrickRemoveCameraTracking>}},
        {BrickType::Node_Brick_024, {Holds<EntityBehaviourFixJointAngleLimits>, Holds<Gravity>}},
    };
    for (const Case& c : cases) {
        // Adds the brick type to any failure message from this pass of the loop.
        SCOPED_TRACE(ToString(c.type));
        auto brick = factory->CreateEntity(
            LevelBrickData(Vector3(0, 20, 0), Vector3(), Vector3(1, 1, 1), c.type, 0, 0.0f, "", false));
        ASSERT_NE(brick, nullptr);
        const auto& list = brick->Behaviours();
        // Guards both the indexed loop and the list[0] below it, since each case lists two checks.
        ASSERT_GE(list.size(), c.first.size());
        for (size_t i = 0; i < c.first.size(); ++i) EXPECT_TRUE(c.first[i](list[i])) << "behaviour " << i;
        // The tuning is read only when the leading behaviour is a guster; for other bricks the
        // cast gives null and the block is skipped.
        if (auto guster = std::dynamic_pointer_cast<EntityBehaviourGuster>(list[0])) {
            // The product is 62.5, and the 80 degrees below come to about 1.396 radians.
            EXPECT_FLOAT_EQ(guster->Force(), 5000.0f * 0.005f * 2.5f);
            EXPECT_NEAR(guster->MaxAngle(), 80.0f * 3.14159265f / 180.0f, 1e-5f);
        }
        // The next case puts its brick at the same position, so this one is destroyed first.
        brick->Destroy(false);
    }
    auto powerup = factory->CreateEntity(LevelPowerupData(0, Vector3(0, 20, 0), Vector3(), Vector3(1, 1, 1)));
    ASSERT_NE(powerup, nullptr);
    ASSERT_EQ(powerup->Behaviours().size(), 1u);
    EXPECT_TRUE(Holds<Gravity>(powerup->Behaviours()[0]));
}

TEST_F(PlayLevelWorld, TheHingedPairMovesTogether) {
    BuildLevel();
    std::shared_ptr<GameEntity> first, second;
    // The pair is found by record id rather than by position in the list, so spawn order does not
    // matter.
    for (const auto& brick : Level().BricksController().SpawnedReadonly()) {
        const int id = std::static_pointer_cast<Brick>(brick)->LevelBrickData().Id;
        if (id == 9) first = brick;
        if (id == 10) second = brick;
    }
    ASSERT_TRUE(first && second);
    // The link is held at both ends: the first brick's JointsTo names the second, and the second's
    // JointsFrom has the matching entry. The hinge component itself sits on the first brick's
    // object.
    ASSERT_EQ(first->JointsTo().size(), 1u);
    EXPECT_EQ(first->JointsTo()[0].get(), second.get());
    ASSERT_EQ(second->JointsFrom().size(), 1u);
    auto* hinge = first->Rigidbody2D()->gameObject()->GetComponent<Engine::HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody(), second->Rigidbody2D());
    EXPECT_TRUE(hinge->useLimits());

    // Shoved sideways, the first brick drags the second along at the same
    // distance: the anchors meet where the record put the hinge.
    const float apart = (first->WorldPosition() - second->WorldPosition()).magnitude();
    // Kept because an unchanged distance would also hold if neither brick moved; the last check
    // needs the second one to have travelled more than one unit.
    const Vector3 secondBefore = second->WorldPosition();
    // The speed is about 15.8 units a second, so half a second leaves ample room for the one unit
    // of travel required below.
    first->Rigidbody2D()->SetVelocity({-15, 5});
    Seconds(0.5);
    EXPECT_NEAR((first->WorldPosition() - second->WorldPosition()).magnitude(), apart, 0.3f);
    EXPECT_GT((second->WorldPosition() - secondBefore).magnitude(), 1.0f);
}

}  // namespace
}  // namespace BrickTest
