#pragma once
// One running world: built by the play session for a world start, restart
// or continue and destroyed when play of that world ends. It owns what lives
// for one world (the level creator, the players' power and lives, the level
// sequence, the score service, the effects) and relays the level events of
// its progress to the rest of the game, switching input and the physics
// simulation at level boundaries.
//
// The session builds it from one Arguments record (the world's data, scene
// object and the shared services) and the world starts its first level
// inside the constructor. Relayed events, for one won classic level:
//   LevelCreated -> LevelStarted(isRestart) -> [LevelObjectivePreDestroyed]
//   -> LevelEnded -> next LevelCreated ... -> WorldCompleted(CompleteData)
// and for a lost one: LevelEnded -> LevelFailsReached.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "base/Event.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/ScoreViewType.h"
#include "gameplay/levels/FinalBonus.h"
#include "gameplay/levels/ScoringWorld.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel {
class IAchievementsController;
class IInputManager;
class IInputProvider;
class IRumbleController;
class ITimeController;
class IUIData;
}  // namespace Vitrel

namespace Vitrel::Audio {
class AudioEffectsController;
class IAudioController;
}  // namespace Vitrel::Audio

namespace Vitrel::Gameplay {

class EffectsController;
class GameplayResources;
class GameStatistics;
class IScoreController;
class LevelCreator;
class LivesController;
class MusicTrackController;
class PowerController;
class ScoreControllerFacade;
class TargetController;
class WorldController;
class WorldData;
class WorldMono;

namespace Levels {
class WorldProgressController;
}

// What one world hands to the next when play goes on: the statistics so far,
// the reserve lives (0 or less: none carried) and the power meters (empty:
// none carried).
class PrevWorldData {
public:
    PrevWorldData(std::shared_ptr<GameStatistics> prevGameStatistics, int livesAmount, std::vector<float> powers)
        : PrevGameStatistics(std::move(prevGameStatistics)), LivesAmount(livesAmount), Powers(std::move(powers)) {}

    std::shared_ptr<GameStatistics> PrevGameStatistics;
    int LivesAmount;
    std::vector<float> Powers;
};

// The result of a completed world, read by the results screen.
struct WorldCompleteData {
    WorldCompleteData(std::vector<int64_t> mainScores, int64_t prevTotalScore,
                      std::queue<std::shared_ptr<IFinalBonus>> finalBonus, WorldController* worldController)
        : MainScores(std::move(mainScores)),
          FinalBonus(std::move(finalBonus)),
          WorldController(worldController),
          PrevTotalScore(prevTotalScore) {}

    std::vector<int64_t> MainScores;
    std::queue<std::shared_ptr<IFinalBonus>> FinalBonus;
    Gameplay::WorldController* WorldController;
    int64_t PrevTotalScore;
};

class WorldController final : public ScoringWorld {
public:
    // What the session hands a new world, in the order it passes them.
    struct Arguments {
        Gameplay::GameMode gameMode = Gameplay::GameMode::Classic;
        std::shared_ptr<const Gameplay::WorldData> worldData;
        // The instantiated world template; the world destroys it.
        Gameplay::WorldMono* worldMono = nullptr;
        Mirel::Common::IUpdateProvider* updateProvider = nullptr;
        IInputProvider* gameplayInput = nullptr;
        std::shared_ptr<Gameplay::GameplayResources> gameplayResources;
        ITimeController* timeController = nullptr;
        Gameplay::MusicTrackController* musicTrackController = nullptr;
        Audio::IAudioController* audioController = nullptr;
        IUIData* uiData = nullptr;
        std::function<void()> stopGameplay;
        std::function<void()> restartWorld;
        std::function<void()> restartLevel;
        IInputManager* inputManager = nullptr;
        IAchievementsController* achievementsController = nullptr;
        int levelIndex = 0;
        IRumbleController* rumbleController = nullptr;
        // Continues left; 3 until one is spent.
        int credits = 3;
        ScoreViewType scoreViewType = ScoreViewType::World;
        // The leaderboard cache the world's result is saved to.
        IScoresHolder* scoresLocalDataStorage = nullptr;
        // What the previous world carries in; null for a fresh start.
        std::shared_ptr<PrevWorldData> prevWorldData;
        // The next LevelStarted reports a restart.
        bool isRestartLevel = false;
    };

