// The gameplay resources' look-ups and their failures, the brick template
// set-up, and the endless wave order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DataContentFixture.h"
#include "base/Exceptions.h"
#include "base/Random.h"
#include "engine/content/Template.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "gameplay/data/GameplayResources.h"

namespace Vitrel::Gameplay {
namespace {

// Fixture for the tests of this file. The base set-up runs first, then the physics content is
// registered, because the body rows load templates that name a Rigidbody2D component.
class GameplayResourceLookups : public DataContentFixture {
protected:
    void SetUp() override {
        DataContentFixture::SetUp();
        Engine::RegisterPhysicsContent();
    }
    // Wraps the root in a Template object, writes it as a content file and loads it back by name
    // without the extension. LoadTemplate("B", {"name": "B"}) writes B.json holding {"$type":
    // "Template", "root": {"name": "B"}}. A failed load shows up as null, so callers assert on the
    // result before using it.
    EntityTemplate LoadTemplate(const std::string& name, const std::string& rootJson) {
        Write(name + ".json", R"({"$type": "Template", "root": )" + rootJson + "}");
        return Engine::Resources::Load<Engine::Template>(name);
    }
};

// A key can be missing in two ways: it has no entry at all, or its entry holds no template. Both
// must end in the same error, which names the kind that was asked for.
TEST_F(GameplayResourceLookups, MissingKindsAreRefusedWithTheirNames) {
    auto brickTemplate = LoadTemplate("B", R"({"name": "B"})");
    ASSERT_NE(brickTemplate, nullptr);
    BricksResources bricks;
    bricks._bricks[BrickType::Node_Brick_001].GameEntityMono = brickTemplate;
    bricks._bricks[BrickType::Node_Brick_002];  // an entry without a template
    WallsPitsResources wallsPits;
    wallsPits._wallsPrefabs[WallType::Node_Wall_001] = brickTemplate;
    // A null prefab under an existing key counts as missing, so the row for Node_Wall_002 expects
    // the same wording as the row for Node_Wall_005, which was never entered.
    wallsPits._wallsPrefabs[WallType::Node_Wall_002] = nullptr;
    wallsPits._pits[PitType::Node_Pit_001]._ballSpeed = 40.0f;

    // The entries that do exist are read first. Without this, a table that refused every key would
    // still pass the rows below.
    EXPECT_EQ(bricks.GetBrickResource(BrickType::Node_Brick_001).GameEntityMono, brickTemplate);
    EXPECT_EQ(wallsPits.GetWallPrefab(WallType::Node_Wall_001), brickTemplate);
    EXPECT_EQ(wallsPits.GetPit(PitType::Node_Pit_001).BallSpeed(), 40.0f);

    struct Row {
        // The look-ups return different types, so each is wrapped in a lambda that drops the
        // result and gives all rows one signature.
        std::function<void()> lookUp;
        const char* message;
    };
    const Row rows[] = {
        {[&] { bricks.GetBrickResource(BrickType::Node_Brick_002); }, "Brick type Node_Brick_002 isn't defined!"},
        {[&] { bricks.GetBrickResource(BrickType::Node_FreezeBoss_004); },
         "Brick type Node_FreezeBoss_004 isn't defined!"},
        {[&] { wallsPits.GetWallPrefab(WallType::Node_Wall_002); }, "Wall type Node_Wall_002 isn't defined"},
        {[&] { wallsPits.GetWallPrefab(WallType::Node_Wall_005); }, "Wall type Node_Wall_005 isn't defined"},
        {[&] { wallsPits.GetPit(PitType::Node_Pit_006); }, "Pit type Node_Pit_006 isn't defined"},
    };
    for (const auto& row : rows) {
        // A try block is used in place of EXPECT_THROW because the text of the error is checked as
        // well as its type. An exception of another type is not caught here and fails the test.
        try {
            row.lookUp();
            ADD_FAILURE() << "no error for: " << row.message;
        } catch (const Base::ArgumentOutOfRangeException& e) {
            // Searching for the message as a part of the text leaves room for whatever the
            // exception class puts around it.
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
}

// Balls and effect capacities report a missing key with KeyNotFoundException, not with the
// ArgumentOutOfRangeException of bricks, walls and pits. Code that catches one kind does not cover
// the other by name.
TEST_F(GameplayResourceLookups, TablesWithoutTheirOwnMessageFailWithAMissingKey) {
    GameEntitiesBallsResources balls;
    GameplaySettings settings;
    settings._typesCapacities[EffectsResourceType::Gust] = 7;
    EXPECT_EQ(settings.GetCapacityOfType(EffectsResourceType::Gust), 7u);
    EXPECT_THROW(balls.GetBallResource(BallType::Node_BadBat_004), Base::KeyNotFoundException);
    EXPECT_THROW(settings.GetCapacityOfType(EffectsResourceType::Vortex), Base::KeyNotFoundException);
}

// Powerups fail softly: the caller gets null and must check for it, and the log is the place where
// the kind is named.
TEST_F(GameplayResourceLookups, AMissingPowerupIsLoggedAndNull) {
    PowerupsResources powerups;
    // The capture has to exist before the look-up, otherwise the message would be written before
    // anything collects it.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(powerups.GetPowerup(PowerupType::Node_PUPower_001), nullptr);
    EXPECT_NE(log.Text().find("Undefined powerup type Node_PUPower_001"), std::string::npos) << log.Text();
}

// Both keys hold the same object, so there is one Type field for two kinds. It is stamped
// Node_PUSharded_001, and the later look-up through Node_PUOMGBEES_001 returns the object without
// stamping it again.
TEST_F(GameplayResourceLookups, ThePowerupTypeStampKeepsTheFirstKey) {
    PowerupsResources powerups;
    auto shared = std::make_shared<PowerupData>();
    powerups._powerups[PowerupType::Node_PUSharded_001] = shared;
    powerups._powerups[PowerupType::Node_PUOMGBEES_001] = shared;
    EXPECT_EQ(powerups.GetPowerup(PowerupType::Node_PUSharded_001)->Type, PowerupType::Node_PUSharded_001);
    EXPECT_EQ(powerups.GetPowerup(PowerupType::Node_PUOMGBEES_001)->Type, PowerupType::Node_PUSharded_001);
}

// Building a BrickData from a tuning also configures the body inside the template. A mass of 0 or
// 0.00001 gives a kinematic body of mass 10000, while 2.5 is passed on as it is and makes the body
// dynamic, even where the template's JSON said Kinematic.
TEST_F(GameplayResourceLookups, FillSetsUpTheTemplatesBody) {
    struct Row {
        const char* name;
        const char* root;
        // The mass put into the tuning; bodyMass is what the template's body must hold afterwards.
        float mass;
        float bodyMass;
        Engine::RigidbodyType2D bodyType;
    };
    const Row rows[] = {
        {"Heavy", R"({"name": "Heavy", "components": [{"$type": "Rigidbody2D"}]})", 0.0f, 10000.0f,
         Engine::RigidbodyType2D::Kinematic},
        {"Tiny", R"({"name": "Tiny", "components": [{"$type": "Rigidbody2D"}]})", 0.00001f, 10000.0f,
         Engine::RigidbodyType2D::Kinematic},
        // The body sits on a child: the first child that has one.
        {"Hinged", R"({"name": "Hinged", "children": [{"name": "Plain"},
            {"name": "Body", "components": [{"$type": "Rigidbody2D", "bodyType": "Kinematic"}]}]})",
         2.5f, 2.5f, Engine::RigidbodyType2D::Dynamic},
    };
    for (const auto& row : rows) {
        auto entity = LoadTemplate(row.name, row.root);
        ASSERT_NE(entity, nullptr) << row.name;
        BrickData::Tuning tuning;
        tuning.gameEntityMono = entity;
        tuning.mass = row.mass;
        tuning.linearDrag = 0.5f;
        tuning.angularDrag = 0.25f;
        tuning.initialHp = 3;
        BrickData data(tuning);
        // The body is read after the record was built, since the constructor writes into the
        // template's own body and not into a copy. The search covers children for the Hinged row,
        // whose root has no body.
        auto* body = entity->root()->GetComponentInChildren<Engine::Rigidbody2D>(true);
        ASSERT_NE(body, nullptr) << row.name;
        // The tuning carries no name here, so the record's name can only come from the template.
        EXPECT_EQ(data._name, row.name);
        EXPECT_EQ(data.InitialHp, 3);
        EXPECT_EQ(body->mass(), row.bodyMass) << row.name;
        EXPECT_EQ(body->bodyType(), row.bodyType) << row.name;
        EXPECT_EQ(body->drag(), 0.5f);
        EXPECT_EQ(body->angularDrag(), 0.25f);
        EXPECT_EQ(body->collisionDetectionMode(), Engine::CollisionDetectionMode2D::Continuous);
        EXPECT_EQ(body->gravityScale(), 0.0f);

        // A record filled from another keeps the authored mass. For Heavy that is 0, although the
        // body was given 10000: the replacement goes to the body alone.
        BrickData copy;
        copy.Fill(data);
        EXPECT_EQ(copy._name, row.name);
        EXPECT_EQ(copy.Mass, row.mass);
    }
}

// The template is optional. Without one there is no body to set up and no name to take, so the
// name stays empty and the plain values are still stored.
TEST_F(GameplayResourceLookups, FillWithoutATemplateStoresTheValuesOnly) {
    BrickData::Tuning tuning;
    tuning.points = 250;
    BrickData data(tuning);
    EXPECT_EQ(data.Points, 250);
    EXPECT_EQ(data._name, "");
}

// Builds count waves named W0, W1 and so on, each with its own index as its single brick set. The
// warm-up may be larger than the count, which the wrapping test relies on.
EndlessWaves MakeWaves(int32_t count, int32_t warmup) {
    EndlessWaves waves;
    waves._warmupWaves = warmup;
    for (int32_t i = 0; i < count; ++i)
        waves._waves.push_back(
            std::make_shared<EndlessWaveData>("W" + std::to_string(i), "L", 10, 2, false, std::vector<int32_t>{i}));
    return waves;
}

// Finds a wave by pointer, not by content, so it proves that the list's own object was returned. A
// null or foreign wave gives -1, which fails the range checks of the callers.
int32_t IndexOf(const EndlessWaves& waves, const std::shared_ptr<EndlessWaveData>& wave) {
    for (size_t i = 0; i < waves.Waves().size(); ++i)
        if (waves.Waves()[i] == wave) return static_cast<int32_t>(i);
    return -1;
}

TEST_F(GameplayResourceLookups, WarmUpWavesComeInOrderThenTheRestAreDrawn) {
    // A fixed seed makes the draws the same on each run, so the coverage check at the end cannot
    // fail by chance.
    Base::Random::InitState(7);
    EndlessWaves waves = MakeWaves(6, 2);
    // The bound is inclusive: with a warm-up of 2, number 2 still gives the wave at index 2 in
    // order. Random draws start at number 3.
    for (int32_t i = 0; i <= 2; ++i) EXPECT_EQ(IndexOf(waves, waves.GetNextEndlessWave(i)), i);
    bool drawn[6] = {};
    for (int32_t current = 3; current < 400; ++current) {
        int32_t index = IndexOf(waves, waves.GetNextEndlessWave(current));
        // These are assertions and not expectations because the index is used on the array right
        // after. They also show that the warm-up waves 0 and 1 do not come back.
        ASSERT_GE(index, 2) << current;
        ASSERT_LE(index, 5) << current;
        drawn[index] = true;
    }
    // Seeing both 2 and 5 shows that the draw reaches the two ends of its range.
    EXPECT_TRUE(drawn[2] && drawn[3] && drawn[4] && drawn[5]);
}

// With three waves and a warm-up of five nothing is left to draw from, so the number wraps round
// the list: 3 gives 0, 4 gives 1 and 5 gives 2.
TEST_F(GameplayResourceLookups, AWarmUpAsLongAsTheListWrapsInOrder) {
    EndlessWaves waves = MakeWaves(3, 5);
    const int32_t expected[] = {0, 1, 2, 0, 1, 2};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(IndexOf(waves, waves.GetNextEndlessWave(i)), expected[i]) << i;
}

// Number 0 lies within the warm-up and 5 beyond it, so both ways of choosing a wave must check for
// an empty list first. An integer remainder by zero would be undefined behaviour.
TEST_F(GameplayResourceLookups, NoWavesIsAnErrorNotADivisionByZero) {
    EndlessWaves waves = MakeWaves(0, 2);
    EXPECT_THROW(waves.GetNextEndlessWave(0), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(waves.GetNextEndlessWave(5), Base::ArgumentOutOfRangeException);
}

// With one world, 1 is the first index past the end and -1 covers the lower bound, which a signed
// index needs as well.
TEST_F(GameplayResourceLookups, WorldAccessIsChecked) {
    WorldsData worlds;
    worlds._worlds = {std::make_shared<WorldData>()};
    EXPECT_NE(worlds.GetWorld(0), nullptr);
    EXPECT_THROW(worlds.GetWorld(1), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(worlds.GetWorld(-1), Base::ArgumentOutOfRangeException);
}

// Validation fills the gaps with the default capacity and leaves authored
// entries alone.
TEST_F(GameplayResourceLookups, ValidationAddsTheMissingEffectKindsOnly) {
    GameplaySettings settings;
    settings._typesCapacities[EffectsResourceType::Gust] = 7;
    // Zero is an authored value and not a gap. Validation has to test whether the key exists,
    // because testing for a capacity of 0 would overwrite this entry with 3.
    settings._typesCapacities[EffectsResourceType::Bonus_Ball_Death] = 0;
    settings.Validate();
    // Two entries were authored, so validation added the other 28.
    ASSERT_EQ(settings._typesCapacities.size(), 30u);
    EXPECT_EQ(settings.GetCapacityOfType(EffectsResourceType::Gust), 7u);
    EXPECT_EQ(settings.GetCapacityOfType(EffectsResourceType::Bonus_Ball_Death), 0u);
    EXPECT_EQ(settings.GetCapacityOfType(EffectsResourceType::BrickExplosionBlue), 3u);
    EXPECT_EQ(settings.GetCapacityOfType(EffectsResourceType::WeakPoint), 3u);

    // Starting from nothing leads to the same 30 entries, so the total does not depend on what was
    // authored.
    GameplaySettings empty;
    empty.Validate();
    EXPECT_EQ(empty._typesCapacities.size(), 30u);
}

}  // namespace
}  // namespace Vitrel::Gameplay
