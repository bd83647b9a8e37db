/*
 * Ties a timed coroutine to the life of another behaviour on the same entity. The constructor
 * looks up the tentacle controller and hooks its Destroyed event, LevelCreated starts the
 * coroutine, and each beat calls the controller. Whichever ends first, this behaviour or the
 * controller, the shared pointer is released and the coroutine stopped.
 */
#include "gameplay/entities/behaviours/EntityBehaviourReverseMotorSpeed.h"

#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticlesController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourReverseMotorSpeed::EntityBehaviourReverseMotorSpeed(std::shared_ptr<GameEntity> entity,
                                                                   Mirel::Common::IUpdateProvider* updateProvider,
                                                                   WorldProgressController* worldProgressController)
    : EntityBehaviour(std::move(entity)),
      _updateProvider(updateProvider),
      _worldProgressController(worldProgressController),
      _tenticlesController(gameEntity().GetBehaviour<EntityBehaviourTenticlesController>()) {
    // The lookup happens once, so the tentacle controller must be attached to the entity before
    // this behaviour is built.
    if (!_tenticlesController) {
        // Destroyed before it is attached: the entity does not take it.
        gameEntity().RemoveBehaviour(this);
        return;
    }
    _tenticlesController->Destroyed.Add(
        DestroyedHandler(this, &EntityBehaviourReverseMotorSpeed::OnTentaclesDestroyed));
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(
            Base::Action(this, &EntityBehaviourReverseMotorSpeed::OnLevelCreated));
}

void EntityBehaviourReverseMotorSpeed::OnLevelCreated() {
    if (!_updateProvider) return;
    // A level created again restarts the beat rather than adding a second.
    _updateProvider->StopCoroutineObj(m_writhe);
    m_writhe = _updateProvider->StartCoroutine(Writhe());
}

Base::Routine EntityBehaviourReverseMotorSpeed::Writhe() {
    // The loop has no exit of its own and runs until the coroutine is stopped. The wait comes
    // first, so the motors reverse at 2, 4 and 6 seconds and not at creation.
    while (true) {
        co_yield Base::WaitForSeconds(ReverseInterval);
        if (_tenticlesController) _tenticlesController->ReverseTenticleMotors();
    }
}

void EntityBehaviourReverseMotorSpeed::OnTentaclesDestroyed(EntityBehaviour*) {
    // The controller clears its handlers after raising Destroyed.
    _tenticlesController.reset();
    // With the pointer already released, Destroy skips the removal from the Destroyed event that
    // is being raised at this moment.
    Destroy();
}

void EntityBehaviourReverseMotorSpeed::Destroy() {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(
            Base::Action(this, &EntityBehaviourReverseMotorSpeed::OnLevelCreated));
    // The coroutine uses this object's members, so it has to stop before the behaviour goes away.
    if (m_writhe && _updateProvider) _updateProvider->StopCoroutineObj(m_writhe);
    m_writhe = {};
    // The handler is removed only from a controller that is still live. One already destroyed
    // needs no removal.
    if (_tenticlesController && !_tenticlesController->IsDestroyed())
        _tenticlesController->Destroyed.Remove(
            DestroyedHandler(this, &EntityBehaviourReverseMotorSpeed::OnTentaclesDestroyed));
    _tenticlesController.reset();
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
