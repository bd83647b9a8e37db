#pragma once
// The snake head's contact rule as the mover sees it: a mover that hands
// over or is interrupted takes this rule off the entity together with
// itself. The snake boss's own rule derives from it (and calls the mover's
// InterruptAttack when the head touches player one's bat).
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourSnakeCollision : public EntityBehaviour {
protected:
    explicit EntityBehaviourSnakeCollision(std::shared_ptr<GameEntity> entity) : EntityBehaviour(std::move(entity)) {}
};

}  // namespace Vitrel::Gameplay::Behaviours
