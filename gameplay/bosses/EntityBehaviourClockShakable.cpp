/*
 * Moves a clock part's body by offsets from a spot recorded once at construction.
 */
#include "gameplay/bosses/EntityBehaviourClockShakable.h"

#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourClockShakable::EntityBehaviourClockShakable(std::shared_ptr<GameEntity> gameEntity)
    : EntityBehaviour(gameEntity) {
    const Engine::Vector3 at = gameEntity->WorldPosition();
    _initialPos = Engine::Vector2(at.x, at.y);
}

// Offsets start from the recorded spot, not the current one, so successive shakes do not add up.
void EntityBehaviourClockShakable::SetShake(Engine::Vector2 offset) {
    if (Engine::Rigidbody2D* body = gameEntity().Rigidbody2D()) body->SetPosition(_initialPos + offset);
}

}  // namespace Vitrel::Gameplay::Behaviours
