#pragma once
// The bat-steering tuning: one set for touch play, one for controller or
// keyboard play. A configuration asset listed in "ConfigManagerData"; the
// bat control asks it for each player's speeds, the controls screen for the
// slider bounds, the saved control settings for the default speeds.
#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/Asset.h"
#include "gameplay/data/SteeringSources.h"

namespace Vitrel::Gameplay {

// One tuning set. Newly made sets hold these defaults.
class GameplayConfigSettings {
public:
    float BatMoveSpeed() const { return m_batMoveSpeed; }
    float BallAlignmentSpeedFactor() const { return m_ballAlignmentSpeedFactor; }
    const Engine::AnimationCurve& SpeedCurve() const { return m_speedCurve; }
    float HorizontalLevelSpeedScale() const { return m_horizontalLevelSpeedScale; }
    void SetHorizontalLevelSpeedScale(float value) { m_horizontalLevelSpeedScale = value; }
    float VerticalLevelSpeedScale() const { return m_verticalLevelSpeedScale; }
    void SetVerticalLevelSpeedScale(float value) { m_verticalLevelSpeedScale = value; }
    float CircleLevelSpeedScale() const { return m_circleLevelSpeedScale; }
    void SetCircleLevelSpeedScale(float value) { m_circleLevelSpeedScale = value; }
    float BatTurnThreshold() const { return m_batTurnThreshold; }
    float MinSpeed() const { return m_minSpeed; }
    float MaxSpeed() const { return m_maxSpeed; }
    float DefaultSpeed() const { return m_defaultSpeed; }

    float m_batMoveSpeed = 3.25f;
    // Applied while the ball is on track to hit the bat.
    float m_ballAlignmentSpeedFactor = 0.5555f;
    // Scales the speed by stick deflection or by how long a button is held.
    Engine::AnimationCurve m_speedCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 10.0f);
    float m_horizontalLevelSpeedScale = 1.0f;
    float m_verticalLevelSpeedScale = 1.0f;
    float m_circleLevelSpeedScale = 1.0f;
    float m_batTurnThreshold = 0.3f;
    // Bounds and default of the player-facing steering speed.
    float m_minSpeed = 0.5f;
    float m_maxSpeed = 2.5f;
    float m_defaultSpeed = 1.0f;
};

class GameplayConfig : public Engine::DataAsset {
public:
    // Controller or keyboard input steers with the controller set; a pointer
    // or nothing yet with the touch set.
    static bool UsesControllerSettings(ActiveInputType type);

    float BatMoveSpeed(int playerIndex) const { return SettingsOf(playerIndex).m_batMoveSpeed; }
    float BallAlignmentSpeedFactor(int playerIndex) const {
        return SettingsOf(playerIndex).m_ballAlignmentSpeedFactor;
    }
    const Engine::AnimationCurve& SpeedCurve() const { return SettingsOf(0).m_speedCurve; }
    // The set's level-shape scale times the player's saved speed.
    float GetHorizontalFinalSpeed(int playerIndex) const;
    float GetVerticalFinalSpeed(int playerIndex) const;
    float GetCircleFinalSpeed(int playerIndex) const;
    float BatTurnThreshold() const { return SettingsOf(0).m_batTurnThreshold; }
    // Of the given kind's set, or of player 0's when none is given.
    float MinSpeedScale(std::optional<ActiveInputType> type = std::nullopt) const { return SetFor(type).m_minSpeed; }
    float MaxSpeedScale(std::optional<ActiveInputType> type = std::nullopt) const { return SetFor(type).m_maxSpeed; }
    float DefaultSpeedScale(std::optional<ActiveInputType> type = std::nullopt) const {
        return SetFor(type).m_defaultSpeed;
    }
    bool EnablePCControls() const { return _enablePCControls; }

    const GameplayConfigSettings& SettingsFor(ActiveInputType type) const;

    // Where the players' input kinds and saved speeds come from; null puts
    // back the in-memory defaults. Not owned: each must outlive its use.
    static void SetPlayerInputTypes(const IPlayerInputTypes* source);
    static void SetSteeringSpeeds(const ISteeringSpeeds* source);
    static const IPlayerInputTypes& PlayerInputTypes();
    static const ISteeringSpeeds& SteeringSpeeds();

    bool _enablePCControls = false;
    GameplayConfigSettings m_touchSettings;
    GameplayConfigSettings m_controllerSettings;

private:
    const GameplayConfigSettings& SettingsOf(int playerIndex) const {
        return SettingsFor(PlayerInputTypes().LastActiveInputType(playerIndex));
    }
    const GameplayConfigSettings& SetFor(std::optional<ActiveInputType> type) const {
        return SettingsFor(type ? *type : PlayerInputTypes().LastActiveInputType(0));
    }
    float SavedSpeed(int playerIndex) const;
};

// Registers "Vitrel.Gameplay.GameplayConfig" and its settings record.
void RegisterGameplayConfigContentTypes();

}  // namespace Vitrel::Gameplay
