/*
 * Runs one shared regrowth routine for a set of tentacle controllers. The level's start fills the
 * set and binds BrickDestroyed on each controller; the first loss starts the routine, and later
 * losses are picked up by the one already running. The coroutine handle doubles as the "already
 * regrowing" flag, so it has to be cleared whenever the routine ends or is stopped.
 */
#include "gameplay/bosses/EntityBehaviourTenticlesRespawner.h"

#include "gameplay/bosses/EntityBehaviourOctopusTenticlesController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

using Tentacle = EntityBehaviourOctopusTenticlesController;

EntityBehaviourTenticlesRespawner::EntityBehaviourTenticlesRespawner(std::shared_ptr<GameEntity> entity,
                                                                     LevelController* levelController,
                                                                     Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(std::move(entity)), _levelController(levelController), _updateProvider(updateProvider) {
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourTenticlesRespawner::OnLevelStarted));
}

void EntityBehaviourTenticlesRespawner::OnLevelStarted() {
    // Taken off at once, so a repeated start cannot list the controllers twice.
    _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourTenticlesRespawner::OnLevelStarted));
    LevelEntitiesController* entities = _levelController->LevelEntitiesController();
    if (!entities) return;
    for (const auto& root : entities->BricksController().GetBricksOfTypes({BrickType::Node_Octopus_002})) {
        auto controller = root->GetBehaviour<Tentacle>();
        if (!controller) continue;
        controller->BrickDestroyed.Add(Base::Action(this, &EntityBehaviourTenticlesRespawner::OnBrickDestroyed));
        _controllers.push_back(std::move(controller));
    }
}

void EntityBehaviourTenticlesRespawner::OnBrickDestroyed() {
    // A loss during a run does not restart the wait: a segment lost 1.5 s into it is considered at
    // the next pass, 0.5 s later.
    if (m_respawn || !_updateProvider) return;
    m_respawn = _updateProvider->StartCoroutine(RespawnBricks());
}

Base::Routine EntityBehaviourTenticlesRespawner::RespawnBricks() {
    while (true) {
        co_yield Base::WaitForSeconds(RespawnTime);
        bool regrew = false;
        // The pass walks a copy, because destroyed controllers are erased from _controllers inside
        // the loop. The copy also keeps each controller alive until the pass is over.
        const auto controllers = _controllers;
        for (const auto& controller : controllers) {
            if (controller->IsDestroyed()) {
                Unsubscribe(*controller);
                std::erase(_controllers, controller);
                continue;
            }
            const int length = controller->TenticleLenght();
            // Two limits apply: the fixed maximum and the size of this tentacle's own list. With a
            // list of 5 and a length of 3, a pass adds one segment as long as the maximum is above
            // 3.
            if (length < Tentacle::MaxBricksInTenticle && length < static_cast<int>(controller->Tenticle().size())) {
                controller->RespawnBrick();
                regrew = true;
            }
        }
        // The last pass is one that adds nothing: a tentacle two segments short grows at 2 s and 4
        // s, and the routine ends at 6 s.
        if (!regrew) break;
    }
    // Without this, OnBrickDestroyed would take the finished routine for a running one and no
    // later loss would be regrown.
    m_respawn = {};
}

void EntityBehaviourTenticlesRespawner::Unsubscribe(Tentacle& controller) {
    controller.BrickDestroyed.Remove(Base::Action(this, &EntityBehaviourTenticlesRespawner::OnBrickDestroyed));
}

void EntityBehaviourTenticlesRespawner::Destroy() {
    // Still needed when the level never started, since OnLevelStarted has not removed the handler
    // then.
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourTenticlesRespawner::OnLevelStarted));
    if (m_respawn && _updateProvider) _updateProvider->StopCoroutineObj(m_respawn);
    m_respawn = {};
    // The controllers are shared and may outlive this behaviour, so their handlers must go before
    // the list is cleared.
    for (const auto& controller : _controllers) Unsubscribe(*controller);
    _controllers.clear();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
