#pragma once
// The boiler of the Freeze and Steam machine: it holds the boss's health,
// cries out and spills fragments when hit, reports every hit that leaves it
// alive (with the machine's state) and its destruction in game, is
// indestructible outside the phases, and fires volleys of bricks: one per
// attack, a slow loop in the later phases and the Steam boss's fast warning
// volley, which reports when its last brick has flown.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/EntityBehaviourFSBossController.h"
#include "gameplay/data/EntityTypes.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EntityBehavioursFactory;
class IDamageable;
class IDamageDealer;
class IDestroyable;
}  // namespace Vitrel::Gameplay
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFreezeBossBoilerController final : public EntityBehaviourFSBossController {
public:
    struct Volley {
        int count = 3;
        float speed = 75.0f;
        // Degrees either side of straight down.
        float spread = 15.0f;
        float minInterval = 0.6f;
        float maxInterval = 1.5f;
    };
    // Below the boiler, where a volley's bricks appear.
    static constexpr float AttackOffset = 10.0f;
    static constexpr float WarningOffset = 30.0f;
    static constexpr int WarningCount = 3;
    static constexpr float WarningSpeed = 150.0f;
    static constexpr float WarningInterval = 0.2f;
    static constexpr int LoopCount = 3;
    static constexpr float LoopInterval = 0.5f;
    static constexpr int BallFragments = 10;
    static constexpr int StormFragments = 2;

    // Either factory may be null: no volleys, fragments or marker then.
    EntityBehaviourFreezeBossBoilerController(std::shared_ptr<Brick> brick,
                                              Mirel::Common::IUpdateProvider* updateProvider,
                                              Levels::EntitiesFactory* entitiesFactory,
                                              std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                              Volley volley, float attackLoopDelay, BrickType spawnBrickType);

    void Initialize() override;
    void OnStateChanged(FreezeBossState state) override;
    void Destroy() override;
    // Subscribed to the shield's lock by the machine; the boiler has nothing
    // to do with it.
    void OnShieldStateChanged(bool isLocked) { (void)isLocked; }

    // Hit points over the initial ones, 0 to 1; 0 without initial hit points.
    float CurrentHealth() const;
    FreezeBossState RecordedState() const { return _currentState; }
    bool IsAttacking() const { return static_cast<bool>(m_attack) || static_cast<bool>(m_attackLoop); }

private:
    void OnBrickDamaged(IDamageable* damageable, IDamageDealer* damageDealer, float damageAmount);
    void OnPreDestroy(IDestroyable* destroyable, bool isIngame);
    void Attack();
    void WarningAttack();
    void StopAttack();
    void AttackLoop();
    void StopRoutine(Engine::Coroutine& routine);
    void SpawnFragments(int amount);
    Base::Routine AttackLoopRoutine();
    Base::Routine VolleyRoutine(Volley volley, float offset, bool report);

    Engine::Coroutine m_attack;
    Engine::Coroutine m_attackLoop;
    std::shared_ptr<Brick> _brick;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Levels::EntitiesFactory* _entitiesFactory;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    Volley _volley;
    float _freezeAttackLoopDelay;
    BrickType _spawnBrickType;
    FreezeBossState _currentState = FreezeBossState::Entrance;
    bool m_subscribed = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
