/*
 * Carries no effect of its own: its presence on a brick is what gusters test for. The LevelStarted
 * handler decides whether it stays, and Destroy undoes that subscription.
 */
#include "gameplay/entities/behaviours/EntityBehaviourRemoveGustVortexEffect.h"

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourRemoveGustVortexEffect::EntityBehaviourRemoveGustVortexEffect(
    std::shared_ptr<Brick> brick, WorldProgressController* worldProgressController)
    : EntityBehaviour(brick), _brick(brick.get()), _worldProgressController(worldProgressController) {
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Add(
            Base::Action(this, &EntityBehaviourRemoveGustVortexEffect::OnLevelStarted));
}

void EntityBehaviourRemoveGustVortexEffect::OnLevelStarted() {
    // The controller is not null here, because this handler is subscribed only when there is one.
    // All three conditions must hold, and a marker that is kept stays subscribed, so the next
    // level start tests it again.
    const bool kept = _brick->Type() == BrickType::Node_Brick_018 && _worldProgressController->WorldIndex() == 5 &&
                      _worldProgressController->LevelIndex() == 2;
    if (kept) return;
    // Removal runs Destroy, which unsubscribes; nothing of this object is
    // touched afterwards.
    gameEntity().RemoveBehaviour(this);
}

void EntityBehaviourRemoveGustVortexEffect::Destroy() {
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Remove(
            Base::Action(this, &EntityBehaviourRemoveGustVortexEffect::OnLevelStarted));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
