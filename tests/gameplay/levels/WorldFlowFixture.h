#pragma once
// A world built as the play session builds one: the game's gameplay
// resources and world template from content/, the real music, time, lives,
// power, level creator and score service, with recording stand-ins for the
// input manager (its modes), the HUD (its calls), the sound, rumble,
// achievements, the funnel's sender and the leaderboard cache. A headless application with the
// object pool, the frame hub and real physics runs it frame by frame.
//
// The levels are built with their behaviours, but the test plays a level by
// destroying its objective bricks (on a bonus level its balls) in game
// before any ball gets there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "core/ConfigManager.h"
#include "gameplay/data/GameplayConfig.h"
#include "engine/animation/AnimationContent.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/render/RenderContent.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/levels/LevelsContentTypes.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/visuals/TimingContentTypes.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/MusicTrackController.h"
#include "gameplay/levels/TimeControllerTimeScale.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/startup/IInputManager.h"
#include "tests/gameplay/levels/ScoringWorldFixture.h"
#include "tests/support/WorldTemplateTypes.h"

namespace WorldFlowTest {

using namespace Vitrel::Gameplay;
using Vitrel::InputMode;

inline const char* ToName(InputMode mode) {
    switch (mode) {
        case InputMode::Disabled: return "Disabled";
        case InputMode::UI: return "UI";
        case InputMode::Game: return "Game";
    }
    return "?";
}

// The input service: keeps the mode and writes each change into the journal.
struct RecordingInputManager final : Vitrel::IInputManager {
    bool IsLocked() const override { return false; }
    void SetSystemInputLock(bool) override {}
    void SetMode(InputMode next) override {
        previous = mode;
        mode = next;
        if (journal) journal->push_back(std::string("input ") + ToName(next));
    }
    void SetPreviousMode() override { SetMode(previous); }
    bool SwitchToCoop() override { return false; }
    bool SwitchToSingle(bool) override { return false; }
    InputMode GetPreviousMode() const override { return previous; }
    InputMode GetMode() const override { return mode; }
    Vitrel::IUIInput* UIInput1() override { return ui1; }
    Vitrel::IUIInput* UIInput2() override { return nullptr; }
    Vitrel::IGameplayInput* GameplayP1() override { return &p1; }
    Vitrel::IGameplayInput* GameplayP2() override { return &p2; }

    InputMode mode = InputMode::UI;
    InputMode previous = InputMode::UI;
    BrickTest::ScriptedInput p1, p2;
    // The first UI input, when a test brings one.
    Vitrel::IUIInput* ui1 = nullptr;
    std::vector<std::string>* journal = nullptr;
};

// The world's HUD: what the world tells it, in order.
class RecordingHUD final : public Engine::Cloneable<RecordingHUD, Vitrel::UI::AHUDMain> {
public:
    Vitrel::UI::Actions::LevelLabelDisplayAction* LevelLabelDisplay() const override { return nullptr; }
    PowerUpMessageDisplayAction* PowerUpMessageDisplay() const override { return nullptr; }
    void Init(WorldController* world, WorldProgressController* progress, Vitrel::IInputManager*, IScoreController*,
              LivesController*, PowerController*, Vitrel::ITimeController*, TargetController* targets,
              int credits) override {
        calls.push_back("Init " + std::to_string(credits));
        initWorld = world;
        initProgress = progress;
        initTargets = targets;
    }
    void Deinit() override { calls.push_back("Deinit"); }
    void LevelStart(FragmentsController* fragments) override {
        calls.push_back(fragments ? "LevelStart" : "LevelStart without fragments");
    }
    void LevelEnd() override { calls.push_back("LevelEnd"); }

    std::vector<std::string> calls;
    WorldController* initWorld = nullptr;
    WorldProgressController* initProgress = nullptr;
    TargetController* initTargets = nullptr;
};

// The achievement events of the world's flow, as lines: "world 0 credit
// spent", "level started", "level 3 of world 0 complete", "level failed",
// "world 0 cleared".
struct FlowAchievements final : Vitrel::IAchievementsController {
    void RegisterEvent(const Vitrel::AchievementEventArgs& args) override {
        if (auto* world = dynamic_cast<const AchievementEventArgsWorldStarted*>(&args))
            lines.push_back("world " + std::to_string(world->WorldIndex) +
                            (world->CreditUsed ? " credit spent" : " no credit spent"));
        if (dynamic_cast<const AchievmentEventArgsLevelStarted*>(&args)) lines.push_back("level started");
        if (auto* level = dynamic_cast<const AchievmentEventArgsLevelComplete*>(&args))
            lines.push_back("level " + std::to_string(level->LevelIndex) + " of world " +
                            std::to_string(level->WorldIndex) + " complete");
        if (dynamic_cast<const AchievementEventArgsLevelFailed*>(&args)) lines.push_back("level failed");
        if (auto* cleared = dynamic_cast<const AchievementEventArgsWorldCleared*>(&args))
            lines.push_back("world " + std::to_string(cleared->WorldIndex) + " cleared");
    }
    std::vector<std::string> lines;
};

class WorldFlow : public ::testing::Test {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    // A level's transition, objects and completion take a few hundred
    // frames; far more means the flow is stuck.
    static constexpr int kFrameLimit = 1200;

