#pragma once
// The planetoid brick breaks in two: dying in play, it leaves brick 11 and
// brick 12 where it was, with its pose, size and motion. A cleanup leaves
// nothing.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourPlanetoid final : public EntityBehaviour {
public:
    EntityBehaviourPlanetoid(std::shared_ptr<GameEntity> entity, EntitiesFactory* entitiesFactory);
    void Destroy() override;

private:
    void OnPreDestroy(IDestroyable* entity, bool isIngame);

    EntitiesFactory* _entitiesFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
