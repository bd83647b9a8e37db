// The clock's behaviour types: the face with its state machine, the hands,
// the attack bricks and the parts' deaths. Each of the first three comes
// with the part's shakable, made first and handed to it, placed second.
#include "gameplay/bosses/ClockConstructions.h"

#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourClockAttackBrick.h"
#include "gameplay/bosses/EntityBehaviourClockBoss.h"
#include "gameplay/bosses/EntityBehaviourClockBossDestroy.h"
#include "gameplay/bosses/EntityBehaviourClockBossHand.h"
#include "gameplay/bosses/EntityBehaviourClockShakable.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::Argument;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;

namespace {

// The hands' death, before they go.
constexpr float kDeathAnimTime = 2.1f;

}  // namespace

// Registers one construction per type; the behaviours are built when a construction runs, not
// here. The lambdas keep the factory and its services by address rather than as copies, so both
// must outlive the registrations.
void InstallClockConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();

    factory.SetConstruction(T::ClockBossFace, [f, &s](const auto& e, const auto&) {
        const std::shared_ptr<Brick> face = EntityAs<Brick>(e, T::ClockBossFace, "a brick");
        // Resolved when the face is built, so the bricks, balls and bats controllers come from the
        // entities controller the factory has at that moment.
        LevelEntitiesController& entities = EntitiesOf(*f);
        auto shakable = std::make_shared<EntityBehaviourClockShakable>(e);
        // Takes the same shakable that is returned below, so the state machine drives the instance
        // its own entity carries. A second make_shared here would leave the two unconnected.
        auto boss = std::make_shared<EntityBehaviourClockBoss>(
            face, s.updateProvider, s.movableCameras, shakable, &entities.BricksController(),
            &entities.BallsController(), &entities.BatsController(), s.worldProgressController, SharedFactory(*f));
        return Made{boss, shakable};
    });
    // Unlike the face and the attack brick, the hand is passed on as a plain entity with no brick
    // cast, and it needs no factory, so only the services are captured.
    factory.SetConstruction(T::ClockBossHand, [&s](const auto& e, const auto&) {
        auto shakable = std::make_shared<EntityBehaviourClockShakable>(e);
        return Made{std::make_shared<EntityBehaviourClockBossHand>(e, s.entitiesFactory, shakable), shakable};
    });
    // The cast to a brick comes first because the attack behaviour takes a Brick, while the
    // shakable is content with the entity itself.
    factory.SetConstruction(T::ClockAttackBrick, [f, &s](const auto& e, const auto&) {
        const std::shared_ptr<Brick> brick = EntityAs<Brick>(e, T::ClockAttackBrick, "a brick");
        auto shakable = std::make_shared<EntityBehaviourClockShakable>(e);
        return Made{std::make_shared<EntityBehaviourClockAttackBrick>(brick, shakable, SharedFactory(*f), s.updateProvider),
                    shakable};
    });
    factory.SetConstruction(T::ClockDestroy, [f, &s](const auto& e, const auto& args) {
        // Whoever adds this type must pass the flag as argument 0, and as a bool, since it is read
        // by position and type.
        const bool explode = Argument<bool>(args, 0, T::ClockDestroy, "the explode flag");
        // The 2.1 s death time is fixed here, so callers choose only whether the part explodes. No
        // shakable is made for this type.
        return Made{std::make_shared<EntityBehaviourClockBossDestroy>(e, s.updateProvider, SharedFactory(*f),
                                                                      kDeathAnimTime, explode)};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
