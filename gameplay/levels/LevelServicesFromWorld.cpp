// A level built from the running world: the world's services gathered once
// for the level hub. Kept beside the world's own code, which it reads.
#include "gameplay/data/WorldData.h"
#include "gameplay/levels/ClassicLevelController.h"
#include "gameplay/levels/EndlessLevelController.h"
#include "gameplay/levels/LevelController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldProgressController.h"

namespace Vitrel::Gameplay {

namespace Levels {

// Copies what a level needs out of the world in one pass, so the level constructors below can hand
// on a single bundle. The update provider and the input do not come from the world and are passed
// in by the caller.
LevelServices LevelServices::From(WorldController& worldController, Mirel::Common::IUpdateProvider* updateProvider,
                                  IInputProvider* gameplayInput) {
    LevelServices services;
    services.WorldMono = worldController.WorldMono();
    // Only the address is kept, here and for WorldData below, so the objects behind both must
    // outlive every use of the bundle.
    services.GameplayResources = &worldController.GameplayResources();
    services.ScoreController = worldController.ScoreController();
    services.LivesController = worldController.LivesController();
    services.PowerController = worldController.PowerController();
    services.ProgressController = worldController.ProgressController();
    services.ParticlesController = worldController.EffectsController();
    services.TimeController = worldController.TimeController();
    services.AchievementsController = worldController.AchievementsController();
    services.RumbleController = worldController.RumbleController();
    services.UpdateProvider = updateProvider;
    services.GameplayInput = gameplayInput;
    // Read at the time of this call; nothing here refreshes it if the world changes later.
    services.NumPlayers = worldController.NumPlayers();
    services.GameMode = worldController.GameMode();
    services.Music = worldController.WorldData().Music();
    services.WorldData = &worldController.WorldData();
    services.LevelCreator = worldController.LevelCreator();
    return services;
}

// Only gathers the services and delegates to the constructor that takes them, so both ways of
// making a level share the same set-up.
LevelController::LevelController(WorldController& worldController, Mirel::Common::IUpdateProvider* updateProvider,
                                 IInputProvider* gameplayInput)
    : LevelController(LevelServices::From(worldController, updateProvider, gameplayInput)) {}

// The game mode is passed on as its own argument, beside the one From reads from the world, so a
// caller that wants them to agree must pass the world's. Moving the waves while From runs is
// harmless in either order, as From does not touch them.
EndlessLevelController::EndlessLevelController(std::shared_ptr<const EndlessWaves> endlessWaves,
                                               WorldController& worldController,
                                               Mirel::Common::IUpdateProvider* updateProvider,
                                               IInputProvider* gameplayInput, Gameplay::GameMode gameMode)
    : EndlessLevelController(std::move(endlessWaves),
                             LevelServices::From(worldController, updateProvider, gameplayInput), gameMode) {}

}  // namespace Levels

// Follows the same pattern for a level with fixed data: the shared pointer is moved on and the
// world is read once through From. A service added to the bundle is filled in there and reaches
// all three kinds of controller without a change to these constructors.
ClassicLevelController::ClassicLevelController(std::shared_ptr<const Gameplay::LevelData> levelData,
                                               WorldController& worldController,
                                               Mirel::Common::IUpdateProvider* updateProvider,
                                               IInputProvider* gameplayInput, Gameplay::GameMode gameMode)
    : ClassicLevelController(std::move(levelData), Levels::LevelServices::From(worldController, updateProvider,
                                                                               gameplayInput),
                             gameMode) {}

}  // namespace Vitrel::Gameplay
