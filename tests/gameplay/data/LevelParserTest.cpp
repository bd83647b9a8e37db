// Level files: how instances are classified, how transforms and joints
// read, and which faults refuse the whole file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/Exceptions.h"
#include "gameplay/data/LevelParser.h"

namespace Vitrel::Gameplay {
namespace {

using Engine::Vector3;

// Builds one instance element whose name equals its template. The translation is passed as text in
// editor coordinates, so that rows can also hand in malformed numbers.
std::string Instance(const std::string& templateName, const std::string& translation, int id = 1,
                     const std::string& scale = "1") {
    return "<Instance template=\"" + templateName + "\" id=\"" + std::to_string(id) + "\" name=\"" + templateName +
           "\"><transform><translation>" + translation + "</translation><rotation>0</rotation><scale>" + scale +
           "</scale></transform></Instance>";
}

// Builds a hinge between ids 1 and 2 with limits of -0.5 and 0.5. The extra text goes in after the
// angles, which lets a row add motor settings or leave them out.
std::string Hinge(const std::string& extra, const std::string& collide = "false") {
    return "<Joint type=\"REVOLUTE_JOINT\" instance1_id=\"1\" instance2_id=\"2\" collideConnected=\"" + collide +
           "\"><anchorPoint>450 250</anchorPoint><lower_angle>-0.5</lower_angle><upper_angle>0.5</upper_angle>" +
           extra + "</Joint>";
}

// Builds a whole level around the body. The override and the clear zone are text so that rows can
// break them, and the boss bar flag is written in capitals to show that booleans are read without
// regard to case.
std::string Level(const std::string& body, const std::string& override = "-1",
                  const std::string& clearZone = "10 20 30 40") {
    return "<Level number_of_bricks_override=\"" + override +
           "\" use_boss_bar=\"TRUE\" bonus_level=\"false\" clear_zone=\"" + clearZone + "\">" + body + "</Level>";
}

// The name, label and key are fixed, since the tests here look only at what comes from the text.
std::shared_ptr<LevelData> Parse(const std::string& text) { return LevelParser::ParseLevel("N", "L", "K", text); }

// Compares by component with a small float tolerance, because converted coordinates are the result
// of arithmetic.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(LevelParser, ReadsTheRootAndClassifiesInstancesByTemplate) {
    struct Row {
        const char* what;
        std::string text;
        // Receives the parsed level. An ASSERT inside such a lambda leaves only the lambda, which
        // is enough to skip the lines that would dereference a null pointer; the next row still
        // runs.
        std::function<void(const LevelData&)> check;
    };
    const Row rows[] = {
        {"the second of two pits stays",
         Level(Instance("Node_Pit_001", "900 960") + Instance("Node_Pit_003", "100 900")),
         [](const LevelData& l) {
             ASSERT_NE(l.LevelPit, nullptr);
             // A level holds one pit, and a later pit instance replaces the earlier one.
             EXPECT_EQ(l.LevelPit->Type(), PitType::Node_Pit_003);
             EXPECT_EQ(l.LevelPit->BatMoveAnimation(), "Node_Pit_003");
             // The editor point (100, 900) becomes ((900 - 100) / 10, (500 - 900) / 10), which is
             // (80, -40). It is the second pit's place, so position and type come from the same
             // instance.
             ExpectVector(l.LevelPit->Position(), {80, -40, 0});
         }},
        {"an unknown pit is type 0 and keeps its name as animation",
         Level(Instance("Node_Pit_009", "900 960")),
         [](const LevelData& l) {
             ASSERT_NE(l.LevelPit, nullptr);
             // An unknown pit still creates a record, unlike an unknown template of another sort,
             // which is dropped.
             EXPECT_EQ(static_cast<int>(l.LevelPit->Type()), 0);
             EXPECT_EQ(l.LevelPit->BatMoveAnimation(), "Node_Pit_009");
         }},
        {"the fourth wall is skipped", Level(Instance("Node_Wall_004", "900 500")),
         [](const LevelData& l) { EXPECT_EQ(l.LevelWall, nullptr); }},
        {"a wall before the fourth stays",
         Level(Instance("Node_Wall_002", "900 500") + Instance("Node_Wall_004", "900 500")),
         [](const LevelData& l) {
             ASSERT_NE(l.LevelWall, nullptr);
             // Node_Wall_004 is passed over without clearing the wall read before it, so the order
             // of pits and the order of walls do not matter in the same way.
             EXPECT_EQ(l.LevelWall->WallType(), WallType::Node_Wall_002);
         }},
        {"the centre of the editor is the origin", Level(Instance("Node_Brick_001", "900 500")),
         [](const LevelData& l) { ExpectVector(l.Bricks.at(0)->Position(), {0, 0, 0}); }},
        {"the editor's top left corner", Level(Instance("Node_Brick_001", "0 0")),
         [](const LevelData& l) { ExpectVector(l.Bricks.at(0)->Position(), {90, 50, 0}); }},
        {"the editor's bottom right corner, a third value ignored",
         Level(Instance("Node_Brick_001", "1800 1000 7")),
         [](const LevelData& l) { ExpectVector(l.Bricks.at(0)->Position(), {-90, -50, 0}); }},
        {"a scale is uniform", Level(Instance("Node_Brick_001", "900 500", 1, "2")),
         [](const LevelData& l) { ExpectVector(l.Bricks.at(0)->Scale(), {2, 2, 2}); }},
        {"a brick keeps id and name, spawns animated in one second",
         Level(Instance("Node_Brick_005", "900 500", 7)),
         [](const LevelData& l) {
             // The id is 7 and not the helper's default of 1, which shows that it was read from
             // the file.
             const LevelBrickData& b = *l.Bricks.at(0);
             EXPECT_EQ(b.BrickType, BrickType::Node_Brick_005);
             EXPECT_EQ(b.Id, 7);
             EXPECT_EQ(b.Name, "Node_Brick_005");
             EXPECT_TRUE(b.PlaySpawnAnimation);
             EXPECT_FLOAT_EQ(b.SpawnAnimTime, 1.0f);
         }},
        {"a bonus ball and an unknown template",
         Level(Instance("Node_BonusBall_001", "0 0") + Instance("Node_Decor_001", "0 0")),
         [](const LevelData& l) {
             // The unknown template adds neither a ball nor a brick, and it does not refuse the
             // file.
             ASSERT_EQ(l.Balls.size(), 1u);
             EXPECT_EQ(l.Balls[0]->BallType(), BallType::Node_BonusBall_001);
             // The ball gets this pit type although the level has no pit at all.
             EXPECT_EQ(l.Balls[0]->PitType(), PitType::Node_Pit_002);
             EXPECT_TRUE(l.Bricks.empty());
         }},
        {"an override written as letters is none", Level("", "abc"),
         [](const LevelData& l) { EXPECT_EQ(l._overrideBricksNumber, -1); }},
        {"root settings", Level("", "8"),
         [](const LevelData& l) {
             EXPECT_EQ(l._overrideBricksNumber, 8);
             EXPECT_TRUE(l.ShowBossBar());
             // The four clear-zone numbers are start x, start y, end x and end y. They are kept as
             // written: with the conversion used for instances, an x of 10 would read 89.
             EXPECT_FLOAT_EQ(l.ClearZoneStart.x, 10);
             EXPECT_FLOAT_EQ(l.ClearZoneEnd.y, 40);
         }},
        {"a motor speed that is not an integer is 0; no enable_motor: off and no brick marked",
         Level(Instance("Node_Brick_001", "0 0") + Hinge("<motor_speed>1.5</motor_speed><motor_torque>500</motor_torque>")),
         [](const LevelData& l) {
             const LevelRevoluteJointData& j = *l.RevoluteJoints.at(0);
             // Optional motor values fall back to 0 when they cannot be read, while required
             // values refuse the file, as the next test shows.
             EXPECT_FLOAT_EQ(j.MotorSpeed, 0.0f);
             EXPECT_FLOAT_EQ(j.MotorTorque, 500.0f);
             EXPECT_FALSE(j.EnableMotor);
             EXPECT_FALSE(j.EnableLimit);
             EXPECT_FALSE(l.Bricks.at(0)->UseJointMotor);
             // Anchors stay in editor coordinates.
             ExpectVector(j.AnchorPoint, {450, 250, 0});
             // The position repeats the anchor without conversion. A converted point would read
             // (45, 25), so code that uses joints must convert it or account for the difference.
             ExpectVector(j.Position(), {450, 250, 0});
             EXPECT_FLOAT_EQ(j.LowerAngle, -0.5f);
         }},
        {"a motorised hinge marks the first brick with its first id",
         Level(Instance("Node_Brick_001", "0 0", 2) + Instance("Node_Brick_001", "0 0", 1) +
               Instance("Node_Brick_002", "0 0", 1) + Hinge("<enable_motor>True</enable_motor>", "TRUE")),
         [](const LevelData& l) {
             EXPECT_TRUE(l.RevoluteJoints.at(0)->EnableMotor);
             EXPECT_TRUE(l.RevoluteJoints.at(0)->CollideConnected);
             // The bricks have the ids 2, 1 and 1, and the hinge names 1 first and 2 second. The
             // brick with the hinge's second id stays unmarked, and of the two bricks with id 1
             // only the earlier one is marked.
             EXPECT_FALSE(l.Bricks[0]->UseJointMotor);
             EXPECT_TRUE(l.Bricks[1]->UseJointMotor);
             EXPECT_FALSE(l.Bricks[2]->UseJointMotor);
         }},
        {"a link keeps both anchors; other joint types are ignored",
         Level("<Joint type=\"DISTANCE_JOINT\" instance1_id=\"3\" instance2_id=\"4\" collideConnected=\"false\">"
               "<anchorPoint1>100.5 200</anchorPoint1><anchorPoint2>300 400</anchorPoint2></Joint>"
               "<Joint type=\"WELD_JOINT\"/>"),
         [](const LevelData& l) {
             // The weld joint has no ids or anchors and still does no harm, so the type is checked
             // before any required value of a joint is read.
             ASSERT_EQ(l.DistanceJoints.size(), 1u);
             EXPECT_TRUE(l.RevoluteJoints.empty());
             ExpectVector(l.DistanceJoints[0]->AnchorPoint1, {100.5f, 200, 0});
             ExpectVector(l.DistanceJoints[0]->AnchorPoint2, {300, 400, 0});
             EXPECT_EQ(l.DistanceJoints[0]->Instance2Id, 4);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The level lives until the end of this statement, so the reference passed to the check
        // stays valid while it runs. A parse error would leave the loop and fail the test at this
        // row.
        row.check(*Parse(row.text));
    }
}

// Each row spoils a level in one place. Three clear-zone numbers refuse the file, and so do two
// spaces in a row, whereas a surplus third coordinate in a translation is merely ignored.
TEST(LevelParser, RefusesTheFileForAMissingOrMalformedRequiredValue) {
    const std::pair<const char*, std::string> rows[] = {
        {"not XML", "<Level"},
        {"no clear zone", "<Level number_of_bricks_override=\"-1\" use_boss_bar=\"false\" bonus_level=\"false\"/>"},
        {"three clear-zone numbers", Level("", "-1", "1 2 3")},
        {"two spaces in the clear zone", Level("", "-1", "1  2 3 4")},
        {"a brick without id",
         Level("<Instance template=\"Node_Brick_001\" name=\"b\"><transform><translation>0 0</translation>"
               "<rotation>0</rotation><scale>1</scale></transform></Instance>")},
        {"a comma decimal", Level(Instance("Node_Brick_001", "0,5 0"))},
        {"one coordinate", Level(Instance("Node_Brick_001", "5"))},
        {"collideConnected not a boolean", Level(Hinge("", "yes"))},
        {"a hinge without its lower angle",
         Level("<Joint type=\"REVOLUTE_JOINT\" instance1_id=\"1\" instance2_id=\"2\" collideConnected=\"false\">"
               "<anchorPoint>0 0</anchorPoint><upper_angle>0</upper_angle></Joint>")},
    };
    for (const auto& [what, text] : rows) {
        SCOPED_TRACE(what);
        // Broken XML and bad values end in the same exception type, so a caller needs one handler
        // for a refused file.
        EXPECT_THROW(Parse(text), Base::FormatException);
    }
}

}  // namespace
}  // namespace Vitrel::Gameplay
