#pragma once
// A headless application with the object pool (scope 1 open), the frame hub
// and real physics, the game's brick and ball content loaded from content/,
// and recording stand-ins for the score, rumble, level and audio services.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/AnimationContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/PhysicsLayerTable.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/RenderContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/IEntityEffects.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/StatTimer.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/FrameEventsProvider.h"

namespace BrickTest {

using namespace Vitrel::Gameplay;
using Engine::Vector3;

inline constexpr double kStep = 0.02;

// Records brick scores, boss payouts, bonus-ball payouts, counted
// statistics, multiplier changes and finished combos; the multiplier it
// answers is the test's. The rest of the score service does nothing.
struct ScoreRecorder final : IScoreController {
    void AddScore(int player, const BrickData&) override { scores.push_back(player); }
    void AddBossBrickScore(int player, int amount) override { boss.emplace_back(player, amount); }
    void IncrementStatistics(GameStatistics::Counted type) override { counted.push_back(type); }
    StatTimer& Timer(int) override { return timer; }
    int Count(GameStatistics::Counted type) const {
        int n = 0;
        for (auto c : counted) n += c == type;
        return n;
    }

    void AddModifierChanged(ModifierChangedHandler) override {}
    void RemoveModifierChanged(const ModifierChangedHandler&) override {}
    void AddScoreChanged(ScoreChangedHandler) override {}
    void RemoveScoreChanged(const ScoreChangedHandler&) override {}
    void AddComboScoreAdded(ComboScoreAddedHandler) override {}
    void RemoveComboScoreAdded(const ComboScoreAddedHandler&) override {}
    void AddComboEnded(ComboEndedHandler) override {}
    void RemoveComboEnded(const ComboEndedHandler&) override {}
    void AddTotalScoreChanged(TotalScoreChangedHandler) override {}
    void RemoveTotalScoreChanged(const TotalScoreChangedHandler&) override {}
    void AddScoreViewTypeChanged(ScoreViewTypeChangedHandler) override {}
    void RemoveScoreViewTypeChanged(const ScoreViewTypeChangedHandler&) override {}
    ScoreViewType CurrentScoreViewType() const override { return ScoreViewType::World; }
    void ResetMultipliers() override {}
    void AddToScoreMultiplier(float addition, float minMultiplier) override {
        multiplierChanges.emplace_back(addition, minMultiplier);
    }
    void SetScoreMultiplier(int value) override { multiplierSet.push_back(value); }
    void FinishCombo() override { ++combosFinished; }
    void AddScoreBonusBallBounce(int player, int amount) override { bonusBounces.emplace_back(player, amount); }
    int GetMultiplyer() const override { return multiplier; }
    int64_t GetScoreCount(int) const override { return 0; }
    int64_t GetTotalScoreCount() const override { return 0; }
    int64_t GetWorldScoreCount() const override { return 0; }
    void Destroy() override {}
    void ScoreTypeToggle() override {}
    void ScoreTypeSet(ScoreViewType) override {}
    TotalScores CountTotalScores(int, const WorldData&) override { return {}; }
    void SetGameStatistics(std::shared_ptr<GameStatistics>) override {}
    std::shared_ptr<GameStatistics> GetGameStatistics() override { return nullptr; }

