// The small rules on balls and bricks: the ball's shockwave, the life back
// on retrieval, the gust look, the gust-immunity marker and the overkill
// achievement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

// Checks small entity rules by building a running level, spawning single balls, bricks and storm
// parts, then raising one contact or hit by hand and reading back health, lives, kills or newly
// active objects. The level is started in the constructor, so entities spawned in a test body join
// a level already under way. Touch invokes the event of its first argument only, so just that
// entity's behaviours react. Steps runs frames between hits where the bricks controller has to
// catch up. The marker cases use their own fixture, because they must choose world and level
// before the start.
class SideBehaviours : public SpecialsWorld {
public:
    SideBehaviours() { StartLevel(); }
    // A brick that survives many small hits.
    std::shared_ptr<Brick> Target(Vector3 position) {
        auto brick = SpawnBrick(BrickType::Node_Brick_001, position);
        // Both values are set, so the brick starts at full health and each lost point reads
        // directly off 100.
        brick->SetInitialHp(100);
        brick->SetCurrentHp(100);
        return brick;
    }
};

// A brick at `offset` from a contact at the origin: (hit by the blast).
struct ShockCase {
    const char* name;
    Vector3 offset;
    bool hit;
};

class ShockwaveReach : public SideBehaviours, public ::testing::WithParamInterface<ShockCase> {};

// The contact is with the wall and the ball sits about 72 units from it, so the brick can only
// lose health if the blast is measured from the contact point and not from the ball. A brick in
// reach loses 2 points and takes over the ball's player index.
TEST_P(ShockwaveReach, ABallContactHitsTheBricksWithinFifteenUnitsOfThePoint) {
    const Vector3 contact(0, 10, 0);
    auto ball = SpawnBall(Vector3(60, -30, 0), {0, 0});
    auto brick = Target(contact + GetParam().offset);
    ball->SetPlayerIndex(1);
    Touch(ball, Level().WallController().Wall(), contact);
    EXPECT_FLOAT_EQ(brick->CurrentHp(), GetParam().hit ? 98.0f : 100.0f);
    if (GetParam().hit) {
        EXPECT_EQ(brick->PlayerIndex(), 1);
    }
}

