#pragma once
// Switches on the motors of an entity's hinge joints once the level has
// started (the level data leaves them off so a part does not spin while it
// zooms in), then takes itself off.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class LevelController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourUseJointMotor final : public EntityBehaviour {
public:
    EntityBehaviourUseJointMotor(std::shared_ptr<GameEntity> entity, LevelController* levelController,
                                 Mirel::Common::IUpdateProvider* updateProvider);
    void Destroy() override;

private:
    void OnUpdate();

    LevelController* _levelController;
    Mirel::Common::IUpdateProvider* _updateProvider;
};

}  // namespace Vitrel::Gameplay::Behaviours
