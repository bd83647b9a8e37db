#pragma once
// The play session: one instance for the whole run. It loads the gameplay
// resources, starts a world when a menu asks for one, rebuilds it for a
// world or level restart, moves on to the next world and ends play. At most
// one world runs at a time; the session creates and destroys it. A classic
// world cleared for the first time opens the next world and, at the right
// worlds, the other modes; every start marks the unlock hints as seen.
//
//   session.StartWorld(GameMode::Classic, 0, 0, backToMenu, false);
//   ... the world's game-over flow calls session.RestartLevel() ...
//   session.EndGameplay(true);
//
// A start that arrives while the resources are still loading is kept and
// carried out on the frame the load completes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/ScoreViewType.h"
#include "shell/startup/ServiceContracts.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IAchievementsController;
class IInputManager;
class IInputProvider;
class IRumbleController;
class IScoresHolder;
class ITimeController;
}  // namespace Vitrel
namespace Vitrel::Audio {
class IAudioController;
}

namespace Vitrel::Gameplay {

class FragmentsController;
class GameplayProgression;
class GameplayResources;
class IScoreController;
class LivesController;
class MusicTrackController;
class PowerController;
class PrevWorldData;
class WorldController;
class WorldData;

namespace Levels {
class WorldProgressController;
}

class GameplaySessionController final : public IGameplaySessionController, public Base::Lifetime {
public:
    // The parameters of the running world, kept between starts: restarts and
    // continues edit them, only a menu start replaces them.
    class WorldStartingParams {
    public:
        static constexpr int kCredits = 3;

        Gameplay::GameMode GameMode = Gameplay::GameMode::Classic;
        // Into the story world list (Classic and TimeTrail only).
        int WorldIndex = 0;
        int LevelIndex = 0;
        // What the previous world carries in; null for a fresh start.
        std::shared_ptr<Gameplay::PrevWorldData> PrevWorldData;
        // The world's stop-gameplay action.
        std::function<void()> EndCallback;
        // Continues left.
        int Credits = kCredits;
        // The world is being rebuilt after a restart.
        bool IsRestartLevel = false;
        Gameplay::ScoreViewType ScoreViewType = Gameplay::ScoreViewType::Mode;

        void ResetCredits() { Credits = kCredits; }
    };

    // Numbers of classic worlds cleared that open each mode.
    static constexpr int _endlessModeRequirement = 1;
    static constexpr int _bonusModeRequirement = 3;
    static constexpr int _bossRushRequirement = 10;
    // The index of the last story world.
    static constexpr int kLastWorldIndex = 9;

    // `input` is both the gameplay input and the input manager. The
    // achievements, rumble and leaderboard services may be null.
    GameplaySessionController(Mirel::Common::IUpdateProvider* updateProvider, IInputManager* input,
                              ITimeController* timeController, IUIData* uiData, GameplayProgression* gameplayProgression,
                              IAchievementsController* achievementsController, Audio::IAudioController* audioController,
                              IScoresHolder* leaderboardsService, IRumbleController* rumbleController);
    ~GameplaySessionController() override;
    GameplaySessionController(const GameplaySessionController&) = delete;
    GameplaySessionController& operator=(const GameplaySessionController&) = delete;

    // A menu start: new params with 3 credits and the run's score view.
    void StartWorld(Gameplay::GameMode gameMode, int worldIndex, int levelIndex, std::function<void()> endCallback,
                    bool isRestartLevel);
    // Starts a world from the given params, which become the current ones.
    void StartWorld(std::shared_ptr<WorldStartingParams> startingParams);
    // The whole world again from its first level, with 3 credits.
    void RestartWorld();
    // The continue after a failed level: the world rebuilt at the current
    // level with its statistics and one credit fewer.
    void RestartLevel();
    // After a classic world's results: the next world, carrying statistics,
    // lives and power. Throws Base::NotImplementedException ("Last world")
    // from the last world, before anything is ended.
    void ContinueToNextWorld();
    // Tears the running world down; with `stopMusic` false the track plays on
    // into the next world.
    void EndGameplay(bool stopMusic);

    // Empty text when no world runs.
    std::string WorldNameKey() const;
    std::string LevelNameKey() const;
    // The current params' mode; Classic before the first start.
    Gameplay::GameMode GameMode() const;
    // Null when no world runs (or, for the fragments, any link is missing).
    Gameplay::WorldController* WorldController() const { return m_world.get(); }
    IScoreController* ScoreController() const;
    Gameplay::LivesController* LivesController() const;
    Gameplay::PowerController* PowerController() const;
    Levels::WorldProgressController* ProgressController() const;
    Gameplay::FragmentsController* FragmentController() const;
    Gameplay::GameplayProgression* GameplayProgression() const { return _gameplayProgression; }
    IUIData* UIData() const { return _uiData; }
    IAchievementsController* AchievementsController() const { return _achievementsController; }
    const std::shared_ptr<const WorldData>& CurrentWorld() const { return m_currentWorld; }
    void SetCurrentWorld(std::shared_ptr<const WorldData> world) { m_currentWorld = std::move(world); }

    // Null until the resources have loaded (and if they failed to).
    const std::shared_ptr<GameplayResources>& Resources() const { return _gameplayResources; }
    Gameplay::MusicTrackController& MusicTrackController() const { return *_musicTrackController; }
    const std::shared_ptr<WorldStartingParams>& StartingParams() const { return m_params; }

    Base::Event<Gameplay::WorldController&> OnWorldCreated;
    Base::Event<> OnWorldEnded;

private:
    Base::Routine ResourcesLoading();
    void CreateWorld(WorldStartingParams& params);
    // Creates the world now, or once the resources have loaded.
    void CreateWorldWhenLoaded();
    std::shared_ptr<const WorldData> PickWorldData(const WorldStartingParams& params) const;
    void MarkUnlockHintsAsShown();
    void OnCompleteForProgression();
    void UnsubscribeUnlocks();
    std::shared_ptr<Gameplay::PrevWorldData> CarriedData(int livesAmount, std::vector<float> powers) const;

    Mirel::Common::IUpdateProvider* _updateProvider;
    IInputProvider* _input;
    IInputManager* _inputManager;
    ITimeController* _timeController;
    std::unique_ptr<Gameplay::WorldController> m_world;
    std::shared_ptr<GameplayResources> _gameplayResources;
    std::unique_ptr<Gameplay::MusicTrackController> _musicTrackController;
    Audio::IAudioController* _audioController;
    std::shared_ptr<WorldStartingParams> m_params;
    Gameplay::GameplayProgression* _gameplayProgression;
    IRumbleController* _rumbleController;
    IScoresHolder* _leaderboardsService;
    IUIData* _uiData;
    IAchievementsController* _achievementsController;
    std::shared_ptr<const WorldData> m_currentWorld;
    Engine::Coroutine m_loading;
    bool m_resourcesLoaded = false;
    // A start asked for before the resources had loaded.
    bool m_startPending = false;
    bool m_unlocksSubscribed = false;
    // Worlds ended while one of their own callbacks may still be running
    // (a restart asked for by the world's game-over flow): kept until the
    // next frame, already torn down.
    std::vector<std::unique_ptr<Gameplay::WorldController>> m_endedWorlds;
    bool m_releaseScheduled = false;
};

}  // namespace Vitrel::Gameplay