// The limit is inclusive and the distance is a straight line: the offset (9, 12) gives the root of
// 81 + 144, exactly 15, although neither axis reaches it.
INSTANTIATE_TEST_SUITE_P(Reach, ShockwaveReach,
                         ::testing::Values(ShockCase{"Exactly15", {15, 0, 0}, true},
                                           ShockCase{"Diagonal", {9, 12, 0}, true},
                                           ShockCase{"JustOut", {15.05f, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideBehaviours, ABallTouchingABallShowsNoImpactButStillHitsBricksAround) {
    auto ball = SpawnBall(Vector3(-60, -30, 0), {0, 0});
    auto other = SpawnBall(Vector3(-62, -30, 0), {0, 0});
    auto brick = Target(Vector3(-55, -30, 0));
    // The ball-ball rule shows its own impact; without it only the blast acts.
    ball->RemoveBehaviour<EntityBehaviourCollisionBallBall>();
    // The snapshot is taken after all spawning, so only what the contact itself wakes or creates
    // counts as new.
    auto before = ActiveChildren(worldRoot);
    // The contact lies 6 units from the brick at x = -55, well within the blast.
    Touch(ball, other, Vector3(-61, -30, 0));
    EXPECT_EQ(NewlyActive(worldRoot, before), 0);
    EXPECT_FLOAT_EQ(brick->CurrentHp(), 98.0f);
    // A brick shows nothing of its own outside boss levels.
    before = ActiveChildren(worldRoot);
    Touch(ball, brick, Vector3(-56, -30, 0));
    EXPECT_EQ(NewlyActive(worldRoot, before), 1) << "anything else shows the impact";
}

// The hit of 10 and the blast of 2 both land on the touched brick: 100 - 10 - 2 = 88.
TEST_F(SideBehaviours, TheBallsOwnHitComesOnTopOfItsBlast) {
    auto ball = SpawnBall(Vector3(0, -30, 0), {0, 0});
    auto brick = Target(Vector3(0, 0, 0));
    std::static_pointer_cast<BallDefault>(std::static_pointer_cast<GameEntity>(ball))->SetDamageAmount(10);
    Touch(ball, brick, Vector3(0, -1.5f, 0));
    EXPECT_FLOAT_EQ(brick->CurrentHp(), 88.0f);
}

TEST_F(SideBehaviours, BonusBallsCarryNeitherTheShockwaveNorTheLifeBack) {
    auto bonus = SpawnBall(Vector3(0, -30, 0), {0, 0}, BallType::Node_BonusBall_001);
    EXPECT_FALSE(bonus->ContainsBehaviour<EntityBehaviourBallCollisionCreateShockwave>());
    EXPECT_FALSE(bonus->ContainsBehaviour<EntityBehaviourBallReturnOnRetrieval>());
    auto heavy = SpawnBall(Vector3(10, -30, 0), {0, 0}, BallType::Node_HeavyBall_001);
    EXPECT_TRUE(heavy->ContainsBehaviour<EntityBehaviourBallCollisionCreateShockwave>());
    EXPECT_TRUE(heavy->ContainsBehaviour<EntityBehaviourUnstoppable>());
}

TEST_F(SideBehaviours, ABallTurningIntoTheRetrievalBallGivesItsLifeBack) {
    auto ball = SpawnBall(Vector3(0, -30, 0), {0, 0});
    // Read after the ball has been spawned, so only the two replacements can change the count.
    const int reserve = lives.CurrentLivesAmount();
    // An ordinary replacement must leave the lives alone; this shows that the later gain comes
    // from the retrieval type and not from replacing as such.
    ball->ReplaceBall(BallType::Node_LightBall_001, false);
    EXPECT_EQ(lives.CurrentLivesAmount(), reserve);
    ball->ReplaceBall(BallType::Node_Node_BallRetrieval_001, false);
    EXPECT_EQ(lives.CurrentLivesAmount(), reserve + 1);
}

TEST_F(SideBehaviours, AStormPartsFirstKillOfTheLastBrickIsAnOverkillAndItsSecondNever) {
    auto first = SpawnBrick(BrickType::Node_Brick_001, Vector3(-20, 20, 0));
    auto second = SpawnBrick(BrickType::Node_Brick_001, Vector3(20, 20, 0));
    auto part = std::static_pointer_cast<ShardStorm>(SpawnShard(Vector3(0, -30, 0), true, 100));
    auto other = std::static_pointer_cast<ShardStorm>(SpawnShard(Vector3(10, -30, 0), true, 100));
    first->HitBrick(part.get());
    EXPECT_EQ(part->KillsDone, 1);
    EXPECT_EQ(achievements.overkills, 0) << "another brick still stands";
    Steps(1);
    // This is now the last brick standing, but the part already has one kill, so only the
    // first-kill condition can hold the achievement back.
    second->HitBrick(part.get());
    EXPECT_EQ(part->KillsDone, 2);
    EXPECT_EQ(achievements.overkills, 0) << "not its first kill";

    auto last = SpawnBrick(BrickType::Node_Brick_001, Vector3(0, 20, 0));
    Steps(1);
    // The rest depends on the two dead bricks having left the controller, with only the new one
    // counted.
    ASSERT_EQ(Level().BricksController().SpawnedCount(), 1);
    PlainDealer ball(100);
    auto spare = SpawnBrick(BrickType::Node_Brick_001, Vector3(30, 20, 0));
    // The spare dies to a plain dealer, which leaves one brick again and the second part still
    // without a kill.
    spare->HitBrick(&ball);
    EXPECT_EQ(other->KillsDone, 0) << "kills by anything else do not count";
    Steps(1);
    // Both conditions meet here for the first time: a first kill, on the last brick.
    last->HitBrick(other.get());
    EXPECT_EQ(achievements.overkills, 1);
}

// Brick 18's marker at (brick, world, level): (kept).
struct MarkerCase {
    const char* name;
    BrickType type;
    int world;
    int level;
    bool kept;
};

// Built straight on the base world, because the other fixture would start the level before the
// case's world and level are set.
class GustMarker : public SpecialsWorld, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(GustMarker, SurvivesTheLevelStartOnlyOnBrickEighteenInWorldFiveLevelTwo) {
    progress.worldIndex = GetParam().world;
    progress.levelIndex = GetParam().level;
    auto brick = SpawnBrick(GetParam().type, Vector3(0, 20, 0));
    behaviours->AddBehaviour(brick, EntityBehaviourType::RemoveGustVortexEffect, {});
    // Confirms the marker was there before the start, so a missing one afterwards was removed by
    // it.
    ASSERT_TRUE(brick->ContainsBehaviour<EntityBehaviourRemoveGustVortexEffect>());
    StartLevel();
    EXPECT_EQ(brick->ContainsBehaviour<EntityBehaviourRemoveGustVortexEffect>(), GetParam().kept);
}

// Each rejected case differs from the kept one in a single value, so level, world and brick type
// are each shown to matter.
INSTANTIATE_TEST_SUITE_P(Levels, GustMarker,
                         ::testing::Values(MarkerCase{"World5Level2", BrickType::Node_Brick_018, 5, 2, true},
                                           MarkerCase{"OtherLevel", BrickType::Node_Brick_018, 5, 1, false},
                                           MarkerCase{"OtherWorld", BrickType::Node_Brick_018, 4, 2, false},
                                           MarkerCase{"OtherBrick", BrickType::Node_Brick_001, 5, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideBehaviours, TheGustLookSpawnsFiveTimesASecondAlongThePhysicalRightAxis) {
    auto blower = SpawnBrick(BrickType::Node_Brick_018, Vector3(-20, 10, 0), 90);
    // Taken once the brick exists, so a new active child must come from the behaviour added next.
    const auto before = ActiveChildren(entitiesRoot);
    auto made = behaviours->AddBehaviour(blower, EntityBehaviourType::ApplyGustVisualEffect, {});
    Engine::Transform* gust = nullptr;
    // No frame is stepped before this search, so the first gust has to appear during AddBehaviour
    // itself.
    for (Engine::GameObject* child : ActiveChildren(entitiesRoot))
        if (!before.count(child)) gust = child->transform();
    ASSERT_NE(gust, nullptr) << "one at once";
    EXPECT_LT(Vector3::Distance(gust->position(), blower->WorldPosition()), 1e-3f);
    // The gust's right axis points opposite to the way the turned brick faces.
    EXPECT_LT(Vector3::Distance(gust->right(), -blower->FacingDirection()), 1e-3f);
    blower->RemoveBehaviour(made.at(0));
}

}  // namespace
}  // namespace BrickTest
