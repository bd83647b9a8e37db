/*
 * Drives an entity back and forth by force alone, from a physics-step callback held between
 * construction and Destroy. Each step measures the distance to the current target, pushes toward
 * it, and then decides whether to swap targets. The swap therefore shows in the next step's push.
 */
#include "gameplay/bosses/EntityBehaviourBounceMovement.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/GameEntity.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBounceMovement::EntityBehaviourBounceMovement(std::shared_ptr<GameEntity> entity,
                                                             Mirel::Common::IUpdateProvider* updateProvider,
                                                             Engine::Vector3 point1, Engine::Vector3 point2,
                                                             Engine::Vector3 force, float minForce)
    : EntityBehaviour(std::move(entity)),
      _targetPosition(point1),
      _updateProvider(updateProvider),
      _point1(point1),
      _point2(point2),
      _force(force * ForceScale),
      _minForce(minForce * ForceScale) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBounceMovement::OnFixedUpdate));
}

void EntityBehaviourBounceMovement::OnFixedUpdate() {
    GameEntity& entity = gameEntity();
    const Engine::Rigidbody2D* body = entity.Rigidbody2D();
    if (!body) return;
    const Engine::Vector2 at = body->position();
    // Distance is taken in x and y only, so a point's z has no part in the switch.
    const float d = std::hypot(at.x - _targetPosition.x, at.y - _targetPosition.y);
    entity.AccelerateToPoint(_force * d, _targetPosition, _minForce);
    if (d >= SwitchDistance) return;
    const Engine::Vector3 fromFirst = _targetPosition - _point1;
    // The target counts as the first point when it lies within 0.00001 units of it, which gives
    // the second point next; otherwise the first returns.
    _targetPosition = fromFirst.sqrMagnitude() < 1e-10f ? _point2 : _point1;
}

void EntityBehaviourBounceMovement::Destroy() {
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBounceMovement::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
