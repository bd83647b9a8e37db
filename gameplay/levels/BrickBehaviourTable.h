#pragma once
// What each brick kind is in play: the flags a new brick of the kind gets
// and the behaviour types it asks the level's behaviour factory for before
// the tail every brick shares. It is data so that the whole table (boss
// parts included) can be read and checked apart from the constructions,
// which arrive kind by kind. The entities factory walks it.
#include <optional>
#include <vector>

#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviourType.h"

namespace Vitrel::Gameplay::Levels {

struct BrickBehaviourRow {
    Gameplay::BrickType type{};
    // A flag without a value is left as the brick was spawned.
    std::optional<bool> isIndestructible;
    std::optional<bool> isMonoAutoDestroy;
    std::optional<bool> destroyImmediate;
    // The flags are set before the row's behaviours are built (their
    // constructors read them), otherwise after.
    bool flagsFirst = false;
    // Gust and vortex are turned off after everything else.
    bool disableVortexGust = false;
    // The kind's own behaviour types, in the order they are asked for.
    std::vector<EntityBehaviourType> types;
};

// The row of `type`. A value that is no brick kind has a row without flags
// or types: such a brick gets only the common tail.
const BrickBehaviourRow& BrickBehaviours(Gameplay::BrickType type);

// Every row, one for each of the 70 kinds, in value order.
const std::vector<BrickBehaviourRow>& BrickBehaviourTable();

}  // namespace Vitrel::Gameplay::Levels
