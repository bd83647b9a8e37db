/*
 * Wires one world together, passes on its level events and takes it down again. The constructor
 * creates the parts in dependency order, since later ones receive raw pointers to earlier ones,
 * and calls Start on the progress controller only after its own handlers are subscribed. From then
 * on control comes in through those handlers, which switch input and physics stepping around the
 * event they relay. The level's boss bar decides several of these switches, so boss levels and
 * ordinary levels take different paths. Destroy unsubscribes first, then shuts the parts down, and
 * finally releases the pool scope and the scene object.
 */
#include "gameplay/levels/WorldController.h"

#include <utility>

#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/AHUDMain.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/LevelCreator.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/ScoreControllerFacade.h"
#include "gameplay/levels/TargetController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/startup/IAchievementsController.h"
#include "shell/startup/IInputManager.h"
#include "shell/startup/IScoresHolder.h"
#include "ui/framework/text/MasterColourList.h"

namespace Vitrel::Gameplay {

namespace {

// Everything pooled during a world belongs to this scope and is released
// with the world.
constexpr int kWorldPoolScope = 1;
// The world whose boss levels are frozen while they are built.
constexpr int kFrozenBossWorldIndex = 5;

// A session may run without achievements or a leaderboard cache; the score
// keeping then reports to these, which keep nothing.
IAchievementsController& NoAchievements() {
    class None final : public IAchievementsController {
        void RegisterEvent(const AchievementEventArgs&) override {}
    };
    // The function-local static outlives the worlds that borrow it, so the score controller can
    // keep the reference. It holds no state, so consecutive worlds can share it.
    static None none;
    return none;
}

IScoresHolder& NoScoresHolder() {
    class None final : public IScoresHolder {
        void SaveTotalScores(const WorldData&, int64_t, int64_t) override {}
    };
    static None none;
    return none;
}
// Completing the world with this index switches input to UI mode in OnWorldCompleted.
constexpr int kLastWorldIndex = 9;
constexpr int kCoopLives = 5;
constexpr int kDefaultLives = 3;

// With true the engine steps 2D physics on its fixed update; with false bodies stand still unless
// a script steps the simulation. The mode is global to the engine, not part of this world, so it
// stays as the last call left it.
void SetSimulation(bool fixedSteps) {
    Engine::Physics2D::SetSimulationMode(fixedSteps ? Engine::SimulationMode2D::FixedUpdate
                                                    : Engine::SimulationMode2D::Script);
}

}  // namespace

WorldController::WorldController(Arguments arguments) : m_args(std::move(arguments)) {
    // A start level outside the world is refused before anything is pushed,
    // subscribed or built: a half-built world would leave its pool scope
    // and input mode behind.
    m_args.worldData->Level(m_args.levelIndex);
    // Copied out of the arguments because OnLevelStarted clears it after the first level start.
    isNextLevelRestart = m_args.isRestartLevel;
    m_worldMono = m_args.worldMono;
    if (auto* pool = Corvane::Core::ObjectPoolManager::Instance()) pool->PushScope(kWorldPoolScope);
    DisableInputs();
    Gameplay::WorldMono* worldMono = m_args.worldMono;
    // Has to come before any use of WorldCameraAnimator(): SetProperties creates the world visual
    // and looks the animator up on it. If the visual is missing the animator stays null, hence the
    // checks here and at the effects controller.
    worldMono->SetProperties(m_args.worldData->WorldVisual(), m_args.updateProvider);
    if (GameModeExtensions::IsEndlessOrTimeAttack(m_args.gameMode) && worldMono->WorldCameraAnimator())
        worldMono->WorldCameraAnimator()->Play("Endless");

    m_levelCreator = std::make_unique<Gameplay::LevelCreator>(m_args.updateProvider, m_args.gameplayResources,
                                                              m_args.inputManager, m_args.timeController,
                                                              m_args.rumbleController);
    m_numPlayers = GameModeExtensions::IsCoop(m_args.gameMode) ? 2 : 1;

    const PrevWorldData* carried = m_args.prevWorldData.get();
    // Co-op starts with 5 lives whatever was carried in. Otherwise a positive carried amount wins
    // over the default: carrying 7 gives 7, carrying 0 or nothing gives 3.
    int lives = kDefaultLives;
    if (GameModeExtensions::IsCoop(m_args.gameMode))
        lives = kCoopLives;
    else if (carried && carried->LivesAmount > 0)
        lives = carried->LivesAmount;
    // An empty vector tells the power controller that no meters were carried over.
    m_powerController = std::make_unique<Gameplay::PowerController>(
        m_numPlayers, m_args.audioController, carried ? carried->Powers : std::vector<float>{});
    m_livesController = std::make_unique<Gameplay::LivesController>(lives, m_numPlayers);

    // Takes the level creator as a raw pointer, so that one must already exist. It also gets this
    // while the world is still half built; the score, effects and target accessors return null at
    // this point.
    m_progressController = std::make_unique<Levels::WorldProgressController>(
        m_args.worldData, this, m_args.gameplayResources ? m_args.gameplayResources->EndlessWaves : nullptr,
        m_levelCreator.get(), m_args.updateProvider, m_args.musicTrackController, m_args.inputManager,
        m_args.levelIndex, m_args.achievementsController, m_args.rumbleController);
    // Destroy removes this handler by building an equal action from the same object and method, so
    // the two places must name the same pair. The same holds for the other subscriptions made
    // here.
    m_progressController->WorldCompleted.Add(Base::Action(this, &WorldController::OnWorldCompleted));

    // Only the score keeping is given the silent objects, because it takes references. The
    // progress and target controllers get the original pointers, which may be null.
    IAchievementsController& achievements =
        m_args.achievementsController ? *m_args.achievementsController : NoAchievements();
    IScoresHolder& scoresHolder = m_args.scoresLocalDataStorage ? *m_args.scoresLocalDataStorage : NoScoresHolder();
    m_scoreController = ScoreControllerFacade::Create(m_args.gameMode, *this, *m_args.updateProvider, achievements,
                                                      m_numPlayers, scoresHolder, m_args.scoreViewType);
    // The action is bound to the score controller, not to this world, so it has to be removed
    // while m_scoreController is still alive.
    if (IGameplayInput* player1 = m_args.gameplayInput ? m_args.gameplayInput->GameplayP1() : nullptr)
        player1->ScoreAction().Add(Base::Action(m_scoreController.get(), &ScoreControllerFacade::ScoreTypeToggle));
    // Continues the statistics of the previous world; OnWorldCompleted later reads the earlier
    // total from them.
    if (carried) m_scoreController->SetGameStatistics(carried->PrevGameStatistics);

    m_audioEffectsController =
        std::make_unique<Audio::AudioEffectsController>(m_args.audioController, m_progressController->LevelCreated);

    Engine::Transform* gameplayCamera =
        worldMono->GameplayCamera() ? worldMono->GameplayCamera()->transform() : nullptr;
    Engine::Transform* worldCamera =
        worldMono->WorldCameraAnimator() ? worldMono->WorldCameraAnimator()->transform() : nullptr;
    m_effectsController = std::make_unique<Gameplay::EffectsController>(
        worldMono->transform(), m_args.updateProvider,
        m_args.gameplayResources ? m_args.gameplayResources->ParticlesResources : nullptr, gameplayCamera,
        worldCamera);
    // Set before Start, because PlayAnimForLevel leaves out its transition particles and bonus
    // effect when the scene component has no effects controller.
    worldMono->SetParticlesController(m_effectsController.get());

    // Both handlers must be in place before Start, or events raised during that call would not be
    // relayed.
    m_progressController->LevelCreated.Add(Base::Action(this, &WorldController::OnLevelCreated));
    m_progressController->LevelStarted.Add(Base::Action(this, &WorldController::OnLevelStarted));
    // True once a continue has been spent: 3 credits give false, 2 give true.
    m_progressController->Start(m_args.credits < 3);

    // Built after Start, so code that runs inside that call gets null from TargetController().
    m_targetController = std::make_unique<Gameplay::TargetController>(
        m_scoreController.get(), m_progressController.get(), m_args.scoresLocalDataStorage);
    // Comes last because the HUD is handed nearly every part built above, the target controller
    // included.
    if (UI::AHUDMain* hud = worldMono->HUDMain())
        hud->Init(this, m_progressController.get(), m_args.inputManager, m_scoreController.get(),
                  m_livesController.get(), m_powerController.get(), m_args.timeController, m_targetController.get(),
                  m_args.credits);
}

// Destroy shuts the parts down but does not free them. They are freed here as members, in reverse
// order of declaration, so the target controller goes before the score and progress controllers it
// points to.
WorldController::~WorldController() {
    // The session destroys the world before letting go of it; a world
    // dropped without that still lets go of everything it subscribed.
    if (!m_destroyed) Destroy();
}

Gameplay::WorldMono* WorldController::WorldMono() const { return m_worldMono.get(); }
// These accessors lend pointers without giving up ownership. Destroy does not reset the parts, so
// the pointers remain valid until the world object itself is deleted.
Levels::WorldProgressController* WorldController::ProgressController() const { return m_progressController.get(); }
Gameplay::EffectsController* WorldController::EffectsController() const { return m_effectsController.get(); }
Gameplay::PowerController* WorldController::PowerController() const { return m_powerController.get(); }
Gameplay::LevelCreator* WorldController::LevelCreator() const { return m_levelCreator.get(); }
Gameplay::LivesController* WorldController::LivesController() const { return m_livesController.get(); }
ITimeController* WorldController::TimeController() const { return m_args.timeController; }
IAchievementsController* WorldController::AchievementsController() const { return m_args.achievementsController; }
Audio::AudioEffectsController* WorldController::AudioEffectsController() const {
    return m_audioEffectsController.get();
}
Audio::IAudioController* WorldController::AudioController() const { return m_args.audioController; }
IRumbleController* WorldController::RumbleController() const { return m_args.rumbleController; }
IScoreController* WorldController::ScoreController() const { return m_scoreController.get(); }
// Call this only on a world built with resources: the constructor accepts a null pointer, but this
// accessor dereferences it.
const Gameplay::GameplayResources& WorldController::GameplayResources() const { return *m_args.gameplayResources; }
Mirel::Common::IUpdateProvider* WorldController::UpdateProvider() const { return m_args.updateProvider; }
IInputProvider* WorldController::GameplayInput() const { return m_args.gameplayInput; }
IInputManager* WorldController::InputManager() const { return m_args.inputManager; }
int WorldController::NumPlayers() const { return m_numPlayers; }

// Null before the progress controller exists, which matters to parts that ask while the
// constructor is still running, and also whenever no level is current.
Gameplay::LevelController* WorldController::CurrentLevelController() const {
    return m_progressController ? m_progressController->LevelController() : nullptr;
}

bool WorldController::IsLevelFailed() const {
    const Gameplay::LevelController* level = CurrentLevelController();
    return level && level->IsLevelFailed();
}

bool WorldController::CurrentIsBonusLevel() const {
    return m_progressController && m_progressController->CurrentIsBonusLevel();
}

// The event belongs to the goals controller of the current level, so the pointer is good only as
// long as that level. Ask again for each new level, and expect null when there is no level or it
// has no goals controller.
Base::Event<>* WorldController::LevelGoalsReached() {
    Levels::LevelController* level = m_progressController ? m_progressController->CurrentLevelController() : nullptr;
    LevelEndController* goals = level ? level->LevelGoalsController() : nullptr;
    return goals ? &goals->GoalsReached : nullptr;
}

// Without a current level this is false, so the callers below then treat the level as an ordinary
// one.
bool WorldController::LevelShowsBossBar() const {
    const Gameplay::LevelController* level = CurrentLevelController();
    return level && level->ShowBossBar();
}

void WorldController::DisableInputs() {
    if (m_args.inputManager) m_args.inputManager->SetMode(InputMode::Disabled);
}

// Subscribes to the events of the new level and opens input before telling the listeners, so they
// find the level playable. The HUD hears of the level first, with null fragments if the level has
// no entities.
void WorldController::OnLevelCreated() {
    Levels::LevelController* level = m_progressController->CurrentLevelController();
    if (UI::AHUDMain* hud = WorldMono() ? WorldMono()->HUDMain() : nullptr) {
        LevelEntitiesController* entities = level ? level->LevelEntitiesController() : nullptr;
        hud->LevelStart(entities ? &entities->FragmentsController() : nullptr);
    }
    // These are added per level rather than in the constructor because their handlers unsubscribe
    // themselves when they run.
    m_progressController->LevelEnded.Add(Base::Action(this, &WorldController::OnLevelEnded));
    m_progressController->LevelFailsReached.Add(Base::Action(this, &WorldController::OnLevelFailed));
    m_progressController->LevelObjectivePreDestroy.Add(
        Base::Action(this, &WorldController::OnLevelObjectivePreDestroyed));
    if (m_args.inputManager) m_args.inputManager->SetMode(InputMode::Game);
    LevelCreated.Invoke();
    Brick::ResetBossScore();
    // Ordinary levels stay still until OnLevelStarted turns stepping on. A boss level is simulated
    // from its creation, except in the frozen world: a boss in world 4 steps at once, a boss in
    // world 5 waits for the start.
    SetSimulation(LevelShowsBossBar() && m_args.worldData->WorldIndex() != kFrozenBossWorldIndex);
}

void WorldController::OnLevelStarted() {
    // Read and cleared before the event goes out, so a level started from within a listener is not
    // reported as a restart too.
    const bool isRestart = isNextLevelRestart;
    isNextLevelRestart = false;
    LevelStarted.Invoke(isRestart);
    SetSimulation(true);
}

void WorldController::OnLevelObjectivePreDestroyed() {
    // Unsubscribed before the relay, so a handler added for a following level while the listeners
    // run is not removed by mistake.
    m_progressController->LevelObjectivePreDestroy.Remove(
        Base::Action(this, &WorldController::OnLevelObjectivePreDestroyed));
    // Takes control away from the players as soon as the boss is beaten. OnLevelCreated gives it
    // back with the next level.
    if (LevelShowsBossBar()) DisableInputs();
    LevelObjectivePreDestroyed.Invoke();
}

void WorldController::OnLevelEnded() {
    if (UI::AHUDMain* hud = WorldMono() ? WorldMono()->HUDMain() : nullptr) hud->LevelEnd();
    m_progressController->LevelEnded.Remove(Base::Action(this, &WorldController::OnLevelEnded));
    // Physics keeps running after a boss level; any other level is halted here until the next one
    // starts.
    if (!LevelShowsBossBar()) SetSimulation(false);
    LevelEnded.Invoke();
}

void WorldController::OnLevelFailed() {
    m_progressController->LevelFailsReached.Remove(Base::Action(this, &WorldController::OnLevelFailed));
    LevelFailsReached.Invoke();
}

// Gathers the result, stores it in m_completeData and then raises two events: first the world's
// own with the data, then the argumentless one of ScoringWorld. The data is stored before either,
// so CompleteData() is already filled when a listener asks.
void WorldController::OnWorldCompleted() {
    std::vector<int64_t> mainScores(static_cast<size_t>(m_numPlayers));
    std::queue<std::shared_ptr<IFinalBonus>> bonuses;
    for (int player = 0; player < m_numPlayers; ++player) {
        IScoreController::TotalScores totals = m_scoreController->CountTotalScores(player, *m_args.worldData);
        mainScores[static_cast<size_t>(player)] = totals.first;
        // Totals are counted for each player, but only the first player's bonus queue is kept; a
        // second player's is dropped.
        if (player == 0) bonuses = std::move(totals.second);
    }
    // Read before the score's own completion handlers add this world to it.
    const std::shared_ptr<GameStatistics> statistics = m_scoreController->GetGameStatistics();
    // A world without statistics reports 0 as its earlier total.
    const int64_t previousTotal = statistics ? statistics->TotalScore() : 0;
    if (m_args.worldData->WorldIndex() == kLastWorldIndex && m_args.inputManager)
        m_args.inputManager->SetMode(InputMode::UI);
    // The result holds a plain pointer to this world, so it must not be used after the world is
    // deleted.
    m_completeData.emplace(std::move(mainScores), previousTotal, std::move(bonuses), this);
    WorldCompleted.Invoke(*m_completeData);
    ScoringWorld::WorldCompleted.Invoke();
}

void WorldController::Destroy() {
    if (m_destroyed) return;
    // Set before any teardown, so a call that comes back here from one of the parts returns at
    // once, and the destructor does not repeat the work.
    m_destroyed = true;
    // Unsubscribing precedes Clear, so nothing the progress controller raises while it is cleared
    // reaches this world's handlers. Removing the per-level handlers covers a world destroyed in
    // the middle of a level.
    if (m_progressController) {
        m_progressController->WorldCompleted.Remove(Base::Action(this, &WorldController::OnWorldCompleted));
        m_progressController->LevelCreated.Remove(Base::Action(this, &WorldController::OnLevelCreated));
        m_progressController->LevelStarted.Remove(Base::Action(this, &WorldController::OnLevelStarted));
        m_progressController->LevelEnded.Remove(Base::Action(this, &WorldController::OnLevelEnded));
        m_progressController->LevelFailsReached.Remove(Base::Action(this, &WorldController::OnLevelFailed));
        m_progressController->LevelObjectivePreDestroy.Remove(
            Base::Action(this, &WorldController::OnLevelObjectivePreDestroyed));
    }
    if (IGameplayInput* player1 = m_args.gameplayInput ? m_args.gameplayInput->GameplayP1() : nullptr)
        player1->ScoreAction().Remove(
            Base::Action(m_scoreController.get(), &ScoreControllerFacade::ScoreTypeToggle));

    if (m_scoreController) m_scoreController->Destroy();
    if (m_livesController) m_livesController->Destroy();
    if (m_progressController) m_progressController->Clear();
    if (m_targetController) m_targetController->Destroy();
    if (m_audioEffectsController) m_audioEffectsController->Destroy();

    LevelEnded.Clear();
    WorldCompleted.Clear();
    ScoringWorld::WorldCompleted.Clear();
    LevelCreated.Clear();
    LevelStarted.Clear();

    // Balances the PushScope in the constructor, and comes after the parts have shut down and let
    // go of the level.
    if (auto* pool = Corvane::Core::ObjectPoolManager::Instance()) pool->PopScope(kWorldPoolScope);
    // The master colours are shared beyond this world, so the override set by SetProperties or by
    // a bonus level is lifted here.
    if (auto colours = Corvane::UI::MasterColourList::Instance()) colours->UnsetActiveOverride();
    if (Gameplay::WorldMono* worldMono = WorldMono()) {
        // The HUD was given raw pointers to the parts in Init, so it is detached before its scene
        // object goes. The effects controller is taken back from the scene component for the same
        // reason.
        if (UI::AHUDMain* hud = worldMono->HUDMain()) hud->Deinit();
        worldMono->SetParticlesController(nullptr);
        Engine::Object::Destroy(worldMono->gameObject());
    }
}

}  // namespace Vitrel::Gameplay
