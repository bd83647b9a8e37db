#pragma once
// The one place where entity behaviours are made. Entities and behaviours
// only call AddBehaviour; the level's concrete factory, built with the
// services of the running level, comes with game flow and derives from this.
#include <any>
#include <memory>
#include <vector>

#include "gameplay/entities/EntityBehaviourType.h"

namespace Vitrel::Gameplay {

class EntityBehaviour;
class GameEntity;

class EntityBehavioursFactory {
public:
    using Behaviours = std::vector<std::shared_ptr<EntityBehaviour>>;

    virtual ~EntityBehavioursFactory() = default;

    // Builds the behaviours of `type`, attaches each to `entity` with
    // GameEntity::AddBehaviour in the order built, and returns them in that
    // order. `args` carries values for the few types that read any (empty
    // otherwise). A type without construction throws
    // Base::ArgumentException("Unhandled behaviour type {0}").
    virtual Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                                    const std::vector<std::any>& args) = 0;
};

}  // namespace Vitrel::Gameplay
