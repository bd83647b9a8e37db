// The creator's steps that hold the level's controller itself: making it
// from the world and destroying it. Kept apart because they need the level
// hub's and the world's own code; building a level's entities does not.
#include "gameplay/levels/LevelCreator.h"

#include "base/Exceptions.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/levels/AHUDMain.h"
#include "gameplay/levels/ClassicLevelController.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldMono.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/startup/IInputManager.h"

namespace Vitrel::Gameplay {

// Both checks come before anything is made, so a refused call leaves the current factories as they
// were. The mode decides which controller is built; the waves are used only by the endless one,
// while the level data is needed in either case because it also paces the power-up cooldown.
std::shared_ptr<Levels::LevelController> LevelCreator::CreateControllers(std::shared_ptr<const LevelData> levelData,
                                                                         std::shared_ptr<EndlessWaves> endlessWaves,
                                                                         WorldController& worldController) {
    if (!_isReadyToCreate) throw Base::ArgumentException("Can't create level while previous level hasn't been cleaned");
    if (!levelData) throw Base::ArgumentNullException("levelData");
    const GameMode gameMode = worldController.GameMode();
    std::shared_ptr<Levels::LevelController> levelController;
    if (GameModeExtensions::IsEndlessOrTimeAttack(gameMode))
        levelController = std::make_shared<Levels::EndlessLevelController>(std::move(endlessWaves), worldController,
                                                                           _updateProvider, _gameplayInput, gameMode);
    else
        levelController = std::make_shared<ClassicLevelController>(levelData, worldController, _updateProvider,
                                                                   _gameplayInput, gameMode);

    // Fills in only what comes from the world; CreateFactories adds the rest.
    Levels::EntityBehavioursFactory::Services services;
    services.effectsController = worldController.EffectsController();
    services.scoreController = worldController.ScoreController();
    services.powerController = worldController.PowerController();
    services.livesController = worldController.LivesController();
    services.worldProgressController = worldController.ProgressController();
    services.achievementsController = worldController.AchievementsController();
    services.audioEffectsController = worldController.AudioEffectsController();
    services.audioController = worldController.AudioController();
    // Without a world template or a HUD, the related fields keep their defaults.
    if (WorldMono* worldMono = worldController.WorldMono()) {
        services.worldMono = worldMono;
        services.movableCameras = worldMono->MovableCameras();
        // Bat-brick collisions show their callout on the HUD's label; a HUD
        // without one (the first-generation HUD) skips it.
        if (UI::AHUDMain* hud = worldMono->HUDMain()) {
            services.powerUpMessageDisplay = hud->PowerUpMessageDisplay();
            services.hudLevelLabel = hud->HUDLevelLabelCallout();
        }
    }
    // Comes after the controller, whose entity controllers the factories take. The level data is
    // still valid here because the classic controller was given a copy of the shared pointer.
    CreateFactories(*levelData, *levelController, std::move(services));
    // The creator keeps no owning reference. The caller must hold the controller while the
    // factories are in use, since they point to it, and later pass it to Clear.
    return levelController;
}

// With null only the list of early bricks is dropped, and a built level goes on blocking the next
// one. The factories stay until the next CreateFactories.
void LevelCreator::Clear(Levels::LevelController* levelController) {
    _prespawnedBricks.clear();
    if (!levelController) return;
    // Torn down before the flag is raised, so a new level can't be accepted halfway through.
    levelController->Destroy();
    _isReadyToCreate = true;
}

}  // namespace Vitrel::Gameplay
