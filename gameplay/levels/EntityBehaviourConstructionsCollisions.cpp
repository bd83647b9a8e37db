// The collision rules: what a ball, the bat, the pit, the wall, shards and
// storm parts do to what they touch, and the bat's catch of fragments.
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/Ball.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/Pit.h"
#include "gameplay/entities/Wall.h"
#include "gameplay/entities/behaviours/EntityBehaviourBallCollisionCreateShockwave.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBallRules.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBall.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatBrick.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatFragment.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionBatPowerup.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionDeath.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionPitAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionShardStormAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourCollisionWallAny.h"
#include "gameplay/entities/behaviours/EntityBehaviourFragmentDestroyer.h"
#include "gameplay/entities/behaviours/EntityBehaviourShakeCamera.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Levels {

using namespace Vitrel::Gameplay::Behaviours;
using Construct::Argument;
using Construct::EntityAs;
using T = EntityBehaviourType;

// Registers the building functions for the collision behaviours. When a type is asked for, its
// function narrows the entity to a Bat, Ball, Pit or Wall if the rule needs that kind, throwing on
// a mismatch, and connects the rule to the level, score, effects and other services it reports to.
// Rules that take the plain entity can be given to more than one kind, as the ball-brick rule is
// to balls and shards. Controllers of the level's entities are fetched through Entities() at build
// time, not at registration. Only the shard storm rule reads the argument list.
void EntityBehavioursFactory::AddCollisionConstructions() {
    // Refers to the factory's own services, so the stored functions below may keep using it after
    // this method ends. Making it a value would break every function that captures it.
    const Services& s = m_services;

    SetConstruction(T::FragmentDestroyer, [&s](const auto& e, const auto&) {
        // Takes the plain entity because it serves different kinds: bats ask for it by type, and
        // the Vortexer brick builds the same behaviour directly.
        return Behaviours{std::make_shared<EntityBehaviourFragmentDestroyer>(e, s.effectsController)};
    });
    SetConstruction(T::CollisionBallBrick, [&s](const auto& e, const auto&) {
        // Shards ask for this rule as well as balls, so the entity is not narrowed to a Ball.
        // Doing so would throw for each shard made with its first behaviours.
        return Behaviours{std::make_shared<EntityBehaviourCollisionBallBrick>(e, s.levelController, s.rumbleController,
                                                                              s.effectsController)};
    });
    SetConstruction(T::CollisionPitAny, [this, &s](const auto& e, const auto&) {
        // Reached for any data derived from LevelPitData, but the entity made from it must itself
        // be a Pit, or EntityAs throws here.
        return Behaviours{std::make_shared<EntityBehaviourCollisionPitAny>(
            EntityAs<Pit>(e, T::CollisionPitAny, "a pit"), s.levelController, s.effectsController, s.scoreController,
            &Entities().BallsController(), s.rumbleController)};
    });
    SetConstruction(T::CollisionBatBall, [&s](const auto& e, const auto&) {
        // Bats on bonus levels get this rule too, since only the storm, launch, gust, shield and
        // power drain are held back from them.
        return Behaviours{std::make_shared<EntityBehaviourCollisionBatBall>(
            EntityAs<Bat>(e, T::CollisionBatBall, "a bat"), s.scoreController, s.powerController, s.rumbleController,
            s.effectsController, s.levelController)};
    });
    // The bat-brick rule, and the shake when a brick hits the bat. The level
    // label is the full HUD's; without one the rule shows none.
    SetConstruction(T::CollisionBatBrick, [this, &s](const auto& e, const auto&) {
        // Narrowed once and shared by both behaviours below, so the rule and the shake work on the
        // same bat.
        auto bat = EntityAs<Bat>(e, T::CollisionBatBrick, "a bat");
        LevelEntitiesController& level = Entities();
        // The list order is also the build order. The shake strength of 60 is written here and is
        // separate from the 90 used for brick blasts, so tuning one leaves the other alone.
        return Behaviours{std::make_shared<EntityBehaviourCollisionBatBrick>(
                              bat, s.levelController, &level.BallsController(), &level.BricksController(),
                              s.livesController, s.scoreController, s.powerController, s.effectsController,
                              s.hudLevelLabel, s.rumbleController, s.updateProvider),
                          std::make_shared<EntityBehaviourShakeCameraOnCollisionBatBrick>(bat, s.movableCameras, 60.0f)};
    });
    SetConstruction(T::CollisionBatPowerup, [this, &s](const auto& e, const auto&) {
        LevelEntitiesController& level = Entities();
        // The level reference lives only for this call; what the behaviour receives are the
        // addresses of its controllers, which must stay valid for as long as the behaviour uses
        // them.
        return Behaviours{std::make_shared<EntityBehaviourCollisionBatPowerup>(
            EntityAs<Bat>(e, T::CollisionBatPowerup, "a bat"), s.levelController, s.powerController,
            s.scoreController, &level.FragmentsController(), s.livesController, &level.BallsController(),
            s.effectsController, s.powerUpMessageDisplay, s.rumbleController)};
    });
    SetConstruction(T::CollisionWallAny, [](const auto& e, const auto&) {
        return Behaviours{
            std::make_shared<EntityBehaviourCollisionWallAny>(EntityAs<Wall>(e, T::CollisionWallAny, "a wall"))};
    });
    SetConstruction(T::CollisionBatFragment, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourCollisionBatFragment>(
            EntityAs<Bat>(e, T::CollisionBatFragment, "a bat"), s.levelController, s.powerController,
            s.scoreController, s.entitiesFactory, s.effectsController, s.achievementsController)};
    });
    SetConstruction(T::CollisionDeath, [&s](const auto& e, const auto&) {
        // A shard asks for this before its ball-brick rule, so keep that order in mind when
        // changing either.
        return Behaviours{std::make_shared<EntityBehaviourCollisionDeath>(e, s.updateProvider)};
    });
    SetConstruction(T::CollisionBallWall, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourCollisionBallWall>(e, s.effectsController, s.scoreController)};
    });
    SetConstruction(T::CollisionBallCreateShockwave, [this, &s](const auto& e, const auto&) {
        // Requested for every ball kind except the bonus ball, whose first behaviours stop before
        // this one. The plain entity is enough here, while the ball-ball rule insists on a Ball.
        return Behaviours{std::make_shared<EntityBehaviourBallCollisionCreateShockwave>(
            e, &Entities().BricksController(), s.effectsController, 15.0f)};
    });
    SetConstruction(T::CollisionBallBall, [&s](const auto& e, const auto&) {
        return Behaviours{std::make_shared<EntityBehaviourCollisionBallBall>(
            EntityAs<Ball>(e, T::CollisionBallBall, "a ball"), s.effectsController)};
    });
    // args[0]: the impact effect's template object.
    SetConstruction(T::CollisionShardStormAny, [](const auto& e, const std::vector<std::any>& args) {
        // The stored value must be exactly an Engine::GameObject*. A null pointer of that type
        // passes, which is what EntitiesFactory sends when there is no effect template; a bare
        // nullptr in the list has another type and throws, as does an empty list.
        auto* impact = Argument<Engine::GameObject*>(args, 0, T::CollisionShardStormAny, "the impact template object");
        return Behaviours{std::make_shared<EntityBehaviourCollisionShardStormAny>(e, impact)};
    });
}

}  // namespace Vitrel::Gameplay::Levels
