/*
 * Installs the constructions of the octopus fight and, through them, the order of the head's
 * moves, since each mover is given the type that follows it. The flight leads to the prepare
 * stage, and that into two drift moves that name each other and so have no end of their own. What
 * breaks the drift is the periodic behaviour added with the prepare stage, which is given the
 * aggression move. Aggression leads to the attack, and the attack back to the prepare stage.
 */
#include "gameplay/bosses/OctopusConstructions.h"

#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourOctopusDeathAnim.h"
#include "gameplay/bosses/EntityBehaviourOctopusEntrance.h"
#include "gameplay/bosses/EntityBehaviourOctopusFaceHit.h"
#include "gameplay/bosses/EntityBehaviourOctopusTenticlesController.h"
#include "gameplay/bosses/EntityBehaviourPeriodic.h"
#include "gameplay/bosses/EntityBehaviourTenticleDeath.h"
#include "gameplay/bosses/EntityBehaviourTenticlesRespawner.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourCreateFragmentsOnDestroy.h"
#include "gameplay/entities/behaviours/EntityBehaviourReverseMotorSpeed.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticleSetLimits.h"
#include "gameplay/levels/EntitiesFactory.h"
#include "gameplay/levels/EntityBehaviourArguments.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::Argument;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;
using Engine::Vector3;

namespace {

// The head's moves: where to, how hard.
const Vector3 kFleeTo(-110, 0, 0);
// The hardest push of all the moves: twice the prepare force and three times the drift force.
const Vector3 kFleeForce(24000, 24000, 0);
constexpr float kFleeMinForce = 35000000.0f;
const Vector3 kPrepareAt(-40, -20, 0);
const Vector3 kPrepareForce(12000, 12000, 0);
const Vector3 kAttackAt(0, -10, 0);
const Vector3 kAttackForce(15000, 15000, 0);
const Vector3 kDriftUp(-50, 20, 0);
// The same point as kPrepareAt. The prepare stage hands over to OctopusMoveState2, which aims
// here, so the head is already in place and the first real travel of the drift is the way up to
// kDriftUp.
const Vector3 kDriftDown(-40, -20, 0);
const Vector3 kDriftForce(8000, 8000, 0);
// Used by every move but the flight, which has its own 35 million.
constexpr float kMinForce = 21000000.0f;
// Must leave room for the head to reach kPrepareAt and drift, as it is counted from the start of
// the prepare stage.
constexpr float kTimeBetweenAttacks = 9.3f;
constexpr float kAggressionShake = 100.0f;
// The tentacles' hinge limits, radians: loose while the head drifts, stiff
// as it strikes.
constexpr float kLooseLimit = 0.5f;
// About 2.9 degrees to either side, against some 28.6 for the loose limit.
constexpr float kStiffLimit = 0.05f;

}  // namespace

