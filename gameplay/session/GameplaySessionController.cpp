/*
 * Loads the gameplay resources once, then builds, rebuilds and tears down one world at a time from
 * a shared set of start parameters. Starts, restarts and continues edit or replace m_params and
 * lead to CreateWorld, while EndGameplay undoes what that set up but leaves m_params in place.
 * That is why a restart can rebuild a world after the old one is gone. Whatever must be carried
 * over is read from the running world before EndGameplay, which empties m_world. The getters at
 * the end read through m_world, m_currentWorld or m_params and give an empty or default answer
 * when these are unset.
 */
#include "gameplay/session/GameplaySessionController.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/MusicTrackController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/IInputManager.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

namespace Vitrel::Gameplay {

namespace {

// The board type is set without an instance, so it outlives a world: CreateWorld selects it, and
// both EndGameplay and a failed creation put it back to Invalid.
void SetLeaderboardMenuBoard(ScoresSection board) { UI::Data::Content::LeaderboardsMenuData::SetCurrentBoardType(board); }

}  // namespace

GameplaySessionController::GameplaySessionController(
    Mirel::Common::IUpdateProvider* updateProvider, IInputManager* input, ITimeController* timeController,
    IUIData* uiData, Gameplay::GameplayProgression* gameplayProgression, IAchievementsController* achievementsController,
    Audio::IAudioController* audioController, IScoresHolder* leaderboardsService, IRumbleController* rumbleController)
    : _updateProvider(updateProvider),
      _input(input),
      _inputManager(input),
      _timeController(timeController),
      _audioController(audioController),
      _gameplayProgression(gameplayProgression),
      _rumbleController(rumbleController),
      _leaderboardsService(leaderboardsService),
      _uiData(uiData),
      _achievementsController(achievementsController) {
    VITREL_CHECK(updateProvider != nullptr);
    _musicTrackController = std::make_unique<Gameplay::MusicTrackController>(audioController, updateProvider);
    _musicTrackController->_introToLoopDelay = 9.0f;
    if (_updateProvider) m_loading = _updateProvider->StartCoroutine(ResourcesLoading());
}

// The loading routine is stopped first so that it cannot resume on a destroyed session. The worlds
// are released by hand because members are destroyed in reverse order of declaration:
// _musicTrackController is declared after m_world and would otherwise go first, while the world
// was given a raw pointer to it.
GameplaySessionController::~GameplaySessionController() {
    if (m_loading && _updateProvider) _updateProvider->StopCoroutineObj(m_loading);
    UnsubscribeUnlocks();
    m_world.reset();
    m_endedWorlds.clear();
}

Base::Routine GameplaySessionController::ResourcesLoading() {
    auto request = Engine::Resources::LoadAsync<GameplayResources>(GameplayResources::kPath);
    auto loaded = [request] { return request->isDone(); };
    co_yield Base::WaitUntil{loaded};
    _gameplayResources = request->Get<GameplayResources>();
    // Means that the load has finished, not that it succeeded; a null _gameplayResources tells the
    // two apart. Because it is set before the failure check, a later start reaches
    // CreateWorldWhenLoaded and logs an error there instead of waiting for good.
    m_resourcesLoaded = true;
    m_loading = {};
    if (!_gameplayResources) {
        // The content system has logged why; play cannot start without them.
        Engine::Debug::LogError(Base::Format("The gameplay resources {0} did not load: no world can start",
                                             GameplayResources::kPath));
        m_startPending = false;
        co_return;
    }
    // Only the newest request is kept: if two starts arrive during the load, the second has
    // replaced m_params and it alone is carried out.
    if (m_startPending) {
        m_startPending = false;
        CreateWorldWhenLoaded();
    }
}

void GameplaySessionController::StartWorld(Gameplay::GameMode gameMode, int worldIndex, int levelIndex,
                                           std::function<void()> endCallback, bool isRestartLevel) {
    // The score view chosen by the run's first start holds until a continue
    // copies the world's own.
    const ScoreViewType scoreView = m_params ? m_params->ScoreViewType
                                             : (gameMode == Gameplay::GameMode::Classic ? ScoreViewType::World
                                                                                       : ScoreViewType::Mode);
    // PrevWorldData and Credits are not set here and keep their defaults, so nothing of an earlier
    // world carries into a menu start.
    auto params = std::make_shared<WorldStartingParams>();
    params->GameMode = gameMode;
    params->WorldIndex = worldIndex;
    params->LevelIndex = levelIndex;
    params->EndCallback = std::move(endCallback);
    params->IsRestartLevel = isRestartLevel;
    params->ScoreViewType = scoreView;
    StartWorld(std::move(params));
}

void GameplaySessionController::StartWorld(std::shared_ptr<WorldStartingParams> startingParams) {
    if (!startingParams) {
        Engine::Debug::LogError("A world start without parameters was ignored");
        return;
    }
    // The object is shared with the caller, not copied, so later restarts and continues change the
    // same parameters the caller passed in.
    m_params = std::move(startingParams);
    if (!m_resourcesLoaded) {
        // The first start normally comes from a menu long after start-up;
        // if it is quicker than the load, it waits for it.
        m_startPending = true;
        return;
    }
    CreateWorldWhenLoaded();
}

void GameplaySessionController::CreateWorldWhenLoaded() {
    if (!_gameplayResources) {
        Engine::Debug::LogError("The world cannot start: the gameplay resources did not load");
        return;
    }
    if (m_world) {
        Engine::Debug::LogError("A world start while a world runs: the running world ends first");
        // The music plays on, and m_params already describes the new world, which EndGameplay does
        // not touch.
        EndGameplay(false);
    }
    CreateWorld(*m_params);
    MarkUnlockHintsAsShown();
}

// WorldIndex counts only in the default branch: BossRush with WorldIndex 4 still gets the one boss
// rush world. Worlds is dereferenced unchecked, so the caller must have tested it, as CreateWorld
// does. A null result is left for the caller to handle.
std::shared_ptr<const WorldData> GameplaySessionController::PickWorldData(const WorldStartingParams& params) const {
    const WorldsData& worlds = *_gameplayResources->Worlds;
    switch (params.GameMode) {
        case GameMode::TimeAttack: return worlds.TimeAttackWorld();
        case GameMode::Endless: return worlds.EndlessWorld();
        case GameMode::Bonus: return worlds.BonusWorld();
        case GameMode::EndlessCoop: return worlds.EndlessCoopWorld();
        case GameMode::TimeAttackCoop: return worlds.TimeAttackCoopWorld();
        case GameMode::BossRush: return worlds.BossRush();
        default: return worlds.GetWorld(params.WorldIndex);
    }
}

// Expects m_world to be empty; each caller ends the running world first. The resource and world
// data checks come before the template is instantiated, so a throw from them leaves nothing to
// undo.
void GameplaySessionController::CreateWorld(WorldStartingParams& params) {
    if (!_gameplayResources->Worlds || !_gameplayResources->WorldMonoPrefab)
        throw Base::InvalidOperationException("The gameplay resources have no worlds or no world template");
    std::shared_ptr<const WorldData> worldData = PickWorldData(params);
    if (!worldData)
        throw Base::InvalidOperationException(
            Base::Format("The gameplay resources have no world for the mode {0}", ToString(params.GameMode)));

    Engine::GameObject* object = _gameplayResources->WorldMonoPrefab->Instantiate();
    Gameplay::WorldMono* worldMono = object ? object->GetComponent<Gameplay::WorldMono>() : nullptr;
    if (!worldMono) {
        // An instance without the component would stay in the scene after the throw, so it is
        // destroyed here.
        if (object) Engine::Object::Destroy(object);
        throw Base::InvalidOperationException("The world template has no world component");
    }
    // Set before the controller is built, so WorldNameKey already answers during construction,
    // while the getters that go through m_world still return null.
    m_currentWorld = worldData;
    SetLeaderboardMenuBoard(worldData->ScoresSection());

    WorldController::Arguments args;
    args.gameMode = params.GameMode;
    args.worldData = worldData;
    args.worldMono = worldMono;
    args.updateProvider = _updateProvider;
    args.gameplayInput = _input;
    args.gameplayResources = _gameplayResources;
    args.timeController = _timeController;
    args.musicTrackController = _musicTrackController.get();
    args.audioController = _audioController;
    args.uiData = _uiData;
    // Copied rather than moved, because the same parameters serve later restarts, which need the
    // callback again.
    args.stopGameplay = params.EndCallback;
    // The world calls these two from its own code, and both end that very world; the delayed
    // release in EndGameplay keeps the object alive until the call has returned.
    args.restartWorld = [this] { RestartWorld(); };
    args.restartLevel = [this] { RestartLevel(); };
    args.inputManager = _inputManager;
    args.achievementsController = _achievementsController;
    args.levelIndex = params.LevelIndex;
    args.rumbleController = _rumbleController;
    args.credits = params.Credits;
    args.scoreViewType = params.ScoreViewType;
    args.scoresLocalDataStorage = _leaderboardsService;
    args.prevWorldData = params.PrevWorldData;
    args.isRestartLevel = params.IsRestartLevel;
    try {
        m_world = std::make_unique<Gameplay::WorldController>(std::move(args));
    } catch (...) {
        // Nothing of the failed world stays behind: its object, the board.
        Engine::Object::Destroy(object);
        m_currentWorld.reset();
        SetLeaderboardMenuBoard(ScoresSection::Invalid);
        throw;
    }

    m_world->ProgressController()->CompleteForProgression.Add(
        Base::Action(this, &GameplaySessionController::OnCompleteForProgression));
    // Recorded only after the handler has been added, so UnsubscribeUnlocks acts only on a
    // subscription that exists. OnWorldCreated follows, when m_world and the subscription are both
    // in place.
    m_unlocksSubscribed = true;
    OnWorldCreated.Invoke(*m_world);
    Engine::Debug::Log("---");
    Engine::Debug::Log("Gameplay started");
    // The flag holds for one creation. It is cleared last, so OnWorldCreated handlers can still
    // read it in the parameters, and a creation that throws leaves it set.
    params.IsRestartLevel = false;
}

// Also runs with no world: sounds, board and input mode are still reset and OnWorldEnded is still
// raised. A start waiting for the resources is cancelled.
void GameplaySessionController::EndGameplay(bool stopMusic) {
    Engine::Debug::Log("EndGameplay");
    m_startPending = false;
    if (_audioController) _audioController->StopAllLoopingSounds();
    SetLeaderboardMenuBoard(ScoresSection::Invalid);
    // Must come before m_world is moved away below, since the handler is removed through the
    // world's progress controller.
    UnsubscribeUnlocks();
    if (m_world) {
        // Teardown happens now and only the freeing waits. The move empties m_world, so
        // OnWorldEnded handlers already find no running world.
        m_world->Destroy();
        // The world may be ending from inside one of its own callbacks; the
        // torn-down object is let go on the next frame.
        m_endedWorlds.push_back(std::move(m_world));
        // One callback serves all worlds ended before it runs: two ends in the same frame put two
        // worlds in the list, and the single callback clears both.
        if (!m_releaseScheduled && _updateProvider) {
            m_releaseScheduled = true;
            _updateProvider->ExecuteOnNextUpdate(Base::Action::Bound(this, [this] {
                m_releaseScheduled = false;
                m_endedWorlds.clear();
            }));
        }
    }
    m_currentWorld.reset();
    if (stopMusic) _musicTrackController->Stop();
    OnWorldEnded.Invoke();
    if (_inputManager) _inputManager->SetMode(InputMode::UI);
    Engine::Debug::Log("Gameplay stopped");
    Engine::Debug::Log("---");
}

// Needs parameters but no running world. Mode, world index, end callback and score view stay: a
// run at level 6 with 1 credit restarts the same world at level 0 with 3 credits and nothing
// carried in.
void GameplaySessionController::RestartWorld() {
    if (!m_params || !_gameplayResources) {
        Engine::Debug::LogError("RestartWorld before any world was started was ignored");
        return;
    }
    Engine::Debug::Log("RestartWorld");
    EndGameplay(false);
    m_params->LevelIndex = 0;
    m_params->PrevWorldData = nullptr;
    m_params->IsRestartLevel = true;
    m_params->ResetCredits();
    CreateWorld(*m_params);
    MarkUnlockHintsAsShown();
}

void GameplaySessionController::RestartLevel() {
    if (!m_params || !m_world) {
        Engine::Debug::LogError("RestartLevel without a running world was ignored");
        return;
    }
    // No lives carried (the rebuilt world starts with its own) and no power.
    std::shared_ptr<PrevWorldData> carried = CarriedData(-1, {});
    m_params->IsRestartLevel = true;
    // Taken from the running world because the parameters still hold the level it was started at:
    // started at 0 and failed at 4, it is rebuilt at 4. This and the carried data must be read
    // before EndGameplay. Credits then go from 3 to 2, for example.
    m_params->LevelIndex = m_world->ProgressController()->LevelIndex();
    m_params->PrevWorldData = std::move(carried);
    m_params->Credits -= 1;
    Engine::Debug::Log(Base::Format("levelindex {0}", m_params->LevelIndex));
    EndGameplay(false);
    CreateWorld(*m_params);
    MarkUnlockHintsAsShown();
}

void GameplaySessionController::ContinueToNextWorld() {
    if (!m_params || !m_world) {
        Engine::Debug::LogError("ContinueToNextWorld without a running world was ignored");
        return;
    }
    // Checked before anything ends, so the last world's results stay as
    // they are.
    if (m_params->WorldIndex >= kLastWorldIndex) throw Base::NotImplementedException("Last world");

    // One entry per player, in player order. Powers, lives, statistics and score view are all
    // gathered while the world still exists.
    std::vector<float> powers;
    for (int player = 0; player < m_world->NumPlayers(); ++player)
        powers.push_back(m_world->PowerController()->GetPower(player));
    m_params->PrevWorldData = CarriedData(m_world->LivesController()->CurrentLivesAmount(), std::move(powers));
    m_params->ScoreViewType = m_world->ScoreController()->CurrentScoreViewType();
    EndGameplay(true);
    m_params->WorldIndex += 1;
    m_params->LevelIndex = 0;
    m_params->ResetCredits();
    CreateWorld(*m_params);
    MarkUnlockHintsAsShown();
}

// Dereferences m_world, so it may be called only while a world runs; both callers check this
// first.
std::shared_ptr<PrevWorldData> GameplaySessionController::CarriedData(int livesAmount,
                                                                       std::vector<float> powers) const {
    return std::make_shared<PrevWorldData>(m_world->ScoreController()->GetGameStatistics(), livesAmount,
                                           std::move(powers));
}

// The flag makes repeated calls harmless, as when EndGameplay is followed by the destructor. The
// Action is built from the same object and method as the one that was added, so that Remove can
// match it.
void GameplaySessionController::UnsubscribeUnlocks() {
    if (!m_unlocksSubscribed) return;
    m_unlocksSubscribed = false;
    if (m_world && m_world->ProgressController())
        m_world->ProgressController()->CompleteForProgression.Remove(
            Base::Action(this, &GameplaySessionController::OnCompleteForProgression));
}

// Reads m_currentWorld rather than m_world, so a world set through SetCurrentWorld also gives its
// name.
std::string GameplaySessionController::WorldNameKey() const {
    return m_currentWorld ? m_currentWorld->WorldName() : std::string();
}

std::string GameplaySessionController::LevelNameKey() const {
    Levels::WorldProgressController* progress = ProgressController();
    if (!progress || !progress->CurrentLevelData()) return {};
    return progress->CurrentLevelData()->Title();
}

// Parameters survive EndGameplay, so this keeps giving the last started mode after play has ended.
Gameplay::GameMode GameplaySessionController::GameMode() const {
    return m_params ? m_params->GameMode : Gameplay::GameMode::Classic;
}

// Like the getters below, turns null as soon as EndGameplay empties m_world, even though the ended
// world is freed later.
IScoreController* GameplaySessionController::ScoreController() const {
    return m_world ? m_world->ScoreController() : nullptr;
}

Gameplay::LivesController* GameplaySessionController::LivesController() const {
    return m_world ? m_world->LivesController() : nullptr;
}

Gameplay::PowerController* GameplaySessionController::PowerController() const {
    return m_world ? m_world->PowerController() : nullptr;
}

Levels::WorldProgressController* GameplaySessionController::ProgressController() const {
    return m_world ? m_world->ProgressController() : nullptr;
}

// Follows the current level, so the answer can change or become null between calls; ask again
// instead of keeping the pointer.
Gameplay::FragmentsController* GameplaySessionController::FragmentController() const {
    Levels::WorldProgressController* progress = ProgressController();
    Levels::LevelController* level = progress ? progress->CurrentLevelController() : nullptr;
    Gameplay::LevelEntitiesController* entities = level ? level->LevelEntitiesController() : nullptr;
    return entities ? &entities->FragmentsController() : nullptr;
}

}  // namespace Vitrel::Gameplay
