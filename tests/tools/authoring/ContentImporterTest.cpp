// The import of content/Authoring: it regenerates the committed files byte
// for byte, its records are the ones play loads, and a fault in any source
// writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameContent.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/MultiverseParser.h"
#include "input/RumbleParser.h"
#include "support/TempContentRoot.h"
#include "support/TestFolder.h"
#include "tools/authoring/ContentImporter.h"

namespace Vitrel::Tools {
namespace {

namespace MP = Gameplay::MultiverseParser;

// Reads in binary so that the comparison is byte for byte, line ends included. A file that cannot
// be opened gives an empty string and no error, so a generated file with no committed counterpart
// shows up as a difference, not as a crash.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An output folder for one test, removed when the object goes out of scope. Unlike TempContentRoot
// it leaves the content root alone, so a test can write here while it still reads the committed
// files through ContentPaths::Root().
class TempFolder {
public:
    // TestFolder asks googletest for the running test, so this object can only be made while a
    // test runs, not as a global.
    TempFolder() : m_path(Tests::TestFolder("vitrel-import")) { std::filesystem::create_directories(m_path); }
    ~TempFolder() {
        // The overload with an error code keeps remove_all from throwing out of a destructor. A
        // folder the test has already removed is no error either.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Imports into an empty folder and compares each file written with the one at the same relative
// path under Resources. A difference means that a source was edited without a new import, or that
// the importer's output changed.
TEST(ContentImporter, RegeneratesTheCommittedFilesUnchanged) {
    const std::filesystem::path resources = Engine::ContentPaths::Root() / "Resources";
    TempFolder out;
    std::string error;
    ASSERT_TRUE(ImportInto(out.path(), error)) << error;
    size_t compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.path())) {
        // The recursive walk also yields the folders themselves, which have no bytes to compare.
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), out.path());
        EXPECT_EQ(ReadFile(entry.path()), ReadFile(resources / relative))
            << relative << " differs from its sources: build the vitrel_import_content target";
        ++compared;
    }
    // The loop walks the output only, so a committed file that the import no longer writes would
    // go unnoticed there; the count catches it: 16 + 1 + 1 + 1 = 19. A new world or a new kind of
    // output has to raise this number.
    EXPECT_EQ(compared, 19u);  // sixteen worlds, the waves, the bricks and the rumbles
}

