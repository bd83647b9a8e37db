// The level's entities factory over the real kind controllers and the
// game's content: which controller each record kind reaches, the records it
// refuses, the typed form, power-ups held back by the tutorial and the
// hinges it ties bricks with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/data/KilnToVitrel.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/Powerup.h"
#include "gameplay/entities/Shard.h"
#include "gameplay/entities/ShardStorm.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/levels/LevelBuildWorld.h"
#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace LevelBuildTest {
namespace {

using Switches = Vitrel::Tutorial::VitrelTutorialSwitches;

// A pit record of a kind the factory does not list; it still makes a pit.
class MarkedPitData final : public LevelPitData {
public:
    // Fixed values, so the record differs from an ordinary Node_Pit_001 one in nothing but its
    // type.
    MarkedPitData() : LevelPitData(PitType::Node_Pit_001, Vector3(0, -46, 0), Vector3(1, 1, 1), "Node_Pit_001", false) {}
};
// Bricks are matched by their exact kind.
class MarkedBrickData final : public LevelBrickData {};

// Starts from a small classic level that holds no entities yet. Tests hand records to Factory()
// and then ask Level()'s controllers what arrived; SpawnedCount() before and after shows whether a
// refused record left something behind.
class EntitiesFactoryWorld : public LevelBuildWorld {
public:
    EntitiesFactoryWorld() { UseLevel(GameMode::Classic, *SmallLevel()); }
    // The switches are static and outlive the test. Left set, a disabled power-up would reach into
    // whichever test runs next.
    ~EntitiesFactoryWorld() override { Switches::SetGamePlayInterventions(static_cast<Switches::GamePlayInterventionFlags>(0)); }

    // Every entity of the level, counted over the eight controllers.
    int SpawnedCount() const {
        // Summed over the controllers rather than read from the expected one, so that an entity
        // put in the wrong place is counted too.
        int n = 0;
        for (GameEntityController* controller : levelEntities->ControllersAsReadonly()) n += controller->SpawnedCount();
        return n;
    }
};

struct KindCase {
    std::string name;
    // A function instead of a finished record: the record is built when its case runs.
    std::function<std::shared_ptr<LevelEntityData>()> record;
    // Is the made entity of the record's kind, and in its controller?
    std::function<bool(const std::shared_ptr<GameEntity>&, LevelEntitiesController&)> made;
};

// Asks for two things: the entity must be a T, and the controller must list this very object,
// compared by pointer. A null entity fails the cast and gives false.
template <class T>
bool IsIn(const std::shared_ptr<GameEntity>& entity, const GameEntityController& controller) {
    if (!std::dynamic_pointer_cast<T>(entity)) return false;
    for (const auto& spawned : controller.SpawnedReadonly())
        if (spawned == entity) return true;
    return false;
}

TEST_F(EntitiesFactoryWorld, EachRecordKindIsSpawnedByItsControllerAndKeepsTheLevelsBehaviourFactory) {
    // The two shard rows use the same record class and differ in the last flag: false makes a
    // Shard, true a ShardStorm, and the shards controller keeps both. The marked pit shows that a
    // subclass of the pit record is accepted.
    const std::vector<KindCase> cases = {
        {"brick", [] { return BrickRecord(BrickType::Node_Brick_001, 1, Vector3(10, 20, 0)); },
         [](const auto& e, auto& level) { return IsIn<Brick>(e, level.BricksController()); }},
        {"bat", [] { return std::make_shared<LevelBatData>(BrickTest::PlayWorld::BatEntry(0)); },
         [](const auto& e, auto& level) { return IsIn<Bat>(e, level.BatsController()); }},
        {"pit", [] { return SmallLevel()->LevelPit; },
         [](const auto& e, auto& level) { return IsIn<Pit>(e, level.PitController()); }},
        {"another pit kind", [] { return std::make_shared<MarkedPitData>(); },
         [](const auto& e, auto& level) { return IsIn<Pit>(e, level.PitController()); }},
        {"wall", [] { return SmallLevel()->LevelWall; },
         [](const auto& e, auto& level) { return IsIn<Wall>(e, level.WallController()); }},
        {"ball",
         [] {
             return std::make_shared<LevelBallData>(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1),
                                                    BallType::Node_Ball_001, PitType::Node_Pit_001, 0);
         },
         [](const auto& e, auto& level) { return IsIn<Ball>(e, level.BallsController()); }},
        {"shard", [] { return std::make_shared<LevelShardData>(Vector3(0, 10, 0), Vector3(), 2, false); },
         [](const auto& e, auto& level) { return IsIn<Shard>(e, level.ShardsController()); }},
        {"shard-storm part", [] { return std::make_shared<LevelShardData>(Vector3(0, 10, 0), Vector3(), 2, true); },
         [](const auto& e, auto& level) { return IsIn<ShardStorm>(e, level.ShardsController()); }},
        {"power-up", [] { return std::make_shared<LevelPowerupData>(0, Vector3(0, 10, 0), Vector3(), Vector3(1, 1, 1)); },
         [](const auto& e, auto& level) { return IsIn<Powerup>(e, level.PowerupsController()); }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Entities of earlier cases stay in the level, so the count is compared with the one just
        // before and not with a fixed number.
        const int before = SpawnedCount();
        // A record made for the case is released when this statement ends; the entity is used
        // after that.
        std::shared_ptr<GameEntity> entity = Factory().CreateEntity(*c.record());
        ASSERT_NE(entity, nullptr) << log.Text();
        EXPECT_TRUE(c.made(entity, Level()));
        EXPECT_EQ(SpawnedCount(), before + 1);
        // Compared by identity: entities must share the level's one behaviours factory and not get
        // their own.
        EXPECT_EQ(entity->BehavioursFactory(), creator->EntityBehavioursFactory());
    }
}

TEST_F(EntitiesFactoryWorld, ABallBelongsToItsRecordsPlayer) {
    // Player 1 and not 0, so that an index lost on the way and left at zero would be noticed.
    const LevelBallData record(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1), BallType::Node_Ball_001,
                               PitType::Node_Pit_001, 1);
    auto ball = Factory().CreateEntity<Ball>(record);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->PlayerIndex(), 1);
}

