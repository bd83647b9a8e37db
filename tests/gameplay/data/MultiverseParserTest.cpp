// The multiverse file: worlds and levels of one galaxy read from their
// level files under the authoring folder, the level keys, brick templates
// and endless waves, and the faults that refuse the whole import.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "engine/content/Template.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/data/MultiverseParser.h"
#include "support/TempContentRoot.h"

namespace Vitrel::Gameplay {
namespace {

namespace MP = MultiverseParser;

// A small valid level with one brick, so a brick count of 1 shows that the level file was really
// opened and parsed.
constexpr const char* kLevel =
    "<Level number_of_bricks_override=\"-1\" use_boss_bar=\"false\" bonus_level=\"false\" clear_zone=\"0 0 1 1\">"
    "<Instance template=\"Node_Brick_001\" id=\"1\" name=\"b\"><transform><translation>900 500</translation>"
    "<rotation>0</rotation><scale>1</scale></transform></Instance></Level>";

// Gives each test a content folder of its own, made in SetUp and dropped in TearDown, so files
// written by one test are not found by the next.
class MultiverseFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataContentTypes();
        m_content.emplace("vitrel-multiverse");
    }
    void TearDown() override { m_content.reset(); }
    // Writes a file below the authoring folder and creates the folders in its path first, since
    // opening a stream does not create them. The stream is a temporary that closes at the end of
    // the statement, so the text is on disk before a parser reads it.
    void WriteAuthoring(const std::string& file, const std::string& text) {
        const auto path = m_content->path() / MP::kAuthoringFolder / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // An empty galaxy called Other comes before the wanted one, so a parser that simply took the
    // first galaxy would find no worlds and fail the tests.
    static std::string Galaxy(const std::string& worlds, const std::string& name = "Main") {
        return "<Multiverse><Universe><Galaxy name=\"Other\"/><Galaxy name=\"" + name + "\">" + worlds +
               "</Galaxy></Universe></Multiverse>";
    }
    std::optional<Tests::TempContentRoot> m_content;
};

// Ordinary keys count levels from 1 within their world, so level index 6 of world 8 gives
// LEVEL_007_NAME. Boss keys count worlds instead: world 8 gives BOSS_09_NAME. The boss sits at
// index 7 in worlds 0 and 8 but at index 8 in worlds 9 and 12, where index 7 is an ordinary level.
TEST(MultiverseKeys, FollowTheStoryShapeOfBossAndBonusLevels) {
    const std::tuple<int, int, const char*> rows[] = {
        {0, 0, "LEVEL_001_NAME"}, {0, 7, "BOSS_01_NAME"},   {3, 8, "WORLD_CLEAR_BONUS"},
        {9, 7, "LEVEL_008_NAME"}, {9, 8, "BOSS_10_NAME"},   {8, 6, "LEVEL_007_NAME"},
        {8, 7, "BOSS_09_NAME"},   {12, 8, "BOSS_13_NAME"},
    };
    for (const auto& [world, level, key] : rows) EXPECT_EQ(MP::GetLevelLocalKey(world, level), key) << world << level;
}

// The paths in the file are not used literally. Levels/a.xml and Levels//b lead to a.vitrel and
// b.vitrel, so the extension is replaced or added and the doubled slash does no harm. World labels
// lose their square brackets, even doubled ones, and [ID_L07] is reduced to L07.
TEST_F(MultiverseFiles, ReadsTheGalaxysWorldsAndTheirLevelFiles) {
    WriteAuthoring("Levels/a.vitrel", kLevel);
    WriteAuthoring("Levels/b.vitrel", kLevel);
    const std::string text = Galaxy(
        "<World label=\"[World 1]\"><Level name=\"One\" label=\"[ID_L07]\" filename=\"Levels/a.xml\"/>"
        "<Level name=\"Two\" label=\"\" filename=\"Levels//b\"/></World>"
        "<World label=\"[[Second]]\"/>");
    Engine::ScopedLogCapture log;
    const auto worlds = MP::ParseMultiverse(text, "Main");
    // The second world has no levels and is still kept, so world indices match the order in the
    // file.
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0]->TitleKey(), "World 1");
    EXPECT_EQ(worlds[1]->TitleKey(), "Second");
    ASSERT_EQ(worlds[0]->LevelCount(), 2);
    // The reference points into a level owned by the worlds list and is valid as long as that list
    // lives.
    const LevelData& first = *worlds[0]->Level(0);
    EXPECT_EQ(first._name, "One");
    EXPECT_EQ(first._label, "L07");
    EXPECT_EQ(first._localKey, "LEVEL_001_NAME");
    EXPECT_EQ(first.Bricks.size(), 1u);
    // This level has an empty label, which is allowed; its key comes from its index alone.
    EXPECT_EQ(worlds[0]->Level(1)->_localKey, "LEVEL_002_NAME");
    EXPECT_NE(log.Text().find("Parsing world 0 name World 1"), std::string::npos);
    EXPECT_NE(log.Text().find("Parsing world 1 name Second"), std::string::npos);
}

