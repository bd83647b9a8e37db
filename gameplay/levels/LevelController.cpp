/*
 * Builds, exposes and tears down the parts of one level. The constructor only copies the services;
 * CreateControllers then makes the scene object, the entity controllers and, from those, the end
 * controllers, so the getters for these parts return null until it has run. The Mark methods set
 * the level's state flags, while LevelStarted and LevelCompleted are raised by MarkLevelAsStarted
 * and CompleteRoutine. Destroy takes the parts down in dependency order and does its work once,
 * whether it is called directly or by the destructor.
 */
#include "gameplay/levels/LevelController.h"

#include "base/Random.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/LevelEndController.h"
#include "gameplay/levels/LevelMono.h"
#include "gameplay/levels/LevelPhysicsController.h"
#include "gameplay/levels/WorldMono.h"

namespace Vitrel::Gameplay::Levels {

namespace {

// Moves a camera's field of view; the tween is bound to the camera, so it
// ends with it.
std::shared_ptr<Engine::Tween> FovTo(Engine::Camera* camera, float fov, float seconds) {
    // A missing camera gives a null tween, so callers must test the result before setting an ease
    // or a delay.
    if (!camera) return nullptr;
    // Both callbacks hold this reference and test it on each call, so a step that comes after the
    // camera is gone reads 0 and writes nothing.
    Engine::Ref<Engine::Camera> ref(camera);
    auto tween = Engine::Tweens::To<float>([ref] { return ref ? ref->fieldOfView() : 0.0f; },
                                           [ref](float value) {
                                               if (ref) ref->SetFieldOfView(value);
                                           },
                                           fov, seconds);
    tween->SetTarget(camera);
    return tween;
}

}  // namespace

// The track starts as the world's and is kept apart from the services. The ended flag is
// inherited, so it can't stand in the initializer list and is set in the body.
LevelController::LevelController(const LevelServices& services)
    : m_services(services), m_music(services.Music) {
    m_isLevelEnded = false;
}

// The qualified call names the version that runs: inside this destructor a subclass's override of
// Destroy is no longer reachable. Subclass clean-up must therefore happen earlier.
LevelController::~LevelController() { LevelController::Destroy(); }

// The world argument is not read, since the constructor has already put all that is needed into
// the services.
void LevelController::CreateControllers(WorldController&) { CreateControllers(); }

void LevelController::CreateControllers() {
    const LevelServices& s = m_services;
    // Without a world template the root is null, and it is then also the parent given to the level
    // object.
    Engine::Transform* worldRoot = s.WorldMono ? s.WorldMono->transform() : nullptr;
    // 1. The level's scene object, under the world's.
    if (s.GameplayResources && s.GameplayResources->LevelMonoPrefab) {
        Engine::GameObject* level = s.GameplayResources->LevelMonoPrefab->Instantiate(worldRoot);
        if (level) {
            level->transform()->SetParent(worldRoot, false);
            m_levelMono = level->GetComponent<Gameplay::LevelMono>();
        }
    }
    Engine::Transform* gameEntities = m_levelMono ? m_levelMono->GameEntities.get() : nullptr;
    if (!gameEntities) {
        // Play goes on with the entities under the world's object.
        Engine::Debug::LogError("The level template has no LevelMono with a GameEntities object");
        gameEntities = worldRoot;
    }
    // 2. to 4. The physics helper, the entity controllers, the lives on
    // the level's balls.
    m_levelPhysicsController = std::make_unique<Levels::LevelPhysicsController>();
    m_levelEntitiesController = std::make_unique<Gameplay::LevelEntitiesController>(
        this, s.ScoreController, s.UpdateProvider,
        s.GameplayResources ? s.GameplayResources->GameEntitiesResources : nullptr, gameEntities, s.GameplayInput,
        s.ParticlesController, s.TimeController, s.LivesController, s.PowerController, s.ProgressController,
        s.AchievementsController, s.RumbleController, s.GameMode);
    Gameplay::LevelEntitiesController& entities = *m_levelEntitiesController;
    // The lives come from the world and outlast the level, yet here they take the address of this
    // level's balls controller. Destroy ends that link.
    if (s.LivesController) s.LivesController->InitBalls(&entities.BallsController());
    // 5. Goals, then fails.
    auto endController = [&] {
        // Goals and fails get the same collaborators, all borrowed. The entity controllers must
        // exist by now, because their addresses are taken here.
        return std::make_unique<LevelEndController>(&entities.BricksController(), &entities.BallsController(),
                                                    s.ScoreController, s.LivesController,
                                                    &entities.PowerupsController(), s.UpdateProvider,
                                                    s.ProgressController);
    };
    m_levelGoalsController = endController();
    m_levelFailsController = endController();
    // 6. The pull towards the bats.
    m_levelPhysicsController->SetBatsController(&entities.BatsController());
}

// The level keeps ownership, so the pointer must not be used after this controller is gone.
Gameplay::LevelEntitiesController* LevelController::LevelEntitiesController() const {
    return m_levelEntitiesController.get();
}

Gameplay::LevelPhysicsController* LevelController::LevelPhysicsController() const {
    return m_levelPhysicsController.get();
}

Engine::Transform* LevelController::BallRetrievalPoint() const {
    return m_services.WorldMono ? m_services.WorldMono->BallRetrievalPoint() : nullptr;
}

Audio::AudioId LevelController::Music() const { return m_music; }

// Changes this level's track only; the copy in the services keeps the world's.
void LevelController::SetMusic(Audio::AudioId music) { m_music = music; }

Gameplay::LevelEndController* LevelController::LevelGoalsController() const { return m_levelGoalsController.get(); }

Gameplay::LevelEndController* LevelController::LevelFailsController() const { return m_levelFailsController.get(); }

Gameplay::LevelMono* LevelController::LevelMono() const { return m_levelMono.get(); }

// The bat is chosen before the event, so LevelStarted handlers already find the index set.
void LevelController::MarkLevelAsStarted() {
    m_isLevelStarted = true;
    SelectNextBatToSpawnBall();
    LevelStarted.Invoke();
}

// With one player the index is 0 and no random number is drawn, which leaves a seeded sequence
// where it was.
void LevelController::SelectNextBatToSpawnBall() {
    m_batToSpawnBallIndex = m_services.NumPlayers > 1 ? Base::Random::Range(0, m_services.NumPlayers) : 0;
}

// Sets flags only; no event is raised here.
void LevelController::MarkLevelAsFailed() {
    m_isLevelFailed = true;
    m_isLevelEnded = true;
}

void LevelController::MarkLevelAsCompleted() {
    m_isLevelEnded = true;
    m_isLevelWon = true;
}

// The flags are set before the wait, so the level already counts as ended and won while the
// cameras move. The controller must outlive the routine, which uses its members again after the
// wait. Without a world template the zoom is skipped, but the wait and the event still happen.
Base::Routine LevelController::CompleteRoutine() {
    MarkLevelAsCompleted();
    if (m_levelEntitiesController) m_levelEntitiesController->ShowLevelComplete();
    if (Gameplay::WorldMono* world = m_services.WorldMono) {
        const float out = world->TransitionOutDuration();
        const float back = world->TransitionBackDuration();
        const Engine::Ease ease = world->TransitionOutEaseMode();
        Engine::Camera* worldCamera = world->WorldVisual() ? world->WorldVisual()->WorldCamera.get() : nullptr;
        Engine::Camera* gameplayCamera = world->GameplayCamera();
        if (auto t = FovTo(worldCamera, kCompleteWorldCameraFov, out)) t->SetEase(ease);
        if (auto t = FovTo(gameplayCamera, world->TransitionGameplayCameraFov(), out)) t->SetEase(ease);
        // All four tweens are made now, and the return ones are delayed by the length of the way
        // out. With 0.5 s out and 0.8 s back, the return runs from 0.5 s to 1.3 s, inside the
        // fixed two-second wait; longer durations would still be running when LevelCompleted
        // comes.
        if (auto t = FovTo(worldCamera, kWorldCameraFov, back)) t->SetDelay(out);
        if (auto t = FovTo(gameplayCamera, kGameplayCameraFov, back)) t->SetDelay(out);
    }
    co_yield Base::WaitForSeconds(kCompleteWaitSeconds);
    LevelCompleted.Invoke(true);
}

void LevelController::Destroy() {
    if (m_destroyed) return;
    // Raised before the work, so a call that comes back here during the teardown returns at once.
    m_destroyed = true;
    // The end controllers hold pointers to the entity controllers, so they stop first. The objects
    // themselves stay allocated until this controller is deleted.
    if (m_levelGoalsController) m_levelGoalsController->Destroy();
    if (m_levelFailsController) m_levelFailsController->Destroy();
    if (m_levelEntitiesController) m_levelEntitiesController->Destroy();
    // The lives outlive the level: they must not keep its balls controller.
    if (m_services.LivesController) m_services.LivesController->Destroy();
    if (m_levelMono) Engine::Object::Destroy(m_levelMono->gameObject());
}

}  // namespace Vitrel::Gameplay::Levels
