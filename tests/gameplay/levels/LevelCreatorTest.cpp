// The level creator's building of a level's entities into the real kind
// controllers from the game's content: what an initial build makes and a
// wave does not, bricks built ahead of the level, the joints among the
// bricks and to the wall, the bats by mode and the power-up pacing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/levels/LevelBuildWorld.h"
#include "shell/visuals/LinearSeeker.h"

namespace LevelBuildTest {
namespace {

// Checks how a level's records become entities in the real kind controllers. Build gives the world
// fresh controllers and factories for a mode, then runs the creator's initial build. Tests that
// need a wave call CreateLevelObjects themselves with false as its last argument. Pre-creation,
// the modes and the power-up cooldown have their own fixtures or tables further down, all resting
// on this class. Results are read from the level's controllers, from the joint components on the
// bodies and from the log.
class LevelCreatorWorld : public LevelBuildWorld {
public:
    // Builds `data` in `mode` as a level's first build.
    void Build(const LevelData& data, GameMode mode = GameMode::Classic) {
        // This has to come first: Factory() dereferences the factory that CreateFactories makes,
        // and Level() the controllers made here.
        UseLevel(mode, data);
        creator->CreateLevelObjects(data, buildLevel, Factory(), true);
    }
    // A hinge is a component on the object of the record's first id, with the second as its
    // connected body. Counting on the second brick therefore finds nothing.
    static std::vector<Engine::HingeJoint2D*> HingesOn(const GameEntity& entity) {
        return entity.Rigidbody2D()->gameObject()->GetComponents<Engine::HingeJoint2D>();
    }
    // Every layer in the entity's object tree.
    static std::vector<int> LayersOf(const GameEntity& entity) {
        std::vector<int> layers;
        // The layers come in visiting order, so two lists are equal only if each object of the
        // tree has the same layer as before.
        entity.TransformRef()->gameObject()->VisitTree([&](Engine::GameObject* go) { layers.push_back(go->layer()); });
        return layers;
    }
};

TEST_F(LevelCreatorWorld, AnInitialBuildMakesTheWholeFixtureLevelAndLeavesTheCreatorNotReady) {
    auto data = FixtureLevel(0);
    ASSERT_TRUE(creator->IsReadyToCreate());
    Build(*data);
    EXPECT_EQ(Level().PitController().SpawnedCount(), 1);
    EXPECT_EQ(Level().WallController().SpawnedCount(), 1);
    EXPECT_EQ(Level().BricksController().SpawnedCount(), static_cast<int>(data->Bricks.size()));
    EXPECT_EQ(Level().BatsController().SpawnedCount(), 1);
    // In the fixture level a hinge record joins bricks 9 and 10, so the component sits on 9 and
    // points at the body of 10.
    auto hinged = BrickWithId(9);
    ASSERT_NE(hinged, nullptr);
    ASSERT_EQ(HingesOn(*hinged).size(), 1u);
    EXPECT_EQ(HingesOn(*hinged)[0]->connectedBody(), BrickWithId(10)->Rigidbody2D());
    EXPECT_FALSE(creator->IsReadyToCreate());

    // Without the level's controller there is nothing to destroy: still not
    // ready for the next level.
    creator->Clear(nullptr);
    EXPECT_FALSE(creator->IsReadyToCreate());
    // The build's bricks all still stand, so clearing without a controller has removed no
    // entities.
    EXPECT_EQ(Level().BricksController().SpawnedCount(), static_cast<int>(data->Bricks.size()));
}

TEST_F(LevelCreatorWorld, AWaveAddsBricksAndBallsButNoPitWallOrBats) {
    auto data = SmallLevel();
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 1, Vector3(0, 20, 0)));
    data->Balls.push_back(std::make_shared<LevelBallData>(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1),
                                                          BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
    // Build would pass true, so the two steps are written out here. SmallLevel carries both a wall
    // and a pit record, which means the zero counts below come from the false flag and not from
    // missing data.
    UseLevel(GameMode::Classic, *data);
    creator->CreateLevelObjects(*data, buildLevel, Factory(), false);
    EXPECT_EQ(Level().BricksController().SpawnedCount(), 1);
    EXPECT_EQ(Level().BallsController().SpawnedCount(), 1);
    EXPECT_EQ(Level().PitController().SpawnedCount(), 0);
    EXPECT_EQ(Level().WallController().SpawnedCount(), 0);
    EXPECT_EQ(Level().BatsController().SpawnedCount(), 0);
    EXPECT_FALSE(creator->IsReadyToCreate());
}

TEST_F(LevelCreatorWorld, TheWallStandsUprightWhateverTheLevelSays) {
    auto data = SmallLevel();
    // Takes the place of SmallLevel's unrotated wall with one turned 35 degrees about z, a turn
    // the built wall must not show.
    data->LevelWall = std::make_shared<LevelWallData>(WallType::Node_Wall_001, Vector3(), Vector3(0, 0, 35),
                                                      Vector3(1, 1, 1));
    Build(*data);
    auto wall = Level().WallController().Wall();
    ASSERT_NE(wall, nullptr);
    const Vector3 angles = wall->TransformRef()->eulerAngles();
    EXPECT_FLOAT_EQ(angles.x, 0);
    EXPECT_FLOAT_EQ(angles.y, 0);
    EXPECT_FLOAT_EQ(angles.z, 0);
}

TEST_F(LevelCreatorWorld, AHingeFromIdTwoTiesItsBrickToTheWallOnlyWhenTheBuildHasAWall) {
    auto data = SmallLevel();
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 5, Vector3(0, 20, 0)));
    // Id 2 is no brick here: in an initial build, a joint record's id 2 finds the wall.
    data->RevoluteJoints.push_back(HingeRecord(2, 5, Vector3(900, 300, 0)));
    Build(*data);
    auto wall = Level().WallController().Wall();
    auto brick = BrickWithId(5);
    ASSERT_TRUE(wall && brick);
    ASSERT_EQ(HingesOn(*wall).size(), 1u);
    EXPECT_EQ(HingesOn(*wall)[0]->connectedBody(), brick->Rigidbody2D());
    // The component lives on the wall, yet the brick also lists the joint among its own.
    EXPECT_EQ(brick->JointsFrom().size(), 1u);

    // The same record in a wave: no wall to tie to.
    creator->CreateLevelObjects(*data, buildLevel, Factory(), false);
    // The wall of the first build still stands and the wave builds another brick 5, but the wave
    // does not look that wall up. The log line names both ids of the record although only 2 was
    // not found.
    EXPECT_EQ(HingesOn(*wall).size(), 1u);
    EXPECT_NE(log.Text().find("No bricks for ids 2 or 5"), std::string::npos) << log.Text();
}

