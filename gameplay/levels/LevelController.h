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
#include "gameplay/entities/LevelController.h"

namespace Engine {
class Transform;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IInputProvider;
}

namespace Vitrel::Gameplay {
class LevelEndController;
class LevelMono;
class WorldController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Levels {

class LevelPhysicsController;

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
    // object.
    virtual void Destroy();

protected:
    // Copies the world's services; the subclass then calls CreateControllers.
    LevelController(WorldController& worldController, Mirel::Common::IUpdateProvider* updateProvider,
                    IInputProvider* gameplayInput);
    void CreateControllers(WorldController& worldController);
};

}  // namespace Vitrel::Gameplay::Levels
