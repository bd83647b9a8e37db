/*
 * Teaches the behaviours factory how to build the four flower behaviour types, by storing one
 * construction function for each. Nothing is built at installation: a function runs when its type
 * is asked for, and only then looks up the entities, services and shared factory it passes on.
 */
#include "gameplay/bosses/FlowerConstructions.h"

#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourFlowerBoss.h"
#include "gameplay/bosses/EntityBehaviourFlowerDeath.h"
#include "gameplay/bosses/EntityBehaviourFlowerGuillotinePetal.h"
#include "gameplay/bosses/EntityBehaviourFlowerPetal.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/levels/EntityBehaviourArguments.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;

// The functions ignore the argument list they are handed, so a caller adding one of these types
// has nothing to supply.
void InstallFlowerConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    // Capturing this reference by reference binds to the services object itself, not to the local
    // name, so the stored functions may outlive this call but not that object or the factory.
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // Copied into each function, as it is a local; the type goes along so that the check knows
    // which behaviour asked.
    auto brick = [](const std::shared_ptr<GameEntity>& e, T type) { return EntityAs<Brick>(e, type, "a brick"); };

    factory.SetConstruction(T::FlowerBossHead, [f, &s, brick](const auto& e, const auto&) {
        LevelEntitiesController& entities = EntitiesOf(*f);
        return Made{std::make_shared<EntityBehaviourFlowerBoss>(
            brick(e, T::FlowerBossHead), &entities.BricksController(), &entities.BatsController(),
            &entities.BallsController(), s.worldProgressController, s.entitiesFactory, SharedFactory(*f),
            s.movableCameras, s.updateProvider, EntityBehaviourFlowerBoss::Tuning{})};
    });
    factory.SetConstruction(T::FlowerPetal, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourFlowerPetal>(brick(e, T::FlowerPetal), SharedFactory(*f),
                                                                 s.entitiesFactory, s.updateProvider)};
    });
    // The one flower type that needs nothing but its brick, hence no factory or services in the
    // capture.
    factory.SetConstruction(T::FlowerGuillotinePetal, [brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourFlowerGuillotinePetal>(brick(e, T::FlowerGuillotinePetal))};
    });
    factory.SetConstruction(T::FlowerBossDeath, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourFlowerDeath>(brick(e, T::FlowerBossDeath), DeathServicesOf(*f),
                                                                 s.updateProvider, SharedFactory(*f))};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
