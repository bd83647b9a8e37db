#pragma once
// The Freeze boss's state machine, on the boiler brick. At level start it
// finds the four parts (face, shield, weight, boiler) among the level's
// bricks, registers itself and then each part in spawn order, and enters
// Entrance. From then on it changes state when a part reports (the table in
// OnControllerStateCompleted) or when one of its own timers runs out, and
// broadcasts every change to all registered controllers, itself first.
// Broadcasts nest: a listener may change the state again, and the listeners
// after it then read the newer CurrentState.
//
// The boiler's destruction in game starts the death: the parts play "Death"
// and stay indestructible for 2 s, then the other bricks are cleared over
// 1 s, the parts play "Explode", and the slow-motion blow-up on the boiler
// ends with the face, shield and boiler destroyed in game. The weight is not
// one of them: it stays until the level is cleared.
#include <memory>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/BossDeath.h"
#include "gameplay/bosses/EntityBehaviourFSBossController.h"
#include "shell/audio/AudioEventId.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Gameplay {
class Brick;
class EffectsController;
class EntityBehavioursFactory;
class LevelController;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourBlowUpInSlowmotion;
class EntityBehaviourFreezeBossBoilerController;
class EntityBehaviourFreezeBossFaceController;
class EntityBehaviourFreezeBossShieldController;
class EntityBehaviourFreezeBossWeightController;

class EntityBehaviourFreezeBossFSM : public EntityBehaviourFSBossController {
public:
    // The shake of the entrance and of the shield locking open.
    static constexpr float ShakeSeconds = 1.0f;
    static constexpr float PreAttackSeconds = 1.0f;
    static constexpr float PreMoveAbovePlayerSeconds = 1.0f;
    static constexpr float PreFlyOffScreenSeconds = 1.25f;
    // From the shield locking open in ThirdPhase to the slam.
    static constexpr float FreakOutCountdownSeconds = 10.0f;
    static constexpr float DeathSeconds = 2.0f;
    static constexpr float ClearingSeconds = 1.0f;
    static constexpr float SecondPhaseHealth = 0.81f;
    static constexpr float ThirdPhaseHealth = 0.41f;
    // The solver's maximum angular correction during the fight and after it.
    static constexpr float FightAngularCorrection = 8.0f;
    static constexpr float RemovalAngularCorrection = 0.01f;

    // Any service may be null; what needs it is then skipped.
    EntityBehaviourFreezeBossFSM(std::shared_ptr<Brick> brick, LevelController* levelController,
                                 Mirel::Common::IUpdateProvider* updateProvider, Bosses::DeathServices services,
                                 std::shared_ptr<EntityBehavioursFactory> entityBehavioursFactory,
                                 EffectsController* effectsController);

    void Destroy() override;
    void OnStateChanged(FreezeBossState state) override;

    // The state a boiler hit in ThirdPhase leads to.
    virtual FreezeBossState FreakOutState() const { return _freakOutState; }
    virtual void SetFreakOutState(FreezeBossState state) { _freakOutState = state; }
    virtual void OnControllerStateCompleted(EntityBehaviourFSBossController* controller, FreezeBossState state);

    void ChangeState(FreezeBossState state);
    // Changes to `nextState` after `delay` seconds of game time; replaces a
    // pending delayed change.
    void ChangeNextStateDelay(float delay, FreezeBossState nextState);
    // The state after an attack, by the boiler's health.
    void ChangeStateAfterAttack();
    // A camera shake of a second; then FirstPhase when `changeState`.
    void Shake(bool changeState);

    FreezeBossState CurrentState() const { return m_currentState; }
    FreezeBossState OldState() const { return _oldState; }
    bool IsFreeze() const;
    bool IsSteam() const;
    // The countdown from the shield locking open to the slam is running.
    bool IsFreakOutCountdownRunning() const { return static_cast<bool>(m_freakOutDelay); }
    const std::shared_ptr<EntityBehaviourFreezeBossShieldController>& ShieldController() const {
        return _shieldController;
    }
    const std::shared_ptr<EntityBehaviourFreezeBossBoilerController>& BoilerController() const {
        return _boilderController;
    }
    const std::shared_ptr<EntityBehaviourFreezeBossFaceController>& FaceController() const { return _faceController; }
    const std::shared_ptr<EntityBehaviourFreezeBossWeightController>& WeightController() const {
        return _weightController;
    }

    Base::Event<bool> ShieldLocked;
    Base::Event<FreezeBossState> StateChanged;

protected:
    // The reporters the machine knows.
    bool IsFace(const EntityBehaviourFSBossController* c) const;
    bool IsBoiler(const EntityBehaviourFSBossController* c) const;
    void StopFreakOutCountdown();
    // The boss's sound of each kind, by the machine's brick.
    Audio::AudioEventId InitialSound() const;
    Audio::AudioEventId PrepareSound() const;
    Audio::AudioEventId DeathSound() const;

    std::shared_ptr<Brick> _brick;

private:
    void OnLevelStarted();
    void FindBrickControllers();
    void OnShieldLocked(bool locked);
    void PlayOnBrick(Audio::AudioEventId id);
    Base::Routine DelayedChange(float delay, FreezeBossState next);
    Base::Routine FreakOutCountdown();
    Base::Routine ShakeRoutine();
    Base::Routine DeathRoutine();
    void StopRoutine(Engine::Coroutine& routine);
    Base::Delegate<void(EntityBehaviourFSBossController*, FreezeBossState)> CompletedHandler();

    Engine::Coroutine m_death;
    Engine::Coroutine m_shake;
    Engine::Coroutine m_delayedChange;
    Engine::Coroutine m_freakOutDelay;
    bool m_shakeChangesState = false;
    std::shared_ptr<EntityBehaviourBlowUpInSlowmotion> _slowMotionBehaviour;
    Base::Event<>::Handler m_finish;
    std::shared_ptr<EntityBehaviourFreezeBossBoilerController> _boilderController;
    std::shared_ptr<EntityBehaviourFreezeBossFaceController> _faceController;
    std::shared_ptr<EntityBehaviourFreezeBossShieldController> _shieldController;
    std::shared_ptr<EntityBehaviourFreezeBossWeightController> _weightController;
    std::vector<std::shared_ptr<Brick>> _bricksToDestroy;
    // The machine first, then the parts in spawn order.
    std::vector<EntityBehaviourFSBossController*> _freezeBossControllers;
    FreezeBossState _oldState = FreezeBossState::Entrance;
    FreezeBossState _freakOutState = FreezeBossState::FreakOut;
    LevelController* _levelController;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Bosses::DeathServices _services;
    std::shared_ptr<EntityBehavioursFactory> _entityBehavioursFactory;
    EffectsController* _effectsController;
    FreezeBossState m_currentState = FreezeBossState::Entrance;
};

}  // namespace Vitrel::Gameplay::Behaviours