TEST_F(LevelCreatorWorld, AHingeMissingABrickIsLoggedAndTheRestIsBuilt) {
    auto data = SmallLevel();
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 5, Vector3(0, 20, 0)));
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 6, Vector3(10, 20, 0)));
    // The record with the missing brick 8 goes first, so the hinge between 5 and 6 shows that the
    // loop carries on after a failure.
    data->RevoluteJoints.push_back(HingeRecord(5, 8, Vector3(900, 300, 0)));
    data->RevoluteJoints.push_back(HingeRecord(5, 6, Vector3(900, 300, 0)));
    Build(*data);
    EXPECT_NE(log.Text().find("No bricks for ids 5 or 8"), std::string::npos) << log.Text();
    EXPECT_EQ(HingesOn(*BrickWithId(5)).size(), 1u);
    EXPECT_EQ(Level().BatsController().SpawnedCount(), 1);
}

TEST_F(LevelCreatorWorld, ADistanceJointKeepsTheBricksAsFarApartAsTheyStand) {
    auto data = SmallLevel();
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 5, Vector3(-6, 20, 0)));
    // From (-6, 20) to (6, 36) is 12 across and 16 up, so the distance is the root of 144 + 256,
    // which is 20.
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 6, Vector3(6, 36, 0)));
    data->DistanceJoints.push_back(std::make_shared<LevelDistanceJointData>(
        Vector3(), Vector3(), Vector3(1, 1, 1), 5, 6, true, Vector3(100, 100, 0), Vector3(200, 200, 0)));
    // No brick has id 9, so this record must add no second joint to brick 5.
    data->DistanceJoints.push_back(std::make_shared<LevelDistanceJointData>(
        Vector3(), Vector3(), Vector3(1, 1, 1), 5, 9, false, Vector3(), Vector3()));
    Build(*data);
    auto links = BrickWithId(5)->Rigidbody2D()->gameObject()->GetComponents<Engine::DistanceJoint2D>();
    ASSERT_EQ(links.size(), 1u) << "the link to a missing brick is skipped";
    EXPECT_EQ(links[0]->connectedBody(), BrickWithId(6)->Rigidbody2D());
    EXPECT_NEAR(links[0]->distance(), 20.0f, 1e-4f);
    EXPECT_TRUE(links[0]->enableCollision());
}

