#pragma once
// The flying rocket's engine: every physics step a constant force along the
// brick's facing (minus its right axis). The brick plays "Flying" while it
// lasts, and stops dead when the thrust is removed.
#include <memory>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourApplyThrust final : public EntityBehaviour {
public:
    static constexpr float Thrust = -40000.0f;

    EntityBehaviourApplyThrust(std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider,
                               WallType wallType);
    void Destroy() override;

private:
    void OnFixedUpdate();

    Mirel::Common::IUpdateProvider* _updateProvider;
    WallType _wallType;  // kept for the wall the rocket may come to know
};

}  // namespace Vitrel::Gameplay::Behaviours
