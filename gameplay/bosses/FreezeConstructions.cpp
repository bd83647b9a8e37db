// The Freeze and Steam machine: the state machines, the entrance shake, the
// face's movers and the four part controllers, each boss's differences as
// constructor arguments.
#include "gameplay/bosses/FreezeConstructions.h"

#include <optional>

#include "engine/runtime/Vector3.h"
#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourBounceMovement.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossBoilerController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFaceController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFreakOut.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossShieldController.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossWeightController.h"
#include "gameplay/bosses/EntityBehaviourSteamBossFSM.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;
using Engine::Vector3;
using Air = EntityBehaviourFreezeBossShieldController::AirStatus;

namespace {

constexpr float kEntranceShake = 150.0f;
const Vector3 kEntranceTarget(30, 20, 0);
const Vector3 kEntranceForce(400, 400, 0);
constexpr float kEntranceMinForce = 2500000.0f;
// The face sways between these.
const Vector3 kSwayLeft(-30, 20, 0);
// The same point as kEntranceTarget, so the entrance ends at one end of the sway. Move one without
// the other and the face no longer arrives where its sway turns.
const Vector3 kSwayRight(30, 20, 0);
const Vector3 kSwayForce(1, 1, 0);
constexpr float kSwayMinForce = 2500000.0f;
const Vector3 kFreakOutForce(1000, 1000, 0);
// The freak-out and the ram use minimum forces of 16 and 15 million, against 2.5 million for the
// entrance and the sway.
constexpr float kFreakOutMinForce = 16000000.0f;
const EntityBehaviourFreezeBossFreakOut::Targets kFreakOutTargets{5, 30.0f, 10.0f, -35.0f, 35.0f};
const Vector3 kRamForce(500, 500, 0);
constexpr float kRamMinForce = 15000000.0f;
// Three Freeze bricks a volley, five Steam.
constexpr EntityBehaviourFreezeBossBoilerController::Volley kFreezeVolley{3, 75.0f, 15.0f, 0.6f, 1.5f};
// Differs from the Freeze volley only in the first number, the bricks in a volley.
constexpr EntityBehaviourFreezeBossBoilerController::Volley kSteamVolley{5, 75.0f, 15.0f, 0.6f, 1.5f};
// Shared by both boilers: a change here alters the Freeze and the Steam fight alike.
constexpr float kAttackLoopDelay = 5.0f;
constexpr EntityBehaviourFreezeBossShieldController::Tuning kFreezeShield{360.0f, 50000000.0f, 90.0f, 180.0f, 1,
                                                                          3.5f,   12.0f,       Air::Gust};
// Filled by position, so the order must follow the Tuning struct. Against the Freeze shield, the
// 360, 90 and 180 are the same; the second number is four times as large, the 1 becomes -1, the
// 3.5 and 12 both become -1, and the air is a vortex and not a gust.
constexpr EntityBehaviourFreezeBossShieldController::Tuning kSteamShield{360.0f, 200000000.0f, 90.0f, 180.0f, -1,
                                                                         -1.0f,  -1.0f,        Air::Vortex};
const Vector3 kFreezeWeightForce(0, -1000, 0);
// As strong as the Freeze weight's force but opposite along y: +1000 here, -1000 there.
const Vector3 kSteamWeightForce(0, 1000, 0);
constexpr float kWeightAirModifier = 15.0f;

}  // namespace