    WorldFlow() {
        Engine::PhysicsLayers::ResetToDefaults();
        Engine::Physics2D::ResetSettings();
        Engine::Time::SetFixedDeltaTime(0.02f);
        Engine::RegisterPhysicsContent();
        Engine::RegisterRenderContent();
        Engine::RegisterParticlesContent();
        Engine::RegisterAnimationContent();
        Vitrel::Audio::RegisterContentTypes();
        Vitrel::RegisterTimingContentTypes();
        RegisterDataContentTypes();
        RegisterEntitiesContentTypes();
        RegisterLevelsContentTypes();
        Vitrel::Tests::RegisterWorldTemplateTypes();
        Base::Random::InitState(42);
        Bat::SeedRandom(7);
        // The bats' steering tuning, without the game's whole config list.
        Corvane::Core::ConfigManager::s_instance = std::make_shared<Corvane::Core::ConfigManager>();
        Corvane::Core::ConfigManager::s_instance->SetConfig(std::make_shared<GameplayConfig>());
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio({});
        pool = Engine::GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        audio = Engine::Resources::Load<Vitrel::Audio::AudioControllerProvider>("Audio/AudioControllerProvider");
        if (audio) audio->SetController(&sound);
        resources = Engine::Resources::Load<GameplayResources>(GameplayResources::kPath);
        if (!resources || !resources->Worlds || !resources->WorldMonoPrefab) {
            ADD_FAILURE() << "the gameplay resources did not load:\n" << log.Text();
            return;
        }
        music = std::make_unique<MusicTrackController>(&sound, hub);
        time = std::make_unique<TimeControllerTimeScale>(*hub);
        input.journal = &journal;
        m_funnelSender = Vitrel::AnalyticsUtils::SetFunnelSender(
            [this](const Vitrel::FunnelEvent& step) { funnel.push_back(step.StepDetail); });
    }
    ~WorldFlow() override {
        // The world object goes while the frame hub it subscribed to lives.
        if (world) EndWorld();
        music.reset();
        if (audio) audio->SetController(nullptr);
        Engine::Physics2D::ResetSettings();
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio({});
        Corvane::Core::ConfigManager::s_instance.reset();
        Vitrel::AnalyticsUtils::SetFunnelSender(std::move(m_funnelSender));
        Engine::Resources::UnloadAll();
    }

    struct Start {
        int levelIndex = 0;
        std::shared_ptr<PrevWorldData> carried = nullptr;
        bool isRestartLevel = false;
        int credits = 3;
    };

    // The game's world of that index (9 levels, the boss at 7; at 8 in the
    // last world).
    std::shared_ptr<WorldData> World(int index) const { return resources->Worlds->GetWorld(index); }

    // Instantiates the world template, gives it the recording HUD and builds
    // the world controller as the session does; the journal starts here.
    void Build(const std::shared_ptr<WorldData>& data, const Start& start) {
        Build(data, start, data->GameMode());
    }
    void Build(const std::shared_ptr<WorldData>& data, const Start& start, GameMode mode) {
        Engine::GameObject* object = resources->WorldMonoPrefab->Instantiate();
        mono = object->GetComponent<WorldMono>();
        ASSERT_NE(mono, nullptr);
        if (!keepTemplateHUD) {
            hud = mono->HUDMain()->gameObject()->AddComponent<RecordingHUD>();
            mono->SetHUDMain(hud);
        }
        WorldController::Arguments args;
        args.gameMode = mode;
        args.worldData = data;
        args.worldMono = mono;
        args.updateProvider = hub;
        Vitrel::IInputManager* service = inputService ? inputService : &input;
        args.gameplayInput = service;
        args.gameplayResources = resources;
        args.timeController = time.get();
        args.musicTrackController = music.get();
        args.audioController = &sound;
        args.stopGameplay = [this] { journal.push_back("StopGameplay"); };
        args.restartWorld = [this] { journal.push_back("RestartWorld"); };
        args.restartLevel = [this] { journal.push_back("RestartLevel"); };
        args.inputManager = service;
        args.achievementsController = withoutOptionalServices ? nullptr : &achievements;
        args.levelIndex = start.levelIndex;
        args.rumbleController = &rumble;
        args.credits = start.credits;
        args.scoresLocalDataStorage = withoutOptionalServices ? nullptr : scoresService ? scoresService : &holder;
        args.prevWorldData = start.carried;
        args.isRestartLevel = start.isRestartLevel;
        world = std::make_unique<WorldController>(std::move(args));
        Listen();
    }