// -- pre-created bricks -------------------------------------------------------

class PreCreation : public LevelCreatorWorld {
public:
    // Two flower parts hinged together, a third part of an ordinary type
    // hinged to one of them, and an ordinary brick.
    PreCreation() {
        data = SmallLevel();
        data->Bricks.push_back(BrickRecord(BrickType::Node_Flower_001, 11, Vector3(0, 20, 0)));
        data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 14, Vector3(20, 0, 0)));
        data->Bricks.push_back(BrickRecord(BrickType::Node_Flower_002, 12, Vector3(0, 30, 0)));
        data->Bricks.push_back(BrickRecord(BrickType::Node_Flower_003, 13, Vector3(10, 30, 0)));
        // This hinge has both ends among the flower types that the test pre-creates. The next one
        // crosses over to brick 13, which is built only with the level.
        data->RevoluteJoints.push_back(HingeRecord(11, 12, Vector3(900, 250, 0)));
        data->RevoluteJoints.push_back(HingeRecord(12, 13, Vector3(900, 250, 0)));
        // Only the controllers and factories are made here. No entity is built yet, so a test can
        // pre-create bricks first.
        UseLevel(GameMode::Classic, *data);
    }
    std::shared_ptr<LevelData> data;
};

TEST_F(PreCreation, TheChosenTypesAreBuiltOnceAheadWithTheirHingeAndGetTheirLayersBack) {
    // The two types match ids 11 and 12, hence the count of 2 in the log. Brick 13 is a flower as
    // well, but its type is not in the list.
    creator->PreCreateLevelObjects(*data, {BrickType::Node_Flower_001, BrickType::Node_Flower_002});
    EXPECT_NE(log.Text().find("Precreating"), std::string::npos);
    EXPECT_NE(log.Text().find("To Spawn Count = 2"), std::string::npos) << log.Text();
    ASSERT_EQ(creator->PrespawnedBricks().size(), 2u);
    auto head = BrickWithId(11);
    auto petal = BrickWithId(12);
    ASSERT_TRUE(head && petal);
    // Pre-created bricks are already spawned in the level's own controller, so they count towards
    // the total after the full build.
    EXPECT_EQ(Level().BricksController().SpawnedCount(), 2);
    ASSERT_EQ(HingesOn(*head).size(), 1u);
    EXPECT_EQ(HingesOn(*head)[0]->connectedBody(), petal->Rigidbody2D());

    // Meanwhile the level is shown elsewhere on other layers.
    const std::vector<int> headLayers = LayersOf(*head);
    const std::vector<int> petalLayers = LayersOf(*petal);
    ASSERT_GT(headLayers.size(), 1u) << "the part has children";
    // Each entry pairs a brick with the layer its root object had. The loop moves the whole tree
    // to layer 5, which the build below has to undo.
    for (const auto& [brick, layer] : creator->PrespawnedBricks()) {
        EXPECT_EQ(layer, brick->TransformRef()->gameObject()->layer());
        LevelCreator::SetLayerRecursively(brick->TransformRef(), 5);
    }

    creator->CreateLevelObjects(*data, buildLevel, Factory(), true);
    // Two were there already and the build adds ids 13 and 14, which makes 4. Building 11 and 12
    // again would give 6.
    EXPECT_EQ(Level().BricksController().SpawnedCount(), 4) << "the two others only";
    int heads = 0;
    for (const auto& brick : Bricks()) heads += brick->Type() == BrickType::Node_Flower_001;
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(LayersOf(*head), headLayers);
    EXPECT_EQ(LayersOf(*petal), petalLayers);
    EXPECT_EQ(HingesOn(*head).size(), 1u) << "the hinge between them is not made twice";
    // The hinge from 12 to 13 would sit on the petal. It is not made, because the build looks for
    // partners only among the bricks it makes itself.
    EXPECT_TRUE(HingesOn(*petal).empty());
    EXPECT_NE(log.Text().find("No bricks for ids 12 or 13"), std::string::npos)
        << "a pre-created brick is no partner for the others";

    creator->Clear(nullptr);
    // The list is emptied even when no level controller is passed.
    EXPECT_TRUE(creator->PrespawnedBricks().empty());
}

