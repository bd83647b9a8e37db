/*
 * Runs one world as a chain of levels, from the first level's camera fit to the world's end.
 * StartLevel fits the cameras and starts a coroutine that creates the level's controllers, waits
 * for the scene's transition, builds the objects and hooks the end conditions. Reaching the goals,
 * or a skip, starts the CompleteLevel coroutine, which presents the ending, clears the level and
 * either loops back to StartLevel or raises WorldCompleted. The level index, level data, level
 * controller and level status are shared by all these steps, and the two stored coroutine handles
 * let a teardown stop whichever step is in progress.
 */
#include "gameplay/levels/WorldProgressController.h"

#include <algorithm>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/WallMeshContainer.h"
#include "gameplay/entities/effects/WallMatSetter.h"
#include "gameplay/levels/AHUDMain.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelCreator.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/LevelMono.h"
#include "gameplay/levels/MusicTrackController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/platform/AnalyticsUtils.h"
#include "shell/startup/IInputManager.h"

namespace Vitrel::Gameplay::Levels {

namespace {

// The last world holds one level fewer than the threshold counts, so only
// its final (boss) level completes it for progression.
constexpr int kLastWorldIndex = 9;
// The flower boss is built ahead of its level during the transition.
constexpr int kFlowerWorldIndex = 5;
// Level indices count from 0. Level 7 is prebuilt only in world 5, while level 5 is prebuilt in a
// BossRush world whatever that world's index.
constexpr int kFlowerLevelIndex = 7;
constexpr int kFlowerBossRushLevelIndex = 5;

}  // namespace

// Starting past level 0 sets _skipAnim, so the first transition is not flown. StartLevelRoutine
// clears the flag afterwards, and later levels fly as usual.
WorldProgressController::WorldProgressController(std::shared_ptr<const WorldData> worldData,
                                                 WorldController* worldController,
                                                 std::shared_ptr<EndlessWaves> endlessWaves,
                                                 LevelCreator* levelCreator,
                                                 Mirel::Common::IUpdateProvider* updateProvider,
                                                 MusicTrackController* musicTrackController,
                                                 IInputManager* inputManager, int levelIndex,
                                                 IAchievementsController* achievementsController,
                                                 IRumbleController* rumbleController)
    : m_worldData(std::move(worldData)),
      _worldController(worldController),
      _endlessWaves(std::move(endlessWaves)),
      _levelCreator(levelCreator),
      _updateProvider(updateProvider),
      _musicTrackController(musicTrackController),
      _inputManager(inputManager),
      _achievementsController(achievementsController),
      _rumbleController(rumbleController),
      m_levelIndex(levelIndex),
      _skipAnim(levelIndex > 0) {
    // A level outside the list is a bad start request: refuse it here rather
    // than build a world that cannot play its first level.
    m_currentLevelData = m_worldData->Level(levelIndex);
    // The level data carries its own index. CompleteLevel writes it the same way when it steps to
    // another level.
    m_currentLevelData->LevelIndex = levelIndex;
}

// The update subscription and the event hooks hold a plain pointer to this object, so they must be
// taken off before it goes.
WorldProgressController::~WorldProgressController() { Clear(); }

Gameplay::LevelController* WorldProgressController::LevelController() const { return m_levelController.get(); }

int WorldProgressController::WorldIndex() const { return m_worldData->WorldIndex(); }

// Answers false while there is no level data or the level has no pit.
bool WorldProgressController::CurrentIsBonusLevel() const {
    return m_currentLevelData && m_currentLevelData->LevelPit && m_currentLevelData->LevelPit->IsBonusLevel();
}

// The fit runs before PlaceCamera is subscribed, so the first update already has a depth to apply.
// The flag keeps a second Start from subscribing twice; Clear removes the subscription and resets
// it.
void WorldProgressController::Start(bool creditUsed) {
    StartLevel();
    if (!m_cameraPlacementSubscribed) {
        _updateProvider->SubscribeUpdate(Base::Action(this, &WorldProgressController::PlaceCamera));
        m_cameraPlacementSubscribed = true;
    }
    if (_achievementsController)
        _achievementsController->RegisterEvent(AchievementEventArgsWorldStarted(WorldIndex(), creditUsed));
}

// Entered from Start and again from CompleteLevel for each following level. A missing scene, wall,
// resource or container skips only the fit: the bounds of the previous fit stay in use and the
// level routine starts all the same.
void WorldProgressController::StartLevel() {
    // Fit the cameras to the wall the level is played on: the wall
    // template's visual bounds, scaled and placed as the level places it.
    const auto& wall = m_currentLevelData->LevelWall;
    const auto& resources = _worldController->GameplayResources();
    WorldMono* worldMono = _worldController->WorldMono();
    if (worldMono && wall && resources.GameEntitiesResources && resources.GameEntitiesResources->WallsPitsResources) {
        const EntityTemplate& prefab =
            resources.GameEntitiesResources->WallsPitsResources->GetWallPrefab(wall->WallType());
        WallMeshContainer* container =
            prefab && prefab->root() ? prefab->root()->GetComponentInChildren<WallMeshContainer>(true) : nullptr;
        if (container) {
            // A container without a wall mesh is measured by its own transform instead.
            Engine::Transform* mesh = container->_wallMesh ? container->_wallMesh->transform() : container->transform();
            const Engine::Matrix4x4 matrix = mesh->localToWorldMatrix();
            const Engine::Bounds& visual = container->VisualBounds();
            const Engine::Vector3 scale = wall->Scale();
            // The wall's scale works per axis: extents (2, 3, 1) with scale (1.5, 1, 1) become (3,
            // 3, 1) before the matrix is applied.
            const Engine::Vector3 extents(visual.extents.x * scale.x, visual.extents.y * scale.y,
                                          visual.extents.z * scale.z);
            Engine::Bounds bounds;
            // The centre is a point, so it takes the matrix's translation and then the wall's
            // position. The extents are a size, and MultiplyVector leaves translation out of them.
            bounds.center = matrix.MultiplyPoint3x4(visual.center) + wall->Position();
            bounds.extents = matrix.MultiplyVector(extents);
            m_cameraBounds = bounds;
            FitCameras(false);
        } else {
            Engine::Debug::LogError("The wall template has no WallMeshContainer: the cameras keep their place");
        }
    }
    // The handle is kept so that ClearLevel can stop a level that is still in its transition.
    m_startLevelRoutine = _updateProvider->StartCoroutine(StartLevelRoutine());
}

// The order matters here: controllers first, then the transition, then the objects, then the hooks
// on them. The status becomes Playing only when all of that is in place.
Base::Routine WorldProgressController::StartLevelRoutine() {
    WorldMono* worldMono = _worldController->WorldMono();
    if (!worldMono) co_return;
    // The transition spans many frames and the scene may go away meanwhile. The Ref is tested
    // again after the yield, before worldMono is used.
    const Engine::Ref<WorldMono> world(worldMono);
    // The controllers exist before the objects because the music and the prebuilding need them
    // during the transition. From here on ClearLevel has something to release.
    m_levelController = _levelCreator->CreateControllers(m_currentLevelData, _endlessWaves, *_worldController);
    Levels::LevelController& level = *m_levelController;
    const GameMode levelMode = level.GameMode();

    const bool prespawn = (m_levelIndex == kFlowerLevelIndex && WorldIndex() == kFlowerWorldIndex) ||
                          (m_worldData->GameMode() == GameMode::BossRush && m_levelIndex == kFlowerBossRushLevelIndex);
    // Hooked before the transition begins. OnPrespawnTime takes the hook off when the event fires,
    // and Clear does so if it never came.
    if (prespawn) worldMono->PrespawnTime.Add(Base::Action(this, &WorldProgressController::OnPrespawnTime));

    // Level 0 outside BossRush starts its music before the flight; other levels start theirs once
    // their objects exist. BossRush also stops the running track first, so its transition is flown
    // without it.
    const bool earlyMusic = m_levelIndex == 0 && levelMode != GameMode::BossRush;
    if (levelMode == GameMode::BossRush) _musicTrackController->Stop();
    if (earlyMusic) _musicTrackController->Play(levelMode, level);

    // The local shared pointer keeps the level data alive across the yield, since the transition
    // is handed only a plain pointer to it.
    const std::shared_ptr<const LevelData> data = m_currentLevelData;
    const LevelBatData bat = data->LevelBat();
    // A level without a wall uses the origin and Node_Wall_001.
    const Engine::Vector3 wallPosition = data->LevelWall ? data->LevelWall->Position() : Engine::Vector3();
    const WallType wallType = data->LevelWall ? data->LevelWall->WallType() : WallType::Node_Wall_001;
    Base::Routine transition = worldMono->PlayAnimForLevel(m_levelIndex, wallType, bat.IsBonusLevel(), _skipAnim,
                                                           data.get(), wallPosition, Engine::Vector3(0, 0, 1));
    co_yield transition;
    if (!world) co_return;
    _skipAnim = false;

    // Counterpart of SavePos in PrespawnRoutine: the level root comes back from the fake world
    // before the level's objects are created under normal coordinates.
    if (prespawn) level.LevelMono()->Restore();
    for (const auto& setter : worldMono->LevelBackground())
        if (setter) setter->FadeIn();

    _levelCreator->CreateLevelObjects(*data, level, *_levelCreator->EntitiesFactory(), true);
    if (!earlyMusic) _musicTrackController->Play(levelMode, level);

    level.LevelCompleted.Add(Base::Delegate<void(bool)>(this, &WorldProgressController::OnLevelCompleted));
    level.LevelGoalsController()->GoalsReached.Add(Base::Action(this, &WorldProgressController::OnLevelGoalsReached));
    // The fails controller is optional; the goals controller is taken as present.
    if (LevelEndController* fails = level.LevelFailsController())
        fails->GoalsReached.Add(Base::Action(this, &WorldProgressController::OnLevelFailsReached));

    // Must follow CreateLevelObjects, because the scene hooks the level's active bats here.
    // ClearLevel undoes this through LevelCleared.
    worldMono->LevelCreated(&level);

    if (std::shared_ptr<Brick> boss = GetBossBrick()) {
        // Only a weak reference is kept, so this object never prolongs the boss's life.
        m_objectiveBrick = boss;
        boss->PreDestroy.Add(
            Base::Delegate<void(IDestroyable*, bool)>(this, &WorldProgressController::OnLevelObjectivePreDestroy));
    }
    // Opens the level for completion: CompleteLevel waits while the status is Starting and refuses
    // to run while it is Ending.
    m_levelStatus = LevelStatus::Playing;
    // The handle is dropped before the event, so a handler that clears the level does not try to
    // stop the routine it is being called from.
    m_startLevelRoutine = {};
    LevelCreated.Invoke();
}

// Fires once per hook: it removes itself first, then does the building in a coroutine.
void WorldProgressController::OnPrespawnTime() {
    if (WorldMono* worldMono = _worldController->WorldMono())
        worldMono->PrespawnTime.Remove(Base::Action(this, &WorldProgressController::OnPrespawnTime));
    _updateProvider->StartCoroutine(PrespawnRoutine());
}

// Builds the flower bricks early and shows them in the fake world during the flight. It does
// nothing if the level was cleared in the meantime.
Base::Routine WorldProgressController::PrespawnRoutine() {
    if (!m_levelController) co_return;
    _levelCreator->PreCreateLevelObjects(*m_currentLevelData, {BrickType::Node_Flower_001, BrickType::Node_Flower_002});
    LevelMono* levelMono = m_levelController->LevelMono();
    WorldMono* worldMono = _worldController->WorldMono();
    if (levelMono && worldMono) {
        // The position must be saved before the move, or Restore would bring the level back to its
        // place in the fake world.
        levelMono->SavePos();
        worldMono->MoveToFakeWorld(levelMono->transform());
    }
    co_yield Base::NextFrame{};
}

// Does nothing without a level. The level is marked as started before the lives check and the
// LevelStarted handlers, so they see it in that state.
void WorldProgressController::StartGameplay() {
    if (!m_levelController) return;
    m_levelController->MarkLevelAsStarted();
    if (Gameplay::LivesController* lives = _worldController->LivesController()) lives->CheckLivesOnLevelStart();
    LevelStarted.Invoke();
    if (_achievementsController) _achievementsController->RegisterEvent(AchievmentEventArgsLevelStarted());
    AnalyticsUtils::SendLevelStartFunnelEvent(m_worldData->GameMode() == GameMode::Classic, WorldIndex(),
                                              m_levelIndex);
}

// Ignored once the level has failed, so a goal reached late cannot turn a loss into a win. Type 0
// passed to CompleteLevel means the plain step to the next index.
void WorldProgressController::OnLevelGoalsReached() {
    if (!m_levelController || m_levelController->IsLevelFailed()) return;
    _inputManager->SetMode(InputMode::Disabled);
    Engine::Debug::Log("LEVEL GOALS REACHED");
    LevelGoalsReached.Invoke();
    LevelEnded.Invoke();
    m_endLevelRoutine = _updateProvider->StartCoroutine(CompleteLevel(0));

    // With 9 levels the threshold is 9 + 0 - 2 = 7, so winning level 7 or level 8 completes the
    // world for progression, and each win raises the event. In the last world it is 9 + 1 - 2 = 8,
    // leaving only level 8.
    const int threshold = m_worldData->LevelCount() + (m_worldData->WorldIndex() == kLastWorldIndex ? 1 : 0) - 2;
    if (m_levelIndex >= threshold) {
        m_isCompleteForProgression = true;
        CompleteForProgression.Invoke();
    }
}

// The boss is made indestructible first, so it cannot be destroyed after the loss. The failed mark
// is set before the events, which is what OnLevelGoalsReached checks. The level stays loaded:
// nothing here clears it or moves on.
void WorldProgressController::OnLevelFailsReached() {
    if (!m_levelController) return;
    if (m_levelController->IsBossLevel()) MakeBossInvulnerable();
    _inputManager->SetMode(InputMode::Disabled);
    m_levelController->MarkLevelAsFailed();
    LevelEnded.Invoke();
    LevelFailsReached.Invoke();
    if (_achievementsController) _achievementsController->RegisterEvent(AchievementEventArgsLevelFailed());
}

// Unhooks itself first, so it runs once per level. LevelEnded is raised by the goals and fails
// handlers too, so a listener may hear it more than once for one level.
void WorldProgressController::OnLevelCompleted(bool won) {
    (void)won;
    if (m_levelController)
        m_levelController->LevelCompleted.Remove(
            Base::Delegate<void(bool)>(this, &WorldProgressController::OnLevelCompleted));
    LevelEnded.Invoke();
    if (_achievementsController)
        _achievementsController->RegisterEvent(
            AchievmentEventArgsLevelComplete(m_levelIndex, WorldIndex(), _worldController->GameMode()));
}

// The hook and the reference are dropped before LevelObjectivePreDestroy is raised. ClearLevel
// does the same removal for a boss that is still alive.
void WorldProgressController::OnLevelObjectivePreDestroy(IDestroyable* entity, bool isIngame) {
    (void)entity;
    (void)isIngame;
    if (std::shared_ptr<Brick> brick = m_objectiveBrick.lock())
        brick->PreDestroy.Remove(
            Base::Delegate<void(IDestroyable*, bool)>(this, &WorldProgressController::OnLevelObjectivePreDestroy));
    m_objectiveBrick.reset();
    LevelObjectivePreDestroy.Invoke();
}

// Ends a won or skipped level and chooses what follows. A call made while a completion is already
// under way returns at once.
Base::Routine WorldProgressController::CompleteLevel(int skipType) {
    if (!m_levelController || m_levelStatus == LevelStatus::Ending) co_return;
    while (m_levelStatus == LevelStatus::Starting) co_yield Base::NextFrame{};
    if (_rumbleController) _rumbleController->StartRumble(-1, RumblePattern::LevelComplete);
    m_levelStatus = LevelStatus::Ending;
    // Unhooked before the presentation, so goals or fails reported while it plays cannot start
    // another ending.
    UnsubscribeEndControllers();

    // Hold the level: the completion presentation below may outlive a
    // ClearLevel from elsewhere.
    const std::shared_ptr<Levels::LevelController> level = m_levelController;
    // Endless and time attack levels are only marked as completed: they get no presentation and
    // are not cleared here, and the world ends below.
    if (!GameModeExtensions::IsEndlessOrTimeAttack(level->GameMode())) {
        const bool lastBoss =
            m_levelIndex == 8 && WorldIndex() == kLastWorldIndex && m_worldData->GameMode() == GameMode::Classic;
        if (WorldMono* worldMono = _worldController->WorldMono()) {
            // The last boss of a Classic run swaps the background without the sound. The scene
            // then lets go of the bats and stops following the level before the presentation
            // begins.
            worldMono->ReplaceBackgroundToVitreled(!lastBoss);
            worldMono->LevelCleared();
        }
        if (Audio::IAudioController* audio = _worldController->AudioController()) audio->StopAllLoopingSounds();
        Base::Routine completion = level->CompleteRoutine();
        co_yield completion;
        // Waits for the presentation to finish, because it releases the controllers that the
        // presentation runs on.
        ClearLevel();
    } else {
        level->MarkLevelAsCompleted();
    }

    const int n = m_worldData->LevelCount();
    const int i = m_levelIndex;
    int next;
    // With n = 9 and i = 2, type 1 gives max(3, 7) = 7, type 2 gives max(3, 8) = 8, type 3 gives 7
    // and the default gives 3. The max keeps types 1 and 2 moving forward: from i = 8 both give 9,
    // which ends the world. Type 3 ignores the current index.
    switch (skipType) {
        case 1: next = std::max(i + 1, n - 2); break;
        case 2: next = std::max(i + 1, n - 1); break;
        case 3: next = 7; break;
        default: next = i + 1; break;
    }
    // Dropped before going on, since a WorldCompleted handler may call Clear, which would
    // otherwise stop the coroutine it is running inside.
    m_endLevelRoutine = {};
    if (next >= n || GameModeExtensions::IsEndlessOrTimeAttack(m_worldData->GameMode())) {
        WorldCompleted.Invoke();
    } else {
        m_levelIndex = next;
        m_currentLevelData = m_worldData->Level(next);
        m_currentLevelData->LevelIndex = next;
        StartLevel();
    }
}

// A skip goes through the same presentation and clearing as a win, but does not raise
// LevelGoalsReached or set the progression flag.
void WorldProgressController::SkipLevels(int skipType) {
    // A completion already running keeps its handle, so Clear can stop it.
    if (!m_levelController || m_levelStatus == LevelStatus::Ending) return;
    m_endLevelRoutine = _updateProvider->StartCoroutine(CompleteLevel(skipType));
}

// Restarting is left to the world controller's callback; when none is set, nothing happens.
void WorldProgressController::RestartLevel() {
    if (const auto& restart = _worldController->RestartLevel()) restart();
}

// The input mode changes even when there is no scene or HUD to hide.
void WorldProgressController::HideUI() {
    // The touch layout is not part of the game yet; the HUD and the input
    // mode are.
    WorldMono* worldMono = _worldController->WorldMono();
    if (UI::AHUDMain* hud = worldMono ? worldMono->HUDMain() : nullptr) hud->LevelEnd();
    _inputManager->SetMode(InputMode::UI);
}

int WorldProgressController::GetCredits() const { return _worldController->Credits(); }

// Returns the first spawned entity marked as a level objective, so further objectives are not
// seen. The result is null before the objects exist, and also when that first match is not a
// Brick.
std::shared_ptr<Brick> WorldProgressController::GetBossBrick() const {
    if (!m_levelController || !m_levelController->LevelEntitiesController()) return nullptr;
    for (const auto& entity : m_levelController->LevelEntitiesController()->BricksController().SpawnedReadonly())
        if (entity && entity->IsLevelObjective()) return std::dynamic_pointer_cast<Brick>(entity);
    return nullptr;
}

void WorldProgressController::KillBoss() {
    if (std::shared_ptr<Brick> boss = GetBossBrick()) boss->Destroy(true);
}

void WorldProgressController::MakeBossInvulnerable() {
    if (std::shared_ptr<Brick> boss = GetBossBrick()) boss->SetIsIndestructible(true);
}

// Only raises the event: the current level stays loaded and the index does not move.
void WorldProgressController::CompleteWorld() { WorldCompleted.Invoke(); }

// A normal completion gets here twice, from CompleteLevel and then from ClearLevel, so this relies
// on Remove accepting a handler that is already gone.
void WorldProgressController::UnsubscribeEndControllers() {
    if (!m_levelController) return;
    if (LevelEndController* goals = m_levelController->LevelGoalsController())
        goals->GoalsReached.Remove(Base::Action(this, &WorldProgressController::OnLevelGoalsReached));
    if (LevelEndController* fails = m_levelController->LevelFailsController())
        fails->GoalsReached.Remove(Base::Action(this, &WorldProgressController::OnLevelFailsReached));
}

// Without a level controller this returns at once, which makes a repeated call harmless. Hooks
// come off first, then the scene lets go, and only then are the objects and controllers released.
void WorldProgressController::ClearLevel() {
    if (!m_levelController) return;
    StopRoutine(m_startLevelRoutine);
    UnsubscribeEndControllers();
    m_levelController->LevelCompleted.Remove(
        Base::Delegate<void(bool)>(this, &WorldProgressController::OnLevelCompleted));
    if (std::shared_ptr<Brick> brick = m_objectiveBrick.lock())
        brick->PreDestroy.Remove(
            Base::Delegate<void(IDestroyable*, bool)>(this, &WorldProgressController::OnLevelObjectivePreDestroy));
    m_objectiveBrick.reset();
    // The world's scene outlives the level: it lets go of the level's bats
    // and bricks before the level's controllers go, or the world's teardown
    // would reach them (a level cleared by world teardown has not been
    // through its completion's LevelCleared). The lives are let go by the
    // level itself, once its balls are gone.
    if (WorldMono* worldMono = _worldController->WorldMono()) worldMono->LevelCleared();
    // The creator needs the controller intact to clear its objects, so the reset comes after. A
    // CompleteLevel in progress holds its own reference, and the controller lives until that
    // routine lets go.
    _levelCreator->Clear(m_levelController.get());
    m_levelController.reset();
}

void WorldProgressController::Clear() {
    if (m_cameraPlacementSubscribed) {
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &WorldProgressController::PlaceCamera));
        m_cameraPlacementSubscribed = false;
    }
    // The completion is stopped before the level is cleared, as it could otherwise go on to start
    // the next level.
    StopRoutine(m_endLevelRoutine);
    // A level still in its transition has no objects yet but owns its
    // controllers: the routine stops and the controllers go with the level.
    StopRoutine(m_startLevelRoutine);
    if (WorldMono* worldMono = _worldController ? _worldController->WorldMono() : nullptr)
        worldMono->PrespawnTime.Remove(Base::Action(this, &WorldProgressController::OnPrespawnTime));
    ClearLevel();
}

