/*
 * Holds the construction of a level record and the two steps that need logic: the brick number
 * override and the bat record derived from the pit.
 */
#include "gameplay/data/LevelData.h"

namespace Vitrel::Gameplay {

LevelData::LevelData(std::string name, std::string label, std::string localKey, int32_t overrideBricksNumber,
                     bool showBossBar, Engine::Vector2 clearZoneStart, Engine::Vector2 clearZoneEnd)
    : _label(std::move(label)), _name(std::move(name)), _localKey(std::move(localKey)),
      _overrideBricksNumber(overrideBricksNumber), _showBossBar(showBossBar), ClearZoneStart(clearZoneStart),
      ClearZoneEnd(clearZoneEnd) {}

void LevelData::TryOverrideBricksNumber(int32_t& bricksNumber) const {
    if (_overrideBricksNumber >= 0) bricksNumber = _overrideBricksNumber;
}

LevelBatData LevelData::MakeBat(int32_t playerIndex) const {
    LevelPitData pit;
    // Scale is set to 1 and rotation stays zero, so the pit's own scale does not reach the bat
    // record; without a pit the default record is used.
    if (LevelPit)
        pit = LevelPitData(LevelPit->Type(), LevelPit->Position(), Engine::Vector3(1.0f, 1.0f, 1.0f),
                           LevelPit->BatMoveAnimation(), LevelPit->IsBonusLevel());
    return LevelBatData(pit, playerIndex);
}

}  // namespace Vitrel::Gameplay
