#pragma once
// The per-level hub of the world flow: one for each level played, built by
// the level creator and destroyed with the level. It instantiates the
// level's scene object and owns the level's entity controllers, its physics
// helper and its two end controllers (goals and fails), and runs the
// presentation of a won level. Entity code sees it through the entity
// model's LevelController contract, which it derives from virtually, so the
// endless controller can join the endless contract as well.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/IAchievementsController.h"
#include "gameplay/entities/IRumbleController.h"
#include "gameplay/entities/LevelController.h"

namespace Engine {
class Transform;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IInputProvider;
class ITimeController;
}  // namespace Vitrel

namespace Vitrel::Gameplay {
class EffectsController;
class GameplayResources;
class IScoreController;
class LevelCreator;
class LevelEndController;
class LevelMono;
class LivesController;
class PowerController;
class WorldController;
class WorldMono;
class WorldData;
class WorldProgressController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Levels {

class LevelPhysicsController;

// What a level is built with: the running world's services, its frame hub
// and the players' input. LevelServices::From copies them from a world.
struct LevelServices {
    static LevelServices From(WorldController& worldController, Mirel::Common::IUpdateProvider* updateProvider,
                              IInputProvider* gameplayInput);

    Gameplay::WorldMono* WorldMono = nullptr;
    const Gameplay::GameplayResources* GameplayResources = nullptr;
    IScoreController* ScoreController = nullptr;
    Gameplay::LivesController* LivesController = nullptr;
    Gameplay::PowerController* PowerController = nullptr;
    Gameplay::WorldProgressController* ProgressController = nullptr;
    Gameplay::EffectsController* ParticlesController = nullptr;
    ITimeController* TimeController = nullptr;
    IAchievementsController* AchievementsController = nullptr;
    IRumbleController* RumbleController = nullptr;
    Mirel::Common::IUpdateProvider* UpdateProvider = nullptr;
    IInputProvider* GameplayInput = nullptr;
    int NumPlayers = 1;
    // The world's mode (the entity controllers follow it) and its track.
    Gameplay::GameMode GameMode = Gameplay::GameMode::Classic;
    Audio::AudioId Music = Audio::AudioId::None;
    // The world's levels and its creator: the endless level adds its waves
    // from them while it runs.
    const Gameplay::WorldData* WorldData = nullptr;
    Gameplay::LevelCreator* LevelCreator = nullptr;
};

class LevelController : public virtual Gameplay::LevelController {
public:
    ~LevelController() override;
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    Gameplay::LevelEntitiesController* LevelEntitiesController() const override;
    Gameplay::LevelPhysicsController* LevelPhysicsController() const override;
    // The world template's ball retrieval point.
    Engine::Transform* BallRetrievalPoint() const override;
    Audio::AudioId Music() const override;
    virtual void SetMusic(Audio::AudioId music);

    Gameplay::LevelEndController* LevelGoalsController() const;
    Gameplay::LevelEndController* LevelFailsController() const;
    Gameplay::LevelMono* LevelMono() const;
    Gameplay::LivesController* LivesController() const { return m_services.LivesController; }
    int NumPlayers() const { return m_services.NumPlayers; }
    bool IsDestroyed() const { return m_destroyed; }

    // The player starts the built level: a random player's bat gets the
    // first ball, then LevelStarted.
    void MarkLevelAsStarted();
    void SelectNextBatToSpawnBall() override;
    void MarkLevelAsFailed();
    void MarkLevelAsCompleted();
    // The won level's presentation: entities show the win, the cameras zoom
    // out and back, two seconds later LevelCompleted(true).
    Base::Routine CompleteRoutine();
    // Tears the level down: end controllers, entity controllers, scene
    // object. A second call does nothing.
    virtual void Destroy();

    // The fields of view the completion zooms the cameras to and back.
    static constexpr float kCompleteWorldCameraFov = 60.0f;
    static constexpr float kWorldCameraFov = 50.0f;
    static constexpr float kGameplayCameraFov = 20.0f;
    static constexpr float kCompleteWaitSeconds = 2.0f;

protected:
    // Copies the world's services; the subclass then calls CreateControllers.
    LevelController(WorldController& worldController, Mirel::Common::IUpdateProvider* updateProvider,
                    IInputProvider* gameplayInput);
    explicit LevelController(const LevelServices& services);
    void CreateControllers(WorldController& worldController);
    // Builds the level's scene object and controllers from the services.
    void CreateControllers();

    const LevelServices& Services() const { return m_services; }

private:
    LevelServices m_services;
    Audio::AudioId m_music;
    Engine::Ref<Gameplay::LevelMono> m_levelMono;
    // In this order, so the end controllers go before the entity controllers
    // they watch, and those before the physics helper their balls ask.
    std::unique_ptr<Levels::LevelPhysicsController> m_levelPhysicsController;
    std::unique_ptr<Gameplay::LevelEntitiesController> m_levelEntitiesController;
    std::unique_ptr<Gameplay::LevelEndController> m_levelGoalsController;
    std::unique_ptr<Gameplay::LevelEndController> m_levelFailsController;
    bool m_destroyed = false;
};

}  // namespace Vitrel::Gameplay::Levels
