/*
 * Turns behaviour types into text through a name table built at compile time from the header's
 * list.
 */
#include "gameplay/entities/EntityBehaviourType.h"

#include <array>
#include <string_view>

namespace Vitrel::Gameplay {
namespace {

constexpr std::array<std::string_view, kEntityBehaviourTypeCount> MakeNames() {
    std::array<std::string_view, kEntityBehaviourTypeCount> names{};
// #name makes the entry's identifier a string: X(Bomb, 0) becomes names[0] = "Bomb".
#define VITREL_ENTITY_BEHAVIOUR_NAME(name, value) names[value] = #name;
    VITREL_ENTITY_BEHAVIOUR_TYPES(VITREL_ENTITY_BEHAVIOUR_NAME)
#undef VITREL_ENTITY_BEHAVIOUR_NAME
    return names;
}

constexpr std::array<std::string_view, kEntityBehaviourTypeCount> kNames = MakeNames();

// Every value from 0 to 151 is named exactly once.
constexpr bool AllNamed() {
    // A slot no entry wrote is still empty, which exposes a gap.
    for (std::string_view n : kNames)
        if (n.empty()) return false;
    return true;
}
static_assert(AllNamed(), "EntityBehaviourType must name every value from 0 to 151");

}  // namespace

std::string ToString(EntityBehaviourType type) {
    auto value = static_cast<int32_t>(type);
    // Guards the index: 151 gives "CollisionShardStormAny", while 152 gives "152" and -1 gives
    // "-1".
    if (value < 0 || value >= kEntityBehaviourTypeCount) return std::to_string(value);
    return std::string(kNames[static_cast<size_t>(value)]);
}

}  // namespace Vitrel::Gameplay