// Only stores construction functions; each behaviour is built later, when its type is asked for.
// All the tuning comes from the constants above, so the functions ignore the argument list they
// are handed.
void InstallFreezeConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    // The stored functions keep a reference to the services object, not a copy. They see services
    // as they stand when a behaviour is built, and the object must outlive them.
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // Unlike the other services, this pointer is copied now. It has to be set before installation:
    // if it is null here, the face and shield controllers are given null controllers however late
    // they are built.
    LevelEntitiesController* entities = s.entitiesController;
    auto brick = [](const std::shared_ptr<GameEntity>& e, T type) { return EntityAs<Brick>(e, type, "a brick"); };

    // Registers one state machine under the given type. The inner function outlives this call, so
    // it takes the type, the flag and the factory pointer by value.
    auto machine = [f, &s, brick](T type, bool steam) {
        f->SetConstruction(type, [f, &s, brick, type, steam](const auto& e, const auto&) {
            const std::shared_ptr<Brick> boiler = brick(e, type);
            // Two calls, because the classes differ; their arguments are the same six in the same
            // order, so a change to one list probably concerns the other.
            if (steam)
                return Made{std::make_shared<EntityBehaviourSteamBossFSM>(boiler, s.levelController, s.updateProvider,
                                                                          DeathServicesOf(*f), SharedFactory(*f),
                                                                          s.effectsController)};
            return Made{std::make_shared<EntityBehaviourFreezeBossFSM>(boiler, s.levelController, s.updateProvider,
                                                                       DeathServicesOf(*f), SharedFactory(*f),
                                                                       s.effectsController)};
        });
    };
    machine(T::FreezeBossFSM, false);
    machine(T::SteamBossFSM, true);
    // The shake and the movers take the entity as it is; only the machines and the part
    // controllers insist on a brick.
    factory.SetConstruction(T::FreezeBossEntranceShake, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourContinuousCameraShake>(e, s.movableCameras, s.updateProvider,
                                                                           kEntranceShake)};
    });
    // Both bosses enter by the same move. The function does not capture the type, as nothing in it
    // depends on which of the two was asked for.
    for (T type : {T::FreezeBossEntranceMovement, T::SteamBossEntranceMovement})
        factory.SetConstruction(type, [&s](const auto& e, const auto&) {
            return Made{std::make_shared<EntityBehaviourSnakeMove>(e, kEntranceTarget, s.updateProvider, kEntranceForce,
                                                                   kEntranceMinForce, nullptr, std::nullopt)};
        });
    factory.SetConstruction(T::FreezeBossIdleMovement, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBounceMovement>(e, s.updateProvider, kSwayLeft, kSwayRight,
                                                                    kSwayForce, kSwayMinForce)};
    });
    factory.SetConstruction(T::FreezeBossFreakOutMovement, [&s](const auto& e, const auto&) {
        // This constructor takes the minimum force ahead of the force, the reverse of the snake
        // and bounce movers above.
        return Made{std::make_shared<EntityBehaviourFreezeBossFreakOut>(e, s.updateProvider, kFreakOutMinForce,
                                                                        kFreakOutForce, kFreakOutTargets)};
    });
    // One controller class serves both bosses; the volley and the brick it spawns are copied into
    // the function and make the whole difference.
    auto boiler = [f, &s, brick](T type, EntityBehaviourFreezeBossBoilerController::Volley volley, BrickType spawned) {
        f->SetConstruction(type, [f, &s, brick, type, volley, spawned](const auto& e, const auto&) {
            return Made{std::make_shared<EntityBehaviourFreezeBossBoilerController>(
                brick(e, type), s.updateProvider, s.entitiesFactory, SharedFactory(*f), volley, kAttackLoopDelay,
                spawned)};
        });
    };
    boiler(T::FreezeBossBoilerController, kFreezeVolley, BrickType::Node_Brick_027);
    boiler(T::SteamBossBoilerController, kSteamVolley, BrickType::Node_Brick_026);
    // Registered under a single type, where the boiler, the shield and the weight each have a
    // Steam type as well.
    factory.SetConstruction(T::FreezeBossFaceController, [f, &s, entities, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourFreezeBossFaceController>(
            brick(e, T::FreezeBossFaceController), s.updateProvider, SharedFactory(*f),
            entities ? &entities->BatsController() : nullptr, kRamForce, kRamMinForce)};
    });
    // Passes bats and bricks as null when there is no entities controller, so that a reference is
    // never taken through a null pointer. The tuning is copied into the function.
    auto shield = [f, &s, entities, brick](T type, EntityBehaviourFreezeBossShieldController::Tuning tuning) {
        f->SetConstruction(type, [&s, entities, brick, type, tuning](const auto& e, const auto&) {
            return Made{std::make_shared<EntityBehaviourFreezeBossShieldController>(
                brick(e, type), s.updateProvider, entities ? &entities->BatsController() : nullptr,
                entities ? &entities->BricksController() : nullptr, tuning)};
        });
    };
    shield(T::FreezeBossShieldController, kFreezeShield);
    shield(T::SteamBossShieldController, kSteamShield);
    factory.SetConstruction(T::FreezeBossWeightController, [&s, brick](const auto& e, const auto&) {
        // The last two numbers are 15 and 0 here, but 0 and 15 for the Steam weight below: the
        // same modifier, handed to the other parameter.
        return Made{std::make_shared<EntityBehaviourFreezeBossWeightController>(
            brick(e, T::FreezeBossWeightController), s.updateProvider, kFreezeWeightForce, kWeightAirModifier, 0.0f)};
    });
    // A class of its own, unlike the Steam boiler and shield, which reuse the Freeze classes with
    // other values.
    factory.SetConstruction(T::SteamBossWeightController, [&s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourSteamBossWeightController>(
            brick(e, T::SteamBossWeightController), s.updateProvider, kSteamWeightForce, 0.0f, kWeightAirModifier)};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
