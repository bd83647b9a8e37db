// The mothership's behaviour types with their tuning: the face's cycle, the
// levers, the cannons and their fire, the gust, the patrols and the follow,
// the laser and the death.
#include "gameplay/bosses/XenonConstructions.h"

#include <optional>

#include "engine/runtime/Vector3.h"
#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/EntityBehaviourFollowPlayer.h"
#include "gameplay/bosses/EntityBehaviourLaserAttack.h"
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonCollision.h"
#include "gameplay/bosses/EntityBehaviourPlanetoidCannonFire.h"
#include "gameplay/bosses/EntityBehaviourReverseLevers.h"
#include "gameplay/bosses/EntityBehaviourXenonAlienGustTimeout.h"
#include "gameplay/bosses/EntityBehaviourXenonBricksConfigue.h"
#include "gameplay/bosses/EntityBehaviourXenonCannonController.h"
#include "gameplay/bosses/EntityBehaviourXenonDestroy.h"
#include "gameplay/bosses/EntityBehaviourXenonEntrance.h"
#include "gameplay/bosses/EntityBehaviourXenonFaceController.h"
#include "gameplay/bosses/EntityBehaviourXenonPrepareAttack.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourGuster.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/levels/EntityBehaviourArguments.h"
#include "gameplay/levels/EntityBehavioursFactory.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;
using Engine::Vector3;

namespace {

// The patrol at the back (MoveState1 to 3) and the forward one (4 to 6).
const Vector3 kPost(-70, 0, 0);
// Shares its x with kPost and kBackLow, so the patrol at the back runs straight up and down, 24
// units from end to end.
const Vector3 kBackHigh(-70, 12, 0);
const Vector3 kBackLow(-70, -12, 0);
// 43 units to the right of kPost. Only XenonMoveState4 goes here, as the opening step of the
// forward patrol.
const Vector3 kForward(-27, 0, 0);
// The forward sweep runs at x = -54, not at kForward's -27, so after its advance the ship drops
// back 27 units and then covers 48 units along y.
const Vector3 kForwardHigh(-54, 24, 0);
const Vector3 kForwardLow(-54, -24, 0);
const Vector3 kPatrolForce(2500, 2500, 0);
// Two fifths of kPatrolForce, used only by the two sweeping states; the advance to kForward still
// uses the full force.
const Vector3 kForwardPatrolForce(1000, 1000, 0);
// All six patrol states share this minimum, including the two with the weaker force.
constexpr float kPatrolMinForce = 300000.0f;
// Along y only, at most a tenth of this.
const Vector3 kFollowForce(0, 100000, 0);
// The face's gust.
constexpr float kGustForce = 30000.0f;
constexpr float kGustRadius = 110.0f;
constexpr float kGustAngle = 180.0f;
constexpr float kGustBallRadius = 0.5f;
// The cannons' first shots.
constexpr float kFirstCannonDelay = 0.8f;
// Half a unit of time after the first cannon, so the opening shots are staggered.
constexpr float kSecondCannonDelay = 1.3f;
constexpr float kFirstCannonFastDelay = 2.5f;
// In the fast pair the order turns round: this cannon opens at 1.7 and the first follows at 2.5.
constexpr float kSecondCannonFastDelay = 1.7f;

}  // namespace

