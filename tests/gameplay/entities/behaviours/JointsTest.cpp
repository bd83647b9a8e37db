// The jointed bricks' behaviours over real bricks from the game's content,
// hinged as the level builder hinges them, with real physics on the frame
// hub under the simulated clock: the hinge play and the per-level material
// tweaks of the heavily jointed brick, and the motor speed-up that the
// bat's vortex and gust steer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/behaviours/EntityBehaviourJointSpeedUp.h"
#include "gameplay/entities/behaviours/SpecialsWorld.h"

namespace BrickTest {
namespace {

using namespace Vitrel::Gameplay::Behaviours;

// No test here adds a behaviour by hand: the ones under test come with a brick of this kind when
// it is spawned, and act when LevelCreated is raised or the level starts.
constexpr BrickType kHeavyJointed = BrickType::Node_Brick_024;
constexpr BrickType kSpinner = BrickType::Node_Brick_007;
// A kinematic brick: an anchor that does not move.
constexpr BrickType kAnchor = BrickType::Node_Brick_001;

// The joints sit on the game object that holds the rigidbody, so the entity needs a body.
// HingePlay also relies on the hinges coming back in the order they were made, since it matches
// them by index.
std::vector<Engine::HingeJoint2D*> HingesOf(GameEntity& entity) {
    return entity.Rigidbody2D()->gameObject()->GetComponents<Engine::HingeJoint2D>();
}

class JointsWorld : public SpecialsWorld {
public:
    // A hinge from `a` to `b` about `a`'s centre; limits in degrees.
    Engine::HingeJoint2D* Hinge(GameEntity& a, GameEntity& b, float lower, float upper, float motorSpeed = 0.0f) {
        // The record takes its limits in radians, while the finished joint reports degrees, so 10
        // goes in as about 0.1745 and reads back as 10. The motor speed is not converted: -80 in
        // the record is -80 on the joint.
        const float toRadians = 0.017453292f;
        LevelRevoluteJointData record(a.WorldPosition(), Vector3(), Vector3(1, 1, 1), 0, 0, false, lower * toRadians,
                                      upper * toRadians, true, 500.0f, motorSpeed, false);
        return factory->SpawnHingeJoint(a, b, record, false);
    }
    // Play stands in that world and level (counted from 0).
    void PlayAt(int world, int level) {
        // Set before any brick is spawned and before CreateLevel, because the tweaks under test
        // depend on the world and level in force when those events arrive.
        progress.worldIndex = world;
        progress.levelIndex = level;
    }
    // Raises the event by hand. Hinges have to be in place before this call, as the heavy brick's
    // play and doubled mass are settled here from the joints it has by then.
    void CreateLevel() { progress.LevelCreated.Invoke(); }
    // Hands out the material itself, not a copy, so a change made through one brick shows on the
    // others that share it. The brick must have both a body and a material.
    static Engine::PhysicsMaterial2D& MaterialOf(Brick& brick) { return *brick.Rigidbody2D()->sharedMaterial(); }
};

// -- hinge play ----------------------------------------------------------------

struct PlayCase {
    // At most 5, the number of anchor positions the test lays out around the brick.
    int hinges;
    // Limits (degrees) of the first hinge; the others have none.
    float firstLower, firstUpper;
    bool getsPlay;
};

class HingePlay : public JointsWorld, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(HingePlay, ABrickHingedToMoreThanThreeOthersGetsPlayWhereItHadNoneAndTwiceItsMass) {
    const PlayCase c = GetParam();
    auto brick = SpawnBrick(kHeavyJointed, Vector3(0, 10, 0));
    const Vector3 around[] = {{0, 18, 0}, {-10, 10, 0}, {10, 10, 0}, {0, 2, 0}, {-10, 2, 0}};
    for (int i = 0; i < c.hinges; ++i) {
        auto other = SpawnBrick(kAnchor, around[i]);
        Hinge(*brick, *other, i == 0 ? c.firstLower : 0.0f, i == 0 ? c.firstUpper : 0.0f);
    }
    // Read before the creation event, which is what doubles it; read later, the comparison would
    // have no baseline.
    const float mass = brick->Rigidbody2D()->mass();
    CreateLevel();
    EXPECT_FLOAT_EQ(brick->Rigidbody2D()->mass(), c.getsPlay ? mass * 2 : mass);
    auto hinges = HingesOf(*brick);
    ASSERT_EQ(static_cast<int>(hinges.size()), c.hinges);
    for (int i = 0; i < c.hinges; ++i) {
        // Limits of 0 to 0 count as none. With four hinges and -10 to 10 on the first, that one
        // keeps its range, the other three open to -2.5 to 2.5, and the mass still doubles.
        const bool authored = i == 0 && (c.firstLower != 0 || c.firstUpper != 0);
        const float lower = c.getsPlay && !authored ? -2.5f : i == 0 ? c.firstLower : 0.0f;
        const float upper = c.getsPlay && !authored ? 2.5f : i == 0 ? c.firstUpper : 0.0f;
        EXPECT_NEAR(hinges[i]->limits().min, lower, 1e-3f) << "hinge " << i;
        EXPECT_NEAR(hinges[i]->limits().max, upper, 1e-3f) << "hinge " << i;
    }
}

// Three and four hinges sit on either side of the threshold: three leave both mass and limits
// untouched.
INSTANTIATE_TEST_SUITE_P(Hinges, HingePlay,
                         ::testing::Values(PlayCase{3, 0, 0, false}, PlayCase{4, 0, 0, true},
                                           PlayCase{5, 0, 0, true}, PlayCase{4, -10, 10, true}));

TEST_F(JointsWorld, TheFixtureLevelsHeavyBrickIsHingedToFourAndGetsItsPlay) {
    BuildLevel(1);
    std::shared_ptr<Brick> heavy;
    // If several bricks matched, the last would win; if none did, the pointer stays null and the
    // assertion below stops the test before it is used.
    for (const auto& e : Level().BricksController().SpawnedReadonly())
        if (std::static_pointer_cast<Brick>(e)->Type() == kHeavyJointed) heavy = std::static_pointer_cast<Brick>(e);
    ASSERT_NE(heavy, nullptr);
    ASSERT_EQ(heavy->JointsTo().size(), 4u);
    CreateLevel();
    // Twice a mass of 1, so the doubling happened exactly once.
    EXPECT_FLOAT_EQ(heavy->Rigidbody2D()->mass(), 2.0f);
    for (Engine::HingeJoint2D* hinge : HingesOf(*heavy)) {
        EXPECT_NEAR(hinge->limits().min, -2.5f, 1e-3f);
        EXPECT_NEAR(hinge->limits().max, 2.5f, 1e-3f);
    }
}

// -- per-level tweaks ------------------------------------------------------------

struct TweakCase {
    // Both are indices counted from 0, as PlayAt takes them.
    int world, level;
    float bounciness;    // after the level's creation
    float pulseDrag;     // in the first second (the brick's own: 0.1)
    float pulseFriction, pulseBounciness;
    float laterBounciness;
};

class LevelTweaks : public JointsWorld, public ::testing::WithParamInterface<TweakCase> {};

// The values are checked in three phases: after creation, during the first second of play, and
// after it. Neither brick is hinged, which matters for the drag: a jointed brick does not get the
// raised value.
TEST_P(LevelTweaks, TheSharedMaterialAndTheFirstSecondFollowTheLevel) {
    const TweakCase c = GetParam();
    PlayAt(c.world, c.level);
    auto brick = SpawnBrick(kHeavyJointed, Vector3(0, 10, 0));
    auto other = SpawnBrick(kHeavyJointed, Vector3(30, 10, 0));
    CreateLevel();
    EXPECT_FLOAT_EQ(MaterialOf(*brick).friction(), 1.0f);
    EXPECT_FLOAT_EQ(MaterialOf(*brick).bounciness(), c.bounciness);
    EXPECT_EQ(brick->Rigidbody2D()->sharedMaterial(), other->Rigidbody2D()->sharedMaterial())
        << "one material for every brick of the kind";
    StartLevel();
    Steps(1);
    EXPECT_FLOAT_EQ(brick->Rigidbody2D()->drag(), c.pulseDrag);
    EXPECT_FLOAT_EQ(MaterialOf(*brick).friction(), c.pulseFriction);
    EXPECT_FLOAT_EQ(MaterialOf(*brick).bounciness(), c.pulseBounciness);
    // With a step of 0.02 s this reaches about 0.92 s, still inside the first second; the next
    // wait ends near 1.12 s, when the brick's own drag must be back.
    Seconds(0.9);
    EXPECT_FLOAT_EQ(brick->Rigidbody2D()->drag(), c.pulseDrag);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(brick->Rigidbody2D()->drag(), 0.1f);
    EXPECT_FLOAT_EQ(MaterialOf(*brick).friction(), 1.0f);
    EXPECT_FLOAT_EQ(MaterialOf(*brick).bounciness(), c.laterBounciness);
}

// The second row ends with bounciness 0 although creation set it to 1, so the end of the pulse
// does not simply restore the earlier value. The last row differs from the first only in its
// level, which shows that the world alone does not trigger the tweak.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTweaks,
                         ::testing::Values(TweakCase{9, 7, 0.0f, 1.5f, 1.0f, 0.0f, 0.0f},
                                           TweakCase{1, 5, 1.0f, 0.1f, 0.0f, 1.4f, 0.0f},
                                           TweakCase{0, 0, 1.0f, 0.1f, 1.0f, 1.0f, 1.0f},
                                           TweakCase{9, 6, 1.0f, 0.1f, 1.0f, 1.0f, 1.0f}));

TEST_F(JointsWorld, InTheLastWorldsSeventhLevelOnlyAnUnjointedBrickIsHeldBack) {
    PlayAt(9, 7);
    auto jointed = SpawnBrick(kHeavyJointed, Vector3(-40, 10, 0));
    // A single hinge is enough to exempt the brick from the raised drag, well below the four
    // needed for hinge play.
    Hinge(*jointed, *SpawnBrick(kAnchor, Vector3(-40, 18, 0)), -5, 5);
    auto loose = SpawnBrick(kHeavyJointed, Vector3(0, 10, 0));
    CreateLevel();
    StartLevel();
    Steps(1);
    EXPECT_FLOAT_EQ(jointed->Rigidbody2D()->drag(), 0.1f);
    EXPECT_FLOAT_EQ(loose->Rigidbody2D()->drag(), 1.5f);
}

struct ReboundCase {
    int world, level;
    bool rebounds;
};

class Rebound : public JointsWorld, public ::testing::WithParamInterface<ReboundCase> {};

TEST_P(Rebound, ThrownAtAStillBrickItSpringsBackExceptInTheLastWorldsSeventhLevel) {
    const ReboundCase c = GetParam();
    PlayAt(c.world, c.level);
    auto loose = SpawnBrick(kHeavyJointed, Vector3(0, 10, 0));
    SpawnBrick(kAnchor, Vector3(20, 10, 0));
    CreateLevel();
    StartLevel();
    // Under the pulse's drag of 1.5, a speed of 30 would fall below 20 in about 0.27 s without
    // touching anything. At the normal 0.1 that takes about 4 s, so a drop within the 2 s limit
    // below has to be the collision.
    Seconds(1.1);  // past the drag pulse
    loose->Rigidbody2D()->SetVelocity({30, 0});
    ASSERT_TRUE(StepUntil([&] { return loose->Rigidbody2D()->velocity().x < 20.0f; }, 2.0)) << "it meets the brick";
    Seconds(0.2);
    // The target is kinematic and takes up no motion, so the outcome rests on the material:
    // bounciness 1 throws the brick back, bounciness 0 leaves it almost without backward speed.
    if (c.rebounds)
        EXPECT_LT(loose->Rigidbody2D()->velocity().x, -10.0f);
    else
        EXPECT_GT(loose->Rigidbody2D()->velocity().x, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Levels, Rebound,
                         ::testing::Values(ReboundCase{9, 7, false}, ReboundCase{0, 0, true}));

// -- motor speed-up ------------------------------------------------------------

class SpeedUpWorld : public JointsWorld {
public:
    // The spinner with one hinge to an anchor whose motor (off: nothing
    // turns, the test reads the speeds asked for) is authored at `speed`.
    Engine::HingeJoint2D* Spinner(Vector3 at, float speed) {
        // Kept in a member so that a test can later strip the brick's behaviours.
        spinner = SpawnBrick(kSpinner, at);
        return Hinge(*spinner, *SpawnBrick(kAnchor, at + Vector3(0, 8, 0)), 0, 0, speed);
    }
    std::shared_ptr<Bat> SpawnPlayerBat() { return std::static_pointer_cast<Bat>(factory->CreateEntity(BatEntry())); }
    // The motor speed's change over `seconds` with the bat's powers as given.
    float DriftOver(Engine::HingeJoint2D* hinge, double seconds, float vortex, float gust) {
        // The powers stay set after the call. One step runs before the first reading, so the
        // measured time starts with the new values already in effect.
        players.p1.vortex.SetValue(vortex);
        players.p1.gust.SetValue(gust);
        Steps(1);
        const float before = hinge->motor().motorSpeed;
        Seconds(seconds);
        return hinge->motor().motorSpeed - before;
    }
    std::shared_ptr<Brick> spinner;
};

// The three speeds are fixed shares of the authored one: it starts at 0.6, its own end is 1.5 and
// the other end is -0.5. For 100 that gives 60, 150 and -50.
struct BandCase {
    float authored, start, ownEnd, otherEnd;
    // Which power, from the spinner's left side, drives it to the other end.
    bool vortexDrivesBack;
};

class SpeedUpBand : public SpeedUpWorld, public ::testing::WithParamInterface<BandCase> {};

TEST_P(SpeedUpBand, AJointStartsSlowRunsTowardItsOwnEndAndCanBeDrivenToTheOther) {
    const BandCase c = GetParam();
    SpawnPlayerBat();
    Engine::HingeJoint2D* hinge = Spinner(Vector3(-10, 0, 0), c.authored);
    StartLevel();
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, c.start);
    EXPECT_FLOAT_EQ(hinge->motor().maxMotorTorque, 500.0f) << "the torque is left as authored";
    const float sign = c.authored > 0 ? 1.0f : -1.0f;
    EXPECT_NEAR(DriftOver(hinge, 2.0, 0, 0), sign * 0.25f * 2.0f, 0.02f) << "0.25 a second, its own way";

    // Placed 0.1 short of the end, which takes 0.4 s at 0.25 a second. The rest of the second
    // would carry it past, so the exact match proves that it stops there.
    hinge->SetMotor({c.ownEnd - sign * 0.1f, 500.0f});
    Seconds(1.0);
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, c.ownEnd);

