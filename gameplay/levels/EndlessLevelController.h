#pragma once
// The level controller of the endless-like modes (endless, time attack and
// their co-op forms): one level that never ends by itself, into which waves
// of bricks are added while the bricks speed up. A target brick drops a
// power-up when destroyed; a picked power-up becomes a modifier for 10 s;
// the score multiplier decays towards the number of balls in play.
//
//   built -> LevelStarted: decay task, background animation, per frame:
//            speed steps, waves (when the clear zone is free), target and
//            modifier timers -> ended (goals) -> Destroy
#include <array>
#include <memory>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "gameplay/data/GameMode.h"
#include "gameplay/entities/EndlessLevelController.h"
#include "gameplay/levels/LevelController.h"

namespace Vitrel::Gameplay {
class Brick;
class EndlessWaveData;
class EndlessWaves;
class IDestroyable;
class LevelData;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Levels {

class EndlessLevelController final : public Levels::LevelController, public Gameplay::EndlessLevelController {
public:
    static constexpr float kEndlessBrickMaxSpeed = 7.0f;
    static constexpr int kEndlessBrickSpeedTimesLength = 14;
    static constexpr float kEndlessBrickSpeedupFactor = 0.5f;
    using SpeedTimes = std::array<float, kEndlessBrickSpeedTimesLength>;
    // Seconds of play after which each speed step is taken; equal
    // neighbours take two steps on consecutive frames.
    static constexpr SpeedTimes kEndlessBrickSpeedTimes = {30,  30,   90,   240,  360,  480,  720,
                                                           960, 1200, 1440, 1680, 1920, 2160, 2400};
    static constexpr SpeedTimes kTimeAttackBrickSpeedTimes = {0,   0,   70,  70,  140, 140, 210,
                                                              210, 280, 280, 350, 350, 420, 420};
    static constexpr SpeedTimes kEndlessCoopBrickSpeedTimes = {0,   0,    90,   240,  360,  480,  720,
                                                               960, 1200, 1440, 1680, 1920, 2160, 2400};
    static constexpr SpeedTimes kTimeAttackCoopBrickSpeedTimes = kTimeAttackBrickSpeedTimes;
    static constexpr float kPowerUpTimerFull = 10.0f;
    static constexpr float kPowerUpDelayTimerFull = 2.0f;
    static constexpr float kSpawnTimeout = 1.5f;
    static constexpr float kTimeAttackSeconds = 180.0f;

    // Throws Base::ArgumentOutOfRangeException when there are no waves or
    // the first wave's brick set is outside the world's levels.
    EndlessLevelController(std::shared_ptr<const EndlessWaves> endlessWaves, WorldController& worldController,
                           Mirel::Common::IUpdateProvider* updateProvider, IInputProvider* gameplayInput,
                           Gameplay::GameMode gameMode);
    // The same from services gathered already (their WorldData gives the
    // brick layouts, their LevelCreator builds the waves).
    EndlessLevelController(std::shared_ptr<const EndlessWaves> endlessWaves, const LevelServices& services,
                           Gameplay::GameMode gameMode);
    ~EndlessLevelController() override;

    Gameplay::GameMode GameMode() const override { return m_gameMode; }
    Gameplay::PitType PitType() const override;
    bool ShowBossBar() const override { return false; }
    // A world track drawn at random on every read.
    Audio::AudioId Music() const override;

    std::optional<PowerupType> CurrentPowerupType() const override { return m_currentPowerupType; }
    void SetCurrentModifier(std::optional<PowerupType> powerupType) override;
    void AddScoreMultiplierPowerup() override;
    float EndlessMoveSpeed() const override { return m_endlessBrickSpeed; }

    // Unsubscribes, tears the level down and cancels the decay task; once.
    void Destroy() override;

    int EndlessWaveIndex() const { return m_endlessWaveIndex; }
    int MinBricks() const { return m_minBricks; }
    int SpeedIndex() const { return m_endlessBrickSpeedIndex; }
    // The layout the next wave adds.
    const std::shared_ptr<LevelData>& NextWave() const { return m_newEndlessWave; }
    std::shared_ptr<Brick> Target() const { return m_target.lock(); }
    float PowerUpTimer() const { return m_powerUpTimer; }

    // The modifier changed (none when cleared); the HUD follows it.
    Base::Event<std::optional<PowerupType>> CurrentPowerupTypeChanged;

private:
    void Setup();
    void OnGameplayStarted();
    void Update();
    void SpeedUp(float dt);
    void SpawnWave(float dt);
    void TickPowerUps(float dt);
    bool ClearZoneIsFree(const LevelData& layout) const;
    void FindNewTarget();
    void OnTargetDestroyed(IDestroyable* entity, bool isIngame);
    void ForgetTarget();
    const SpeedTimes& SpeedTable() const;
    int BallsInPlay() const;
    const std::shared_ptr<LevelData>& LevelAt(int index) const;
    Base::Task<void> MultiplierDecay(Base::CancellationToken token);

    std::shared_ptr<const EndlessWaves> m_endlessWaves;
    Gameplay::GameMode m_gameMode;
    float m_endlessBrickSpeed = 0.0f;
    float m_endlessBrickSpeedTimer = 0.0f;
    int m_endlessBrickSpeedIndex = 0;
    std::shared_ptr<EndlessWaveData> m_endlessWave;
    int m_endlessWaveIndex = 0;
    int m_minBricks = 0;
    std::shared_ptr<LevelData> m_newEndlessWave;
    float m_spawnTimeout = 0.0f;
    std::weak_ptr<Brick> m_target;
    float m_powerUpTimer = kPowerUpTimerFull;
    float m_powerUpDelayTimer = kPowerUpDelayTimerFull;
    std::optional<PowerupType> m_currentPowerupType;
    float m_lastScoreMultiplierAddition = 0.0f;
    bool m_destroyed = false;
    bool m_startedSubscribed = false;
    bool m_updateSubscribed = false;
    std::unique_ptr<Base::CancellationTokenSource> m_decayCancellation;
    Base::Task<void> m_decayTask;
};

}  // namespace Vitrel::Gameplay::Levels
