/*
 * Looks up a fight's partners by brick type or by walking hinge joints. The type lookups log a
 * miss and still return the empty result, so callers must test it; the joint walkers stay silent
 * because a chain has to end somewhere.
 */
#include "gameplay/bosses/BossPartners.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "gameplay/data/EntityTypeNames.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/BricksController.h"

namespace Vitrel::Gameplay::Bosses {

void LogCantFind(std::string_view what) { Engine::Debug::LogError("Can't find " + std::string(what)); }

std::shared_ptr<Brick> FindBrickOfType(const BricksController& bricks, BrickType type) {
    std::shared_ptr<Brick> found = bricks.GetBrickOfType(type);
    if (!found) LogCantFind("a brick of type " + ToString(type));
    return found;
}

std::vector<std::shared_ptr<Brick>> FindBricksOfTypes(const BricksController& bricks,
                                                      const std::vector<BrickType>& types) {
    std::vector<std::shared_ptr<Brick>> found = bricks.GetBricksOfTypes(types);
    if (found.empty()) {
        std::string names;
        // The separator is added once names has text, so two types A and B read "A, B".
        for (BrickType type : types) names += (names.empty() ? "" : ", ") + ToString(type);
        LogCantFind("any brick of types " + names);
    }
    return found;
}

namespace {

// A first joint partner that is not a GameEntity gives null, just like an empty list.
std::shared_ptr<GameEntity> FirstOf(const GameEntity::RigidbodyList& list) {
    return list.empty() ? nullptr : std::dynamic_pointer_cast<GameEntity>(list.front());
}

}  // namespace

std::shared_ptr<GameEntity> NextAlongJoints(GameEntity& entity) { return FirstOf(entity.JointsTo()); }

std::shared_ptr<GameEntity> PreviousAlongJoints(GameEntity& entity) { return FirstOf(entity.JointsFrom()); }

std::shared_ptr<GameEntity> EndOfChain(GameEntity& start) {
    // Requires that a shared_ptr already owns the entity.
    std::shared_ptr<GameEntity> at = start.shared_from_this();
    std::vector<const GameEntity*> seen{at.get()};
    while (std::shared_ptr<GameEntity> next = NextAlongJoints(*at)) {
        // Guards against endless walking: for A to B to C and back to B, the next entity B was
        // already seen, so C is returned. The stored pointers are compared and never dereferenced.
        for (const GameEntity* visited : seen)
            if (visited == next.get()) return at;
        seen.push_back(next.get());
        at = std::move(next);
    }
    return at;
}

}  // namespace Vitrel::Gameplay::Bosses
