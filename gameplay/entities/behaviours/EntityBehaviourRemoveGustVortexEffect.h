#pragma once
// Marks an entity the force-field bricks leave alone: a guster never blows a
// brick carrying it. So far it is only the marker.
#include <memory>

#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourRemoveGustVortexEffect final : public EntityBehaviour {
public:
    explicit EntityBehaviourRemoveGustVortexEffect(std::shared_ptr<GameEntity> entity)
        : EntityBehaviour(std::move(entity)) {}
};

}  // namespace Vitrel::Gameplay::Behaviours