    // For an authored -80 this sets 39.8, just short of 40. At the 0.5 a second that Steering
    // measures, the power covers the gap in 0.4 s and then has to be held at the end.
    hinge->SetMotor({c.otherEnd + sign * 0.2f, 500.0f});
    DriftOver(hinge, 1.0, c.vortexDrivesBack ? 1.0f : 0.0f, c.vortexDrivesBack ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, c.otherEnd);

    // The speed is at the far end of its range here, so getting the authored value back means it
    // was restored, not merely left alone.
    spinner->RemoveAllBehaviours();
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, c.authored) << "taken off, it leaves the authored speed";
}

INSTANTIATE_TEST_SUITE_P(Authored, SpeedUpBand,
                         ::testing::Values(BandCase{-80, -48, -120, 40, false}, BandCase{100, 60, 150, -50, true}));

struct SteerCase {
    std::string where;
    Vector3 at;
    float noPower, vortex, gust;  // motor-speed change per second
};

class Steering : public SpeedUpWorld, public ::testing::WithParamInterface<SteerCase> {};

// The three readings follow one another on the same joint. From the left it goes roughly 60,
// 60.25, 59.75, 60.25, far from the ends at -50 and 150, so no limit distorts a rate.
TEST_P(Steering, HeadOnThePowersChangeNothingFromTheSideVortexAndGustTurnThePartOppositeWays) {
    const SteerCase c = GetParam();
    SpawnPlayerBat();
    Engine::HingeJoint2D* hinge = Spinner(c.at, 100.0f);
    StartLevel();
    EXPECT_NEAR(DriftOver(hinge, 1.0, 0, 0), c.noPower, 0.01f);
    EXPECT_NEAR(DriftOver(hinge, 1.0, 1, 0), c.vortex, 0.01f);
    EXPECT_NEAR(DriftOver(hinge, 1.0, 0, 1), c.gust, 0.01f);
}

