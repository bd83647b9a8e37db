#pragma once
// The heavy ball's rule: it ploughs on through every brick it kills instead
// of bouncing off it. So far it is only the mark balls find and remove it by.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/IUnstoppable.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourUnstoppable final : public EntityBehaviour, public IUnstoppable {
public:
    explicit EntityBehaviourUnstoppable(std::shared_ptr<GameEntity> entity) : EntityBehaviour(std::move(entity)) {}
};

}  // namespace Vitrel::Gameplay::Behaviours
