#pragma once
// How a fight finds its partners: bricks by type in the level, entities
// along the hinge chain (JointsTo points toward the tail, JointsFrom toward
// the head), behaviours by class. A partner that is missing is logged as an
// error beginning "Can't find" and comes back null; the fight goes on
// without it.
#include <memory>
#include <string_view>
#include <vector>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/GameEntity.h"

namespace Vitrel::Gameplay {
class Brick;
class BricksController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Bosses {

// Logs "Can't find <what>" through the engine's error log.
void LogCantFind(std::string_view what);

// The level's first brick of `type`; null (and logged) when there is none.
std::shared_ptr<Brick> FindBrickOfType(const BricksController& bricks, BrickType type);
// The level's bricks of any of `types`, in spawn order; logged when empty.
std::vector<std::shared_ptr<Brick>> FindBricksOfTypes(const BricksController& bricks,
                                                      const std::vector<BrickType>& types);

// The first entity the entity's own joints connect to (toward the tail), or
// the first one whose joints connect to it (toward the head); null at an
// end of the chain. Not logged: an end is no error.
std::shared_ptr<GameEntity> NextAlongJoints(GameEntity& entity);
std::shared_ptr<GameEntity> PreviousAlongJoints(GameEntity& entity);
// The tail: the entity reached by following the first entry of JointsTo
// until it is empty. A chain that loops back ends where it would repeat.
std::shared_ptr<GameEntity> EndOfChain(GameEntity& start);

// The entity's behaviour of class T; null (and logged with `what`) when it
// has none.
template <class T>
std::shared_ptr<T> FindBehaviour(const GameEntity& entity, std::string_view what) {
    std::shared_ptr<T> found = entity.GetBehaviour<T>();
    if (!found) LogCantFind(what);
    return found;
}

}  // namespace Vitrel::Gameplay::Bosses
