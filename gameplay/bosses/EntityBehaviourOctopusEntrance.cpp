/*
 * Plays the octopus's opening sound the first time the level-created event fires, then stops
 * listening.
 */
#include "gameplay/bosses/EntityBehaviourOctopusEntrance.h"

#include "gameplay/entities/Brick.h"
#include "gameplay/entities/WorldProgressController.h"

namespace Vitrel::Gameplay::Behaviours {

EntityBehaviourOctopusEntrance::EntityBehaviourOctopusEntrance(std::shared_ptr<GameEntity> entity,
                                                               WorldProgressController* worldProgressController)
    : EntityBehaviour(std::move(entity)), _worldProgressController(worldProgressController) {
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourOctopusEntrance::Entrance));
}

void EntityBehaviourOctopusEntrance::Entrance() {
    // Removed before the sound, so a later level creation does not repeat it. The controller needs
    // no null check, since this handler is only added when there is one.
    _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourOctopusEntrance::Entrance));
    if (auto* brick = dynamic_cast<Brick*>(&gameEntity())) brick->PlaySoundEvent(Audio::AudioEventId::BossesOctopusInitial);
}

void EntityBehaviourOctopusEntrance::Destroy() {
    // Covers a behaviour that goes before the level is created, which would otherwise leave the
    // event calling a dead object.
    if (_worldProgressController)
        _worldProgressController->LevelCreated.Remove(Base::Action(this, &EntityBehaviourOctopusEntrance::Entrance));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
