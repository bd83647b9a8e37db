/*
 * Builds the controllers for a level's entity kinds and passes level completion and teardown on to
 * them. The constructor creates the bats controller before the fragments, bricks and balls
 * controllers, which take its pointer, and then lists them all in _controllers. ShowLevelComplete
 * and Destroy walk that list, so a new controller takes part in neither until it is added there.
 */
#include "gameplay/entities/LevelEntitiesController.h"

#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/StatTimer.h"

namespace Vitrel::Gameplay {

// levelController and resources are dereferenced during construction, so neither may be null.
LevelEntitiesController::LevelEntitiesController(
    LevelController* levelController, IScoreController* scoreController, Mirel::Common::IUpdateProvider* updateProvider,
    std::shared_ptr<GameEntitiesResources> resources, Engine::Transform* gameEntitiesObject,
    IInputProvider* gameplayInput, IEntityEffects* effectsController, ITimeController* timeController,
    LivesController* livesController, PowerController* powerController,
    WorldProgressController* worldProgressController, IAchievementsController* achievementsController,
    IRumbleController* rumbleController, Gameplay::GameMode gameMode)
    : m_achievementsController(achievementsController),
      _levelController(levelController),
      _updateProvider(updateProvider),
      _rumbleController(rumbleController) {
    Engine::Transform* root = gameEntitiesObject;
    m_shardsController = std::make_unique<Gameplay::ShardsController>(timeController, updateProvider, root, resources,
                                                                      scoreController, achievementsController);
    m_batsController = std::make_unique<Gameplay::BatsController>(
        resources->BatsResources, gameplayInput, powerController, worldProgressController, updateProvider, root);
    m_fragmentsController = std::make_unique<Gameplay::FragmentsController>(
        levelController->GameMode(), levelController->PitType(), updateProvider, resources, root,
        m_batsController.get(), achievementsController);
    m_bricksController = std::make_unique<Gameplay::BricksController>(
        scoreController, updateProvider, resources->BricksResources, root, m_batsController.get(), effectsController,
        levelController, rumbleController);
    // The balls use player 0's stopwatch, or none without a score controller. They get the
    // gameMode argument, while fragments and powerups take the mode from the level.
    m_ballsController = std::make_unique<Gameplay::BallsController>(
        levelController->LevelPhysicsController(), levelController, resources, levelController->BallRetrievalPoint(),
        scoreController ? &scoreController->Timer(0) : nullptr, achievementsController, m_batsController.get(),
        gameMode, updateProvider, root);
    m_pitController = std::make_unique<Gameplay::PitController>(resources->WallsPitsResources, updateProvider, root);
    m_wallController = std::make_unique<Gameplay::WallController>(resources->WallsPitsResources, updateProvider, root);
    m_powerupsController = std::make_unique<Gameplay::PowerupsController>(
        GameModeExtensions::IsEndlessOrTimeAttack(levelController->GameMode()), levelController->ShowBossBar(),
        resources->PowerupsResources, livesController, powerController, updateProvider, root);
    // These pointers own nothing; the unique_ptr members do, so replacing one of those would leave
    // a stale entry here. The order is that of the calls below, with powerups ahead of bricks and
    // balls, unlike the order of construction.
    _controllers = {m_shardsController.get(), m_batsController.get(),  m_fragmentsController.get(),
                    m_powerupsController.get(), m_bricksController.get(), m_ballsController.get(),
                    m_pitController.get(),    m_wallController.get()};
}

void LevelEntitiesController::ShowLevelComplete() {
    for (GameEntityController* controller : _controllers) controller->ShowLevelComplete();
}

// The controller objects themselves outlive this call, so the bats pointer held by the others
// stays valid although the bats controller is torn down before them.
void LevelEntitiesController::Destroy() {
    for (GameEntityController* controller : _controllers) controller->Destroy();
}

}  // namespace Vitrel::Gameplay