    // As the session ends play: the world torn down and let go, its object
    // gone by the next frame.
    void EndWorld() {
        world->Destroy();
        world.reset();
        app.RunFrames(1, kFrame);
    }

    Levels::WorldProgressController& Progress() const { return *world->ProgressController(); }
    Levels::LevelController* Level() const { return Progress().CurrentLevelController(); }

    // Runs frames until `done` answers true; false after the frame limit.
    bool RunUntil(const std::function<bool()>& done, int limit = kFrameLimit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            app.RunFrames(1, kFrame);
        }
        return done();
    }
    // The level being built is playable: its transition has ended and its
    // objects exist.
    bool WaitLevelCreated() {
        const int before = created;
        return RunUntil([&] { return created > before; });
    }
    // The objective bricks of the running level, as the level spawned them.
    std::vector<std::shared_ptr<Brick>> ObjectiveBricks() const {
        std::vector<std::shared_ptr<Brick>> bricks;
        for (const auto& entity : Level()->LevelEntitiesController()->BricksController().SpawnedReadonly())
            if (entity->IsLevelObjective())
                if (auto brick = std::dynamic_pointer_cast<Brick>(entity)) bricks.push_back(brick);
        return bricks;
    }
    // The objective bricks destroyed in game, as the balls would. A boss
    // part that only its fight may end (indestructible until then) is made
    // destructible first: the fights are not played here.
    void DestroyObjectives() {
        for (const auto& brick : ObjectiveBricks()) {
            brick->SetIsIndestructible(false);
            brick->Destroy(true);
        }
    }
    // Starts play of the built level and meets its goal in game: its
    // objective bricks destroyed, or on a bonus level its balls lost.
    void PlayAndClear() {
        Progress().StartGameplay();
        app.RunFrames(1, kFrame);
        if (Progress().CurrentIsBonusLevel()) {
            for (const auto& ball : Level()->LevelEntitiesController()->BallsController().SpawnedReadonly())
                ball->Destroy(true);
        } else {
            DestroyObjectives();
        }
    }
    // Plays the built level to its won end: the level after it is built, or
    // the world completed.
    bool WinLevel() {
        const int levelsBefore = created;
        const int completedBefore = worldsCompleted;
        PlayAndClear();
        return RunUntil([&] { return created > levelsBefore || worldsCompleted > completedBefore; });
    }

    Engine::ScopedLogCapture log;
    Engine::Application app;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    Vitrel::FrameEventsProvider* hub = nullptr;
    std::shared_ptr<Vitrel::Audio::AudioControllerProvider> audio;
    std::shared_ptr<GameplayResources> resources;
    BrickTest::SoundRecorder sound;
    BrickTest::RumbleRecorder rumble;
    FlowAchievements achievements;
    // The funnel steps sent, by their text.
    std::vector<std::string> funnel;
    Testing::RecordingScoresHolder holder;
    RecordingInputManager input;
    // The input service worlds are built with; the recording one unless a
    // test brings another.
    Vitrel::IInputManager* inputService = nullptr;
    // The leaderboard cache worlds are built with; the recording one unless
    // a test brings another.
    Vitrel::IScoresHolder* scoresService = nullptr;
    std::unique_ptr<MusicTrackController> music;
    std::unique_ptr<TimeControllerTimeScale> time;
    WorldMono* mono = nullptr;
    RecordingHUD* hud = nullptr;
    // Builds worlds with the template's own HUD instead of the recording one.
    bool keepTemplateHUD = false;
    // Builds worlds as a session with no achievements and no leaderboard
    // cache does.
    bool withoutOptionalServices = false;
    std::unique_ptr<WorldController> world;

    // What the world and its progress raised, with the input changes, in
    // order; the progress events carry the level index.
    std::vector<std::string> journal;
    int created = 0;
    int worldsCompleted = 0;

private:
    Vitrel::AnalyticsUtils::FunnelSender m_funnelSender;

    void Listen() {
        auto at = [this](const std::string& name) { return name + " " + std::to_string(Progress().LevelIndex()); };
        world->LevelCreated.Add([this, at] {
            ++created;
            journal.push_back(at("LevelCreated"));
        });
        world->LevelStarted.Add([this](bool isRestart) {
            journal.push_back(isRestart ? "LevelStarted(true)" : "LevelStarted(false)");
        });
        Progress().LevelGoalsReached.Add([this, at] { journal.push_back(at("LevelGoalsReached")); });
        Progress().LevelEnded.Add([this, at] { journal.push_back(at("LevelEnded")); });
        Progress().LevelFailsReached.Add([this, at] { journal.push_back(at("LevelFailsReached")); });
        Progress().CompleteForProgression.Add([this, at] { journal.push_back(at("CompleteForProgression")); });
        world->WorldCompleted.Add([this](const WorldCompleteData&) {
            ++worldsCompleted;
            journal.push_back("WorldCompleted");
        });
    }
};

}  // namespace WorldFlowTest