// Does nothing until StartLevel has found bounds. The screen size is stored with the fit, so that
// PlaceCamera can tell when it is out of date.
void WorldProgressController::FitCameras(bool refit) {
    WorldMono* worldMono = _worldController->WorldMono();
    if (!worldMono || !m_cameraBounds) return;
    m_fittedScreenWidth = Engine::Screen::width();
    m_fittedScreenHeight = Engine::Screen::height();
    m_cameraDepth = worldMono->SetCameras(*m_cameraBounds);
    // The camera mover holds the camera at its anchor while a level plays:
    // a new fit moves the anchor with it. (A level's first fit is anchored
    // when its objects exist.)
    if (Engine::Camera* camera = worldMono->GameplayCamera(); camera && refit) {
        // The new depth is written before Reanchor, which is given this transform to anchor on.
        camera->transform()->SetLocalPosition({0, 0, m_cameraDepth});
        if (Gameplay::MovableCameras* cameras = worldMono->MovableCameras()) cameras->Reanchor(camera->transform());
    }
}

// Called on each update while subscribed. It writes the whole local position, so an earlier change
// to the camera's local x, y or z in the same frame is replaced.
void WorldProgressController::PlaceCamera() {
    WorldMono* worldMono = _worldController->WorldMono();
    if (!worldMono || !worldMono->GameplayCamera()) return;
    // The fit depends on the screen's shape: a window resized mid-level
    // would otherwise keep the zoom of the old size.
    if (Engine::Screen::width() != m_fittedScreenWidth || Engine::Screen::height() != m_fittedScreenHeight)
        FitCameras(true);
    worldMono->GameplayCamera()->transform()->SetLocalPosition({0, 0, m_cameraDepth});
}

// Takes the handle by reference and empties it, so stopping the same member again does nothing.
void WorldProgressController::StopRoutine(Engine::Coroutine& handle) {
    if (handle) _updateProvider->StopCoroutineObj(handle);
    handle = {};
}

}  // namespace Vitrel::Gameplay::Levels
