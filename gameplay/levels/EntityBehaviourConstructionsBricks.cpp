// The special bricks' behaviours: blasts and rockets, bubbles, force
// fields, markers and the jointed and falling bricks, with their tuning.
#include "engine/runtime/Vector3.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/WallController.h"
#include "gameplay/entities/behaviours/EntityBehaviourApplyGustVisualEffect.h"
#include "gameplay/entities/behaviours/EntityBehaviourApplyThrust.h"
#include "gameplay/entities/behaviours/EntityBehaviourBatGravityApplyer.h"
#include "gameplay/entities/behaviours/EntityBehaviourBomb.h"
#include "gameplay/entities/behaviours/EntityBehaviourBrickRemoveCameraTracking.h"
#include "gameplay/entities/behaviours/EntityBehaviourDestroyOnOutOfGameField.h"
#include "gameplay/entities/behaviours/EntityBehaviourFixJointAngleLimits.h"
#include "gameplay/entities/behaviours/EntityBehaviourFragmentDestroyer.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/behaviours/EntityBehaviourJointSpeedUp.h"
#include "gameplay/entities/behaviours/EntityBehaviourPlanetoid.h"
#include "gameplay/entities/behaviours/EntityBehaviourRemoveGustVortexEffect.h"
#include "gameplay/entities/behaviours/EntityBehaviourRocketCollide.h"
#include "gameplay/entities/behaviours/EntityBehaviourRocketFlyCollide.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "gameplay/entities/behaviours/EntityBehaviourShakeCamera.h"
#include "gameplay/entities/behaviours/EntityBehaviourSpawnInstanceBrick.h"
#include "gameplay/entities/behaviours/EntityBehaviourTimeoutBubble.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexer.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Levels {

using namespace Vitrel::Gameplay::Behaviours;
using Construct::EntityAs;
using T = EntityBehaviourType;

namespace {

// Registers one building function per special brick behaviour type. Registering builds nothing: a
// function runs when its type is asked for, receives the entity and the argument list, and returns
// a list, because one type may stand for several behaviours. Functions whose behaviour works on a
// Brick first narrow the entity with EntityAs, which throws on another kind; the rest pass the
// entity on as it came. They then hand over shared services and the level's controllers. Both
// blasts, Bomb and RocketFlyCollide, read the same radius and shake constants, so changing one
// here changes both.
constexpr int kBombRadius = 20;
constexpr float kBlastShake = 90.0f;
// Used by both spawners of SpawnerOfBubbles, so the first bubble and the repeated ones are given
// the same speed.
constexpr float kBubbleSpeed = 0.8f;

}  // namespace

