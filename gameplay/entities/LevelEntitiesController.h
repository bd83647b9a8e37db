#pragma once
// The eight entity controllers of one level, built together and handed out.
// The level builds it before any entity exists and destroys it with the
// level; the list order (shards, bats, fragments, power-ups, bricks, balls,
// pit, wall) is the order of ShowLevelComplete, Destroy and
// ControllersAsReadonly.
#include <memory>
#include <vector>

#include "gameplay/data/EntityResources.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/PitController.h"
#include "gameplay/entities/PowerupsController.h"
#include "gameplay/entities/ShardsController.h"
#include "gameplay/entities/WallController.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IGameplayInput.h"
#include "gameplay/entities/IRumbleController.h"

namespace Vitrel::Gameplay {

class IEntityEffects;
class IScoreController;
class LevelController;
class LivesController;
class PowerController;
class WorldProgressController;

class LevelEntitiesController final {
public:
    LevelEntitiesController(LevelController* levelController, IScoreController* scoreController,
                            Mirel::Common::IUpdateProvider* updateProvider,
                            std::shared_ptr<GameEntitiesResources> resources, Engine::Transform* gameEntitiesObject,
                            IInputProvider* gameplayInput, IEntityEffects* effectsController,
                            ITimeController* timeController, LivesController* livesController,
                            PowerController* powerController, WorldProgressController* worldProgressController,
                            IAchievementsController* achievementsController, IRumbleController* rumbleController,
                            Gameplay::GameMode gameMode);
    LevelEntitiesController(const LevelEntitiesController&) = delete;
    LevelEntitiesController& operator=(const LevelEntitiesController&) = delete;

    // A new list of the eight controllers in list order.
    std::vector<GameEntityController*> ControllersAsReadonly() const { return _controllers; }
    void ShowLevelComplete();
    void Destroy();

    Gameplay::BricksController& BricksController() const { return *m_bricksController; }
    Gameplay::BallsController& BallsController() const { return *m_ballsController; }
    Gameplay::FragmentsController& FragmentsController() const { return *m_fragmentsController; }
    Gameplay::ShardsController& ShardsController() const { return *m_shardsController; }
    Gameplay::BatsController& BatsController() const { return *m_batsController; }
    Gameplay::PitController& PitController() const { return *m_pitController; }
    Gameplay::WallController& WallController() const { return *m_wallController; }
    Gameplay::PowerupsController& PowerupsController() const { return *m_powerupsController; }
    IAchievementsController* AchievementsController() const { return m_achievementsController; }

private:
    // Members go in reverse order, so the bats controller outlives the
    // fragments, bricks and balls that hold it.
    std::unique_ptr<Gameplay::ShardsController> m_shardsController;
    std::unique_ptr<Gameplay::BatsController> m_batsController;
    std::unique_ptr<Gameplay::FragmentsController> m_fragmentsController;
    std::unique_ptr<Gameplay::BricksController> m_bricksController;
    std::unique_ptr<Gameplay::BallsController> m_ballsController;
    std::unique_ptr<Gameplay::PitController> m_pitController;
    std::unique_ptr<Gameplay::WallController> m_wallController;
    std::unique_ptr<Gameplay::PowerupsController> m_powerupsController;
    IAchievementsController* m_achievementsController;
    std::vector<GameEntityController*> _controllers;
    LevelController* _levelController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    IRumbleController* _rumbleController;
};

}  // namespace Vitrel::Gameplay
