#pragma once
// A pull toward player one's bat, every physics step: on each axis the
// distance times the gain (the length of the given force), held within a
// tenth of the given force on that axis. A force along y only follows the
// bat up and down.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BatsController;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFollowPlayer final : public EntityBehaviour {
public:
    EntityBehaviourFollowPlayer(std::shared_ptr<GameEntity> entity, Engine::Vector3 followForce,
                                const BatsController* batsController, Mirel::Common::IUpdateProvider* updateProvider);

    // The force of one step for a distance `d` from the entity to the bat.
    static Engine::Vector3 ForceFor(Engine::Vector3 d, float gain, Engine::Vector3 cap);

    float Gain() const { return _gain; }
    Engine::Vector3 Cap() const { return _cap; }

    void Destroy() override;

private:
    void OnFixedUpdate();

    const BatsController* _batsController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Vector3 _cap;
    float _gain;
};

}  // namespace Vitrel::Gameplay::Behaviours
