#pragma once
// A sway between two points: every physics step the entity is pushed
// toward its target (harder the farther it is, never with less than the
// minimum); within 5 units the target switches to the other point. The
// target starts at the first point.
#include <memory>

#include "engine/runtime/Vector3.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBounceMovement final : public EntityBehaviour {
public:
    // The authored force and minimum are scaled by this before use.
    static constexpr float ForceScale = 0.005f;
    static constexpr float SwitchDistance = 5.0f;

    EntityBehaviourBounceMovement(std::shared_ptr<GameEntity> entity, Mirel::Common::IUpdateProvider* updateProvider,
                                  Engine::Vector3 point1, Engine::Vector3 point2, Engine::Vector3 force, float minForce);
    void Destroy() override;

    Engine::Vector3 TargetPosition() const { return _targetPosition; }

private:
    void OnFixedUpdate();

    Engine::Vector3 _targetPosition;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Vector3 _point1;
    Engine::Vector3 _point2;
    Engine::Vector3 _force;
    float _minForce;
};

}  // namespace Vitrel::Gameplay::Behaviours