// Registration only: no behaviour is built here. The stored lambdas use the factory through a
// pointer and refer to its services, so both must outlive them.
void InstallXenonConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // The type is passed again by hand at each use, and has to match the type being registered.
    auto brick = [](const std::shared_ptr<GameEntity>& e, T type) { return EntityAs<Brick>(e, type, "a brick"); };
    // A lambda and not a stored pointer, so the entities controller is asked for each time a
    // behaviour is built instead of once at install. The pointer it returns isn't owned by the
    // behaviour that gets it.
    auto bricks = [f]() -> const BricksController* { return &EntitiesOf(*f).BricksController(); };

    // Gets the world progress controller, as the levers' configuration does; the other
    // constructions here don't.
    factory.SetConstruction(T::XenonEntrance, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonEntrance>(brick(e, T::XenonEntrance), SharedFactory(*f),
                                                                   s.updateProvider, s.worldProgressController)};
    });
    factory.SetConstruction(T::XenonPrepareAttack, [f, &s, brick, bricks](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonPrepareAttack>(brick(e, T::XenonPrepareAttack), bricks(),
                                                                        SharedFactory(*f), s.updateProvider)};
    });
    // Gets only its brick and the factory, with no update provider.
    factory.SetConstruction(T::XenonFaceController, [f, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonFaceController>(brick(e, T::XenonFaceController), SharedFactory(*f))};
    });
    factory.SetConstruction(T::ReverseLevers, [&s, brick, bricks](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourReverseLevers>(brick(e, T::ReverseLevers), bricks(), s.updateProvider)};
    });
    // Takes the entity as it comes, without going through the brick helper, and finds the parts it
    // needs through the bricks controller.
    factory.SetConstruction(T::XenonLeversConfigure, [&s, bricks](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonBricksConfigue>(e, bricks(), s.worldProgressController)};
    });
    factory.SetConstruction(T::XenonCannonsController, [f, brick, bricks](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonCannonController>(brick(e, T::XenonCannonsController), bricks(),
                                                                           SharedFactory(*f))};
    });
    // The one construction here that is handed the movable cameras.
    factory.SetConstruction(T::XenonPlanetoidCannonCollision, [f, &s, brick, bricks](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourPlanetoidCannonCollision>(
            brick(e, T::XenonPlanetoidCannonCollision), bricks(), SharedFactory(*f), s.movableCameras)};
    });
    // Registers one firing type. The outer lambda may refer to the factory directly because it is
    // used only during this call; the inner one is stored, so it copies the type and the delay,
    // which would otherwise be gone when it runs.
    auto fire = [&factory, f, &s, brick](T type, float delay) {
        factory.SetConstruction(type, [f, &s, brick, type, delay](const auto& e, const auto&) {
            return Made{std::make_shared<EntityBehaviourPlanetoidCannonFire>(
                brick(e, type), s.entitiesFactory, &EntitiesOf(*f).WallController(), s.updateProvider, delay)};
        });
    };
    // Four types share one behaviour class and differ only in their delay, so a new firing pattern
    // needs a type and a constant but no new class.
    fire(T::XenonPlanetoidCannonDelay1, kFirstCannonDelay);
    fire(T::XenonPlanetoidCannonDelay2, kSecondCannonDelay);
    fire(T::XenonPlanetoidCannonFast, kFirstCannonFastDelay);
    fire(T::XenonPlanetoidCannonFastDelay, kSecondCannonFastDelay);
    // Receives the whole entities controller, where the laser gets the entities factory and the
    // follow gets only the bats.
    factory.SetConstruction(T::XenonAlienGust, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourGuster>(brick(e, T::XenonAlienGust), s.updateProvider, &EntitiesOf(*f),
                                                            kGustForce, kGustRadius, kGustAngle, kGustBallRadius)};
    });
    factory.SetConstruction(T::XenonAlienGustTimeout, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonAlienGustTimeout>(brick(e, T::XenonAlienGustTimeout),
                                                                           SharedFactory(*f), s.updateProvider)};
    });

    // Unlike the snake's helper of the same name, this one registers the construction itself. The
    // target, force and next type are copied into the stored lambda, because the parameters end
    // with each call.
    auto mover = [&factory, f, &s](T type, Vector3 target, Vector3 force, T next) {
        factory.SetConstruction(type, [f, &s, target, force, next](const auto& e, const auto&) {
            return Made{std::make_shared<EntityBehaviourSnakeMove>(e, target, s.updateProvider, force, kPatrolMinForce,
                                                                   SharedFactory(*f), std::optional<T>(next))};
        });
    };
    // The entry to the patrol at the back. No state here names it as next, so it runs once: post,
    // high, low, high, low and so on between states 2 and 3.
    mover(T::XenonMoveState1, kPost, kPatrolForce, T::XenonMoveState2);
    mover(T::XenonMoveState2, kBackHigh, kPatrolForce, T::XenonMoveState3);
    // Goes back to state 2 and not to state 1, so the loop never passes through the post again.
    mover(T::XenonMoveState3, kBackLow, kPatrolForce, T::XenonMoveState2);
    // The entry to the forward patrol, built the same way: it advances once, then states 5 and 6
    // alternate. No move links the two patrols, so going from one to the other means starting
    // state 1 or 4 from outside.
    mover(T::XenonMoveState4, kForward, kPatrolForce, T::XenonMoveState5);
    mover(T::XenonMoveState5, kForwardHigh, kForwardPatrolForce, T::XenonMoveState6);
    mover(T::XenonMoveState6, kForwardLow, kForwardPatrolForce, T::XenonMoveState5);

    // This movement has no next type and isn't given the factory, so unlike the patrols it names
    // no state to follow it.
    factory.SetConstruction(T::XenonFollowPlayer, [f, &s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourFollowPlayer>(e, kFollowForce, &EntitiesOf(*f).BatsController(),
                                                                  s.updateProvider)};
    });
    factory.SetConstruction(T::XenonLaserAttack, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourLaserAttack>(brick(e, T::XenonLaserAttack), s.entitiesFactory,
                                                                 SharedFactory(*f), s.updateProvider)};
    });
    // The death services are fetched as the behaviour is built, in the same way as for the snake's
    // death.
    factory.SetConstruction(T::XenonDestroy, [f, &s, brick](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourXenonDestroy>(brick(e, T::XenonDestroy), DeathServicesOf(*f),
                                                                  SharedFactory(*f), s.updateProvider)};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
