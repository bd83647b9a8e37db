#pragma once
// The octopus greets the player once its level is created.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay {
class WorldProgressController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourOctopusEntrance final : public EntityBehaviour {
public:
    EntityBehaviourOctopusEntrance(std::shared_ptr<GameEntity> entity, WorldProgressController* worldProgressController);
    void Destroy() override;

private:
    void Entrance();

    WorldProgressController* _worldProgressController;
};

}  // namespace Vitrel::Gameplay::Behaviours
