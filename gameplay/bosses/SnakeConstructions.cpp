/*
 * Fills the behaviours factory with one construction per snake behaviour type; each takes an
 * entity and returns the list of behaviours to put on it. The moves form a chain, because each is
 * built with the type that follows it: the two swim states name each other, the wind-up names the
 * lunge, and the lunge names the first swim state. The remaining types cover the wait, the body
 * and the death, and are registered on their own.
 */
#include "gameplay/bosses/SnakeConstructions.h"

#include <optional>

#include "gameplay/bosses/BossConstructionSupport.h"
#include "gameplay/bosses/BossPartners.h"
#include "gameplay/bosses/EntityBehaviourChangeSnakeAnchor.h"
#include "gameplay/bosses/EntityBehaviourSnakeBodyConnector.h"
#include "gameplay/bosses/EntityBehaviourSnakeBodyRespawner.h"
#include "gameplay/bosses/EntityBehaviourSnakeDeathAnim.h"
#include "gameplay/bosses/EntityBehaviourSnakeLungeCollision.h"
#include "gameplay/bosses/EntityBehaviourSnakeWaitBetweenAttack.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/behaviours/EntityBehaviourContinuousCameraShake.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/levels/EntityBehaviourArguments.h"

namespace Vitrel::Gameplay::Bosses {

using namespace Vitrel::Gameplay::Behaviours;
using Levels::Construct::EntityAs;
using Made = Levels::EntityBehavioursFactory::Behaviours;
using T = EntityBehaviourType;
using Engine::Vector3;

namespace {

// The swim, the wind-up and the lunge.
const Vector3 kSwimTop(0, 30, 0);
// The mirror of kSwimTop, so a full swim covers 60 units along y at x = 0.
const Vector3 kSwimBottom(0, -30, 0);
const Vector3 kWindUp(-60, 17, 0);
// Shared by both swim states and the wind-up, so changing it alters all three.
const Vector3 kSwimForce(2000, 3000, 0);
constexpr float kSwimMinForce = 3500000.0f;
// The lunge stops short of the bat by this much.
const Vector3 kLungeShort(7.5f, 0, 0);
// Against the swim's force this is 2.25 times as strong along x (4500 to 2000) and twice as strong
// along y (6000 to 3000).
const Vector3 kLungeForce(4500, 6000, 0);
// Twice the swim's minimum.
constexpr float kLungeMinForce = 7000000.0f;
constexpr float kTimeBetweenAttacks = 9.3f;
constexpr float kDeathTimer = 2.5f;
constexpr int kDeathLayer = 1;
constexpr float kDeathShake = 160.0f;

}  // namespace

// The constructions can run long after this returns, so they hold a pointer to the factory and
// refer to its services; both have to outlive them.
void InstallSnakeConstructions(Levels::EntityBehavioursFactory& factory) {
    Levels::EntityBehavioursFactory* f = &factory;
    const Levels::EntityBehavioursFactory::Services& s = factory.GetServices();
    // Builds a single move and registers nothing. The constructions below capture it by value,
    // since this local ends with the function.
    auto mover = [f, &s](const std::shared_ptr<GameEntity>& e, Vector3 target, Vector3 force, float minForce,
                         T next) {
        return std::make_shared<EntityBehaviourSnakeMove>(e, target, s.updateProvider, force, minForce,
                                                          SharedFactory(*f), std::optional<T>(next));
    };
    // Goes to the top and hands over to MoveState2, which goes to the bottom and hands back, so
    // the swim repeats until something else changes the state.
    factory.SetConstruction(T::MoveState1, [mover](const auto& e, const auto&) {
        return Made{mover(e, kSwimTop, kSwimForce, kSwimMinForce, T::MoveState2)};
    });
    factory.SetConstruction(T::MoveState2, [mover](const auto& e, const auto&) {
        return Made{mover(e, kSwimBottom, kSwimForce, kSwimMinForce, T::MoveState1)};
    });
    // Neither swim state names this type as its next, so the wind-up has to be started from
    // outside the chain. It moves at swimming force, then leads into the lunge.
    factory.SetConstruction(T::SnakePrepareAttack, [mover](const auto& e, const auto&) {
        return Made{mover(e, kWindUp, kSwimForce, kSwimMinForce, T::SnakeAttack)};
    });
    // Aimed where player one's bat is now.
    factory.SetConstruction(T::SnakeAttack, [f, mover](const auto& e, const auto&) {
        BatsController& bats = EntitiesOf(*f).BatsController();
        // The fallback target is the entity's own position, so without a bat the move is still
        // built and still leads on to MoveState1.
        Vector3 target = e->WorldPosition();
        // The target is worked out once, as the lunge is built, so a bat that moves later isn't
        // tracked. With the bat at (60, 10, 0) the target is (52.5, 10, 0).
        if (const std::shared_ptr<Bat>& playerOne = bats.PlayerBats()[0])
            target = playerOne->WorldPosition() - kLungeShort;
        else
            LogCantFind("player one's bat to lunge at");
        // The collision behaviour comes with the move, so a lunge needs no separate
        // SnakeCollision. It gets a plain pointer to the bats controller and doesn't own it.
        return Made{mover(e, target, kLungeForce, kLungeMinForce, T::MoveState1),
                          std::make_shared<EntityBehaviourSnakeLungeCollision>(e, &bats)};
    });
    // The lunge's collision behaviour on its own, without a move.
    factory.SetConstruction(T::SnakeCollision, [f](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourSnakeLungeCollision>(e, &EntitiesOf(*f).BatsController())};
    });
    factory.SetConstruction(T::SnakeWaitBetweenAttack, [f, &s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourSnakeWaitBetweenAttack>(e, s.updateProvider,
                                                                                  kTimeBetweenAttacks, SharedFactory(*f))};
    });
    factory.SetConstruction(T::SnakeBodyConnector, [](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourSnakeBodyConnector>(e)};
    });
    factory.SetConstruction(T::SnakeBodyRespawner, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourSnakeBodyRespawner>(e, s.entitiesFactory)};
    });
    // The entity is wanted as a brick here, unlike in the moves, which take it as it comes.
    factory.SetConstruction(T::SnakeHeadAnim, [f, &s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourSnakeDeathAnim>(
            EntityAs<Brick>(e, T::SnakeHeadAnim, "a brick"), s.updateProvider, SharedFactory(*f), DeathServicesOf(*f),
            Audio::AudioEventId::BossesSnakeDeath, kDeathLayer, kDeathTimer)};
    });
    factory.SetConstruction(T::SnakeFixAnchor, [&s](const auto& e, const auto&) {
        return Made{std::make_shared<EntityBehaviourChangeSnakeAnchor>(
            EntityAs<Brick>(e, T::SnakeFixAnchor, "a brick"), s.worldProgressController)};
    });
    factory.SetConstruction(T::SnakeDeathCameraShake, [&s](const auto& e, const auto&) {
        return Made{
            std::make_shared<EntityBehaviourContinuousCameraShake>(e, s.movableCameras, s.updateProvider, kDeathShake)};
    });
}

}  // namespace Vitrel::Gameplay::Bosses
