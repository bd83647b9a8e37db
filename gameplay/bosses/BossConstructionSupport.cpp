/*
 * Reads the services stored in a level's behaviour factory and turns them into what fight
 * constructions need. EntitiesOf treats missing entity controllers as an error, while
 * DeathServicesOf accepts that and returns null pointers. MakeMover relies on SharedFactory, so a
 * mover shares ownership of the factory only when the level does.
 */
#include "gameplay/bosses/BossConstructionSupport.h"

#include <optional>

#include "base/Exceptions.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/levels/EntitiesFactory.h"

namespace Vitrel::Gameplay::Bosses {

LevelEntitiesController& EntitiesOf(const Levels::EntityBehavioursFactory& factory) {
    LevelEntitiesController* entities = factory.GetServices().entitiesController;
    if (!entities) throw Base::InvalidOperationException("The behaviour factory has no entity controllers");
    return *entities;
}

std::shared_ptr<Gameplay::EntityBehavioursFactory> SharedFactory(Levels::EntityBehavioursFactory& factory) {
    // The address check matters: the services may name an entities factory that holds a different
    // behaviour factory, whose ownership must not be borrowed.
    if (Levels::EntitiesFactory* entities = factory.GetServices().entitiesFactory)
        if (entities->BehavioursFactory().get() == &factory) return entities->BehavioursFactory();
    // Aliasing an empty owner gives a pointer that is non-null but has a use count of 0: it
    // deletes nothing, and a weak_ptr made from it counts as expired.
    return std::shared_ptr<Gameplay::EntityBehavioursFactory>(std::shared_ptr<void>(), &factory);
}

std::shared_ptr<Behaviours::EntityBehaviourSnakeMove> MakeMover(Levels::EntityBehavioursFactory& factory,
                                                                const std::shared_ptr<GameEntity>& entity,
                                                                Engine::Vector3 target, Engine::Vector3 force,
                                                                float minForce, EntityBehaviourType next) {
    return std::make_shared<Behaviours::EntityBehaviourSnakeMove>(entity, target, factory.GetServices().updateProvider,
                                                                  force, minForce, SharedFactory(factory),
                                                                  std::optional<EntityBehaviourType>(next));
}

DeathServices DeathServicesOf(const Levels::EntityBehavioursFactory& factory) {
    LevelEntitiesController* entities = factory.GetServices().entitiesController;
    if (!entities) return {};
    // These are plain addresses of controllers reached through the entities controller, so the
    // result must not outlive them.
    return {&entities->BallsController(), &entities->BricksController(), &entities->BatsController()};
}

}  // namespace Vitrel::Gameplay::Bosses