TEST_F(EntitiesFactoryWorld, FragmentsComeAsAGroupWithNoEntity) {
    const LevelFragmentData record(6, Vector3(0, 10, 0), Vector3(), Vector3(1, 1, 1));
    // Null does not mean failure here: the group was spawned, as the two recorded sizes below
    // show, but there is no single entity to return.
    EXPECT_EQ(Factory().CreateEntity(record), nullptr);
    // A fragment record asked for as a brick does not throw, unlike the mismatched kinds in the
    // typed-form test further down.
    EXPECT_EQ(Factory().CreateEntity<Brick>(record), nullptr) << "no entity stays no entity in the typed form";
    // The group's size is the fragments controller's business (it scales
    // the amount); it is one group, of what the two calls asked.
    ASSERT_EQ(achievements.fragmentsSpawned.size(), 2u);
    // A lower bound, because the controller may turn the 6 asked for into more.
    EXPECT_GE(achievements.fragmentsSpawned[0], 6);
    EXPECT_EQ(Level().FragmentsController().SpawnedCount(),
              achievements.fragmentsSpawned[0] + achievements.fragmentsSpawned[1]);
}

TEST_F(EntitiesFactoryWorld, RecordsOfKindsWithoutAnEntityAreRefusedAndSpawnNothing) {
    // The brick subclass is refused although a pit subclass is accepted, so deriving from the
    // brick record does not make a new kind of brick. The null row goes through the pointer form
    // of the call.
    const std::vector<std::pair<std::string, std::shared_ptr<LevelEntityData>>> cases = {
        {"plain record", std::make_shared<LevelEntityData>()},
        {"hinge", HingeRecord(1, 2, Vector3())},
        {"distance joint", std::make_shared<LevelDistanceJointData>()},
        {"brick subclass", std::make_shared<MarkedBrickData>()},
        {"no record", nullptr},
    };
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        // A null pointer gets the same exception as an unknown kind and is not dereferenced.
        EXPECT_THROW(Factory().CreateEntity(record.get()), Base::ArgumentOutOfRangeException);
    }
    EXPECT_EQ(SpawnedCount(), 0);
}

// A record asked for as another kind is refused before it spawns: the
// level holds no extra entity afterwards.
TEST_F(EntitiesFactoryWorld, TheTypedFormRefusesAnotherKindWithoutSpawningIt) {
    // The calls are wrapped in functions so that they run, and throw, inside EXPECT_THROW. The
    // shard row is the subtle one: its record class fits both results, so the refusal has to look
    // at the flag as well.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"brick as a ball", [&] { Factory().CreateEntity<Ball>(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3(10, 20, 0))); }},
        {"shard as a shard-storm part",
         [&] { Factory().CreateEntity<ShardStorm>(LevelShardData(Vector3(0, 10, 0), Vector3(), 2, false)); }},
        {"ball as a brick",
         [&] {
             Factory().CreateEntity<Brick>(LevelBallData(Vector3(0, -30, 0), Vector3(), Vector3(1, 1, 1),
                                                          BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
         }},
    };
    for (const auto& [name, create] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(create(), Base::InvalidCastException);
        // Checked after each case: an entity spawned first and refused afterwards would be left in
        // the level.
        EXPECT_EQ(SpawnedCount(), 0);
    }
    // The matching type passes, and so does the base GameEntity in the next call; the check is
    // whether the entity is a T and not whether the types are identical.
    EXPECT_NE(Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3(10, 20, 0))), nullptr);
    EXPECT_NE(Factory().CreateEntity<GameEntity>(*BrickRecord(BrickType::Node_Brick_001, 2, Vector3(-10, 20, 0))),
              nullptr);
    EXPECT_EQ(SpawnedCount(), 2);
}

