#pragma once
// The damageable entity of a level: ordinary and special bricks and every
// part of every boss. A brick takes its template, hit points, damage
// modifiers and sounds from its kind's data, plays a spawn animation, scales
// each hit by the class of the dealer, pays the boss pool on boss levels,
// reports score and statistics when it dies and removes itself at the end
// of the frame it died in.
#include <memory>

#include "base/Event.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/data/EntityResources.h"
#include "gameplay/data/LevelEntityData.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/IRumbleController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

class IScoreController;
class LevelController;
class BricksController;

class Brick final : public GameEntity, public IDamageable, public IDamageDealer, public Interface::IHavePlayerIndex {
public:
    // The boss score pool, shared by all bricks of a level.
    static constexpr int BOSS_TOTAL_SCORE_AWARDED = 5000000;
    static int TotalBossPointsLeft;
    // Refills the pool; the world calls it whenever a level has been created.
    static void ResetBossScore() { TotalBossPointsLeft = BOSS_TOTAL_SCORE_AWARDED; }

    // The five damage modifiers at once.
    struct VulnerabilityParams {
        explicit VulnerabilityParams(float value)
            : DamageModifierBall(value), DamageModifierShard(value), DamageModifierShardStorm(value),
              DamageModifierShockwave(value), DamageModifierPaddle(value) {}
        float DamageModifierBall;
        float DamageModifierShard;
        float DamageModifierShardStorm;
        float DamageModifierShockwave;
        float DamageModifierPaddle;
    };

    // `bricksController` answers IsLastBrick (may be null).
    Brick(const Gameplay::LevelBrickData& levelBrickData, const BricksResources& resources, Engine::Transform* parent,
          IScoreController* scoreController, Mirel::Common::ICoroutineProvider* coroutineProvider,
          LevelController* levelController, IRumbleController* rumbleController,
          const BricksController* bricksController = nullptr);

    // One hit; true when the brick is dead (killed now or already).
    bool HitBrick(IDamageDealer* source);
    float CountDamageFrom(IDamageDealer* source);
    bool SetDamage(float damageAmount, IDamageDealer* source);
    bool IsBossBrick() const;
    void AddHealth(float add) { SetCurrentHp(m_currentHp + add); }
    void SetVulnerability(float value) { SetVulnerability(VulnerabilityParams(value)); }
    void SetVulnerability(const VulnerabilityParams& params);
    // The vortex no longer pulls the brick; a gust pushes it back at half strength.
    void DisableVortexGust() {
        m_gustModifier = -0.5f;
        m_vortexModifier = 0.0f;
    }
    void AddForce(Engine::Vector3 direction) override;
    void PlaySound(Audio::AudioId id);
    void PlaySoundEvent(Audio::AudioEventId id);
    void UpdateTargetBrickStatistic();
    // The level's bricks controller holds exactly this one live brick.
    bool IsLastBrick() const;
    void Destroy(bool isIngame) override;

    const Gameplay::LevelBrickData& LevelBrickData() const { return m_levelBrickData; }
    const Gameplay::BrickData& BrickData() const { return m_brickData; }
    Gameplay::BrickType Type() const { return m_levelBrickData.BrickType; }
    void SetCurrentHp(float value);
    void SetInitialHp(float value) { m_initialHp = value; }
    bool CameraTrackingEnabled() const { return m_cameraTrackingEnabled; }
    void SetCameraTrackingEnabled(bool value);
    void SetDamageModifierBall(float v) { m_damageModifierBall = v; }
    void SetDamageModifierShard(float v) { m_damageModifierShard = v; }
    void SetDamageModifierShardStorm(float v) { m_damageModifierShardStorm = v; }
    void SetDamageModifierShockwave(float v) { m_damageModifierShockwave = v; }
    void SetDamageModifierPaddle(float v) { m_damageModifierPaddle = v; }
    void SetPlayerIndex(int value) { m_playerIndex = value; }

    // IDamageable
    float InitialHp() const override { return m_initialHp; }
    float CurrentHp() const override { return m_currentHp; }
    float DamageModifierBall() const override { return m_damageModifierBall; }
    float DamageModifierShard() const override { return m_damageModifierShard; }
    float DamageModifierShardStorm() const override { return m_damageModifierShardStorm; }
    float DamageModifierShockwave() const override { return m_damageModifierShockwave; }
    float DamageModifierPaddle() const override { return m_damageModifierPaddle; }
    void AddDamaged(DamagedHandler h) override { Damaged.Add(std::move(h)); }
    void RemoveDamaged(const DamagedHandler& h) override { Damaged.Remove(h); }
    void AddHPChanged(HPChangedHandler h) override { HPChanged.Add(std::move(h)); }
    void RemoveHPChanged(const HPChangedHandler& h) override { HPChanged.Remove(h); }
    // IDamageDealer, IHavePlayerIndex
    int DamageAmount() const override { return m_damageAmount; }
    int PlayerIndex() const override { return m_playerIndex; }

    bool SpawnParticlesAtDeath = true;
    bool SpawnFragmentsAtDeath = true;
    bool IsSpawnAnimPlayed = false;
    bool DestroyImmediate = false;

    Base::Event<IDamageable*, IDamageDealer*> KilledBy;
    Base::Event<IDamageable*, IDamageDealer*, float> Damaged;
    Base::Event<IDamageable*, float> HPChanged;
    Base::Event<Brick*, bool> CameraTrackingDisabled;

protected:
    void OnInitialised() override;

private:
    Base::Routine AnimateSpawn(float spawnTime);
    void RestoreSpawnAnimatorSpeed();
    Base::Routine DestroyAtEndOfFrame();
    void UpdateStatisticOnDestroy(IDamageDealer* source);
    bool IsBossScoreType() const;

    Gameplay::LevelBrickData m_levelBrickData;
    Gameplay::BrickData m_brickData;
    bool m_cameraTrackingEnabled = true;
    float m_initialHp = 0.0f;
    float m_currentHp = 0.0f;
    float m_damageModifierBall = 1.0f;
    float m_damageModifierShard = 1.0f;
    float m_damageModifierShardStorm = 1.0f;
    float m_damageModifierShockwave = 1.0f;
    float m_damageModifierPaddle = 1.0f;
    int m_damageAmount = 0;
    int m_playerIndex = -1;
    IScoreController* _scoreController;
    Mirel::Common::ICoroutineProvider* m_coroutineProvider;
    LevelController* _levelController;
    // Expires with the level controller.
    std::weak_ptr<const void> m_levelAlive;
    IRumbleController* _rumbleController;
    const BricksController* m_bricksController;
    Engine::Coroutine _animateSpawnRoutine;
    // The animator's speed before the spawn routine changed it; negative
    // while the routine has not changed it (or has put it back).
    float m_spawnAnimatorSpeed = -1.0f;
};

}  // namespace Vitrel::Gameplay
