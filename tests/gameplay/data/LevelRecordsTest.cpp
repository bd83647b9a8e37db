// The level records: coordinate conversion, uniform scale, the hinge copy,
// titles, brick-count overrides, bat records, worlds and endless waves.
#include <gtest/gtest.h>

#include <memory>

#include "base/Exceptions.h"
#include "base/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/KilnToVitrel.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"

namespace Vitrel::Gameplay {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// The editor's origin is its top left corner and the playfield's is its centre, with both axes
// reversed and ten editor units to one playfield unit. For (450, 250) this gives ((900 - 450) /
// 10, (500 - 250) / 10), which is (45, 25).
TEST(KilnToVitrel, EditorCornersAndCentreMapToThePlayfield) {
    struct Row {
        Vector3 editor;
        Vector3 playfield;
    };
    const Row rows[] = {
        {{900, 500, 7}, {0, 0, 0}},
        {{0, 0, 0}, {90, 50, 0}},
        {{1800, 1000, 0}, {-90, -50, 0}},
        {{450, 250, 3}, {45, 25, 0}},
    };
    for (const auto& row : rows) {
        Vector3 p = KilnToVitrel::KilnToVitrelCoords(row.editor);
        EXPECT_FLOAT_EQ(p.x, row.playfield.x) << row.editor.x;
        EXPECT_FLOAT_EQ(p.y, row.playfield.y) << row.editor.y;
        // The depth is dropped: the rows with 7 and 3 must give exactly 0 as well.
        EXPECT_EQ(p.z, 0.0f);
        // The two-dimensional overload has to give the very same numbers, which is why the results
        // are compared without a tolerance.
        Vector2 q = KilnToVitrel::KilnToVitrelCoords(Vector2(row.editor.x, row.editor.y));
        EXPECT_EQ(q.x, p.x);
        EXPECT_EQ(q.y, p.y);
    }
}

// Of the scale (2, 3, 4) only the 2 is used, for all three axes. Position and rotation are kept as
// they were passed, so this constructor does no coordinate conversion.
TEST(LevelRecords, ScaleIsStoredUniformFromItsX) {
    LevelBrickData brick({1, 2, 3}, {0, 0, 45}, {2, 3, 4}, BrickType::Node_Brick_003, 7, 1.0f, "b", true);
    EXPECT_EQ(brick.Scale().x, 2.0f);
    EXPECT_EQ(brick.Scale().y, 2.0f);
    EXPECT_EQ(brick.Scale().z, 2.0f);
    EXPECT_EQ(brick.Position().z, 3.0f);
    EXPECT_EQ(brick.Rotation().z, 45.0f);
    LevelWallData wall(WallType::Node_Wall_005, {}, {}, {0.5f, 9, 9});
    EXPECT_EQ(wall.Scale().z, 0.5f);
    // The value behind Node_Wall_005 is 6, not 5. Code must not work out a wall's value from the
    // number in its name.
    EXPECT_EQ(static_cast<int>(wall.WallType()), 6);
}

// The joint holds its limits in degrees and the record in radians, so -45 becomes about -0.785 and
// 90 about 1.571. The motor speed of 30 is taken over without such a conversion.
TEST(LevelRecords, AHingeCopyTakesTheJointsLimitsInRadians) {
    auto object = Engine::GameObject::CreateTemplate("Hinged");
    auto* joint = object->AddComponent<Engine::HingeJoint2D>();
    joint->SetAnchor({1.5f, -2.0f});
    joint->SetEnableCollision(true);
    joint->SetUseLimits(true);
    joint->SetLimits({-45.0f, 90.0f});
    joint->SetUseMotor(true);
    joint->SetMotor({30.0f, 500.0f});

    LevelRevoluteJointData copy(*joint);
    // The joint's anchor arrives in the record's position.
    EXPECT_EQ(copy.Position().x, 1.5f);
    EXPECT_EQ(copy.Position().y, -2.0f);
    EXPECT_EQ(copy.Scale().x, 1.0f);
    EXPECT_TRUE(copy.CollideConnected);
    EXPECT_FLOAT_EQ(copy.LowerAngle, -45.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(copy.UpperAngle, 90.0f * 0.017453292f);
    EXPECT_TRUE(copy.EnableLimit);
    EXPECT_TRUE(copy.EnableMotor);
    EXPECT_EQ(copy.MotorSpeed, 30.0f);
    EXPECT_EQ(copy.MotorTorque, 500.0f);
    EXPECT_EQ(copy.AnchorPoint.x, 0.0f);  // the anchor is not copied
    // A joint component does not carry the ids of a level file, so the ids stay 0 and cannot be
    // used to find bricks.
    EXPECT_EQ(copy.Instance1Id, 0);
}

// The full constructor uses its position for the anchor too. The one that takes only an anchor
// leaves the position at 0, and the scale is 1 wherever none is given, so a default record is not
// shrunk to nothing.
TEST(LevelRecords, HingeConstructorsPlaceTheAnchor) {
    LevelRevoluteJointData full({10, 20, 0}, {}, {1, 1, 1}, 3, 4, false, -1.0f, 1.0f, true, 0.0f, 2.0f, true);
    EXPECT_EQ(full.Position().x, 10.0f);
    EXPECT_EQ(full.AnchorPoint.y, 20.0f);
    EXPECT_EQ(full.Instance2Id, 4);
    LevelRevoluteJointData anchorOnly(Vector3{5, 6, 0});
    EXPECT_EQ(anchorOnly.AnchorPoint.x, 5.0f);
    EXPECT_EQ(anchorOnly.Position().x, 0.0f);
    EXPECT_EQ(anchorOnly.Scale().x, 1.0f);
    LevelRevoluteJointData none;
    EXPECT_FALSE(none.CollideConnected);
    EXPECT_EQ(none.Scale().y, 1.0f);
}

// The label wins when it has text, otherwise the key is shown. With both empty the title is empty,
// so callers cannot count on visible text.
TEST(LevelRecords, TitleFallsBackToTheKey) {
    struct Row {
        const char* label;
        const char* key;
        const char* title;
    };
    const Row rows[] = {{"W0-L1", "LEVEL_0_1", "W0-L1"}, {"", "LEVEL_0_1", "LEVEL_0_1"}, {"", "", ""}};
    for (const auto& row : rows) {
        LevelData level("name", row.label, row.key, -1, false, {}, {});
        EXPECT_EQ(level.Title(), row.title) << row.label << "|" << row.key;
    }
}

// Only -1 means that there is no override. Zero is a real one and turns the count of 17 into 0, so
// a check for numbers above zero would be wrong here.
TEST(LevelRecords, TryOverrideBricksNumberReplacesOnlyWhenSet) {
    struct Row {
        int32_t overrideNumber;
        int32_t expected;
    };
    for (const Row& row : {Row{0, 0}, Row{-1, 17}, Row{5, 5}}) {
        LevelData level("n", "l", "k", row.overrideNumber, false, {}, {});
        int32_t count = 17;
        level.TryOverrideBricksNumber(count);
        EXPECT_EQ(count, row.expected) << row.overrideNumber;
    }
}

// The bat takes type, position, animation and the bonus flag from the pit, but not the scale: the
// pit has 2 and the bat 1. The single-player bat and the first co-op bat both have index 0, the
// second co-op bat has 1.
TEST(LevelRecords, BatRecordsAreFreshCopiesOfThePitForEachPlayer) {
    LevelData level("n", "l", "k", -1, false, {}, {});
    level.LevelPit = std::make_shared<LevelPitData>(PitType::Node_Pit_003, Vector3{0, -40, 0}, Vector3{2, 2, 2},
                                                    "Node_Pit_003", true);
    LevelBatData a = level.LevelBat();
    LevelBatData b = level.LevelBatCoop0();
    LevelBatData c = level.LevelBatCoop1();
    // The loop goes over pointers so that it checks the three records themselves and not copies of
    // them.
    for (const LevelBatData* bat : {&a, &b, &c}) {
        EXPECT_EQ(bat->Type(), PitType::Node_Pit_003);
        EXPECT_EQ(bat->Position().y, -40.0f);
        EXPECT_EQ(bat->Scale().x, 1.0f);
        EXPECT_EQ(bat->BatMoveAnimation(), "Node_Pit_003");
        EXPECT_TRUE(bat->IsBonusLevel());
    }
    EXPECT_EQ(a.PlayerIndex, 0);
    EXPECT_EQ(b.PlayerIndex, 0);
    EXPECT_EQ(c.PlayerIndex, 1);
    // A fresh record each time: changing one leaves the next untouched.
    a.PlayerIndex = 5;
    EXPECT_EQ(level.LevelBat().PlayerIndex, 0);
}

// The pit pointer is null here, so LevelBat has to test it before copying from it.
TEST(LevelRecords, ALevelWithoutAPitGivesADefaultBat) {
    LevelData level;
    EXPECT_FALSE(level.LevelBat().IsBonusLevel());
}

// The test is for equality: 10 lies past the last world and still gives false. The game mode makes
// no difference.
TEST(WorldRecords, IsLastWorldByIndexAlone) {
    for (int32_t index : {0, 1, 8, 9, 10}) {
        for (GameMode mode : {GameMode::Classic, GameMode::Endless, GameMode::BossRush}) {
            WorldData world;
            world._worldIndex = index;
            world._gameMode = mode;
            EXPECT_EQ(world.IsLastWorld(), index == 9) << index;
        }
    }
}

TEST(WorldRecords, LevelAccessIsChecked) {
    WorldData world;
    world.Fill("W", {std::make_shared<LevelData>(), std::make_shared<LevelData>()});
    EXPECT_NE(world.Level(1), nullptr);
    EXPECT_THROW(world.Level(2), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(world.Level(-1), Base::ArgumentOutOfRangeException);

    WorldData other;
    // Filling from another world copies the list of pointers and not the levels, so a change to a
    // level is seen through both worlds.
    other.Fill(world);
    EXPECT_EQ(other.TitleKey(), "W");
    EXPECT_EQ(other.Level(0), world.Level(0));  // the same level records
}

// The length is checked before the list. The first wave returns 0 although its list holds only 4
// and 5, and the second returns 0 although its list is empty.
TEST(EndlessWaves, AWaveWithoutLengthDrawsSetZero) {
    EndlessWaveData wave("w", "l", 0, 3, false, {4, 5});
    EXPECT_EQ(wave.GetBrickSetID(), 0);
    EndlessWaveData negative("w", "l", -2, 3, false, {});
    EXPECT_EQ(negative.GetBrickSetID(), 0);
}

// Seeded draws over three sets must produce each of them, so neither the first nor the last entry
// is left out.
TEST(EndlessWaves, AWaveDrawsEverySetOfItsList) {
    Base::Random::InitState(41);
    EndlessWaveData wave("w", "l", 10, 3, false, {4, 5, 6});
    EXPECT_EQ(wave.WaveLength(), 10.0f);
    bool seen[3] = {};
    for (int i = 0; i < 200; ++i) {
        int32_t id = wave.GetBrickSetID();
        // The bounds are asserted because the id, less 4, is the index into the array below.
        ASSERT_GE(id, 4);
        ASSERT_LE(id, 6);
        seen[id - 4] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// The counterpart of the wave without length: once the length is above 0 a set has to be drawn,
// and an empty list is an error and not set 0.
TEST(EndlessWaves, AWaveWithALengthButNoSetsRefuses) {
    EndlessWaveData wave("empty", "l", 10, 3, false, {});
    EXPECT_THROW(wave.GetBrickSetID(), Base::ArgumentOutOfRangeException);
}

// Each value differs from what an empty record would plausibly hold, so a field that Fill forgets
// shows up here. A new field of the wave needs its own line.
TEST(EndlessWaves, FillCopiesEveryField) {
    EndlessWaveData wave("w", "L", 10, 3, true, {1, 2});
    EndlessWaveData copy;
    copy.Fill(wave);
    EXPECT_EQ(copy.Name(), "w");
    EXPECT_EQ(copy.LevelLabel(), "L");
    EXPECT_EQ(copy.WaveLength(), 10.0f);
    EXPECT_EQ(copy.MinBricks(), 3);
    EXPECT_TRUE(copy._timeoutSets);
    EXPECT_EQ(copy.BrickSetIds(), (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace Vitrel::Gameplay
