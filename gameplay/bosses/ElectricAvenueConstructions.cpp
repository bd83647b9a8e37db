// Electric Avenue's behaviour types with their tuning: the body's follow,
// swing and hold movers, the plugs, the open window, the aim and the beams.
#include <optional>

#include "engine/runtime/Vector3.h"
#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/ElectricAvenueConstructions.h"
#include "gameplay/bosses/EntityBehaviourBeamWeapon.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenuePlugHit.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenuePlugIn.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueVonerable.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayerElectricAvenue.h"
#include "gameplay/bosses/EntityBehaviourLookAtPlayer.h"
#include "gameplay/bosses/EntityBehaviourSnakeHeadAnim.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::Argument;
using Levels::Construct::EntityAs;
using T = EntityBehaviourType;
using Behaviours = Levels::EntityBehavioursFactory::Behaviours;

namespace {

constexpr int kPlugCount = 4;
// Forces are given per axis. Only x is set, so the follow gets no force along y, and the height is
// left to the swing and hold movers.
const Engine::Vector3 kFollowForce(7000000.0f, 0.0f, 0.0f);
const Engine::Vector3 kSwingForce(2000.0f, 2000.0f, 0.0f);
// The swing's two ends: y runs from -10 up to 40, a travel of 50 centred on y = 15. Both ends keep
// x at 0.
const Engine::Vector3 kSwingLow(0.0f, -10.0f, 0.0f);
const Engine::Vector3 kSwingHigh(0.0f, 40.0f, 0.0f);
// The hold pulls toward y = 0 only.
const Engine::Vector3 kHoldForce(0.0f, 2000.0f, 0.0f);
// Used only for a plug's return to its socket, with twice the force along x as along y.
const Engine::Vector3 kPlugBackForce(2000.0f, 1000.0f, 0.0f);
// The returning plug is the one mover with a minimum force; the swing and hold movers pass 0.
constexpr float kPlugBackMinForce = 800000.0f;
// The reloads of the beam types registered at the end: 8, 6 and 5 for the three automatic ones,
// and the fast 5 again for the manual one.
constexpr float kReloadSlow = 8.0f;
constexpr float kReloadMedium = 6.0f;
constexpr float kReloadFast = 5.0f;
constexpr int kAnimsLayer = 0;
// The remaining bricks are cleared over this, then the body explodes.
constexpr float kDeathSeconds = 2.0f;

}  // namespace

