#pragma once
// Creates the level's bricks, answers queries by brick type, shows a brick's
// explosion when it dies in play, and can sweep away the remaining bricks
// over a time span (level complete).
#include <memory>
#include <vector>

#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/GameEntityController.h"

namespace Vitrel::Gameplay {

class BatsController;
class IEntityEffects;

class BricksController final : public GameEntityController {
public:
    BricksController(IScoreController* scoreController, Mirel::Common::IUpdateProvider* updateProvider,
                     std::shared_ptr<BricksResources> resources, Engine::Transform* gameEntitiesObject,
                     BatsController* batsController, IEntityEffects* particlesController,
                     LevelController* levelController, IRumbleController* rumbleController);

    std::shared_ptr<Brick> SpawnBrick(const LevelBrickData& data);
    // The first live brick of that type in list order, or null.
    std::shared_ptr<Brick> GetBrickOfType(BrickType type) const;
    // The live bricks matching an entry of `types`, once per matching entry.
    std::vector<std::shared_ptr<Brick>> GetBricksOfTypes(const std::vector<BrickType>& types) const;
    // Starts the sweep when none runs (true); false while one runs.
    bool TryDestroyRemainingBricks(float time);
    // Destroys (in play) the first live brick, if any.
    void DestroyRandomBrick();
    void SpawnRandomDestroyEffect(Brick& brick);

    int BricksAmountInitial() const { return m_bricksAmountInitial; }
    void SetBricksAmountInitial(int value) { m_bricksAmountInitial = value; }

    void OnEntityDestroyed(IDestroyable* entity, bool isIngame) override;
    void ShowLevelComplete() override;
    void Destroy() override;

private:
    Base::Routine DestroyRemainingBricks(float time);
    std::vector<std::shared_ptr<Brick>> LiveBricks() const;

    LevelController* _levelController;
    IScoreController* _scoreController;
    BatsController* _batsController;  // kept for the bat rules that come with it
    std::shared_ptr<BricksResources> _resources;
    IEntityEffects* _particlesController;
    IRumbleController* _rumbleController;
    int m_bricksAmountInitial = 0;
    Engine::Coroutine _destroyRemainingBricksRoutine;
};

}  // namespace Vitrel::Gameplay