TEST_F(MultiverseFiles, RefusesLevelFilesOutsideTheAuthoringFolderAndOtherFaults) {
    // A file that would be read if the checks let "../" through.
    WriteAuthoring("../outside.vitrel", kLevel);
    WriteAuthoring("Levels/good.vitrel", kLevel);
    // Each row pairs a file name with the text its error must contain. A refused path is quoted as
    // written, while a file that is not there is named with the .vitrel extension it was looked up
    // under.
    const std::pair<std::string, std::string> rows[] = {
        {"../outside.xml", "../outside.xml"},
        {"/etc/x", "/etc/x"},
        {"Levels\\good", "Levels\\good"},
        {"Levels/missing", "missing.vitrel"},
    };
    for (const auto& [filename, named] : rows) {
        SCOPED_TRACE(filename);
        // A good level stands before the bad one, so the fault turns up after part of the import
        // has succeeded and must still refuse all of it.
        const std::string text = Galaxy("<World label=\"W\"><Level name=\"A\" label=\"\" filename=\"Levels/good\"/>"
                                        "<Level name=\"B\" label=\"\" filename=\"" + filename + "\"/></World>");
        try {
            MP::ParseMultiverse(text, "Main");
            ADD_FAILURE() << "imported";
        } catch (const Base::Exception& e) {
            // The exception is caught by its base class, because these rows are about the name in
            // the message and not about the kind of error.
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
    const std::string good = Galaxy("<World label=\"W\"><Level name=\"A\" label=\"\" filename=\"Levels/good\"/></World>");
    EXPECT_THROW(MP::ParseMultiverse(good, "Absent"), Base::FormatException);
    EXPECT_THROW(MP::ParseMultiverse(good, "main"), Base::FormatException);  // names are case-sensitive
    // A level without a label attribute is refused, although an empty label is accepted.
    EXPECT_THROW(MP::ParseMultiverse(Galaxy("<World label=\"W\"><Level name=\"A\" filename=\"Levels/good\"/></World>"),
                                     "Main"),
                 Base::FormatException);
    // This level has a clear zone but lacks the other required attributes of the root. The fault
    // is found while reading the level file, and the error has to say which file it was.
    WriteAuthoring("Levels/bad.vitrel", "<Level clear_zone=\"0 0 1 1\"/>");
    try {
        MP::ParseMultiverse(Galaxy("<World label=\"W\"><Level name=\"A\" label=\"\" filename=\"Levels/bad\"/></World>"),
                            "Main");
        ADD_FAILURE() << "imported";
    } catch (const Base::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("bad.vitrel"), std::string::npos) << e.what();
    }
}

// Waves are collected at any depth, here inside the Deep element too, and in the order of the
// file.
TEST(MultiverseWaves, ReadInFileOrderAndRefuseABadSetList) {
    const auto waves = MP::ParseEndlessWaves(
        "<M><EndlessWave name=\"W1\" level_label=\"E1\" wave_length=\"2\" min_brick_number=\"x\" "
        "time_out_sets=\"TRUE\" brick_sets=\"3 4 5\"/><Deep><EndlessWave name=\"W2\" level_label=\"E2\" "
        "wave_length=\"1.5\" min_brick_number=\"4\" time_out_sets=\"maybe\" brick_sets=\"0\"/></Deep></M>");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0]->Name(), "W1");
    EXPECT_EQ(waves[0]->BrickSetIds(), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_FLOAT_EQ(waves[0]->WaveLength(), 2.0f);
    // Unreadable numbers and flags fall back to 0 and false without refusing the wave: x gives 0
    // bricks and maybe gives false.
    EXPECT_EQ(waves[0]->MinBricks(), 0);
    EXPECT_TRUE(waves[0]->_timeoutSets);
    EXPECT_EQ(waves[1]->LevelLabel(), "E2");
    // The length is read as an integer and only kept as a float, so 1.5 is unreadable and becomes
    // 0. A wave of length 0 draws set 0 and does not use its list.
    EXPECT_FLOAT_EQ(waves[1]->WaveLength(), 0.0f);
    EXPECT_FALSE(waves[1]->_timeoutSets);

    // The brick sets and the name have no fallback. The rows hold two spaces in a row, an empty
    // list and a missing name, and each is refused.
    const char* bad[] = {
        "<M><EndlessWave name=\"W\" level_label=\"E\" wave_length=\"1\" min_brick_number=\"1\" time_out_sets=\"false\" "
        "brick_sets=\"3  4\"/></M>",
        "<M><EndlessWave name=\"W\" level_label=\"E\" wave_length=\"1\" min_brick_number=\"1\" time_out_sets=\"false\" "
        "brick_sets=\"\"/></M>",
        "<M><EndlessWave level_label=\"E\" wave_length=\"1\" min_brick_number=\"1\" time_out_sets=\"false\" "
        "brick_sets=\"1\"/></M>",
    };
    for (const char* text : bad) EXPECT_THROW(MP::ParseEndlessWaves(text), Base::FormatException) << text;
}

