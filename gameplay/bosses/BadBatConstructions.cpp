/*
 * Tells the behaviours factory how to build the behaviours of both bad bat bosses. Each entry
 * pairs a behaviour type with a lambda that takes the entity, casts it to a brick or a bat where
 * the behaviour needs one, and returns a list holding the one new behaviour. Services and entity
 * controllers are read when a lambda runs, not when it is installed. InstallBadBatConstructions is
 * the way in: it registers the first boss's entries and the shared ones, then calls the installer
 * for the second boss.
 */
#include "gameplay/bosses/BadBatConstructions.h"

#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourBadBat2BackingDeath.h"
#include "gameplay/bosses/EntityBehaviourBadBatIdle.h"
#include "gameplay/bosses/EntityBehaviourBadBatPitCollision.h"
#include "gameplay/bosses/EntityBehaviourBadBatSpawnAttack.h"
#include "gameplay/bosses/EntityBehaviourBadPitState.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatBall.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatOpenBall.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBatVisualTargetBall.h"
#include "gameplay/bosses/EntityBehaviourCollisionBadBrickAny.h"
#include "gameplay/bosses/EntityBehaviourCollisionBatBadBall.h"
#include "gameplay/bosses/EntityBehaviourElectricAvenueFireBeam.h"
#include "gameplay/bosses/EntityBehaviourLaunchBadBall.h"
#include "gameplay/bosses/EntityBehaviourLaunchBadBallDelay.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourBlowUpInSlowmotion.h"
#include "gameplay/entities/behaviours/EntityBehaviourSetTargetVisual.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntityBehaviourArguments.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;

namespace {

// The first bad bat slides along the top.
constexpr float kFirstHalfRange = 50.0f;
// Goes with kFirstHalfRange and kForceMulti into the first bat's idle behaviour. The second bat
// has its own three values below, so either boss can be tuned without touching the other.
constexpr float kFirstLine = 35.0f;
constexpr float kForceMulti = 200.0f;
constexpr float kGusterDelay = 2.0f;
// Used for both bosses: by the pit state and by the open-ball collision of each bat.
constexpr int kFragments = 4;
// Passed to the slow-motion blow-up, which the second boss's classic outro uses too, so a change
// shows in both places.
const Engine::Vector3 kBlowUpOffset(0.0f, 70.0f, 0.0f);
// The second guards the left side; its constructor brings the gain to 200.
constexpr float kSecondHalfRange = 30.0f;
constexpr float kSecondLine = -60.0f;
constexpr float kSecondForceMulti = 400.0f;
constexpr float kAttackDelay = 5.5f;
constexpr int kBadBricks = 5;

// Everything here depends on the factory staying where it is, since the lambdas keep its address
// and a reference to its services.
void InstallSecondBadBatConstructions(Levels::EntityBehavioursFactory& factory) {
    // A pointer, so that lambdas can copy it cheaply; capturing the reference parameter by value
    // would copy the whole factory.
    Levels::EntityBehavioursFactory* f = &factory;
    // The lambdas go on using this reference after the function returns, so the services object
    // has to stay in place for as long as they may run. In return they see the services as they
    // are when a behaviour is built.
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // Holds no state and is captured by value, because this local is gone by the time a
    // construction runs.
    auto brick = [](const std::shared_ptr<GameEntity>& e, T type) { return EntityAs<Brick>(e, type, "a brick"); };

    // The same class as the first bat's idle behaviour, but with the flag false instead of true,
    // and with 30, -60 and 400 in place of 50, 35 and 200.
    factory.SetConstruction(T::BadBat2Idle, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBadBatIdle>(
            e, false, kSecondHalfRange, kSecondLine, kSecondForceMulti, s.entitiesController,
            s.worldProgressController, s.updateProvider, Audio::AudioEventId::BossesBadBat02Initial)};
    });
    // The beam class is not specific to this boss; it is pointed at it by the brick type, so a
    // change inside that class reaches this fight too.
    factory.SetConstruction(T::BadBatFireBeam, [&s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourElectricAvenueFireBeam>(
            brick(e, T::BadBatFireBeam), s.entitiesFactory, s.updateProvider, BrickType::Node_BadBat_006, 0.0f, false)};
    });
    factory.SetConstruction(T::BadBatSpawnAttack, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBadBatSpawnAttack>(brick(e, T::BadBatSpawnAttack), kAttackDelay,
                                                                       kBadBricks, s.updateProvider, s.levelController,
                                                                       s.entitiesFactory, SharedFactory(*f))};
    });
    factory.SetConstruction(T::BadBatVisualTarget, [&s](const auto& e, const auto&) {
        // Without a resources service a null set is handed on instead of reading through a null
        // pointer here.
        auto bricks = s.entitiesResources ? s.entitiesResources->BricksResources : nullptr;
        return Made{std::make_shared<EntityBehaviourSetTargetVisual>(e, std::move(bricks), true)};
    });
    factory.SetConstruction(T::BadBatPitCollision, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBadBatPitCollision>(
            brick(e, T::BadBatPitCollision), s.levelController, &EntitiesOf(*f).BricksController(), s.effectsController)};
    });
    // Differs from the first bat's open-ball entry only in its type and in the flag, true here and
    // false there; the fragment count is shared.
    factory.SetConstruction(T::CollisionBadBat2OpenBall, [&s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourCollisionBadBatOpenBall>(
            brick(e, T::CollisionBadBat2OpenBall), kFragments, true, s.levelController, s.entitiesFactory)};
    });
    // Builds the behaviour that runs both endings of the second fight, which is why it takes so
    // many controllers: it clears the field, moves the cameras, stops the bat and plays the
    // effects and sounds.
    factory.SetConstruction(T::BadBatVisualTargetCollision, [f, &s, brick](const auto& e, const auto&) {
        // Looked up when the behaviour is built, so the controllers need not exist at install
        // time. They are passed as plain pointers, which do not keep them alive, so they have to
        // outlast the behaviour.
        LevelEntitiesController& entities = EntitiesOf(*f);
        return Made{std::make_shared<EntityBehaviourCollisionBadBatVisualTargetBall>(
            brick(e, T::BadBatVisualTargetCollision), s.worldMono, s.worldProgressController, s.movableCameras,
            s.levelController, SharedFactory(*f), s.updateProvider, &entities.BatsController(),
            &entities.BallsController(), &entities.BricksController(), &entities.FragmentsController(),
            s.effectsController, s.audioController)};
    });
    factory.SetConstruction(T::BadBat2BackingDeath, [&s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBadBat2BackingDeath>(brick(e, T::BadBat2BackingDeath),
                                                                         s.updateProvider)};
    });
}

}  // namespace

