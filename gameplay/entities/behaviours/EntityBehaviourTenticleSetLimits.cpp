/*
 * Collects the tentacle controllers reachable over joints from one entity and passes them angle
 * limits converted from radians to degrees; the constructor does all the work, and the search is a
 * static function that can be called without changing any limits.
 */
#include "gameplay/entities/behaviours/EntityBehaviourTenticleSetLimits.h"

#include <algorithm>

#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticlesController.h"

namespace Vitrel::Gameplay::Behaviours {

namespace {

void Walk(GameEntity& at, std::vector<const GameEntity*>& seen,
          std::vector<std::shared_ptr<EntityBehaviourTenticlesController>>& found) {
    // Joints can lead back to an entity already visited, so each is marked before its own joints
    // are followed; without this a loop would recurse without end and a shared controller would be
    // listed twice.
    if (std::find(seen.begin(), seen.end(), &at) != seen.end()) return;
    seen.push_back(&at);
    if (auto controller = at.GetBehaviour<EntityBehaviourTenticlesController>()) {
        found.push_back(std::move(controller));
        return;
    }
    // A snapshot: nothing here changes the lists, but a walk never trusts a
    // list it does not own.
    const GameEntity::RigidbodyList next = at.JointsTo();
    for (const auto& body : next)
        if (auto* entity = dynamic_cast<GameEntity*>(body.get())) Walk(*entity, seen, found);
}

}  // namespace

std::vector<std::shared_ptr<EntityBehaviourTenticlesController>> EntityBehaviourTenticleSetLimits::FindControllers(
    GameEntity& from) {
    std::vector<const GameEntity*> seen;
    std::vector<std::shared_ptr<EntityBehaviourTenticlesController>> found;
    Walk(from, seen, found);
    return found;
}

EntityBehaviourTenticleSetLimits::EntityBehaviourTenticleSetLimits(std::shared_ptr<GameEntity> entity,
                                                                   float minRadians, float maxRadians)
    : EntityBehaviour(std::move(entity)) {
    // The limits arrive in radians: 0.5 becomes about 28.65 degrees.
    for (const auto& controller : FindControllers(gameEntity()))
        controller->SetJointsLimits(minRadians * RadiansToDegrees, maxRadians * RadiansToDegrees);
    // Destroyed before it is attached: the entity does not take it.
    gameEntity().RemoveBehaviour(this);
}

}  // namespace Vitrel::Gameplay::Behaviours