TEST_F(PreCreation, NeedsTheLevelsFactories) {
    // The fixture's constructor called CreateFactories on its own creator only, so this one has no
    // factories and must throw instead of building.
    LevelCreator fresh(hub, gameplayResources, nullptr, nullptr, &rumble);
    EXPECT_THROW(fresh.PreCreateLevelObjects(*data, {BrickType::Node_Flower_001}), Base::InvalidOperationException);
}

// -- by mode ------------------------------------------------------------------

struct ModeCase {
    GameMode mode;
    // One bat for each player, so the co-op modes expect two.
    int bats;
    // Whether a brick's body is expected to be Dynamic. The table sets this for the time attack
    // modes as well as the endless ones.
    bool dynamicBricks;
};

class ByMode : public LevelCreatorWorld, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ByMode, BatsFollowThePlayersAndEndlessBricksAreDynamicInEveryBuild) {
    const ModeCase c = GetParam();
    auto data = SmallLevel();
    data->Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, 5, Vector3(0, 20, 0)));
    Build(*data, c.mode);
    auto bats = Level().BatsController().SpawnedReadonly();
    // An assertion that stops the test, since the loop below indexes the list up to this count.
    ASSERT_EQ(static_cast<int>(bats.size()), c.bats);
    for (int i = 0; i < c.bats; ++i) EXPECT_EQ(std::static_pointer_cast<Bat>(bats[i])->PlayerIndex(), i);

    // A new id keeps the wave's brick apart from the first one: BrickWithId returns the first
    // match, so a second brick 5 would never be looked at.
    data->Bricks[0] = BrickRecord(BrickType::Node_Brick_001, 6, Vector3(10, 20, 0));
    creator->CreateLevelObjects(*data, buildLevel, Factory(), false);
    // Brick 5 comes from the initial build and brick 6 from the wave; both must have the same body
    // type.
    for (int id : {5, 6}) {
        SCOPED_TRACE(id);
        auto brick = BrickWithId(id);
        ASSERT_NE(brick, nullptr);
        const bool dynamic = brick->Rigidbody2D()->bodyType() == Engine::RigidbodyType2D::Dynamic;
        EXPECT_EQ(dynamic, c.dynamicBricks);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ByMode,
                         ::testing::Values(ModeCase{GameMode::Classic, 1, false}, ModeCase{GameMode::TimeAttack, 1, true},
                                           ModeCase{GameMode::Endless, 1, true}, ModeCase{GameMode::EndlessCoop, 2, true},
                                           ModeCase{GameMode::TimeAttackCoop, 2, true},
                                           ModeCase{GameMode::BossRush, 1, false}));

// -- power-up pacing ----------------------------------------------------------

struct CooldownCase {
    // How many brick records the level gets. They are counted, never built.
    int bricks;
    // With -1 there is no override and the brick count decides.
    int32_t overrideBricks;
    int paced;  // the n of the rate (r + 1) / n
};