// The stored functions run long after this returns, so they hold the factory by pointer and the
// helpers below by copy. The services are read when a behaviour is built, not now.
void InstallOctopusConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // Binds the factory, so that each move below states only its target, its forces and its
    // successor.
    auto mover = [f](const std::shared_ptr<GameEntity>& e, Vector3 target, Vector3 force, float minForce, T next) {
        return MakeMover(*f, e, target, force, minForce, next);
    };
    // Symmetric about zero: a limit of 0.5 gives the range -0.5 to 0.5.
    auto limits = [](const std::shared_ptr<GameEntity>& e, float limit) {
        return std::make_shared<EntityBehaviourTenticleSetLimits>(e, -limit, limit);
    };
    factory.SetConstruction(T::OctopusEntry, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourOctopusEntrance>(e, s.worldProgressController)};
    });
    factory.SetConstruction(T::OctopusRun, [mover](const auto& e, const auto&) {
        return Made{mover(e, kFleeTo, kFleeForce, kFleeMinForce, T::OctopusPrepareAttack)};
    });
    // One type brings two behaviours, the reaction to hits and the death, both on the same brick.
    // Asking for the face hit is therefore enough to have the death in place.
    factory.SetConstruction(T::OctopusFaceHit, [f, &s](const auto& e, const auto&) {
        auto face = EntityAs<Brick>(e, T::OctopusFaceHit, "a brick");
        return Made{std::make_shared<EntityBehaviourOctopusFaceHit>(face, s.updateProvider,
                                                                    &EntitiesOf(*f).BatsController(), SharedFactory(*f)),
                    std::make_shared<EntityBehaviourOctopusDeathAnim>(face, DeathServicesOf(*f), s.updateProvider,
                                                                      SharedFactory(*f))};
    });
    // Three behaviours side by side: the timer, the move and the limits. The loose limits are set
    // again on each pass because the attack before it has stiffened them.
    factory.SetConstruction(T::OctopusPrepareAttack, [f, &s, mover, limits](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourPeriodic>(e, kTimeBetweenAttacks, T::OctopusShowAggression,
                                                              SharedFactory(*f), s.updateProvider,
                                                              Audio::AudioEventId::BossesOctopusPrepareAttack),
                    mover(e, kPrepareAt, kPrepareForce, kMinForce, T::OctopusMoveState2), limits(e, kLooseLimit)};
    });
    // After the aggression move the head already stands at kAttackAt, so what this stage adds is
    // the stiff limits. Its successor closes the cycle.
    factory.SetConstruction(T::OctopusAttack, [mover, limits](const auto& e, const auto&) {
        return Made{mover(e, kAttackAt, kAttackForce, kMinForce, T::OctopusPrepareAttack), limits(e, kStiffLimit)};
    });
    // Nothing in the fight asks for it; it hands over to the snake's move.
    factory.SetConstruction(T::OctopusMoveDownToAttack, [mover](const auto& e, const auto&) {
        return Made{mover(e, kAttackAt, kAttackForce, kMinForce, T::MoveState2)};
    });
    // Goes to the attack's own target with the attack's force, while the camera shakes. It sets no
    // limits, so the tentacles stay loose until OctopusAttack follows.
    factory.SetConstruction(T::OctopusShowAggression, [mover, &s](const auto& e, const auto&) {
        return Made{mover(e, kAttackAt, kAttackForce, kMinForce, T::OctopusAttack),
                    std::make_shared<EntityBehaviourContinuousCameraShake>(e, s.movableCameras, s.updateProvider,
                                                                           kAggressionShake)};
    });
    // The two drift moves name each other: up to (-50, 20), down to (-40, -20), and up again.
    // Neither leads out of the pair.
    factory.SetConstruction(T::OctopusMoveState1, [mover](const auto& e, const auto&) {
        return Made{mover(e, kDriftUp, kDriftForce, kMinForce, T::OctopusMoveState2)};
    });
    factory.SetConstruction(T::OctopusMoveState2, [mover](const auto& e, const auto&) {
        return Made{mover(e, kDriftDown, kDriftForce, kMinForce, T::OctopusMoveState1)};
    });
    factory.SetConstruction(T::Oscillate, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourReverseMotorSpeed>(e, s.updateProvider, s.worldProgressController)};
    });
    // The bricks controller is looked up when the behaviour is built, so the entities need not
    // exist at installation.
    factory.SetConstruction(T::TentacleController, [f, &s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourOctopusTenticlesController>(
            EntityAs<Brick>(e, T::TentacleController, "a brick"), s.worldProgressController, s.entitiesFactory,
            s.effectsController, s.updateProvider, &EntitiesOf(*f).BricksController(), s.worldMono)};
    });
    // Takes any entity, where the tentacle controller and the tentacle's death insist on a brick.
    factory.SetConstruction(T::TentacleRespawner, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourTenticlesRespawner>(e, s.levelController, s.updateProvider)};
    });
    factory.SetConstruction(T::TenticleDeath, [f, &s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourTenticleDeath>(EntityAs<Brick>(e, T::TenticleDeath, "a brick"),
                                                                   SharedFactory(*f), s.effectsController)};
    });
    // args[0]: how many fragments; args[1]: the brick they appear at.
    factory.SetConstruction(T::TenticleSpawnFragmentsAndEffectProxy, [&s](const auto& e, const std::vector<std::any>& args) {
        constexpr T type = T::TenticleSpawnFragmentsAndEffectProxy;
        auto brick = EntityAs<Brick>(e, type, "a brick");
        // std::any keeps the exact type put into it, so callers should pack a plain int here and a
        // std::shared_ptr<Brick> next, not an unsigned or a pointer to a derived class.
        const int amount = Argument<int>(args, 0, type, "the number of fragments, an int");
        auto proxy = Argument<std::shared_ptr<Brick>>(args, 1, type, "the proxy brick");
        // Two bricks go in: the one that carries the behaviour, then the proxy. They have the same
        // type, so swapping them would still compile.
        return Made{std::make_shared<EntityBehaviourCreateFragmentsOnDestroy>(
            s.levelController, s.scoreController, s.entitiesFactory, amount, std::move(brick), std::move(proxy))};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