TEST_F(EntitiesFactoryWorld, PowerUpsAreHeldBackWhileTheTutorialDisablesThem) {
    const LevelPowerupData record(0, Vector3(0, 10, 0), Vector3(), Vector3(1, 1, 1));
    // Two flags are set together, so the factory has to test the power-up bit itself; comparing
    // the whole value with DisablePowerUps would let the power-up through.
    Switches::SetGamePlayInterventions(Switches::GamePlayInterventionFlags::DisablePowerUps |
                                       Switches::GamePlayInterventionFlags::InfiniteBalls);
    EXPECT_EQ(Factory().CreateEntity(record), nullptr);
    EXPECT_EQ(Level().PowerupsController().SpawnedCount(), 0);

    // The same record works once its flag is gone, while the other flag stays set: InfiniteBalls
    // alone holds nothing back.
    Switches::SetGamePlayInterventions(Switches::GamePlayInterventionFlags::InfiniteBalls);
    EXPECT_NE(Factory().CreateEntity(record), nullptr);
}

// -- hinges -------------------------------------------------------------------

struct HingeCase {
    std::string name;
    float firstAngle, secondAngle;  // the bricks' rotations, degrees
    float lower, upper;             // radians
    bool limits;
    float minimum, maximum;         // expected, degrees
};

class HingeLimits : public EntitiesFactoryWorld, public ::testing::WithParamInterface<HingeCase> {};

TEST_P(HingeLimits, AreTakenAroundTheBodiesAngleTheShortWayRound) {
    const HingeCase c = GetParam();
    auto first = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3(-10, 0, 0),
                                                            Vector3(0, 0, c.firstAngle)));
    auto second = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 2, Vector3(10, 0, 0),
                                                             Vector3(0, 0, c.secondAngle)));
    ASSERT_TRUE(first && second);
    // The bodies as the engine reports them (it may give -170 as 190).
    first->Rigidbody2D()->SetRotation(c.firstAngle);
    // Set directly on the bodies just before the hinge is made, because the limits are worked out
    // around the angles the bodies have at that moment.
    second->Rigidbody2D()->SetRotation(c.secondAngle);
    LevelRevoluteJointData record(Vector3(), Vector3(), Vector3(1, 1, 1), 1, 2, false, c.lower, c.upper, c.limits,
                                  0.0f, 0.0f, false);
    Engine::HingeJoint2D* hinge = Factory().SpawnHingeJoint(*first, *second, record, false);
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->useLimits(), c.limits);
    // The "Off" case carries zeros as its expected limits; they are not compared.
    if (!c.limits) return;
    // The limits are mirrored around second minus first: minimum = difference - upper, maximum =
    // difference - lower. For 10 and 30 the difference is 20 and 0.5 rad is 28.65, giving -8.65
    // and 48.65. "Uneven" shows the swap: -0.2 and 0.6 rad become -34.38 and 11.46. From 170 to
    // -170 the raw difference is -340, brought to 20 by adding a full turn; the opposite order
    // gives -20.
    EXPECT_NEAR(hinge->limits().min, c.minimum, 1e-4f);
    EXPECT_NEAR(hinge->limits().max, c.maximum, 1e-4f);
}

