#pragma once
// The endless modes' target brick always drops a power-up when it dies in
// play. It acts on the first destruction attempt only, so a vetoed
// destruction does not arm it twice.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityInterfaces.h"

namespace Vitrel::Gameplay {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCreatePowerupOnDestroy final : public EntityBehaviour {
public:
    EntityBehaviourCreatePowerupOnDestroy(std::shared_ptr<GameEntity> entity, EntitiesFactory* entitiesFactory);
    void Destroy() override;

private:
    void OnPreDestroy(IDestroyable* entity, bool isIngame);

    EntitiesFactory* _entitiesFactory;
};

}  // namespace Vitrel::Gameplay::Behaviours
