/*
 * Works out how fast each player's bat steers and registers the tuning for content loading. A
 * player index is turned into the input kind last recorded by the current source, that kind picks
 * the touch or the controller set, and a scale from the set is multiplied by the saved speed for
 * the same kind. The two sources are static, so all configuration objects share them, and
 * replacing one changes the results of later calls.
 */
#include "gameplay/data/GameplayConfig.h"

#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "engine/content/ContentType.h"

namespace Vitrel::Gameplay {

namespace {
// Borrowed pointers, never deleted here; null selects the built-in fallback. They are read and
// written without a lock.
const IPlayerInputTypes* s_playerInputTypes = nullptr;
const ISteeringSpeeds* s_steeringSpeeds = nullptr;
}  // namespace

ActiveInputType InMemoryPlayerInputTypes::LastActiveInputType(int playerIndex) const {
    // The check has to come before the cast to size_t, which would turn -1 into a huge index.
    if (playerIndex < 0 || playerIndex >= static_cast<int>(m_types.size()))
        throw Base::ArgumentOutOfRangeException(Base::Format("No input kind recorded for player {0}", playerIndex));
    return m_types[static_cast<size_t>(playerIndex)];
}

void InMemoryPlayerInputTypes::Set(int playerIndex, ActiveInputType type) {
    if (playerIndex < 0 || playerIndex >= static_cast<int>(m_types.size()))
        throw Base::ArgumentOutOfRangeException(Base::Format("No input kind recorded for player {0}", playerIndex));
    m_types[static_cast<size_t>(playerIndex)] = type;
}

// The mask test passes when either bit is set, so a value with both Controller and Keyboard still
// counts as controller play.
bool GameplayConfig::UsesControllerSettings(ActiveInputType type) {
    return Any(type & (ActiveInputType::Controller | ActiveInputType::Keyboard));
}

const GameplayConfigSettings& GameplayConfig::SettingsFor(ActiveInputType type) const {
    return UsesControllerSettings(type) ? m_controllerSettings : m_touchSettings;
}

// Uses the same test as SettingsFor, so the saved speed and the scale it multiplies belong to the
// same input kind.
float GameplayConfig::SavedSpeed(int playerIndex) const {
    const ISteeringSpeeds& speeds = SteeringSpeeds();
    return UsesControllerSettings(PlayerInputTypes().LastActiveInputType(playerIndex)) ? speeds.ControllerSpeed()
                                                                                       : speeds.TouchSpeed();
}

// With a scale of 1.5 and a saved speed of 2.0 the result is 3.0. The product is not clamped to
// the set's minimum and maximum speeds.
float GameplayConfig::GetHorizontalFinalSpeed(int playerIndex) const {
    return SettingsOf(playerIndex).m_horizontalLevelSpeedScale * SavedSpeed(playerIndex);
}

float GameplayConfig::GetVerticalFinalSpeed(int playerIndex) const {
    return SettingsOf(playerIndex).m_verticalLevelSpeedScale * SavedSpeed(playerIndex);
}

float GameplayConfig::GetCircleFinalSpeed(int playerIndex) const {
    return SettingsOf(playerIndex).m_circleLevelSpeedScale * SavedSpeed(playerIndex);
}

void GameplayConfig::SetPlayerInputTypes(const IPlayerInputTypes* source) { s_playerInputTypes = source; }
void GameplayConfig::SetSteeringSpeeds(const ISteeringSpeeds* source) { s_steeringSpeeds = source; }

// The fallback is built on the first call and lives until the program ends, so a reference to it
// stays valid. It is const, so its recorded kinds can't be changed through Set.
const IPlayerInputTypes& GameplayConfig::PlayerInputTypes() {
    static const InMemoryPlayerInputTypes fallback;
    return s_playerInputTypes ? *s_playerInputTypes : fallback;
}

const ISteeringSpeeds& GameplayConfig::SteeringSpeeds() {
    static const InMemorySteeringSpeeds fallback;
    return s_steeringSpeeds ? *s_steeringSpeeds : fallback;
}

void RegisterGameplayConfigContentTypes() {
    static std::once_flag s_once;
    // Repeated calls register nothing more. Should the registration throw, the flag stays unset
    // and the next call tries again.
    std::call_once(s_once, [] {
        using Engine::ContentType;
        using S = GameplayConfigSettings;
        // The field names are plain strings, so renaming a member leaves its content name as it
        // was.
        ContentType<S>("Vitrel.Gameplay.GameplayConfigSettings")
            .Field("m_batMoveSpeed", &S::m_batMoveSpeed)
            .Field("m_ballAlignmentSpeedFactor", &S::m_ballAlignmentSpeedFactor)
            .Field("m_speedCurve", &S::m_speedCurve)
            .Field("m_horizontalLevelSpeedScale", &S::m_horizontalLevelSpeedScale)
            .Field("m_verticalLevelSpeedScale", &S::m_verticalLevelSpeedScale)
            .Field("m_circleLevelSpeedScale", &S::m_circleLevelSpeedScale)
            .Field("m_batTurnThreshold", &S::m_batTurnThreshold)
            .Field("m_minSpeed", &S::m_minSpeed)
            .Field("m_maxSpeed", &S::m_maxSpeed)
            .Field("m_defaultSpeed", &S::m_defaultSpeed);
        ContentType<GameplayConfig>("Vitrel.Gameplay.GameplayConfig")
            .Field("_enablePCControls", &GameplayConfig::_enablePCControls)
            .Field("m_touchSettings", &GameplayConfig::m_touchSettings)
            .Field("m_controllerSettings", &GameplayConfig::m_controllerSettings);
    });
}

}  // namespace Vitrel::Gameplay