    // Builds the world's services and starts building the first level.
    // Throws Base::ArgumentOutOfRangeException for a level index outside the
    // world's level list (and whatever the parts throw).
    explicit WorldController(Arguments arguments);
    ~WorldController() override;
    WorldController(const WorldController&) = delete;
    WorldController& operator=(const WorldController&) = delete;

    // Services a level is built with; all owned by the world or shared with
    // it, none null once the world is built (the achievements and rumble
    // services may be null in tests that do not use them). The scene
    // component is null once the world object has been destroyed.
    Gameplay::WorldMono* WorldMono() const;
    Levels::WorldProgressController* ProgressController() const;
    Gameplay::EffectsController* EffectsController() const;
    Gameplay::PowerController* PowerController() const;
    Gameplay::LevelCreator* LevelCreator() const;
    Gameplay::LivesController* LivesController() const;
    ITimeController* TimeController() const;
    IAchievementsController* AchievementsController() const;
    Audio::AudioEffectsController* AudioEffectsController() const;
    Audio::IAudioController* AudioController() const;
    IRumbleController* RumbleController() const;
    IScoreController* ScoreController() const;
    Gameplay::TargetController* TargetController() const { return m_targetController.get(); }
    const Gameplay::GameplayResources& GameplayResources() const;
    Mirel::Common::IUpdateProvider* UpdateProvider() const;
    IInputProvider* GameplayInput() const;
    IInputManager* InputManager() const;
    // The screens' data the session was built with; null in tests without screens.
    IUIData* UIData() const { return m_args.uiData; }
    // 2 in co-op modes, else 1.
    int NumPlayers() const;

    // The session's callbacks; the game-over flow calls StopGameplay.
    const std::function<void()>& StopGameplay() const { return m_args.stopGameplay; }
    const std::function<void()>& RestartWorld() const { return m_args.restartWorld; }
    const std::function<void()>& RestartLevel() const { return m_args.restartLevel; }

    // ScoringWorld.
    Gameplay::GameMode GameMode() const override { return m_args.gameMode; }
    const Gameplay::WorldData& WorldData() const override { return *m_args.worldData; }
    int Credits() const override { return m_args.credits; }
    Gameplay::LevelController* CurrentLevelController() const override;
    bool IsLevelFailed() const override;
    bool CurrentIsBonusLevel() const override;
    Base::Event<>* LevelGoalsReached() override;

    // Empty until the world completes.
    const std::optional<WorldCompleteData>& CompleteData() const { return m_completeData; }

    void DisableInputs();
    // Tears the world down and destroys its scene object; once.
    void Destroy();

    // LevelCreated, LevelStarted, LevelObjectivePreDestroyed and LevelEnded
    // are ScoringWorld's. The scoring side's WorldCompleted (no argument) is
    // raised right after this one.
    Base::Event<> LevelFailsReached;
    Base::Event<const WorldCompleteData&> WorldCompleted;

private:
    void OnLevelCreated();
    void OnLevelStarted();
    void OnLevelObjectivePreDestroyed();
    void OnLevelEnded();
    void OnLevelFailed();
    void OnWorldCompleted();
    bool LevelShowsBossBar() const;

    Arguments m_args;
    // The scene component reads as null once the world object is destroyed.
    Engine::Ref<Gameplay::WorldMono> m_worldMono;
    std::unique_ptr<Gameplay::LevelCreator> m_levelCreator;
    std::unique_ptr<Gameplay::PowerController> m_powerController;
    std::unique_ptr<Gameplay::LivesController> m_livesController;
    std::unique_ptr<Levels::WorldProgressController> m_progressController;
    std::unique_ptr<ScoreControllerFacade> m_scoreController;
    std::unique_ptr<Audio::AudioEffectsController> m_audioEffectsController;
    std::unique_ptr<Gameplay::EffectsController> m_effectsController;
    std::unique_ptr<Gameplay::TargetController> m_targetController;
    std::optional<WorldCompleteData> m_completeData;
    int m_numPlayers = 1;
    bool isNextLevelRestart = false;
    bool m_destroyed = false;
};

}  // namespace Vitrel::Gameplay
