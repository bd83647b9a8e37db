/*
 * Turns the state of two sibling behaviours into a running cost on the player's meter. Each update
 * asks the shard storm and the shield whether they are active, sums their rates and hands the
 * amount for that frame to the power controller. Nothing is stored between frames, so a drain
 * stops on the first update after its source does. A completed level makes the behaviour ask its
 * entity to remove it, and Destroy undoes both subscriptions.
 */
#include "gameplay/entities/behaviours/EntityBehaviourBatPowerConsumption.h"

#include "engine/runtime/Time.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShardStorm.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatShield.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {

// `bat` is copied into the base, not moved, because the initialisers after it still read it. The
// shared pointers keep the storm trigger and shield readable even if the bat drops them first.
EntityBehaviourBatPowerConsumption::EntityBehaviourBatPowerConsumption(std::shared_ptr<Bat> bat,
                                                                       Mirel::Common::IUpdateProvider* updateProvider,
                                                                       PowerController* powerController,
                                                                       LevelController* levelController)
    : EntityBehaviour(bat),
      _batShardStorm(bat->GetBehaviour<EntityBehaviourBatShardStorm>()),
      _batShield(bat->GetBehaviour<EntityBehaviourBatShield>()),
      _updateProvider(updateProvider),
      _powerController(powerController),
      _levelController(levelController) {
    if (_updateProvider) _updateProvider->SubscribeUpdate(Base::Action(this, &EntityBehaviourBatPowerConsumption::OnUpdate));
    if (_levelController)
        _levelController->LevelCompleted.Add(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatPowerConsumption::OnLevelCompleted));
}

Bat& EntityBehaviourBatPowerConsumption::bat() const { return static_cast<Bat&>(gameEntity()); }

// The rates add up: shield alone 100, storm alone 1000, both 1100. A missing behaviour counts as
// inactive.
int EntityBehaviourBatPowerConsumption::Rate() const {
    int rate = 0;
    if (_batShardStorm && _batShardStorm->IsStorming()) rate += _stormConsumptionPerFrame;
    if (_batShield && _batShield->IsShielded()) rate += _shieldConsumptionPerFrame;
    return rate;
}

void EntityBehaviourBatPowerConsumption::OnUpdate() {
    const int rate = Rate();
    if (rate == 0 || !_powerController) return;
    // With both active, a frame of 0.02 s costs 1100 * 0.02 = 22 power.
    _powerController->DecreasePower(bat().PlayerIndex(), Engine::Time::deltaTime() * static_cast<float>(rate));
}

void EntityBehaviourBatPowerConsumption::OnLevelCompleted(bool) { gameEntity().RemoveBehaviour(this); }

void EntityBehaviourBatPowerConsumption::Destroy() {
    if (_levelController)
        _levelController->LevelCompleted.Remove(
            Base::Delegate<void(bool)>(this, &EntityBehaviourBatPowerConsumption::OnLevelCompleted));
    if (_updateProvider)
        _updateProvider->UnsubscribeUpdate(Base::Action(this, &EntityBehaviourBatPowerConsumption::OnUpdate));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