// Installs both bosses in one call; the services and the entity controllers may still be filled in
// afterwards, as long as that happens before a behaviour is built.
void InstallBadBatConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    auto brick = [](const std::shared_ptr<GameEntity>& e, T type) { return EntityAs<Brick>(e, type, "a brick"); };

    factory.SetConstruction(T::BadBatIdle, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBadBatIdle>(
            e, true, kFirstHalfRange, kFirstLine, kForceMulti, s.entitiesController, s.worldProgressController,
            s.updateProvider, Audio::AudioEventId::BossesBadBatInitial)};
    });
    factory.SetConstruction(T::BadPitState, [f, &s, brick](const auto& e, const auto&) {
        LevelEntitiesController& entities = EntitiesOf(*f);
        return Made{std::make_shared<EntityBehaviourBadPitState>(
            brick(e, T::BadPitState), 0, kFragments, s.entitiesFactory, &entities.BricksController(),
            &entities.BallsController(), &entities.BatsController(), s.effectsController, s.updateProvider,
            s.timeController, s.levelController, SharedFactory(*f), s.scoreController)};
    });
    factory.SetConstruction(T::LaunchBadBall, [&s, brick](const auto& e, const auto&) {
        // The pit type is taken from the level at the moment the launcher is built, with
        // Node_Pit_001 as the fallback when there is no level controller.
        const PitType pit = s.levelController ? s.levelController->PitType() : PitType::Node_Pit_001;
        return Made{std::make_shared<EntityBehaviourLaunchBadBall>(brick(e, T::LaunchBadBall), s.entitiesFactory,
                                                                   BallType::Node_BadBat_004, pit, s.updateProvider)};
    });
    // Receives the factory together with the type LaunchBadBall, so the entry registered above
    // under that type has to stay in step with this one.
    factory.SetConstruction(T::LaunchBadBallDelay, [f, &s](const auto& e, const auto&) {
        LevelEntitiesController& entities = EntitiesOf(*f);
        return Made{std::make_shared<EntityBehaviourLaunchBadBallDelay>(
            e, s.updateProvider, s.levelController, &entities.BallsController(), &entities.BricksController(),
            SharedFactory(*f), T::LaunchBadBall)};
    });
    factory.SetConstruction(T::CollisionBadBatBall, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourCollisionBadBatBall>(
            brick(e, T::CollisionBadBatBall), kGusterDelay, s.updateProvider, s.effectsController, SharedFactory(*f))};
    });
    factory.SetConstruction(T::CollisionBadBatOpenBall, [&s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourCollisionBadBatOpenBall>(
            brick(e, T::CollisionBadBatOpenBall), kFragments, false, s.levelController, s.entitiesFactory)};
    });
    factory.SetConstruction(T::CollisionBadBrickAny, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourCollisionBadBrickAny>(
            brick(e, T::CollisionBadBrickAny), s.entitiesFactory, s.levelController,
            &EntitiesOf(*f).BricksController(), s.rumbleController)};
    });
    // The one entry that asks for a bat and not a brick, so it casts by itself and captures
    // nothing.
    factory.SetConstruction(T::CollisionBatBadBall, [](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourCollisionBatBadBall>(
            EntityAs<Bat>(e, T::CollisionBatBadBall, "a bat"))};
    });
    // The second boss's classic outro adds this type to its weak point and looks for an
    // EntityBehaviourBlowUpInSlowmotion in the first element of the list. If another behaviour
    // were put in front, the outro would not recognise the blow-up.
    factory.SetConstruction(T::BadBatBlowUpWithSlowMo, [&s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourBlowUpInSlowmotion>(
            brick(e, T::BadBatBlowUpWithSlowMo), s.effectsController, s.timeController, s.updateProvider,
            s.audioEffectsController, kBlowUpOffset)};
    });
    // The second boss's entries use types that none of the entries above use, so the two groups do
    // not overwrite each other and their order does not matter.
    InstallSecondBadBatConstructions(factory);
}

}  // namespace Vitrel::Gameplay::Bosses
