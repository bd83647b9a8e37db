#pragma once
// A brick dying in play leaves its fragments where it was (twice as many
// under the endless swarm modifier), unless something cleared its
// SpawnFragmentsAtDeath. A proxy brick, when given, is the one whose flag
// and position count. A cleanup drops nothing.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {
class Brick;
class EntitiesFactory;
class IScoreController;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCreateFragmentsOnDestroy final : public EntityBehaviour {
public:
    EntityBehaviourCreateFragmentsOnDestroy(LevelController* levelController, IScoreController* scoreController,
                                            EntitiesFactory* entitiesFactory, int amount, std::shared_ptr<Brick> brick,
                                            std::shared_ptr<Brick> proxyBrick = nullptr);
    void Destroy() override;

    int AmountOfFragments;

private:
    void OnPreDestroy(IDestroyable* entity, bool isIngame);

    LevelController* _levelController;
    IScoreController* _scoreController;  // kept, not used
    EntitiesFactory* _entitiesFactory;
    std::shared_ptr<Brick> _gameEntityBrick;
};

}  // namespace Vitrel::Gameplay::Behaviours
