#pragma once
// A spring from Electric Avenue's body to player one's bat: every physics
// step the body is pulled toward the bat in proportion to the distance.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class BatsController;
class Brick;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFollowPlayerElectricAvenue final : public EntityBehaviour {
public:
    // The authored force is scaled by this when stored; its length is the
    // spring's stiffness.
    static constexpr float ForceScale = 5.0000003e-6f;

    EntityBehaviourFollowPlayerElectricAvenue(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                                              BatsController* batsController, Engine::Vector3 followPlayerForce);

    Engine::Vector3 FollowPlayerForce() const { return _followPlayerForce; }

    void Destroy() override;

private:
    void OnFixedUpdate();

    Brick& _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    BatsController* _batsController;
    Engine::Vector3 _followPlayerForce;
};

}  // namespace Vitrel::Gameplay::Behaviours
