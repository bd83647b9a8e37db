#pragma once
// The heavy ball's rule: it ploughs on through every brick it kills instead
// of bouncing off it. Declared here with what balls use of it (the mark they
// remove it by); the ball specials' issue completes it.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IUnstoppable.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourUnstoppable final : public EntityBehaviour, public IUnstoppable {
public:
    explicit EntityBehaviourUnstoppable(std::shared_ptr<GameEntity> entity) : EntityBehaviour(std::move(entity)) {}
};

}  // namespace Vitrel::Gameplay::Behaviours
