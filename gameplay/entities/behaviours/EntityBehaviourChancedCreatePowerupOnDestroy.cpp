/*
 * Listens to its brick's PreDestroy and spends the level's shared cooldown there, creating a
 * power-up at the brick's place once it has run out. The constructor adds the handler and Destroy
 * removes an equal one, so both must name the same object and method.
 */
#include "gameplay/entities/behaviours/EntityBehaviourChancedCreatePowerupOnDestroy.h"

#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/EntitiesFactory.h"
#include "gameplay/entities/PowerupsController.h"
#include "shell/visuals/LinearSeeker.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourChancedCreatePowerupOnDestroy::EntityBehaviourChancedCreatePowerupOnDestroy(
    LivesController* livesController, PowerupsController* powerupsController, LinearSeeker* cooldown,
    EntitiesFactory* entitiesFactory, std::shared_ptr<Brick> brick)
    : EntityBehaviour(brick),
      _entitiesFactory(entitiesFactory),
      _gameEntityBrick(brick.get()),
      _cooldown(cooldown),
      _powerupsController(powerupsController),
      _livesController(livesController) {
    (void)_livesController;
    gameEntity().PreDestroy.Add(
        IDestroyable::DestroyHandler(this, &EntityBehaviourChancedCreatePowerupOnDestroy::OnPreDestroy));
}

void EntityBehaviourChancedCreatePowerupOnDestroy::OnPreDestroy(IDestroyable*, bool isIngame) {
    // These tests come before the cooldown is touched, so a brick that does not count leaves it
    // unchanged for the other bricks.
    if (!isIngame || !_cooldown || _gameEntityBrick->Type() == BrickType::Node_Brick_002) return;
    _cooldown->Update(1.0f);
    // The extra step comes before the test below, so this same brick can be the one that drops.
    if (_powerupsController && _powerupsController->ShouldSpawnExtraLifePowerup()) _cooldown->Update(1.0f);
    if (_cooldown->CurrentValue() > 0.0f) return;
    // Restarts before the factory is checked, so the cooldown starts over even when nothing can be
    // created.
    _cooldown->SetCurrentValue(1.0f);
    if (!_entitiesFactory) return;
    const LevelPowerupData entry(0, _gameEntityBrick->WorldPosition(), Engine::Vector3(), Engine::Vector3::one());
    _entitiesFactory->CreateEntity(entry);
}

void EntityBehaviourChancedCreatePowerupOnDestroy::Destroy() {
    gameEntity().PreDestroy.Remove(
        IDestroyable::DestroyHandler(this, &EntityBehaviourChancedCreatePowerupOnDestroy::OnPreDestroy));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
