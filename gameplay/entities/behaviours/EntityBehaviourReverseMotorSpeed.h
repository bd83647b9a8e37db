#pragma once
// An octopus tentacle's writhe: from the level's creation, every 2 seconds
// of game time it reverses the tentacle's motors through the entity's
// tentacle controller. It ends with that controller; on an entity without
// one it takes itself off at once.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class WorldProgressController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourTenticlesController;

class EntityBehaviourReverseMotorSpeed final : public EntityBehaviour {
public:
    static constexpr float ReverseInterval = 2.0f;

    EntityBehaviourReverseMotorSpeed(std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider,
                                     WorldProgressController* worldProgressController);
    void Destroy() override;

private:
    void OnLevelCreated();
    void OnTentaclesDestroyed(EntityBehaviour* controller);
    Base::Routine Writhe();

    Mirel::Common::IUpdateProvider* _updateProvider;
    WorldProgressController* _worldProgressController;
    std::shared_ptr<EntityBehaviourTenticlesController> _tenticlesController;
    Engine::Coroutine m_writhe;
};

}  // namespace Vitrel::Gameplay::Behaviours
