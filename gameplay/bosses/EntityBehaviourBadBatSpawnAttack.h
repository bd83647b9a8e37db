#pragma once
// The second bad bat's attack cycle: every 5.5 s it opens and throws five
// bad bricks across the arena, 0.4 s apart, or (late in the fight) fires
// its beam for 4 s; the attack ends when it is done, when the open bat is
// hit, when the weak point's state changes or when a ball reaches the
// backing brick, which freezes the attack and leaves the bat stunned and
// open for 5 s. Above weak-point state 4 it attacks no more.
#include <memory>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Routine.h"
#include "base/Task.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
class LevelController;
namespace Levels {
class EntitiesFactory;
}
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourCollisionBadBatOpenBall;
class EntityBehaviourCollisionBadBatVisualTargetBall;

class EntityBehaviourBadBatSpawnAttack final : public EntityBehaviour {
public:
    static constexpr float BrickInterval = 0.4f;
    static constexpr float BeamSeconds = 4.0f;
    static constexpr int FreezeMilliseconds = 5000;
    // The weak point's last state that still attacks.
    static constexpr int LastAttackingState = 4;
    static constexpr float ThrowSpeed = 40.0f;
    static constexpr float ThrowSpread = 10.0f;

    EntityBehaviourBadBatSpawnAttack(std::shared_ptr<Brick> brick, float attackDelay, int spawBricksCount,
                                     Mirel::Common::IUpdateProvider* updateProvider, LevelController* levelController,
                                     Levels::EntitiesFactory* entitiesFactory,
                                     std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory);

    Base::Event<> AttackStarted;
    Base::Event<> AttackStopped;
    Base::Event<> AttackFreezed;
    Base::Event<> Vulnerable;

    // A ball reached the backing brick. Not awaited by the caller.
    Base::Task<void> FreezeAttack();
    void AssignVisualTarget(const std::shared_ptr<EntityBehaviourCollisionBadBatVisualTargetBall>& target);

    bool IsFreezed() const { return _freezed; }
    bool IsCycling() const { return static_cast<bool>(m_cycle); }
    bool IsAttacking() const { return static_cast<bool>(m_attack); }
    const std::vector<BrickType>& SpawnLevelBrickTypes() const { return _spawnLevelBrickTypes; }

    void Destroy() override;

private:
    void OnLevelStarted();
    void OnAttackStarted();
    void OnVulnerable();
    void OnAttackStoppped();
    void OnCollisonWithDamageEntity() { AttackStopped.Invoke(); }
    void OnTargetStateChanged(int state);
    void UpdateLevelBrickData(int state);
    Base::Routine AttackCycle();
    Base::Routine SingleAttack();
    void LaunchBadBrick();
    void StartCycle();
    void StopRoutines();

    bool _freezed = false;
    Engine::Coroutine m_cycle;
    Engine::Coroutine m_attack;
    std::vector<BrickType> _spawnLevelBrickTypes;
    std::weak_ptr<EntityBehaviourCollisionBadBatOpenBall> _badBatOpenCollision;
    std::weak_ptr<EntityBehaviourCollisionBadBatVisualTargetBall> _badBatTarget;
    std::shared_ptr<Brick> _brick;
    float _attackDelay;
    int _spawnBricksCount;
    Mirel::Common::IUpdateProvider* _updateProvider;
    LevelController* _levelController;
    Levels::EntitiesFactory* _entitiesFactory;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    // Cancelled by Destroy: the stun's waits end with it.
    Base::CancellationTokenSource m_freezes;
    bool m_started = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
