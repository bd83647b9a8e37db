// Level records read from content: enum values by name (the swapped wall
// names included), inline record kinds, uniform scale, and every vocabulary
// registered with all its values.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "DataContentFixture.h"
#include "engine/content/ContentRegistry.h"
#include "engine/content/ContentType.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/data/WorldData.h"

namespace Vitrel::Gameplay {
namespace {

// Reads small JSON files through the same content loader as the game and checks the records that
// come out. WorldHolder is a test asset that gives a world and a list of waves a root to hang
// from, since a load returns one asset. The fixture registers it by name next to the level types,
// each test writes its file and then loads it by the name without the extension, and a captured
// log shows what the loader reported. The last test asks the registry itself about the enum names.
class WorldHolder : public Engine::DataAsset {
public:
    std::shared_ptr<WorldData> World;
    std::vector<std::shared_ptr<EndlessWaveData>> Waves;
};

class DataContent : public DataContentFixture {
protected:
    // The base runs first, as it registers the level types and creates the folder. The name given
    // here is the one that the "$type" of each file's root must match.
    void SetUp() override {
        DataContentFixture::SetUp();
        Engine::ContentType<WorldHolder>("Vitrel.Test.WorldHolder")
            .Field("World", &WorldHolder::World)
            .Field("Waves", &WorldHolder::Waves);
    }
};

TEST_F(DataContent, AWorldReadsWithItsLevelRecords) {
    Write("World.json", R"({"$type": "Vitrel.Test.WorldHolder",
      "World": {"$type": "Vitrel.Gameplay.WorldData", "_gameMode": "Endless", "_worldIndex": 9,
        "m_scoresSection": "Endless", "_title": "Endless",
        "_levelDatas": [{"$type": "Vitrel.Gameplay.LevelData", "_label": "", "_localKey": "LEVEL_E_1",
          "_overrideBricksNumber": 4, "_showBossBar": true,
          "LevelWall": {"$type": "Vitrel.Gameplay.LevelWallData", "_wallType": "Node_Wall_005"},
          "LevelPit": {"$type": "Vitrel.Gameplay.LevelPitData", "_type": "Node_Pit_006",
                       "position": {"x": 0, "y": -45, "z": 0}, "_batMoveAnimation": "Node_Pit_006"},
          "Bricks": [{"$type": "Vitrel.Gameplay.LevelBrickData", "Id": 3, "BrickType": "Node_BadBatFirst_003",
                      "scale": {"x": 2, "y": 3, "z": 4}, "SpawnAnimTime": 1}],
          "RevoluteJoints": [{"$type": "Vitrel.Gameplay.LevelRevoluteJointData", "Instance1Id": 3,
                              "Instance2Id": 4, "AnchorPoint": {"x": 900, "y": 500, "z": 0}, "EnableLimit": true}],
          "DistanceJoints": [{"$type": "Vitrel.Gameplay.LevelDistanceJointData", "Instance1Id": 3,
                              "Instance2Id": 5}],
          "ClearZoneStart": {"x": 0, "y": 0}, "ClearZoneEnd": {"x": 1800, "y": 300}}]},
      "Waves": [{"$type": "Vitrel.Gameplay.EndlessWaveData", "_name": "A", "_waveLength": 3, "_minBricks": 2,
                 "_brickSetIds": [1, 2]}]})");
    // Capturing has to begin before the load, or its messages would be missed.
    Engine::ScopedLogCapture log;
    auto holder = Engine::Resources::Load<WorldHolder>("World");
    ASSERT_NE(holder, nullptr) << log.Text();
    // A good file must load without a single message, so a mere warning fails the test too.
    EXPECT_EQ(log.Text(), "");
    // The reference points into the holder, which stays alive to the end of the test.
    const WorldData& world = *holder->World;
    EXPECT_EQ(world.GameMode(), GameMode::Endless);
    EXPECT_TRUE(world.IsLastWorld());
    EXPECT_EQ(world.ScoresSection(), ScoresSection::Endless);
    ASSERT_EQ(world.LevelCount(), 1);
    const LevelData& level = *world.Level(0);
    // No field called title is in the level's record: the text comes from _localKey.
    EXPECT_EQ(level.Title(), "LEVEL_E_1");
    EXPECT_TRUE(level.ShowBossBar());
    ASSERT_NE(level.LevelWall, nullptr);
    // The name and the number differ on purpose: Node_Wall_005 has the value 6. Deriving one from
    // the other would pick the wrong wall.
    EXPECT_EQ(static_cast<int>(level.LevelWall->WallType()), 6);
    // The bat's settings are read from the record stored under LevelPit, its type and its position
    // of -45 included.
    EXPECT_EQ(level.LevelBat().Type(), PitType::Node_Pit_006);
    EXPECT_EQ(level.LevelBat().Position().y, -45.0f);
    ASSERT_EQ(level.Bricks.size(), 1u);
    EXPECT_EQ(level.Bricks[0]->BrickType, BrickType::Node_BadBatFirst_003);
    // Content stores names, but the number is checked as well, so a reordered enum is noticed.
    EXPECT_EQ(static_cast<int>(level.Bricks[0]->BrickType), 72);
    // The scale is uniform and taken from x: the file says 2, 3, 4 and z reads as 2.
    EXPECT_EQ(level.Bricks[0]->Scale().z, 2.0f);
    // The record doesn't mention this field, yet it reads as true.
    EXPECT_TRUE(level.Bricks[0]->PlaySpawnAnimation);
    ASSERT_EQ(level.RevoluteJoints.size(), 1u);
    EXPECT_EQ(level.RevoluteJoints[0]->AnchorPoint.x, 900.0f);
    EXPECT_TRUE(level.RevoluteJoints[0]->EnableLimit);
    ASSERT_EQ(level.DistanceJoints.size(), 1u);
    EXPECT_EQ(level.DistanceJoints[0]->Instance2Id, 5);
    EXPECT_EQ(level.ClearZoneEnd.x, 1800.0f);
    ASSERT_EQ(holder->Waves.size(), 1u);
    EXPECT_EQ(holder->Waves[0]->BrickSetIds(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(holder->Waves[0]->MinBricks(), 2);
}

// One unknown name, three records deep, must fail the whole load and not leave a brick with a
// default type. The log has to name the culprit so that the author of the content can find it.
TEST_F(DataContent, AnUnknownBrickNameFailsTheLoad) {
    Write("Bad.json", R"({"$type": "Vitrel.Test.WorldHolder",
      "World": {"$type": "Vitrel.Gameplay.WorldData", "_levelDatas": [{"$type": "Vitrel.Gameplay.LevelData",
        "Bricks": [{"$type": "Vitrel.Gameplay.LevelBrickData", "BrickType": "Node_Brick_022"}]}]}})");
    Engine::ScopedLogCapture log;
    EXPECT_EQ(Engine::Resources::Load<WorldHolder>("Bad"), nullptr);
    EXPECT_NE(log.Text().find("Node_Brick_022"), std::string::npos) << log.Text();
}

// Each vocabulary is registered with all its values and no name twice.
TEST_F(DataContent, EveryVocabularyIsRegisteredWhole) {
    struct Row {
        std::type_index type;
        size_t count;
    };
    // The counts are written out by hand, so adding an enumerator without registering it, or the
    // reverse, means a visit to this table.
    const Row rows[] = {
        {typeid(BrickType), 70},  {typeid(BallType), 6},           {typeid(PowerupType), 6},
        {typeid(PitType), 5},     {typeid(WallType), 6},           {typeid(ParticlesType), 10},
        {typeid(EffectsResourceType), 30}, {typeid(GameMode), 8}, {typeid(ScoresSection), 19},
    };
    for (const auto& row : rows) {
        const auto* names = Engine::ContentRegistry::FindEnum(row.type);
        // Fatal, as the pointer is used on the next line.
        ASSERT_NE(names, nullptr) << row.type.name();
        EXPECT_EQ(names->size(), row.count) << row.type.name();
        // Sets drop duplicates, so their sizes match the count only when each name and each value
        // occurs once. Two names for one value would pass the plain size check but fail here.
        std::set<std::string> unique;
        std::set<int64_t> values;
        for (const auto& [name, value] : *names) {
            unique.insert(name);
            values.insert(value);
        }
        EXPECT_EQ(unique.size(), row.count) << row.type.name();
        EXPECT_EQ(values.size(), row.count) << row.type.name();
    }
    const auto* bricks = Engine::ContentRegistry::FindEnum(typeid(BrickType));
    // Brick values run from 1 to 72 without 22 and 23, which leaves the 70 counted above. A brick
    // that took one of the two free numbers would fail here.
    for (const auto& [name, value] : *bricks) {
        EXPECT_NE(value, 22) << name;
        EXPECT_NE(value, 23) << name;
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 72);
    }
}

}  // namespace
}  // namespace Vitrel::Gameplay