// The spinner faces −x; the bat waits below the field's centre.
INSTANTIATE_TEST_SUITE_P(Places, Steering,
                         ::testing::Values(SteerCase{"HeadOn", Vector3(70, -40, 0), 0.25f, 0.25f, 0.25f},
                                           SteerCase{"LeftSide", Vector3(-10, 10, 0), 0.25f, -0.5f, 0.5f},
                                           SteerCase{"RightSide", Vector3(10, 10, 0), 0.25f, 0.5f, -0.5f}),
                         [](const auto& info) { return info.param.where; });

struct MissingCase {
    std::string name;
    // The second flag only matters when the first is true, since without a bat no pit data is
    // built.
    bool bat, bonusBat;
    std::string message;
};

class MissingPowers : public SpeedUpWorld, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPowers, WithoutTheBatOrItsPowersTheSpeedUpSaysSoAndLeavesTheJointsAlone) {
    const MissingCase c = GetParam();
    if (c.bat)
        factory->CreateEntity(LevelBatData(
            LevelPitData(PitType::Node_Pit_001, Vector3(0, -46, 0), Vector3(1, 1, 1), "Node_Pit_001", c.bonusBat), 0));
    Engine::HingeJoint2D* hinge = Spinner(Vector3(-10, 10, 0), 100.0f);
    StartLevel();
    EXPECT_NE(log.Text().find(c.message), std::string::npos) << log.Text();
    // The starting share of 0.6 is still applied to the authored 100. What is missing is
    // everything after it: even the usual 0.25 a second stops, so the speed is still 60 a second
    // later.
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, 60.0f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, 60.0f);
}

// The messages tell the cases apart: in the first no bat is found, in the second the bat is there
// but does not carry the behaviour that holds the powers.
INSTANTIATE_TEST_SUITE_P(Cases, MissingPowers,
                         ::testing::Values(MissingCase{"NoBat", false, false, "Can't find PlayerBat"},
                                           MissingCase{"BonusBat", true, true, "Can't find EntityBehaviourVortexGust"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace BrickTest