// Entities() is called inside the functions and not here, so registering does not need the level's
// controllers; building a behaviour that uses them does.
void EntityBehavioursFactory::AddBrickConstructions() {
    // A reference to the member, not a copy. The functions below capture it by reference and run
    // after this method has returned, so a local copy would leave them dangling. It also means
    // they read each service as it stands when a behaviour is built.
    const Services& s = m_services;

    // A blast, and the shake it makes as the brick goes.
    SetConstruction(T::Bomb, [this, &s](const auto& e, const auto&) {
        // The entity goes in without a brick check, unlike in RocketFlyCollide. The braces build
        // the list from left to right, so the bomb is created before the shake.
        return Behaviours{EntityBehaviourBomb::Create(e, &Entities().BricksController(), kBombRadius,
                                                      s.effectsController),
                          EntityBehaviourShakeCameraOnDestroy::Create(e, s.movableCameras, kBlastShake)};
    });
    SetConstruction(T::ApplyThrust, [&s](const auto& e, const auto&) {
        // The wall type is fixed here and does not follow the level's own wall.
        return Behaviours{std::make_shared<EntityBehaviourApplyThrust>(e, s.updateProvider, WallType::Node_Wall_001)};
    });
    SetConstruction(T::RocketCollide, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourRocketCollide>(e, s.updateProvider)};
    });
    // The flying rocket blows up on what it meets.
    SetConstruction(T::RocketFlyCollide, [this, &s](const auto& e, const auto&) {
        // Narrowed before anything is built, so a wrong entity throws without leaving a bomb
        // created for it. The bomb and the shake still take the plain entity; only the fly-collide
        // rule needs the Brick.
        auto brick = EntityAs<Brick>(e, T::RocketFlyCollide, "a brick");
        return Behaviours{EntityBehaviourBomb::Create(e, &Entities().BricksController(), kBombRadius,
                                                      s.effectsController),
                          std::make_shared<EntityBehaviourRocketFlyCollide>(brick),
                          EntityBehaviourShakeCameraOnDestroy::Create(e, s.movableCameras, kBlastShake)};
    });
    // One bubble at once, then one every 2.2 s without end.
    SetConstruction(T::SpawnerOfBubbles, [&s](const auto& e, const auto&) {
        // A null entity fails this check too, since casting a null pointer gives null, and the
        // caller gets an ArgumentException naming the type and "a brick".
        auto brick = EntityAs<Brick>(e, T::SpawnerOfBubbles, "a brick");
        // Captures the local brick by reference, which is fine only because it is called before
        // this function returns. It must not be stored or handed to a behaviour.
        auto spawner = [&](float interval, int amount) {
            return std::make_shared<EntityBehaviourSpawnInstanceBrick>(brick, s.updateProvider, interval, kBubbleSpeed,
                                                                       BrickType::Node_Brick_002, s.levelController,
                                                                       s.entitiesFactory, amount);
        };
        // Two separate behaviours on the same brick, differing only in interval and amount: 0 s
        // with an amount of 1, and 2.2 s with -1, the value that stands for no limit.
        return Behaviours{spawner(0.0f, 1), spawner(2.2f, -1)};
    });
    SetConstruction(T::Vortexer, [this, &s](const auto& e, const auto&) {
        auto brick = EntityAs<Brick>(e, T::Vortexer, "a brick");
        // Both the resources and their brick part may be absent. Either gap gives a null template,
        // and the behaviour is still built with it.
        EntityTemplate vortex = s.entitiesResources && s.entitiesResources->BricksResources
                                    ? s.entitiesResources->BricksResources->GetVortex()
                                    : nullptr;
        // The second behaviour is the one T::FragmentDestroyer builds, made directly here, so a
        // vortexer brick gets it without a request of its own.
        return Behaviours{std::make_shared<EntityBehaviourVortexer>(brick, s.updateProvider, &Entities(), vortex,
                                                                    7500.0f, 30.0f),
                          std::make_shared<EntityBehaviourFragmentDestroyer>(e, s.effectsController)};
    });
    SetConstruction(T::Guster, [this, &s](const auto& e, const auto&) {
        auto brick = EntityAs<Brick>(e, T::Guster, "a brick");
        return Behaviours{
            std::make_shared<EntityBehaviourGuster>(brick, s.updateProvider, &Entities(), 5000.0f, 40.0f, 80.0f, 1.0f)};
    });
    SetConstruction(T::TimeoutBubble, [&s](const auto& e, const auto&) {
        auto brick = EntityAs<Brick>(e, T::TimeoutBubble, "a brick");
        return Behaviours{
            std::make_shared<EntityBehaviourTimeoutBubble>(brick, s.levelController, s.updateProvider, 20.0f, 1.0f)};
    });
    SetConstruction(T::Planetoid, [&s](const auto& e, const auto&) {
        // Gets the entities factory itself as well as the entity, with no check of the entity's
        // kind.
        return Behaviours{std::make_shared<EntityBehaviourPlanetoid>(e, s.entitiesFactory)};
    });
    SetConstruction(T::ApplyGravityToBat, [this, &s](const auto& e, const auto&) {
        // Power-ups ask for this type as their first behaviour, so the entity must stay a plain
        // GameEntity here. Narrowing it to a Brick would make every power-up's request throw.
        return Behaviours{
            std::make_shared<EntityBehaviourBatGravityApplyer>(e, &Entities().BatsController(), s.updateProvider)};
    });
    SetConstruction(T::SetTargetVisual, [&s](const auto& e, const auto&) {
        // A local copy of the pointer, null when there are no resources. The move below empties
        // only this copy and leaves the shared services as they were.
        auto bricks = s.entitiesResources ? s.entitiesResources->BricksResources : nullptr;
        return Behaviours{std::make_shared<EntityBehaviourSetTargetVisual>(e, std::move(bricks), false)};
    });
    SetConstruction(T::ApplyGustVisualEffect, [&s](const auto& e, const auto&) {
        return Behaviours{
            std::make_shared<EntityBehaviourApplyGustVisualEffect>(e, s.updateProvider, s.effectsController)};
    });
    SetConstruction(T::DisableCameraTracking, [](const auto& e, const auto&) {
        // Needs no service, so the function captures nothing; the brick check is its only
        // condition.
        return Behaviours{std::make_shared<EntityBehaviourBrickRemoveCameraTracking>(
            EntityAs<Brick>(e, T::DisableCameraTracking, "a brick"))};
    });
    SetConstruction(T::SpeedUpJointMotor, [this, &s](const auto& e, const auto&) {
        // The brick is checked before Entities() is reached, so a wrong entity is reported as such
        // first.
        auto brick = EntityAs<Brick>(e, T::SpeedUpJointMotor, "a brick");
        return Behaviours{std::make_shared<EntityBehaviourJointSpeedUp>(brick, s.levelController, s.updateProvider,
                                                                        &Entities().BatsController(), 0.25f, 0.5f,
                                                                        0.6f, 2.0f)};
    });
    SetConstruction(T::FixJointAngleLimits, [&s](const auto& e, const auto&) {
        auto brick = EntityAs<Brick>(e, T::FixJointAngleLimits, "a brick");
        return Behaviours{
            std::make_shared<EntityBehaviourFixJointAngleLimits>(brick, s.worldProgressController, s.updateProvider)};
    });
    SetConstruction(T::RemoveGustVortexEffect, [&s](const auto& e, const auto&) {
        auto brick = EntityAs<Brick>(e, T::RemoveGustVortexEffect, "a brick");
        return Behaviours{std::make_shared<EntityBehaviourRemoveGustVortexEffect>(brick, s.worldProgressController)};
    });
    // Gone once it has fallen out past the level's pit side of the wall.
    SetConstruction(T::DestroyOnOutOfGameField, [this, &s](const auto& e, const auto&) {
        // Read once, when the behaviour is built. Without a level controller it falls back to
        // Node_Pit_001 instead of failing, so the behaviour can be made with no level controller
        // present.
        const PitType pit = s.levelController ? s.levelController->PitType() : PitType::Node_Pit_001;
        // The wall is also looked up at this moment: the behaviour receives whatever Wall()
        // returns now, so build order between the wall and these bricks matters.
        return Behaviours{std::make_shared<EntityBehaviourDestroyOnOutOfGameField>(
            e, Entities().WallController().Wall(), s.updateProvider, pit)};
    });
}

}  // namespace Vitrel::Gameplay::Levels