// The files keep four decimals.
void ExpectSameVector(Engine::Vector3 a, Engine::Vector3 b) {
    // Rounding to four decimals moves a value by at most 0.00005: 1.23456 is kept as 1.2346, which
    // is 0.00004 away. The tolerance of 0.0001 lets that through with some room for float error.
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// Compares only the placement that all entities share. What is special to walls, pits, bricks and
// balls is checked by ExpectSameLevel next to each call.
void ExpectSameEntity(const Gameplay::LevelEntityData& a, const Gameplay::LevelEntityData& b) {
    ExpectSameVector(a.Position(), b.Position());
    ExpectSameVector(a.Rotation(), b.Rotation());
    ExpectSameVector(a.Scale(), b.Scale());
}

// Compares two levels field by field, with lists matched by position, so the order of bricks,
// balls and joints counts too. A failed ASSERT returns from this function only: the caller goes on
// with the next level, and the trace says which level a failure belongs to.
void ExpectSameLevel(const Gameplay::LevelData& a, const Gameplay::LevelData& b) {
    SCOPED_TRACE(a._name);
    EXPECT_EQ(a._name, b._name);
    EXPECT_EQ(a._label, b._label);
    EXPECT_EQ(a._localKey, b._localKey);
    EXPECT_EQ(a._overrideBricksNumber, b._overrideBricksNumber);
    EXPECT_EQ(a._showBossBar, b._showBossBar);
    // All four pointers are dereferenced below, so a missing wall or pit has to end the comparison
    // here.
    ASSERT_TRUE(a.LevelWall && b.LevelWall && a.LevelPit && b.LevelPit);
    EXPECT_EQ(a.LevelWall->WallType(), b.LevelWall->WallType());
    ExpectSameEntity(*a.LevelWall, *b.LevelWall);
    EXPECT_EQ(a.LevelPit->Type(), b.LevelPit->Type());
    EXPECT_EQ(a.LevelPit->BatMoveAnimation(), b.LevelPit->BatMoveAnimation());
    EXPECT_EQ(a.LevelPit->IsBonusLevel(), b.LevelPit->IsBonusLevel());
    ExpectSameEntity(*a.LevelPit, *b.LevelPit);
    // The loop indexes both lists by the size of the first, so unequal sizes must stop before it.
    // The same holds for the balls and both kinds of joints.
    ASSERT_EQ(a.Bricks.size(), b.Bricks.size());
    for (size_t i = 0; i < a.Bricks.size(); ++i) {
        const auto &x = *a.Bricks[i], &y = *b.Bricks[i];
        ExpectSameEntity(x, y);
        EXPECT_EQ(x.BrickType, y.BrickType);
        EXPECT_EQ(x.Id, y.Id);
        EXPECT_EQ(x.Name, y.Name);
        EXPECT_EQ(x.UseJointMotor, y.UseJointMotor);
        EXPECT_EQ(x.PlaySpawnAnimation, y.PlaySpawnAnimation);
        EXPECT_FLOAT_EQ(x.SpawnAnimTime, y.SpawnAnimTime);
    }
    ASSERT_EQ(a.Balls.size(), b.Balls.size());
    for (size_t i = 0; i < a.Balls.size(); ++i) {
        ExpectSameEntity(*a.Balls[i], *b.Balls[i]);
        EXPECT_EQ(a.Balls[i]->BallType(), b.Balls[i]->BallType());
    }
    ASSERT_EQ(a.RevoluteJoints.size(), b.RevoluteJoints.size());
    for (size_t i = 0; i < a.RevoluteJoints.size(); ++i) {
        const auto &x = *a.RevoluteJoints[i], &y = *b.RevoluteJoints[i];
        ExpectSameVector(x.AnchorPoint, y.AnchorPoint);
        EXPECT_EQ(x.Instance1Id, y.Instance1Id);
        EXPECT_EQ(x.Instance2Id, y.Instance2Id);
        EXPECT_FLOAT_EQ(x.LowerAngle, y.LowerAngle);
        EXPECT_FLOAT_EQ(x.UpperAngle, y.UpperAngle);
        EXPECT_EQ(x.EnableLimit, y.EnableLimit);
        EXPECT_EQ(x.EnableMotor, y.EnableMotor);
        EXPECT_FLOAT_EQ(x.MotorSpeed, y.MotorSpeed);
        EXPECT_FLOAT_EQ(x.MotorTorque, y.MotorTorque);
    }
    ASSERT_EQ(a.DistanceJoints.size(), b.DistanceJoints.size());
    for (size_t i = 0; i < a.DistanceJoints.size(); ++i) {
        ExpectSameVector(a.DistanceJoints[i]->AnchorPoint1, b.DistanceJoints[i]->AnchorPoint1);
        ExpectSameVector(a.DistanceJoints[i]->AnchorPoint2, b.DistanceJoints[i]->AnchorPoint2);
    }
    // The clear zone corners have only x and y; a z of 0 on both sides lets them share the vector
    // check and its tolerance.
    ExpectSameVector({a.ClearZoneStart.x, a.ClearZoneStart.y, 0}, {b.ClearZoneStart.x, b.ClearZoneStart.y, 0});
    ExpectSameVector({a.ClearZoneEnd.x, a.ClearZoneEnd.y, 0}, {b.ClearZoneEnd.x, b.ClearZoneEnd.y, 0});
}

// Parses the XML sources directly and compares the records with those loaded from the shipped
// resources. It checks values where the test above checks bytes, so it also covers the way the
// game reads the files back.
TEST(ContentImporter, ItsRecordsAreTheOnesPlayLoads) {
    RegisterGameContent();
    const auto root = Engine::ContentPaths::Root();
    const std::string multiverse = ReadFile(root / MP::kAuthoringFolder / "Multiverse.xml");
    const auto resources = Engine::Resources::Load<Gameplay::GameplayResources>(Gameplay::GameplayResources::kPath);
    ASSERT_NE(resources, nullptr);
    const Gameplay::WorldsData& shipped = *resources->Worlds;
    // Starts from a copy of the numbered worlds and appends the six mode worlds. The comparison
    // goes by index, so this order has to be the order in which ParseMultiverse returns them; a
    // new mode must be added at the matching place.
    std::vector<std::shared_ptr<Gameplay::WorldData>> worlds(shipped.Worlds());
    for (const auto* mode : {&shipped.BonusWorld(), &shipped.EndlessWorld(), &shipped.EndlessCoopWorld(),
                             &shipped.TimeAttackWorld(), &shipped.TimeAttackCoopWorld(), &shipped.BossRush()})
        worlds.push_back(*mode);
    const auto imported = MP::ParseMultiverse(multiverse, "Vitrel");
    // Also guards the loop, which indexes both lists by the size of the shipped one.
    ASSERT_EQ(imported.size(), worlds.size());
    for (size_t w = 0; w < worlds.size(); ++w) {
        EXPECT_EQ(imported[w]->TitleKey(), worlds[w]->TitleKey());
        ASSERT_EQ(imported[w]->LevelCount(), worlds[w]->LevelCount());
        for (int l = 0; l < worlds[w]->LevelCount(); ++l) ExpectSameLevel(*imported[w]->Level(l), *worlds[w]->Level(l));
    }

    const auto waves = MP::ParseEndlessWaves(multiverse);
    ASSERT_EQ(waves.size(), resources->EndlessWaves->Waves().size());
    for (size_t i = 0; i < waves.size(); ++i) {
        const auto& shippedWave = *resources->EndlessWaves->Waves()[i];
        EXPECT_EQ(waves[i]->Name(), shippedWave.Name());
        EXPECT_EQ(waves[i]->LevelLabel(), shippedWave.LevelLabel());
        EXPECT_EQ(waves[i]->BrickSetIds(), shippedWave.BrickSetIds());
        EXPECT_FLOAT_EQ(waves[i]->WaveLength(), shippedWave.WaveLength());
        EXPECT_EQ(waves[i]->MinBricks(), shippedWave.MinBricks());
    }

    const auto& table = resources->GameEntitiesResources->BricksResources->_bricks;
    // ParseBricks takes the entity templates from its caller. They come from the shipped table
    // here, so the checks below cover the values a brick gets from the sources, not the templates.
    std::vector<Gameplay::EntityTemplate> templates;
    for (const auto& [type, brick] : table) templates.push_back(brick.GameEntityMono);
    const auto bricks = MP::ParseBricks(multiverse, templates, "Vitrel");
    EXPECT_EQ(bricks.size(), table.size());
    for (const auto& brick : bricks) {
        SCOPED_TRACE(brick._name);
        // The table is keyed by brick type, while the two sides are paired by name, hence the
        // search through its values. The order of the parsed bricks does not matter.
        const auto it = std::find_if(table.begin(), table.end(),
                                     [&](const auto& entry) { return entry.second._name == brick._name; });
        // The iterator is dereferenced on the next line, so an unknown name must end the test
        // here.
        ASSERT_NE(it, table.end());
        const Gameplay::BrickData& s = it->second;
        EXPECT_EQ(brick.InitialHp, s.InitialHp);
        EXPECT_EQ(brick.FragmentsCount, s.FragmentsCount);
        EXPECT_EQ(brick.Points, s.Points);
        EXPECT_EQ(brick.ParticlesType, s.ParticlesType);
        EXPECT_FLOAT_EQ(brick.DamageModifierBall, s.DamageModifierBall);
        EXPECT_FLOAT_EQ(brick.DamageModifierShardstorm, s.DamageModifierShardstorm);
        EXPECT_FLOAT_EQ(brick.DamageModifierPaddle, s.DamageModifierPaddle);
        EXPECT_EQ(brick.DamageAmount, s.DamageAmount);
        EXPECT_FLOAT_EQ(brick.VortexModifier, s.VortexModifier);
        EXPECT_FLOAT_EQ(brick.GustModifier, s.GustModifier);
        EXPECT_FLOAT_EQ(brick.Mass, s.Mass);
        EXPECT_FLOAT_EQ(brick.LinearDrag, s.LinearDrag);
        EXPECT_FLOAT_EQ(brick.AngularDrag, s.AngularDrag);
        EXPECT_EQ(brick.GravityMagnitude, s.GravityMagnitude);
        EXPECT_EQ(brick.IsLevelObjective, s.IsLevelObjective);
    }

    const auto rumbleAsset = Engine::Resources::Load<Input::RumbleResources>("Gameplay/RumbleResources");
    ASSERT_NE(rumbleAsset, nullptr);
    const Input::Rumbles rumbles = Input::RumbleParser::ParseRumbles(ReadFile(root / MP::kAuthoringFolder / "Rumble.xml"));
    EXPECT_EQ(rumbles._rumbles.size(), 12u);
    ASSERT_EQ(rumbles._rumbles.size(), rumbleAsset->m_rumbles._rumbles.size());
    // Each pattern is looked up in the shipped asset by its key, and each of its strength rows is
    // compared, so the order of the patterns plays no part.
    for (const auto& [pattern, rows] : rumbles._rumbles) {
        for (int row = 0; row < Input::RumblePatternValuesCollection::kStrengthRows; ++row) {
            const Input::RumblePatternValues a = rows.Get(row);
            const Input::RumblePatternValues b = rumbleAsset->m_rumbles.Get(pattern, row);
            EXPECT_FLOAT_EQ(a.Lenght, b.Lenght) << Input::RumblePatternName(pattern) << row;
            EXPECT_FLOAT_EQ(a.m_first.StartStrength, b.m_first.StartStrength);
            EXPECT_FLOAT_EQ(a.m_first.EndStrength, b.m_first.EndStrength);
            EXPECT_FLOAT_EQ(a.m_second.StartStrength, b.m_second.StartStrength);
            EXPECT_FLOAT_EQ(a.m_second.EndStrength, b.m_second.EndStrength);
        }
    }
    // Drops the cached assets so that a later test in this program, which may set another content
    // root, does not get the ones loaded here.
    Engine::Resources::UnloadAll();
}

// A content root of its own: the shells and sources of one small world.
class BrokenSources : public ::testing::Test {
protected:
    // TempContentRoot can be neither copied nor moved, so the optional builds it in place. From
    // here until TearDown it is the content root that ImportInto works with.
    void SetUp() override { m_root.emplace("vitrel-import-root"); }
    void TearDown() override { m_root.reset(); }
    // Takes a path from the root itself, whereas TempContentRoot::Write puts its files under
    // Resources; the sources lie beside that folder, in Authoring. An existing file is replaced,
    // which the loop over the rows relies on.
    void WriteAt(const std::string& path, const std::string& text) {
        const auto full = m_root->path() / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }
    std::optional<Tests::TempContentRoot> m_root;
};

// Runs one import that must succeed, then breaks one source at a time. The good run comes first to
// prove that the shells and sources are complete; without it, a missing shell could make the later
// imports fail for the wrong reason.
TEST_F(BrokenSources, AFaultAnywhereWritesNoFile) {
    // Every shell is there, so only the sources can fail the import.
    const char* worlds[] = {"World00", "World01", "World02", "World03", "World04", "World05",
                            "World06", "World07", "World08", "World09", "Bonus", "Endless",
                            "EndlessCoop", "TimeAttack", "TimeAttackCoop", "BossRush"};
    std::string galaxy;
    for (const char* w : worlds) {
        WriteAt(std::string("Resources/Gameplay/Worlds/") + w + ".json", R"({"$type": "Vitrel.Gameplay.WorldData"})");
        // Adds one empty world to the galaxy for each shell, with the shell's file name as its
        // label.
        galaxy += "<World label=\"" + std::string(w) + "\"/>";
    }
    WriteAt("Resources/Gameplay/Worlds/EndlessWaves.json", R"({"$type": "Vitrel.Gameplay.EndlessWaves"})");
    WriteAt("Resources/Gameplay/Resources/Bricks.json", R"({"_bricks": {"keys": [], "values": []}})");
    WriteAt("Resources/Gameplay/RumbleResources.json", R"({"m_strengthIndex": 2})");
    WriteAt("Authoring/Rumble.xml", "<r><rumble_set><kel_rumble_patterns><entry><patterns/></entry>"
                                    "</kel_rumble_patterns></rumble_set></r>");
    // Builds the whole document and varies only the set list of wave B. Wave A stays good, so with
    // "0 x" the fault comes after a wave that has already parsed, the point at which an importer
    // that wrote as it went would leave files behind.
    auto multiverse = [&](const std::string& sets) {
        return "<Multiverse><Universe><Galaxy name=\"Vitrel\">" + galaxy +
               "</Galaxy></Universe>"
               "<EndlessWave name=\"A\" level_label=\"E1\" wave_length=\"1\" min_brick_number=\"1\" "
               "time_out_sets=\"false\" brick_sets=\"0 1\"/>"
               "<EndlessWave name=\"B\" level_label=\"E1\" wave_length=\"1\" min_brick_number=\"1\" "
               "time_out_sets=\"false\" brick_sets=\"" + sets + "\"/></Multiverse>";
    };
    const std::string goodRumbles = "<r><rumble_set><kel_rumble_patterns><entry><patterns/></entry>"
                                    "</kel_rumble_patterns></rumble_set></r>";
    TempFolder out;
    std::string error;
    WriteAt("Authoring/Multiverse.xml", multiverse("0 1"));
    ASSERT_TRUE(ImportInto(out.path(), error)) << error;
    EXPECT_TRUE(std::filesystem::exists(out.path() / "Gameplay/Worlds/EndlessWaves.json"));
    // Removes the folder itself, not just its content, so that its absence after each row shows
    // that the failed import did not even create it.
    std::filesystem::remove_all(out.path());

    // The cause is a part of the expected message. It ties the failure to the fault planted in
    // that row, since any other fault would also make ImportInto return false.
    struct Row {
        const char* what;
        std::string multiverse;
        std::string rumbles;
        const char* cause;
    };
    const Row rows[] = {
        {"a bad set list after a good wave", multiverse("0 x"), goodRumbles, "brick_sets of B"},
        {"a rumble pattern of one motor", multiverse("0 1"),
         "<r><rumble_set><kel_rumble_patterns><entry><patterns><entry><rumble_name>settings</rumble_name>"
         "<duration>1</duration><index>1</index><actuator><entry><strength>1</strength><end_strength>0"
         "</end_strength></entry></actuator></entry></patterns></entry></kel_rumble_patterns></rumble_set></r>",
         "fewer than two actuators"},
    };
    // Both sources are rewritten for each row, so a fault does not carry over: the second row
    // needs its good wave list back to reach the rumble fault.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WriteAt("Authoring/Multiverse.xml", row.multiverse);
        WriteAt("Authoring/Rumble.xml", row.rumbles);
        EXPECT_FALSE(ImportInto(out.path(), error));
        EXPECT_NE(error.find(row.cause), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(out.path()));
    }
}

}  // namespace
}  // namespace Vitrel::Tools
