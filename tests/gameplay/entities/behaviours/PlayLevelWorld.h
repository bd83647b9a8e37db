#pragma once
// The play world with a level: the real effects controller, the level's
// eight kind controllers, the game's time controller and music effects (a
// shard storm slows and muffles them), and the fixture world's level built
// through the play factories. Entities tick on the physics step through their
// controllers; Steps and Seconds run the frames.
#include <memory>

#include "core/ConfigManager.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Time.h"
#include "gameplay/data/GameplayConfig.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/behaviours/PlayFactories.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/visuals/LinearSeeker.h"
#include "shell/visuals/TimingContentTypes.h"

namespace BrickTest {

// The level's flow as entities see it: the test starts it.
struct PlayLevelController final : LevelController {
    Vitrel::Gameplay::GameMode GameMode() const override { return mode; }
    Vitrel::Gameplay::PitType PitType() const override { return pit; }
    bool ShowBossBar() const override { return false; }
    void MarkStarted() { m_isLevelStarted = true; }
    void MarkEnded() { m_isLevelEnded = true; }
    Vitrel::Gameplay::GameMode mode = Vitrel::Gameplay::GameMode::Classic;
    Vitrel::Gameplay::PitType pit = Vitrel::Gameplay::PitType::Node_Pit_001;
};

class PlayLevelWorld : public PlayWorld {
public:
    PlayLevelWorld() {
        Vitrel::Gameplay::Behaviours::EntityBehaviourShardStorm::ResetNumInstances();
        progress.level = &playLevel;
        // The bat speeds of the tuning asset's defaults.
        Corvane::Core::ConfigManager::Instance()->SetConfig(std::make_shared<GameplayConfig>());
        Vitrel::RegisterTimingContentTypes();
        RegisterEffectsContentTypes();
        worldRoot = Engine::GameObject::Create("World")->transform();
        camera = Engine::GameObject::Create("Camera")->transform();
        effectsResources = Engine::Resources::Load<EffectsResources>("Gameplay/Resources/Effects");
        fixture = Engine::Resources::Load<WorldData>("Gameplay/Worlds/Fixture");
        if (!effectsResources || !fixture || !entities) {
            ADD_FAILURE() << "the fixture world or the effects table did not load:\n" << log.Text();
            return;
        }
        effectsController = std::make_unique<EffectsController>(worldRoot, hub, effectsResources, camera, camera);
        levelEntities = std::make_unique<LevelEntitiesController>(
            &playLevel, &score, hub, entities, entitiesRoot, &players, effectsController.get(), nullptr, &lives,
            &power, &progress, &achievements, &rumble, playLevel.mode);
        PlayTest::PlayServices services;
        services.level = &playLevel;
        services.entities = levelEntities.get();
        services.effects = effectsController.get();
        services.score = &score;
        services.rumble = &rumble;
        services.progress = &progress;
        services.lives = &lives;
        services.power = &power;
        services.hub = hub;
        services.resources = entities;
        services.cameras = &cameras;
        services.powerupCooldown = &powerupCooldown;
        services.achievements = &achievements;
        services.time = &time;
        services.music = &music;
        behaviours = std::make_shared<PlayTest::PlayBehavioursFactory>(services);
        factory = std::make_unique<PlayTest::PlayEntitiesFactory>(services, behaviours);
    }
    ~PlayLevelWorld() override {
        // The bats' behaviours reach the controllers and the tuning as they go.
        if (levelEntities) levelEntities->Destroy();
        Corvane::Core::ConfigManager::s_instance.reset();
        // A storm ended by the teardown ramps the speed back; the next test
        // starts at full speed.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    }

    // Builds the fixture world's level `index` (its bricks zoom in over the
    // next two seconds).
    void BuildLevel(int index = 0) {
        if (factory) factory->Build(*fixture->Level(index));
    }
    // The level is marked started, then the player starts it.
    void StartLevel() {
        playLevel.MarkStarted();
        playLevel.LevelStarted.Invoke();
        progress.LevelStarted.Invoke();
    }

    LevelEntitiesController& Level() { return *levelEntities; }
    std::shared_ptr<Bat> PlayerBat() const { return levelEntities->BatsController().PlayerBat(0); }

    PlayLevelController playLevel;
    LivesController lives{3, 1};
    // Advanced by the bricks only, and so slowly that none drops a power-up
    // unless the test says otherwise.
    Vitrel::LinearSeeker powerupCooldown{1.0f, 0.0f, 0.0f};
    Vitrel::Gameplay::TimeControllerTimeScale time{*hub};
    Base::Event<> levelCreated;
    Vitrel::Audio::AudioEffectsController music{&sound, levelCreated};
    Engine::Transform* worldRoot = nullptr;
    Engine::Transform* camera = nullptr;
    std::shared_ptr<EffectsResources> effectsResources;
    std::shared_ptr<WorldData> fixture;
    std::unique_ptr<EffectsController> effectsController;
    std::unique_ptr<LevelEntitiesController> levelEntities;
    std::shared_ptr<PlayTest::PlayBehavioursFactory> behaviours;
    std::unique_ptr<PlayTest::PlayEntitiesFactory> factory;
};

}  // namespace BrickTest
