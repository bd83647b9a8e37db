/*
 * Gives entity tests a world whose inputs, progress, achievements and camera shakes are plain
 * fields to set or read. PlayWorld owns these objects and hands their addresses to the bat and
 * level controllers, which it builds on the first call of their accessors. What a test writes into
 * the players or the progress reaches the controllers through the interfaces, and what the
 * controllers report comes back as lists and counters. The camera recorder is passed to neither
 * controller, so a test that wants shakes has to hand it over itself. The destructor takes down
 * the controllers before the objects they point to.
 */
#pragma once
// The brick world with what the bat and the pick-ups call on: scripted
// gameplay inputs for two players, a world-progress stand-in whose world
// data the test picks, and an achievements recorder.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/data/WorldData.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/BrickWorld.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/MovableCameras.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/WorldProgressController.h"

namespace BrickTest {

// One player's input; the test sets its values and raises its commands.
struct ScriptedInput final : IGameplayInput {
    // Each accessor returns a reference to the field itself, so a test that sets a value or raises
    // an event acts on the same object the play code subscribed to.
    Base::ReactiveProperty<Engine::Vector2>& InputAxis() override { return axis; }
    Base::ReactiveProperty<Engine::Vector2>& InputMouseDelta() override { return mouse; }
    Base::ReactiveProperty<float>& Gust() override { return gust; }
    Base::ReactiveProperty<float>& Vortex() override { return vortex; }
    Base::ReactiveProperty<bool>& Shield() override { return shield; }
    Base::Event<>& ShardStorm() override { return storm; }
    Base::Event<>& LaunchBall() override { return launch; }
    Base::ReactiveProperty<bool>& Score() override { return score; }
    Base::Event<>& ScoreAction() override { return scoreAction; }
    // No input variant is offered, and the last input type is fixed to the pointer.
    Vitrel::IInputVariant* ActiveInputVariant() const override { return nullptr; }
    Vitrel::ActiveInputType LastActiveInputType() override { return Vitrel::ActiveInputType::Pointer; }
    Base::Event<Vitrel::ActiveInputType>& OnActiveInputTypeChanged() override { return typeChanged; }
    // Activation and pausing are ignored, so code under test can't silence the scripted input.
    void SetActive(bool) override {}
    void SetPause() override {}
    Base::ReactiveProperty<Engine::Vector2> axis, mouse;
    Base::ReactiveProperty<float> gust, vortex;
    Base::ReactiveProperty<bool> shield, score;
    Base::Event<> storm, launch, scoreAction;
    Base::Event<Vitrel::ActiveInputType> typeChanged;
};

struct TwoPlayers final : IInputProvider {
    // Play reads only the gameplay inputs.
    Vitrel::IUIInput* UIInput1() override { return nullptr; }
    Vitrel::IUIInput* UIInput2() override { return nullptr; }
    // Two separate inputs, so a test can drive one player while the other stays idle. The pointers
    // lead into this object, which must outlive whoever keeps them.
    IGameplayInput* GameplayP1() override { return &p1; }
    IGameplayInput* GameplayP2() override { return &p2; }
    ScriptedInput p1, p2;
};

struct TestWorldProgress final : WorldProgressController {
    // Classic is also the mode PlayWorld gives its level controllers, so the world data and the
    // controllers agree unless a test changes one.
    TestWorldProgress() { world._gameMode = GameMode::Classic; }
    // Returns the address of the field, so a change a test makes to the world data shows up at the
    // next read.
    const WorldData* CurrentWorldData() const override { return &world; }
    Vitrel::Gameplay::LevelController* LevelController() const override { return level; }
    int WorldIndex() const override { return worldIndex; }
    int LevelIndex() const override { return levelIndex; }
    WorldData world;
    // Null until a test assigns one, and the accessor above hands out that null.
    Vitrel::Gameplay::LevelController* level = nullptr;
    int worldIndex = 0;
    int levelIndex = 0;
};

// Keeps the events' kinds by name, with the fragment counts.
struct PlayAchievements final : IAchievementsController {
    // A pointer dynamic_cast gives null for another kind of event, so unlisted kinds pass without
    // effect. Spawned counts are kept one entry per event, while collected counts are summed:
    // events of 2 and 3 give the list {2, 3} in the first case and 5 in the second.
    void RegisterEvent(const AchievementEventArgs& args) override {
        if (auto* spawned = dynamic_cast<const AchievmentEventArgsFragmentsSpawned*>(&args))
            fragmentsSpawned.push_back(spawned->Spawned);
        if (dynamic_cast<const AchievementEventArgsShardStormTriggered*>(&args)) ++stormsTriggered;
        if (auto* collected = dynamic_cast<const AchievmentEventArgsFragmentsCollected*>(&args))
            fragmentsCollected += collected->Collected;
        if (dynamic_cast<const AchievementEventArgsOverkill*>(&args)) ++overkills;
    }
    std::vector<int> fragmentsSpawned;
    int fragmentsCollected = 0;
    int stormsTriggered = 0;
    int overkills = 0;
};

// Records the camera shakes asked for: (strength, may overlap); moves no camera.
struct CameraShakes final : MovableCameras {
    // The base gets a null and an empty list, and the override below never calls it, so a shake is
    // only written down.
    CameraShakes() : MovableCameras(nullptr, {}) {}
    void AddShake(float shakeValue, bool canShakesOverlap) override { shakes.emplace_back(shakeValue, canShakesOverlap); }
    std::vector<std::pair<float, bool>> shakes;
};

class PlayWorld : public BrickWorld {
public:
    // Seeding in the constructor gives each test the same sequence of bat draws, whatever ran
    // before it.
    PlayWorld() { Bat::SeedRandom(7); }
    ~PlayWorld() override {
        // Either pointer may be null, as the controllers exist only if a test asked for them.
        if (levelEntities_) levelEntities_->Destroy();
        if (bats_) bats_->Destroy();
    }

