#pragma once
// Sequences the levels of one world. Owned by the world controller: for each
// level it fits the cameras to the level's wall, builds the level's
// controllers and objects through the level creator, plays the world
// scene's level transition and starts the music, hooks the level's goal and
// fail conditions and raises the level events that score, HUD, tutorial,
// behaviours and bosses follow. When the goals are reached it runs the
// level's completion and moves on by the skip rule, completing the world
// after the last level. It also keeps the gameplay camera at the level's
// depth every frame.
//
// One won classic level:
//   LevelCreated -> StartGameplay: LevelStarted -> [LevelObjectivePreDestroy]
//   -> LevelGoalsReached -> LevelEnded -> completion -> LevelEnded
//   -> next level, or WorldCompleted
// A lost one: LevelEnded -> LevelFailsReached (the level stays, failed).
#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/render/RenderMath.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IAchievementsController;
class IInputManager;
class IRumbleController;
}  // namespace Vitrel

namespace Vitrel::Gameplay {

class Brick;
class EndlessWaves;
class IDestroyable;
class LevelCreator;
class LevelData;
class MusicTrackController;
class WorldController;

namespace Levels {

class LevelController;

class WorldProgressController final : public Gameplay::WorldProgressController {
public:
    enum class LevelStatus : int { Starting = 0, Playing = 1, Ending = 2 };

    // Throws Base::ArgumentOutOfRangeException when `levelIndex` is outside
    // the world's level list.
    WorldProgressController(std::shared_ptr<const WorldData> worldData, WorldController* worldController,
                            std::shared_ptr<EndlessWaves> endlessWaves, LevelCreator* levelCreator,
                            Mirel::Common::IUpdateProvider* updateProvider,
                            MusicTrackController* musicTrackController, IInputManager* inputManager, int levelIndex,
                            IAchievementsController* achievementsController, IRumbleController* rumbleController);
    ~WorldProgressController() override;
    WorldProgressController(const WorldProgressController&) = delete;
    WorldProgressController& operator=(const WorldProgressController&) = delete;

    const WorldData* CurrentWorldData() const override { return m_worldData.get(); }
    Gameplay::LevelController* LevelController() const override;
    int WorldIndex() const override;
    int LevelIndex() const override { return m_levelIndex; }

    Levels::LevelController* CurrentLevelController() const { return m_levelController.get(); }
    const std::shared_ptr<Gameplay::LevelData>& CurrentLevelData() const { return m_currentLevelData; }
    bool IsCompleteForProgression() const { return m_isCompleteForProgression; }
    // The current level's pit marks it as a bonus level.
    bool CurrentIsBonusLevel() const;
    LevelStatus Status() const { return m_levelStatus; }
    float CameraDepth() const { return m_cameraDepth; }

    // Starts the first level, the per-frame camera placement, and reports
    // the world's start to the achievements.
    void Start(bool creditUsed);
    // The level label has shown the start sequence: play begins.
    void StartGameplay();
    // Stops every routine and clears the current level (world teardown).
    void Clear();
    // Completes the current level and moves on by the skip rule: 0 the next
    // level, 1 straight to the boss level, 2 straight to the world-clear
    // bonus level, 3 level 7. A second request while one runs does nothing.
    Base::Routine CompleteLevel(int skipType);
    void SkipLevels(int skipType);
    void RestartLevel();
    // Hides the play overlay and hands input to the menus (a boss's death
    // sequence).
    void HideUI();
    int GetCredits() const;
    // The first spawned brick of the level that is a level objective.
    std::shared_ptr<Brick> GetBossBrick() const;
    void KillBoss();
    void MakeBossInvulnerable();
    void CompleteWorld();
    void SendLevelEndAnalyticsEvent(bool success) { (void)success; }

    // The last level (or an endless-like level) is complete.
    Base::Event<> WorldCompleted;
    // Goals reached on a level at or past the world's progression threshold.
    Base::Event<> CompleteForProgression;

private:
    void StartLevel();
    Base::Routine StartLevelRoutine();
    Base::Routine PrespawnRoutine();
    void OnPrespawnTime();
    void OnLevelGoalsReached();
    void OnLevelFailsReached();
    void OnLevelCompleted(bool won);
    void OnLevelObjectivePreDestroy(IDestroyable* entity, bool isIngame);
    void UnsubscribeEndControllers();
    void ClearLevel();
    void PlaceCamera();
    // Fits the gameplay camera to the current level's wall for the screen
    // as it is now; a refit also places it there at once.
    void FitCameras(bool refit);
    void StopRoutine(Engine::Coroutine& handle);

    std::shared_ptr<const WorldData> m_worldData;
    WorldController* _worldController;
    std::shared_ptr<EndlessWaves> _endlessWaves;
    LevelCreator* _levelCreator;
    Mirel::Common::IUpdateProvider* _updateProvider;
    MusicTrackController* _musicTrackController;
    IInputManager* _inputManager;
    IAchievementsController* _achievementsController;
    IRumbleController* _rumbleController;

    std::shared_ptr<Gameplay::LevelData> m_currentLevelData;
    std::shared_ptr<Levels::LevelController> m_levelController;
    std::weak_ptr<Brick> m_objectiveBrick;
    bool m_isCompleteForProgression = false;
    int m_levelIndex;
    Engine::Coroutine m_startLevelRoutine;
    Engine::Coroutine m_endLevelRoutine;
    float m_cameraDepth = 0.0f;
    // The wall the cameras were last fitted to, and the screen they were
    // fitted for: a resize fits them again.
    std::optional<Engine::Bounds> m_cameraBounds;
    int m_fittedScreenWidth = 0;
    int m_fittedScreenHeight = 0;
    LevelStatus m_levelStatus = LevelStatus::Starting;
    bool _skipAnim;
    bool m_cameraPlacementSubscribed = false;
};

}  // namespace Levels
}  // namespace Vitrel::Gameplay
