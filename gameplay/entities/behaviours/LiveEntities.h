#pragma once
// Walks every live entity of a level, controller by controller in list
// order, over copies of the lists: a visit may destroy entities.
#include <memory>

#include "gameplay/entities/LevelEntitiesController.h"

namespace Vitrel::Gameplay::Behaviours {

template <typename F>
void ForEachLiveEntity(const LevelEntitiesController& level, F&& visit) {
    for (GameEntityController* controller : level.ControllersAsReadonly()) {
        if (!controller) continue;
        for (const std::shared_ptr<GameEntity>& entity : controller->SpawnedReadonly()) visit(entity);
    }
}

}  // namespace Vitrel::Gameplay::Behaviours