TEST_F(LevelCreatorWorld, ThePowerUpCooldownIsPacedByTheBrickCountAtLeastTenOrTheOverride) {
    // Without an override n is the larger of 10 and the brick count: 0 gives 10 and 25 gives 25.
    // An override of 40 wins over 25 bricks and over 3.
    const std::vector<CooldownCase> cases = {
        {0, -1, 10}, {10, -1, 10}, {25, -1, 25}, {25, 40, 40}, {3, 40, 40},
        // An override of no bricks would make the rate infinite.
        {25, 0, 1},
    };
    for (const CooldownCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bricks << " bricks, override " << c.overrideBricks);
        LevelData data("L", "L", "L", c.overrideBricks, false, {}, {});
        for (int i = 0; i < c.bricks; ++i) data.Bricks.push_back(BrickRecord(BrickType::Node_Brick_001, i, Vector3()));
        // The test draws the two numbers itself, then seeds again so that the creator draws the
        // same ones. This relies on the creator taking the rate first and the start value second;
        // another draw or a changed order there breaks the match.
        Base::Random::InitState(99);
        const float rate = Base::Random::Range(0.0f, 3.0f);
        const float start = Base::Random::Range(0.0f, 1.0f);
        Base::Random::InitState(99);
        std::shared_ptr<Vitrel::LinearSeeker> cooldown = creator->CreatepowerupCooldown(data);
        EXPECT_FLOAT_EQ(cooldown->CurrentValue(), start);
        EXPECT_FLOAT_EQ(cooldown->Target, 0.0f);
        // A rate draw of 2 with 25 bricks gives 3 / 25 = 0.12 a second. The added 1 keeps the
        // cooldown moving even when the draw is 0.
        EXPECT_FLOAT_EQ(cooldown->Velocity, (rate + 1.0f) / static_cast<float>(c.paced));
        cooldown->Destroy();
    }
}

TEST_F(LevelCreatorWorld, TheCooldownFallsOnEveryPhysicsStep) {
    auto data = SmallLevel();
    std::shared_ptr<Vitrel::LinearSeeker> cooldown = creator->CreatepowerupCooldown(*data);
    const float before = cooldown->CurrentValue();
    Steps(5);
    // Five steps of 0.02 s take 0.1 s, so a velocity of 0.3 lowers the value by 0.03. The random
    // start is not seeded here and may be smaller than that, say 0.01; the value then stops at its
    // target of 0, having fallen by 0.01 only, hence the minimum.
    EXPECT_NEAR(before - cooldown->CurrentValue(), std::min(before, cooldown->Velocity * 5 * 0.02f), 1e-5f);
    cooldown->Destroy();
}

TEST_F(LevelCreatorWorld, TheBehaviourFactoryOfALevelHoldsTheLevelsCooldownAndServices) {
    auto data = SmallLevel();
    UseLevel(GameMode::Classic, *data);
    // UseLevel fills in only the score, power, camera, progress and achievement services. The
    // others checked here are added by the creator in CreateFactories.
    const Levels::EntityBehavioursFactory::Services& services = creator->EntityBehavioursFactory()->GetServices();
    EXPECT_EQ(services.entitiesFactory, creator->EntitiesFactory().get());
    EXPECT_EQ(services.levelController, &buildLevel);
    EXPECT_EQ(services.entitiesController, levelEntities.get());
    EXPECT_EQ(services.updateProvider, hub);
    EXPECT_EQ(services.rumbleController, &rumble);
    EXPECT_EQ(services.scoreController, &score) << "the world's part is kept";
    ASSERT_NE(services.powerupCooldown, nullptr);
    // The two factories refer to each other: the services point at the entities factory, which in
    // turn holds this behaviour factory.
    EXPECT_EQ(creator->EntitiesFactory()->BehavioursFactory(), creator->EntityBehavioursFactory());
    EXPECT_EQ(creator->EntitiesFactory()->GameMode(), GameMode::Classic);
}

}  // namespace
}  // namespace LevelBuildTest
