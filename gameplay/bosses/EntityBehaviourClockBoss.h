#pragma once
// The clock face: the fight's state machine, its ring of slots, the face's
// contacts and the start of its death.
//
// A frame after the level is built the face finds its two hands, gives each
// its hand behaviour and the hinge that holds it, and from then on runs the
// cycle every frame: the hands turn fast and lay vulnerable bricks in every
// empty slot (PreDefensive), turn slowly while the ring is refilled
// (Defensive1-3, by the third of health the face is in) until 10 s are over
// or a fifth of the full health is lost, shake and wait, fire the ring
// (PostDefensive), lay a ring of shielded bricks (PreOffensive), fire where
// the hands meet (Offensive1-3) until 10 s are over or a twentieth is lost,
// shake and wait, and fire what is left (PostOffensive). A state asked for
// takes effect on the next frame.
//
// While the face lives the solver's maximum angular correction is 100, so
// the hands snap to their slots; it is left at 0.01 when the face goes.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "gameplay/bosses/ClockAttackBricksCollection.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
}
namespace Vitrel::Audio {
class AudioSpeaker;
}
namespace Vitrel::Gameplay {
class BallsController;
class BatsController;
class Brick;
class BricksController;
class EntityBehavioursFactory;
class IDestroyable;
class MovableCameras;
class WorldProgressController;
struct CollisionInfo;
}  // namespace Vitrel::Gameplay

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourClockBossHand;
class EntityBehaviourClockShakable;

class EntityBehaviourClockBoss final : public EntityBehaviour {
public:
    using AttackBricksCollection = ClockAttackBricksCollection;

    enum class State : int {
        None = 0,
        PreDefensive = 1,
        Defensive1 = 2,
        Defensive2 = 3,
        Defensive3 = 4,
        PostDefensive = 5,
        PreOffensive = 6,
        Offensive1 = 7,
        Offensive2 = 8,
        Offensive3 = 9,
        PostOffensive = 10,
        Shake = 11,
        Wait = 12,
        Count = 13,
    };

    static constexpr BrickType _hourHandBrickType = BrickType::Node_ClockBoss_002;
    static constexpr BrickType _minuteHandBrickType = BrickType::Node_ClockBoss_003;
    static constexpr float kMaxAngularCorrection = 100.0f;
    static constexpr float kRemovalAngularCorrection = 0.01f;

    EntityBehaviourClockBoss(std::shared_ptr<Brick> brick, Mirel::Common::IUpdateProvider* updateProvider,
                             MovableCameras* movableCameras, std::shared_ptr<EntityBehaviourClockShakable> shakableBeh,
                             BricksController* bricksController, BallsController* ballsController,
                             BatsController* batsController, WorldProgressController* worldProgressController,
                             std::shared_ptr<EntityBehavioursFactory> behavioursFactory);

    void Destroy() override;

    // Lays a brick at the hand's slot unless the slot is taken or the hand
    // has laid one there already.
    void SpawnAtSlot(EntityBehaviourClockBossHand& hand, float radius, bool indestructible);
    // Fires the brick of the slot, if any, and takes it off the ring.
    void FireFromSlot(int slot, float speed);
    // Hour hand `speed` seconds per step, the minute hand a slot count faster;
    // the loss of the state is counted from the health now.
    void SetHandsSpeedAndStateHealth(float speed);
    State SelectDefensiveState() const;
    State SelectOffensiveState() const;
    // The non-negative remainder of slot / num_slots.
    static int GetSlotInRange(int slot, int num_slots);
    // Every part, and every brick in its slot, to a random offset of
    // `magnitude` from where it started; 0 puts them all back.
    void ShakeProcess(float magnitude);
    void LockFaceRotation();

    State CurrentState() const { return _currentState; }
    State NewState() const { return _newState; }
    float StateTimer() const { return _stateTimer; }
    EntityBehaviourClockBossHand* MinuteHand() const { return _minuteHand.get(); }
    EntityBehaviourClockBossHand* HourHand() const { return _hourHand.get(); }
    // Null until the set-up routine has run.
    AttackBricksCollection* AttackBricks() const { return _attackBricks.get(); }

    // Tuning, with its defaults.
    int _maxBricks = 20;
    float _brickRadius = 36.0f;
    float _brickSpeed = 75.0f;
    float _fullSpawnTime = 0.75f;
    float _defensive1SpawnTime = 8.0f;
    float _defensive2SpawnTime = 6.0f;
    float _defensive3SpawnTime = 4.0f;
    float _defensiveTime = 10.0f;
    float _defensiveHealth = 0.2f;
    float _offensiveTime = 10.0f;
    float _offensiveHealth = 0.05f;
    float _shakeTimeDefault = 1.0f;
    float _postShakeTime = 1.0f;

private:
    void Entrance();
    Base::Routine Init();
    // The hand of `type`, given its behaviour; null (and logged) without one.
    std::shared_ptr<EntityBehaviourClockBossHand> AddHand(BrickType type, const char* what);
    void Update();
    void SwitchState();
    void LeaveState(State state);
    void EnterState(State state);
    void ActInState(float deltaTime);
    void RequestShake(State postWaitState);
    void FullTurn();
    void PlayWinding();
    void StopWinding();
    void OnCollided(const CollisionInfo& collision);
    Base::Routine GoInvincible();
    void OnClockPredestroy(IDestroyable* destroyable, bool isIngame);
    void Unsubscribe();
    float Ratio() const;
    float Loss() const;

    std::shared_ptr<Brick> _face;
    std::shared_ptr<EntityBehaviourClockBossHand> _minuteHand;
    std::shared_ptr<EntityBehaviourClockBossHand> _hourHand;
    std::unique_ptr<AttackBricksCollection> _attackBricks;
    State _postShakeState = State::None;
    State _postWaitState = State::None;
    State _newState = State::None;
    State _currentState = State::None;
    State _oldState = State::None;
    float _stateTimer = 0.0f;
    float _shakeTimeCurrent = 0.0f;
    float _waitTime = 0.0f;
    int _numSlots = 0;
    float _maxHealth = 0.0f;
    float _stateHealth = 0.0f;
    std::shared_ptr<Audio::AudioSpeaker> clockWindingSound;
    std::shared_ptr<EntityBehaviourClockShakable> _shakeBeh;
    MovableCameras* _cameras;
    Mirel::Common::IUpdateProvider* _updateProvider;
    Engine::Coroutine m_init;
    // The protection routines of ball contacts still running.
    std::vector<Engine::Coroutine> m_invincible;
    BricksController* _bricksController;
    BallsController* _ballsController;
    BatsController* _batsController;
    WorldProgressController* _worldProgressController;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    bool m_updating = false;
};

}  // namespace Vitrel::Gameplay::Behaviours
