#pragma once
// Turns one level record into the running level. Owned by the world and
// used for every level of it (and by the endless level for every wave):
// for each level it builds the level's controller, a fresh entities factory
// and behaviour factory wired to it and the power-up cooldown, then the
// level's entities (pit, wall, bricks, balls, joints, bats). It can build a
// few brick types ahead of the rest, and refuses to build a new level until
// the previous one has been cleared.
//
// One level:  CreateControllers -> [PreCreateLevelObjects] ->
//             CreateLevelObjects(initial) -> [CreateLevelObjects(wave)...] ->
//             Clear(levelController)
#include <memory>
#include <utility>
#include <vector>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Engine {
class Transform;
}
namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel {
class IInputManager;
class IRumbleController;
class ITimeController;
class LinearSeeker;
}  // namespace Vitrel

namespace Vitrel::Gameplay {

class Brick;
class EndlessWaves;
class GameplayResources;
class LevelController;
class LevelData;
class WorldController;

namespace Levels {
class LevelController;
}

class LevelCreator final {
public:
    LevelCreator(Mirel::Common::IUpdateProvider* updateProvider, std::shared_ptr<GameplayResources> gameplayResources,
                 IInputManager* gameplayInput, ITimeController* timeController, IRumbleController* rumbleController);
    LevelCreator(const LevelCreator&) = delete;
    LevelCreator& operator=(const LevelCreator&) = delete;

    // The factories made by the last CreateControllers (null before).
    const std::shared_ptr<Levels::EntitiesFactory>& EntitiesFactory() const { return m_entitiesFactory; }
    const std::shared_ptr<Levels::EntityBehavioursFactory>& EntityBehavioursFactory() const {
        return m_entityBehavioursFactory;
    }

    // The level's controller (endless for the endless-like modes, else
    // classic) and both factories over it and the world's services. Throws
    // Base::ArgumentException("Can't create level while previous level
    // hasn't been cleaned") and builds nothing while the last built level has
    // not been cleared with its controller.
    std::shared_ptr<Levels::LevelController> CreateControllers(std::shared_ptr<const LevelData> levelData,
                                                               std::shared_ptr<EndlessWaves> endlessWaves,
                                                               WorldController& worldController);
    // The part of CreateControllers after the controller exists: a fresh
    // entities factory over the controller's entity controllers, the
    // level's power-up cooldown and a behaviour factory with `services`
    // (the world's part; the level's part, this creator's services and the
    // cooldown are filled in here), joined and kept in the two properties.
    void CreateFactories(const LevelData& levelData, Gameplay::LevelController& levelController,
                         Levels::EntityBehavioursFactory::Services services);

    // Builds the bricks of the given types ahead of the level (with the
    // hinges among them) through the last made entities factory, remembering
    // each one's layer; CreateLevelObjects then skips those types and puts
    // the layers back.
    void PreCreateLevelObjects(const LevelData& levelData, const std::vector<BrickType>& brickTypesToSpawn);
    // The level's entities. `initialCreation` is the level's first build
    // (pit, wall and bats too); false adds an endless wave to the running
    // level. Leaves the creator not ready for another level.
    void CreateLevelObjects(const LevelData& levelData, Gameplay::LevelController& levelController,
                            Levels::EntitiesFactory& entitiesFactory, bool initialCreation);
    // Forgets the pre-created bricks; with a controller also destroys the
    // level through it and makes the creator ready again.
    void Clear(Levels::LevelController* levelController);

    // The layer of the transform's object and of everything under it.
    static void SetLayerRecursively(Engine::Transform* transform, int layer);
    // The level's power-up cooldown: a seeker falling from a random start in
    // [0, 1] to 0 at (r + 1) / n per second, r random in [0, 3] and n the
    // brick count (at least 10) unless the level overrides it.
    std::shared_ptr<LinearSeeker> CreatepowerupCooldown(const LevelData& levelData);

    bool IsReadyToCreate() const { return _isReadyToCreate; }
    // The pre-created bricks with the layer each had right after creation.
    const std::vector<std::pair<std::shared_ptr<Brick>, int>>& PrespawnedBricks() const { return _prespawnedBricks; }

private:
    std::shared_ptr<Levels::EntitiesFactory> m_entitiesFactory;
    std::shared_ptr<Levels::EntityBehavioursFactory> m_entityBehavioursFactory;
    Mirel::Common::IUpdateProvider* _updateProvider;
    std::shared_ptr<GameplayResources> _gameplayResources;
    IInputManager* _gameplayInput;
    ITimeController* _timeController;
    IRumbleController* _rumbleController;
    bool _isReadyToCreate = true;
    std::vector<std::pair<std::shared_ptr<Brick>, int>> _prespawnedBricks;
};

}  // namespace Vitrel::Gameplay