    std::vector<int> scores;
    std::vector<std::pair<int, int>> boss;
    std::vector<GameStatistics::Counted> counted;
    // (addition, lowest multiplier) of each change asked for.
    std::vector<std::pair<float, float>> multiplierChanges;
    std::vector<int> multiplierSet;
    int combosFinished = 0;
    std::vector<std::pair<int, int>> bonusBounces;
    int multiplier = 0;
    StatTimer timer;
};

struct RumbleRecorder final : IRumbleController {
    void StartRumble(int player, RumblePattern pattern) override { started.emplace_back(player, pattern); }
    void StopRumble(int, RumblePattern) override {}
    void SetRumbleStrength(int) override {}
    void Pause() override {}
    void Unpause() override {}
    std::vector<std::pair<int, RumblePattern>> started;
};

// A level whose mode and flags the test sets; a modifier a pick-up sets
// becomes its current one.
struct TestLevel final : EndlessLevelController {
    Vitrel::Gameplay::GameMode GameMode() const override { return mode; }
    Vitrel::Gameplay::PitType PitType() const override { return Vitrel::Gameplay::PitType::Node_Pit_001; }
    bool ShowBossBar() const override { return boss; }
    std::optional<PowerupType> CurrentPowerupType() const override { return powerup; }
    void SetCurrentModifier(std::optional<PowerupType> type) override { powerup = type; }
    void SetStarted(bool v) { m_isLevelStarted = v; }
    void SetEnded(bool v) { m_isLevelEnded = v; }
    Vitrel::Gameplay::GameMode mode = Vitrel::Gameplay::GameMode::Classic;
    bool boss = false;
    std::optional<PowerupType> powerup;
};

struct EffectsRecorder final : IEntityEffects {
    void SpawnBombExplosion(Vector3, Vector3) override { ++bombs; }
    void SpawnBrickExplosion(ParticlesType type, Vector3, Vector3) override { explosions.push_back(type); }
    int bombs = 0;
    std::vector<ParticlesType> explosions;
};

// Records the sounds asked for (with their loop flags), the plays and stops
// in order, the music stops, and the events played and stopped; plays
// nothing.
struct SoundRecorder final : Vitrel::Audio::IAudioController {
    using AudioId = Vitrel::Audio::AudioId;
    using AudioEventId = Vitrel::Audio::AudioEventId;
    bool Inited() const override { return true; }
    void StopAllSounds(Vitrel::Audio::AudioType) override {}
    void StopAllLoopingSounds() override {}
    void StopMusic(Vitrel::Audio::AudioPriority, std::function<void()>) override { ++musicStops; }
    std::shared_ptr<Vitrel::Audio::AudioSpeaker> Play(AudioId id, bool loop, float pitch) override {
        sounds.push_back(id);
        loops.push_back(loop);
        pitches.push_back(pitch);
        calls.emplace_back(true, id);
        return nullptr;
    }
    std::shared_ptr<Vitrel::Audio::AudioSpeaker> PlayEvent(AudioEventId id, bool, float) override {
        events.push_back(id);
        return nullptr;
    }
    void PlayOnInit(AudioId, bool) override {}
    void Stop(AudioId id, float) override { calls.emplace_back(false, id); }
    void StopEvent(AudioEventId id, float) override { stoppedEvents.push_back(id); }
    void PauseAll() override {}
    void UnPauseAll() override {}
    void ApplyLowpassToMusic(float time) override { lowpass.emplace_back(true, time); }
    void TurnOffLowpassOnMusic(float time) override { lowpass.emplace_back(false, time); }
    void UpdateAudioVolumeBySavedSettings() override {}
    int Played(AudioId id) const {
        int n = 0;
        for (auto s : sounds) n += s == id;
        return n;
    }
    // What came just before the first play of `id`: (played?, sound).
    std::pair<bool, AudioId> Before(AudioId id) const {
        for (size_t i = 1; i < calls.size(); ++i)
            if (calls[i].first && calls[i].second == id) return calls[i - 1];
        return {true, AudioId::None};
    }
    std::vector<AudioId> sounds;
    // Whether each of `sounds` was asked to loop.
    std::vector<bool> loops;
    std::vector<float> pitches;
    int musicStops = 0;
    std::vector<AudioEventId> events;
    std::vector<AudioEventId> stoppedEvents;
    // (played?, sound): true for a play, false for a stop.
    std::vector<std::pair<bool, AudioId>> calls;
    // The music's low-pass in order: (on?, ramp seconds).
    std::vector<std::pair<bool, float>> lowpass;
};

// A dealer that is no entity and has no player.
struct PlainDealer final : IDamageDealer {
    explicit PlainDealer(int amount) : amount(amount) {}
    int DamageAmount() const override { return amount; }
    int amount;
};

class BrickWorld : public ::testing::Test {
public:
    BrickWorld() {
        Engine::PhysicsLayers::ResetToDefaults();
        Engine::Physics2D::ResetSettings();
        Engine::Physics2D::SetGravity({0.0f, 0.0f});
        Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        Engine::RegisterPhysicsContent();
        Engine::RegisterRenderContent();
        Engine::RegisterAnimationContent();
        Engine::RegisterParticlesContent();
        Vitrel::Audio::RegisterContentTypes();
        RegisterDataContentTypes();
        RegisterEntitiesContentTypes();
        // The rocket brick's template carries an effect component (its tail).
        RegisterEffectsContentTypes();
        // Which layers meet, as the game loads it at start.
        if (!Engine::PhysicsLayerTable::LoadIntoPhysicsLayers()) ADD_FAILURE() << "the layer table did not load";
        pool = Engine::GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        pool->PushScope(GameEntity::kPoolScope);
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        entitiesRoot = Engine::GameObject::Create("GameEntities")->transform();
        entities = Engine::Resources::Load<GameEntitiesResources>("Gameplay/Resources/GameEntitiesResources");
        if (!entities) ADD_FAILURE() << "the entity resources did not load:\n" << log.Text();
        if (entities) {
            bricks = entities->BricksResources;
            balls = entities->BallsResources;
        }
        audioProvider = Engine::Resources::Load<Vitrel::Audio::AudioControllerProvider>("Audio/AudioControllerProvider");
        if (audioProvider) audioProvider->SetController(&sound);
        Brick::ResetBossScore();
    }
    ~BrickWorld() override {
        if (controller) controller->Destroy();
        for (const auto& e : m_made) e->Destroy(false);
        m_made.clear();
        if (audioProvider) audioProvider->SetController(nullptr);
        Engine::Resources::UnloadAll();
        Engine::PhysicsLayers::ResetToDefaults();
        Engine::Physics2D::ResetSettings();
    }

