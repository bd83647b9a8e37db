/*
 * Answers the look-ups that need checks: effect pool capacities, story worlds and the next endless
 * wave. Bad keys and empty lists throw instead of yielding a default, so callers get a usable
 * reference or an exception.
 */
#include "gameplay/data/GameplayResources.h"

#include <iterator>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Random.h"
#include "gameplay/data/EntityTypeNames.h"

namespace Vitrel::Gameplay {

uint32_t GameplaySettings::GetCapacityOfType(EffectsResourceType type) const {
    auto it = _typesCapacities.find(type);
    if (it == _typesCapacities.end())
        throw Base::KeyNotFoundException(
            Base::Format("The given key '{0}' was not present in the dictionary.", ToString(type)));
    return it->second;
}

void GameplaySettings::Validate() {
    static constexpr EffectsResourceType kAll[] = {
#define VITREL_EFFECT_KIND(name, value) EffectsResourceType::name,
        VITREL_EFFECTS_RESOURCE_TYPES(VITREL_EFFECT_KIND)
#undef VITREL_EFFECT_KIND
    };
    // A matching count is taken as a complete table, and the keys themselves are not compared.
    if (_typesCapacities.size() == std::size(kAll)) return;
    // emplace does nothing for a key already present, which keeps tuned capacities.
    for (EffectsResourceType type : kAll) _typesCapacities.emplace(type, kDefaultCapacity);
}

const std::shared_ptr<WorldData>& WorldsData::GetWorld(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_worlds.size()))
        throw Base::ArgumentOutOfRangeException(
            Base::Format("World index {0} is outside the {1} story worlds", index, _worlds.size()));
    return _worlds[static_cast<size_t>(index)];
}

const std::shared_ptr<EndlessWaveData>& EndlessWaves::GetNextEndlessWave(int32_t currentWave) const {
    const auto count = static_cast<int32_t>(_waves.size());
    // An empty list would be a modulo by zero below.
    if (count == 0) throw Base::ArgumentOutOfRangeException("There are no endless waves to play");
    // With 3 warm-up waves of 10, wave 3 is still played in order, while wave 4 becomes a random
    // draw starting from 3.
    if (_warmupWaves < currentWave) currentWave = Base::Random::Range(_warmupWaves, count);
    // A negative index still lands inside the list.
    int32_t index = currentWave % count;
    // In C++ the remainder keeps the sign: -3 % 10 is -3, which becomes 7.
    if (index < 0) index += count;
    return _waves[static_cast<size_t>(index)];
}

}  // namespace Vitrel::Gameplay
