/*
 * Guards access to a world's levels, replaces imported world and wave data, and draws a wave's
 * brick set. Filling a world leaves its hand-set mode, index and music alone.
 */
#include "gameplay/data/WorldData.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Random.h"

namespace Vitrel::Gameplay {

const std::shared_ptr<LevelData>& WorldData::Level(int32_t index) const {
    // With 3 levels, 0 to 2 pass while -1 and 3 throw. The check must precede the cast, which
    // would turn -1 into a huge index.
    if (index < 0 || index >= LevelCount())
        throw Base::ArgumentOutOfRangeException(
            Base::Format("Level index {0} is outside the {1} levels of world {2}", index, LevelCount(), _worldIndex));
    return _levelDatas[static_cast<size_t>(index)];
}

void WorldData::Fill(const WorldData& other) {
    _title = other._title;
    _levelDatas = other._levelDatas;
}

void WorldData::Fill(std::string title, LevelList levels) {
    _title = std::move(title);
    _levelDatas = std::move(levels);
}

EndlessWaveData::EndlessWaveData(std::string name, std::string levelLabel, int32_t waveLength,
                                 int32_t minBrickNumber, bool timeoutSets, std::vector<int32_t> brickSetIds)
    : _name(std::move(name)), _levelLabel(std::move(levelLabel)), _waveLength(static_cast<float>(waveLength)),
      _minBricks(minBrickNumber), _timeoutSets(timeoutSets),
      _brickSetIds(std::move(brickSetIds)) {}

int32_t EndlessWaveData::GetBrickSetID() const {
    // This test comes before the empty check, so a wave of length 0 may have no sets.
    if (!(_waveLength > 0.0f)) return 0;
    const auto count = static_cast<int32_t>(_brickSetIds.size());
    if (count == 0)
        throw Base::ArgumentOutOfRangeException(
            Base::Format("Endless wave {0} has a length but no brick sets to draw from", _name));
    // Relies on Range leaving out its upper bound: with 3 sets the index must be 0 to 2.
    return _brickSetIds[static_cast<size_t>(Base::Random::Range(0, count))];
}

void EndlessWaveData::Fill(const EndlessWaveData& other) {
    _name = other._name;
    _levelLabel = other._levelLabel;
    _waveLength = other._waveLength;
    _minBricks = other._minBricks;
    _timeoutSets = other._timeoutSets;
    _brickSetIds = other._brickSetIds;
}

}  // namespace Vitrel::Gameplay