    // The level's eight controllers over this world's services, made on first use.
    LevelEntitiesController& LevelEntities() {
        if (!levelEntities_)
            levelEntities_ = std::make_unique<LevelEntitiesController>(
                &level, &score, hub, entities, entitiesRoot, &players, &effects, nullptr, nullptr, nullptr, &progress,
                &achievements, &rumble, GameMode::Classic);
        return *levelEntities_;
    }

    BatsController& Bats() {
        // Later calls return the same controller, so bats spawned through one call are still there
        // for the next.
        if (!bats_)
            bats_ = std::make_unique<BatsController>(entities->BatsResources, &players, &power, &progress, hub,
                                                     entitiesRoot);
        return *bats_;
    }
    // The bottom pit's entry as the levels place it.
    static LevelBatData BatEntry(int playerIndex = 0, PitType pit = PitType::Node_Pit_001) {
        return LevelBatData(LevelPitData(pit, Vector3(0, -46, 0), Vector3(1, 1, 1), ToName(pit), false), playerIndex);
    }
    // The prefix carries two zeros, which suits one-digit pit values: 3 gives Node_Pit_003.
    static std::string ToName(PitType pit) { return "Node_Pit_00" + std::to_string(static_cast<int>(pit)); }

    // Runs frames for about `seconds` of game time.
    void Seconds(double seconds) { Steps(static_cast<int>(seconds / kStep + 0.5)); }

    // The controllers are declared after the objects they point to. Members are destroyed in
    // reverse order, so the controllers are also freed first.
    TwoPlayers players;
    PowerController power{2, &sound};
    TestWorldProgress progress;
    PlayAchievements achievements;
    CameraShakes cameras;
    std::unique_ptr<BatsController> bats_;
    std::unique_ptr<LevelEntitiesController> levelEntities_;
};

}  // namespace BrickTest