// Sets up a few small helpers, then registers one construction per type. The helpers are locals,
// so the stored lambdas capture them by value; by reference they would dangle once this returns.
// The services are captured by reference and have to outlive the factory's registrations.
void InstallElectricAvenueConstructions(Levels::EntityBehavioursFactory& factory) {
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // Copied once at installation, so a controller put into the services later is not picked up by
    // the constructions below, whereas the other services are read when a construction runs. It
    // may be null, and each use then passes a null bats or bricks controller instead of
    // dereferencing it.
    LevelEntitiesController* entities = s.entitiesController;
    Levels::EntityBehavioursFactory* f = &factory;
    // Behaviours that add further types keep the level's factory.
    auto shared = [f] { return SharedFactory(*f); };
    auto brick = [](const std::shared_ptr<GameEntity>& e, T type) { return EntityAs<Brick>(e, type, "a brick"); };

    // Builds the one mover class behind the swing, the hold and the plug's return; they differ in
    // target, force, minimum force and follow-up type.
    auto mover = [&s, shared](const std::shared_ptr<GameEntity>& e, Engine::Vector3 target, Engine::Vector3 force,
                              float minForce, std::optional<T> next) {
        // The factory is handed over only together with a follow-up type. With nullopt, shared()
        // is not even called and the mover gets null, so a mover that ends its chain holds no
        // factory.
        return std::make_shared<EntityBehaviourSnakeMove>(e, target, s.updateProvider, force, minForce,
                                                          next ? shared() : nullptr, next);
    };

    // The follow needs the bats controller to find the player; without an entities controller it
    // is built all the same, with null in that place.
    factory.SetConstruction(T::ElectricAvenueFollowPlayer, [&s, entities, brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourFollowPlayerElectricAvenue>(
            brick(e, T::ElectricAvenueFollowPlayer), s.updateProvider, entities ? &entities->BatsController() : nullptr,
            kFollowForce)};
    });
    // First half of the swing: this mover heads for y = -10 and names state 2 as its follow-up,
    // which heads for y = 40 and names state 1 again. The two types refer to each other, so
    // changing one follow-up breaks the loop.
    factory.SetConstruction(T::ElectricAvenueMoveState1, [mover](const auto& e, const auto&) {
        return Behaviours{mover(e, kSwingLow, kSwingForce, 0.0f, T::ElectricAvenueMoveState2)};
    });
    factory.SetConstruction(T::ElectricAvenueMoveState2, [mover](const auto& e, const auto&) {
        return Behaviours{mover(e, kSwingHigh, kSwingForce, 0.0f, T::ElectricAvenueMoveState1)};
    });
    // The hold has no follow-up, so it ends the chain of states instead of returning to the swing.
    // Its target is the default vector, and the force is zero along x and z.
    factory.SetConstruction(T::ElectricAvenueMoveState3, [mover](const auto& e, const auto&) {
        return Behaviours{mover(e, Engine::Vector3(), kHoldForce, 0.0f, std::nullopt)};
    });
    // A hit plug needs the entities factory and the shared behaviours factory, because the hit can
    // put new entities and further types into the level.
    factory.SetConstruction(T::ElectricAvenuePlugHit, [&s, entities, shared, brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourElectricAvenuePlugHit>(
            brick(e, T::ElectricAvenuePlugHit), s.entitiesFactory, entities ? &entities->BricksController() : nullptr,
            shared(), s.effectsController, s.updateProvider)};
    });
    factory.SetConstruction(T::ElectricAvenue, [brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourElectricAvenue>(brick(e, T::ElectricAvenue), kPlugCount)};
    });
    // Takes the same six services as the plug hit, but in another order; check the constructor
    // before moving an argument, as several are plain pointers.
    factory.SetConstruction(T::ElectricAvenueVolnerable, [&s, entities, shared, brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourElectricAvenueVonerable>(
            brick(e, T::ElectricAvenueVolnerable), s.entitiesFactory, s.effectsController, s.updateProvider,
            entities ? &entities->BricksController() : nullptr, shared())};
    });
    // One type that yields two behaviours on the same plug: the mover carries it to the socket and
    // the plug-in behaviour deals with the arrival. Both must be returned together, since neither
    // does the other's work.
    factory.SetConstruction(T::ElectricAvenuePlugBackIn, [&s, entities, shared, mover, brick](const auto& e,
                                                                                           const auto& args) {
        // The adder must pass the socket's position as argument 0, as a Vector3; there is no
        // default target.
        const auto socket = Argument<Engine::Vector3>(args, 0, T::ElectricAvenuePlugBackIn, "the socket's position");
        const std::shared_ptr<Brick> plug = brick(e, T::ElectricAvenuePlugBackIn);
        // The mover has no follow-up type, because the plug-in behaviour beside it takes over the
        // next step and gets the factory itself.
        return Behaviours{mover(e, socket, kPlugBackForce, kPlugBackMinForce, std::nullopt),
                          std::make_shared<EntityBehaviourElectricAvenuePlugIn>(
                              plug, s.entitiesFactory, entities ? &entities->BricksController() : nullptr, shared())};
    });
    factory.SetConstruction(T::ElectricAvenueLookAtPlayer, [&s, entities, brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourLookAtPlayer>(
            brick(e, T::ElectricAvenueLookAtPlayer), entities ? &entities->BatsController() : nullptr,
            entities ? &entities->BricksController() : nullptr, s.updateProvider)};
    });
    factory.SetConstruction(T::ElectricAvenueBeamWeapon, [&s, brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourBeamWeapon>(brick(e, T::ElectricAvenueBeamWeapon), s.updateProvider)};
    });
    // Registers a fire beam type with its own reload and mode. This outer lambda may hold the
    // factory by reference since it is called only below, during installation. The inner one is
    // stored, so it copies type, reload and automatic, which are gone when each call returns.
    auto beam = [&factory, &s, brick](T type, float reload, bool automatic) {
        factory.SetConstruction(type, [&s, brick, type, reload, automatic](const auto& e, const auto&) {
            // The four beam types share one behaviour class and one beam brick type, so a change
            // here reaches all of them.
            return Behaviours{std::make_shared<EntityBehaviourElectricAvenueFireBeam>(
                brick(e, type), s.entitiesFactory, s.updateProvider, BrickType::Node_ElectricAvenue_006, reload,
                automatic)};
        });
    };
    // The three automatic types shorten the reload step by step, from 8 to 6 to 5, so moving a
    // body from one type to the next makes it fire more often.
    beam(T::ElectricAvenueFireBeam, kReloadSlow, true);
    beam(T::ElectricAvenueFireBeam2, kReloadMedium, true);
    beam(T::ElectricAvenueFireBeam3, kReloadFast, true);
    // The manual type keeps the fast reload of 5 but passes false for automatic, which leaves the
    // firing to whoever holds the behaviour.
    beam(T::ElectricAvenueFireBeamManual, kReloadFast, false);
    // Reuses the snake head's animation behaviour with this boss's sounds. The three events have
    // the same type and go in the order death, pain, initial, with the layer and death time
    // between the first two, so a swap would compile and play the wrong sound.
    factory.SetConstruction(T::ElectricAvenueAnims, [f, &s, brick](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourSnakeHeadAnim>(
            brick(e, T::ElectricAvenueAnims), s.updateProvider, s.effectsController, DeathServicesOf(*f),
            Audio::AudioEventId::BossesElectricAvenueDeath, kAnimsLayer, kDeathSeconds,
            Audio::AudioEventId::BossesElectricAvenuePain, Audio::AudioEventId::BossesElectricAvenueInitial)};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
