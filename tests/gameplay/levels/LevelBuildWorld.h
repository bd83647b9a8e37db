#pragma once
// The play world with what a level is built into: the level's eight entity
// controllers for a mode the test picks, a level hub stand-in that hands
// them out, and a level creator over the world's services whose factories
// are made for that level (the part of building a level that needs no
// world). Records for small levels are made here.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/levels/LevelCreator.h"

namespace LevelBuildTest {

using namespace Vitrel::Gameplay;
using BrickTest::kStep;
using Engine::Vector3;

// The level as its entities see it, with the entity controllers it owns.
// It answers as an endless level too, so endless bricks can be built on it.
struct BuildLevel final : Vitrel::Gameplay::EndlessLevelController {
    std::optional<Vitrel::Gameplay::PowerupType> CurrentPowerupType() const override { return std::nullopt; }
    Vitrel::Gameplay::GameMode GameMode() const override { return mode; }
    Vitrel::Gameplay::PitType PitType() const override { return Vitrel::Gameplay::PitType::Node_Pit_001; }
    bool ShowBossBar() const override { return false; }
    Vitrel::Gameplay::LevelEntitiesController* LevelEntitiesController() const override { return entities; }
    Vitrel::Gameplay::GameMode mode = Vitrel::Gameplay::GameMode::Classic;
    Vitrel::Gameplay::LevelEntitiesController* entities = nullptr;
};

class LevelBuildWorld : public BrickTest::PlayWorld {
public:
    LevelBuildWorld() {
        gameplayResources->GameEntitiesResources = entities;
        creator = std::make_unique<LevelCreator>(hub, gameplayResources, nullptr, nullptr, &rumble);
    }
    ~LevelBuildWorld() override {
        if (levelEntities) levelEntities->Destroy();
    }

    // The level's controllers for `mode` and the creator's factories for
    // `data` over them.
    void UseLevel(GameMode mode, const LevelData& data) {
        buildLevel.mode = mode;
        progress.world._gameMode = mode;
        levelEntities = std::make_unique<LevelEntitiesController>(&buildLevel, &score, hub, entities, entitiesRoot,
                                                                  &players, &effects, nullptr, nullptr, &power,
                                                                  &progress, &achievements, &rumble, mode);
        buildLevel.entities = levelEntities.get();
        Levels::EntityBehavioursFactory::Services services;
        services.scoreController = &score;
        services.powerController = &power;
        services.movableCameras = &cameras;
        services.worldProgressController = &progress;
        services.achievementsController = &achievements;
        creator->CreateFactories(data, buildLevel, services);
    }
    Levels::EntitiesFactory& Factory() { return *creator->EntitiesFactory(); }
    LevelEntitiesController& Level() { return *levelEntities; }

    // Counted from 0.
    std::shared_ptr<LevelData> FixtureLevel(int index) {
        if (!fixture) fixture = Engine::Resources::Load<WorldData>("Gameplay/Worlds/Fixture");
        if (!fixture) {
            ADD_FAILURE() << "the fixture world did not load:\n" << log.Text();
            return std::make_shared<LevelData>();
        }
        return fixture->Level(index);
    }

    // A level of a wall, the bottom pit and the given bricks.
    static std::shared_ptr<LevelData> SmallLevel() {
        auto data = std::make_shared<LevelData>();
        data->LevelWall = std::make_shared<LevelWallData>(WallType::Node_Wall_001, Vector3(), Vector3(), Vector3(1, 1, 1));
        data->LevelPit = std::make_shared<LevelPitData>(PitType::Node_Pit_001, Vector3(0, -46, 0), Vector3(1, 1, 1),
                                                        "Node_Pit_001", false);
        return data;
    }
    static std::shared_ptr<LevelBrickData> BrickRecord(BrickType type, int id, Vector3 position,
                                                       Vector3 rotation = {}) {
        return std::make_shared<LevelBrickData>(position, rotation, Vector3(1, 1, 1), type, id, 0.0f,
                                                "brick " + std::to_string(id), false);
    }
    // A hinge about `anchor` (editor coordinates) with no limits or motor.
    static std::shared_ptr<LevelRevoluteJointData> HingeRecord(int first, int second, Vector3 anchor) {
        return std::make_shared<LevelRevoluteJointData>(anchor, Vector3(), Vector3(1, 1, 1), first, second, false, 0.0f,
                                                        0.0f, false, 0.0f, 0.0f, false);
    }

    // The bricks of the level, in spawn order.
    std::vector<std::shared_ptr<Brick>> Bricks() const {
        std::vector<std::shared_ptr<Brick>> list;
        for (const auto& e : levelEntities->BricksController().SpawnedReadonly())
            list.push_back(std::static_pointer_cast<Brick>(e));
        return list;
    }
    std::shared_ptr<Brick> BrickWithId(int id) const {
        for (const auto& brick : Bricks())
            if (brick->LevelBrickData().Id == id) return brick;
        return nullptr;
    }

    std::shared_ptr<GameplayResources> gameplayResources = std::make_shared<GameplayResources>();
    BuildLevel buildLevel;
    std::unique_ptr<LevelEntitiesController> levelEntities;
    std::unique_ptr<LevelCreator> creator;
    std::shared_ptr<WorldData> fixture;
};

}  // namespace LevelBuildTest
