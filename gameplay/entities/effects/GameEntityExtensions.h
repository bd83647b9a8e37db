#pragma once
// Entity conveniences for code that asks whether an entity carries a
// behaviour without caring about its shared ownership.
#include <memory>

#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {

class GameEntityExtensions {
public:
    // The entity's behaviour of type T (the first one) and whether there is one.
    template <typename T>
    static bool TryGetBehaviour(const GameEntity* entity, std::shared_ptr<T>& behaviour) {
        behaviour = entity ? entity->GetBehaviour<T>() : nullptr;
        return behaviour != nullptr;
    }
};

}  // namespace Vitrel::Gameplay