// The last argument turns the case's name into part of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Angles, HingeLimits,
    ::testing::Values(HingeCase{"TenAndThirty", 10, 30, -0.5f, 0.5f, true, -8.647890f, 48.647890f},
                      HingeCase{"AcrossTheBackFromAbove", 170, -170, 0, 0, true, 20, 20},
                      HingeCase{"AcrossTheBackFromBelow", -170, 170, 0, 0, true, -20, -20},
                      HingeCase{"Uneven", 0, 0, -0.2f, 0.6f, true, -34.377468f, 11.459156f},
                      HingeCase{"Off", 10, 30, -0.5f, 0.5f, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

struct MotorCase {
    std::string name;
    float torque, speed;
    bool on;
    float maxTorque;
};

class HingeMotor : public EntitiesFactoryWorld, public ::testing::WithParamInterface<MotorCase> {};

// Limits are off in these records and both bricks unrotated, so the motor values are the one thing
// that varies.
TEST_P(HingeMotor, KeepsTheAuthoredMotorWithNoTorqueMeaningUnlimited) {
    const MotorCase c = GetParam();
    auto first = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3(-10, 0, 0)));
    auto second = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 2, Vector3(10, 0, 0)));
    LevelRevoluteJointData record(Vector3(), Vector3(), Vector3(1, 1, 1), 1, 2, false, 0, 0, false, c.torque, c.speed,
                                  c.on);
    Engine::HingeJoint2D* hinge = Factory().SpawnHingeJoint(*first, *second, record, false);
    ASSERT_NE(hinge, nullptr);
    // Torque and speed are checked whether or not the motor is on: a motor that is off must still
    // carry its authored values.
    EXPECT_EQ(hinge->useMotor(), c.on);
    // A torque of 0, or one as close to it as -0.00005, becomes the largest float, since a literal
    // zero would leave the motor without force. Other torques lose their sign: -250 gives 250.
    EXPECT_EQ(hinge->motor().maxMotorTorque, c.maxTorque);
    // The speed keeps its sign, because that is what gives the direction: "Backwards" stays at
    // -40.
    EXPECT_EQ(hinge->motor().motorSpeed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(Torques, HingeMotor,
                         ::testing::Values(MotorCase{"None", 0, 40, true, 3.4028235e38f},
                                           MotorCase{"AlmostNone", -0.00005f, 40, true, 3.4028235e38f},
                                           MotorCase{"Backwards", -250, -40, true, 250},
                                           // Switched on later by the brick's joint-motor behaviour.
                                           MotorCase{"AuthoredButOff", 500, 30, false, 500}),
                         [](const auto& info) { return info.param.name; });

TEST_F(EntitiesFactoryWorld, AHingeJoinsBothBodiesAtTheConvertedAnchorAndIsRecordedOnBothEntities) {
    // Placed off the origin and turned by 30 degrees, so that an anchor worked out without the
    // body's position or rotation misses the point.
    auto first = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 1, Vector3(-10, 5, 0),
                                                            Vector3(0, 0, 30)));
    auto second = Factory().CreateEntity<Brick>(*BrickRecord(BrickType::Node_Brick_001, 2, Vector3(12, -3, 0)));
    first->Rigidbody2D()->SetRotation(30);
    LevelRevoluteJointData record(Vector3(850, 460, 0), Vector3(), Vector3(1, 1, 1), 1, 2, true, 0, 0, false, 0, 0,
                                  false);
    // The collision flag is true in the record and in this call, where the limit and motor tests
    // pass false in both places.
    Engine::HingeJoint2D* hinge = Factory().SpawnHingeJoint(*first, *second, record, true);
    ASSERT_NE(hinge, nullptr);
    // The hinge component lives on the first brick's body and names the second as the connected
    // one; the order of the arguments decides which is which.
    EXPECT_EQ(hinge->gameObject(), first->Rigidbody2D()->gameObject());
    EXPECT_EQ(hinge->connectedBody(), second->Rigidbody2D());
    EXPECT_TRUE(hinge->enableCollision());

    // The record's anchor is in the level data's coordinates and has to be converted before it can
    // be compared with positions in the world.
    const Vector3 world = Vitrel::Gameplay::KilnToVitrel::KilnToVitrelCoords(record.AnchorPoint);
    // Anchors are local to their bodies. Each is taken back to world space through its own body's
    // transform, and both must meet at the converted point, or the hinge would pull the bricks
    // together on its first step.
    const Vector3 fromFirst = first->Rigidbody2D()->transform()->TransformPoint(
        Vector3(hinge->anchor().x, hinge->anchor().y, 0));
    const Vector3 fromSecond = second->Rigidbody2D()->transform()->TransformPoint(
        Vector3(hinge->connectedAnchor().x, hinge->connectedAnchor().y, 0));
    EXPECT_NEAR(fromFirst.x, world.x, 1e-3f);
    EXPECT_NEAR(fromFirst.y, world.y, 1e-3f);
    EXPECT_NEAR(fromSecond.x, world.x, 1e-3f);
    EXPECT_NEAR(fromSecond.y, world.y, 1e-3f);

    ASSERT_EQ(first->JointsTo().size(), 1u);
    // The cast brings the brick to the interface type the list holds, so that both sides compare
    // as the same kind of pointer.
    EXPECT_EQ(first->JointsTo()[0].get(), static_cast<IRigidbody*>(second.get()));
    ASSERT_EQ(second->JointsFrom().size(), 1u);
    EXPECT_EQ(second->JointsFrom()[0].get(), static_cast<IRigidbody*>(first.get()));
    // The link has a direction: the first brick lists the second under JointsTo, the second lists
    // the first under JointsFrom, and the opposite lists stay empty.
    EXPECT_TRUE(first->JointsFrom().empty());
    EXPECT_TRUE(second->JointsTo().empty());
}

}  // namespace
}  // namespace LevelBuildTest