// Adds the physics content on top of the file set-up, because the templates of these tests carry a
// Rigidbody2D.
class MultiverseBricks : public MultiverseFiles {
protected:
    void SetUp() override {
        MultiverseFiles::SetUp();
        Engine::RegisterPhysicsContent();
    }
    // Writes and loads a template with a body on its root. It needs the content folder, so it can
    // be called only after the base set-up has run.
    EntityTemplate Template(const std::string& name) {
        m_content->Write(name + ".json", R"({"$type": "Template", "root": {"name": ")" + name +
                                             R"(", "components": [{"$type": "Rigidbody2D"}]}})");
        return Engine::Resources::Load<Engine::Template>(name);
    }
};

TEST_F(MultiverseBricks, TemplatesFillTheirBrickKindsAndSetUpTheirBodies) {
    const std::string text =
        "<Multiverse><Universe><Galaxy name=\"G\"><Template><name>Node_Brick_002</name></Template></Galaxy></Universe>"
        "<Templates><Template><name>Node_Brick_001</name><density>2.5</density><linear_damping>0.5</linear_damping>"
        "<angular_damping>x</angular_damping><Attributes><Object label=\"health\">30</Object>"
        "<Object label=\"particle_type\">8</Object><Object label=\"ball_damage_modifier\">1.5</Object>"
        "<Object label=\"level_objective\">True</Object><Object label=\"health\">99</Object></Attributes></Template>"
        "<Template><name>Node_Brick_003</name></Template>"
        "<Template><name>Node_Brick_004</name><density>0</density></Template></Templates></Multiverse>";
    const EntityTemplate first = Template("Node_Brick_001");
    const EntityTemplate fourth = Template("Node_Brick_004");
    ASSERT_TRUE(first && fourth);
    // The templates are passed in another order than the file lists them, yet the records follow
    // the file: 001 comes first although its template is last here.
    const auto bricks = MP::ParseBricks(text, {fourth, Template("Node_Brick_002"), first}, "G");
    ASSERT_EQ(bricks.size(), 2u);  // no scene template for 003; 002 lies in a galaxy
    const BrickData& b = bricks[0];
    EXPECT_EQ(b._name, "Node_Brick_001");
    EXPECT_EQ(b.GameEntityMono, first);
    EXPECT_EQ(b.InitialHp, 30);  // the first object of a label
    EXPECT_EQ(b.ParticlesType, ParticlesType::Node_BombBlast_Impact_001);
    EXPECT_FLOAT_EQ(b.DamageModifierBall, 1.5f);
    EXPECT_FLOAT_EQ(b.DamageModifierShard, 0.0f);  // absent objects read 0
    EXPECT_TRUE(b.IsLevelObjective);
    // The density of the file is taken directly as the mass; no size enters into it.
    EXPECT_FLOAT_EQ(b.Mass, 2.5f);
    // A damping of x cannot be read and counts as 0, just like an absent object.
    EXPECT_FLOAT_EQ(b.AngularDrag, 0.0f);
    // The body is looked up in the template that was passed in, which shows that ParseBricks
    // changes the callers' templates and does not only return records.
    auto* body = first->root()->GetComponent<Engine::Rigidbody2D>();
    EXPECT_EQ(body->bodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    // A density of 0 leads to a mass of 0, which makes the body kinematic so that it is not moved
    // by forces.
    EXPECT_EQ(fourth->root()->GetComponent<Engine::Rigidbody2D>()->bodyType(), Engine::RigidbodyType2D::Kinematic);

    // An object without a label and, below, a template without a name refuse the whole parse,
    // whereas a name without a matching template only leaves that brick out.
    EXPECT_THROW(MP::ParseBricks("<M><Template><name>Node_Brick_001</name><Attributes><Object>1</Object>"
                                 "</Attributes></Template></M>",
                                 {first}, "G"),
                 Base::FormatException);
    EXPECT_THROW(MP::ParseBricks("<M><Template><density>1</density></Template></M>", {first}, "G"),
                 Base::FormatException);
}

}  // namespace
}  // namespace Vitrel::Gameplay