    BricksController& Controller() {
        if (!controller)
            controller = std::make_unique<BricksController>(&score, hub, bricks, entitiesRoot, nullptr, &effects,
                                                            &level, &rumble);
        return *controller;
    }

    static LevelBrickData Entry(BrickType type, Vector3 position = {}, bool playSpawnAnimation = false) {
        return LevelBrickData(position, Vector3(), Vector3(1, 1, 1), type, 0, 0.0f, "", playSpawnAnimation);
    }

    // A brick outside any controller, made from `resources` (the content's
    // table unless the test tunes a copy).
    std::shared_ptr<Brick> MakeBrick(BrickType type, const BricksResources* resources = nullptr) {
        return Track(GameEntity::Create<Brick>(Entry(type), resources ? *resources : *bricks, entitiesRoot, &score,
                                               hub, &level, &rumble));
    }

    // A default ball of player 0 outside any controller, with its dot.
    std::shared_ptr<BallDefault> MakeBall(Vector3 position, BallType type = BallType::Node_Ball_001) {
        return Track(GameEntity::Create<BallDefault>(balls, type, position, entitiesRoot, hub, nullptr, nullptr, 0,
                                                     GameMode::Classic, entities->PredictionDot));
    }

    template <typename T>
    std::shared_ptr<T> Track(std::shared_ptr<T> entity) {
        m_made.push_back(entity);
        return entity;
    }

    void Steps(int n) { app.RunFrames(n, kStep); }

    Engine::Application app;
    Engine::ScopedLogCapture log;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    Vitrel::FrameEventsProvider* hub = nullptr;
    Engine::Transform* entitiesRoot = nullptr;
    std::shared_ptr<GameEntitiesResources> entities;
    std::shared_ptr<BricksResources> bricks;
    std::shared_ptr<GameEntitiesBallsResources> balls;
    std::shared_ptr<Vitrel::Audio::AudioControllerProvider> audioProvider;
    ScoreRecorder score;
    RumbleRecorder rumble;
    TestLevel level;
    EffectsRecorder effects;
    SoundRecorder sound;
    std::unique_ptr<BricksController> controller;

private:
    std::vector<std::shared_ptr<GameEntity>> m_made;
};

}  // namespace BrickTest
