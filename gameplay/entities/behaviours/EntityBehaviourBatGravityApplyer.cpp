/*
 * Pushes its entity on every fixed update against the facing direction of the first player's bat,
 * which acts as gravity towards that bat's side. The subscription lasts from construction until
 * Destroy.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatGravityApplyer.h"

#include "gameplay/entities/BatsController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourBatGravityApplyer::EntityBehaviourBatGravityApplyer(std::shared_ptr<GameEntity> entity,
                                                                   BatsController* batsController,
                                                                   Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(std::move(entity)), _updateProvider(updateProvider), _batsController(batsController) {
    if (_updateProvider)
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBatGravityApplyer::OnFixedUpdate));
}

void EntityBehaviourBatGravityApplyer::OnFixedUpdate() {
    if (!_batsController || !gameEntity().gameEntityMono()) return;
    // The bat is fetched anew each step, so a replaced bat or a changed facing takes effect at
    // once. An empty first slot means no force.
    const std::shared_ptr<Bat>& bat = _batsController->PlayerBats()[0];
    if (!bat) return;
    gameEntity().AddForce(-bat->FacingDirection());
}

void EntityBehaviourBatGravityApplyer::Destroy() {
    // A repeated call ends here, so unsubscribing and the base teardown run once.
    if (IsDestroyed()) return;
    if (_updateProvider)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourBatGravityApplyer::OnFixedUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
