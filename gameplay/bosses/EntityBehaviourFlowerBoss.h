#pragma once
// The flower fight's state machine, on the head. In a defensive state the
// head's ring of petals turns on its motors to stand in the way of balls
// flying at the head, and now and then the petal nearest the bat slides out
// at it as a guillotine and back. Once every petal of the ring is broken a
// hit on the head opens the matching offensive state: ten attack petals
// spin up, slow down and are fired outward while the head is open to hits,
// until 15 s have passed or it has lost a fifth of its health. The head's
// health then picks the next ring. The head is pulled back to where it
// started by a force that turns at random near that point.
//
// Set up in a start-up routine at the end of the frame it was made in: the
// entrance helper shows the head and its first ring, then the fight begins
// in Defensive1 with the level's ring. Destroyed in game, the head starts
// its death behaviour instead of going.
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Vector2.h"
#include "gameplay/data/EntityTypes.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Mirel::Common {
class IUpdateProvider;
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
namespace Vitrel::Gameplay::Levels {
class EntitiesFactory;
}

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFlowerGuillotinePetal;
class EntityBehaviourFlowerPetal;

class EntityBehaviourFlowerBoss final : public EntityBehaviour {
public:
    // The offensive state of a defensive state n is n + 1.
    enum class State {
        None = 0,
        Defensive1 = 1,
        Offensive1 = 2,
        Defensive2 = 3,
        Offensive2 = 4,
        Defensive3 = 5,
        Offensive3 = 6,
        FireGuillotine = 7,
        RetractGuillotine = 8,
        Wait = 9,
        Count = 10,
    };

    struct Tuning {
        float offensive_fire_speed = 90.0f;
        float offensive_spin_time = 5.0f;
        float offensive_pause_before_firing = 1.0f;
        float offensive_vulnerable_time = 15.0f;
        float offensive_vulnerable_health = 0.2f;
        float defensive_motor_speed = 8.0f;
        float defensive_motor_torque = 7500000.0f;
        float to_defensive_transition_time = 0.5f;
        float to_offensive_transition_time = 1.0f;
        float spawn_radius = 22.0f;
        float guillotine_fire_speed = 120.0f;
        float defensive_1_min_guillotine_time = 7.0f;
        float defensive_1_max_guillotine_time = 9.0f;
        float defensive_2_min_guillotine_time = 5.0f;
        float defensive_2_max_guillotine_time = 7.0f;
        float defensive_3_min_guillotine_time = 4.0f;
        float defensive_3_max_guillotine_time = 5.0f;
    };
    static constexpr float _attackAnimLength = 3.0f;
    // The solver's maximum angular correction while the flower lives, and
    // what it leaves behind.
    static constexpr float kAngularCorrection = 8.0f;
    static constexpr float kAngularCorrectionAfter = 0.1f;

    // Any service may be null; what needs it is then skipped.
    EntityBehaviourFlowerBoss(std::shared_ptr<Brick> head, BricksController* bricksController,
                              BatsController* batsController, BallsController* ballsController,
                              WorldProgressController* worldProgressController, Levels::EntitiesFactory* entitiesFactory,
                              std::shared_ptr<EntityBehavioursFactory> behavioursFactory, MovableCameras* movableCameras,
                              Mirel::Common::IUpdateProvider* updateProvider, Tuning tuning);

    void Destroy() override;

    // The live petals of the list (their bricks exist).
    int CountPetals() const;
    State SelectDefensiveState();
    void SetMinMaxGuillotineTime(float min, float max);

    State CurrentState() const { return current_state; }
    State NewState() const { return new_state; }
    State PostWaitState() const { return post_wait_state; }
    float StateTimer() const { return _stateTimer; }
    float NextGuillotineTime() const { return next_guillotine_time; }
    float MinGuillotineTime() const { return min_guillotine_time; }
    float MaxGuillotineTime() const { return max_guillotine_time; }
    float MaxHealth() const { return _maxHealth; }
    // The fight has begun (the start-up routine has ended).
    bool Started() const { return _started; }
    const std::vector<std::shared_ptr<EntityBehaviourFlowerPetal>>& Petals() const { return _petals; }
    const std::shared_ptr<EntityBehaviourFlowerGuillotinePetal>& GuillotinePetal() const { return _guillotinePetal; }
    const Tuning& GetTuning() const { return m_tuning; }

private:
    Base::Routine Init();
    void Entrance();
    void FixedUpdate();
    void OnCollision(const CollisionInfo& collision);
    void OnGameEntityPreDestroy(IDestroyable* destroyable, bool isIngame);

    // The state machine's three parts of a step.
    void TermState(State leaving);
    void InitState(State entering);
    void UpdateState(float delta);

    void InitPetals();
    void CreatePetals(BrickType type, float radius, int count);
    void DestroyPetals();
    void DefendHead();
    void SpinPetals(float speed, float torque);
    void FirePetals(float speed);
    bool InitGuillotinePetal();
    void TermGuillotinePetal();
    void MoveProcess();
    void UpdateShieldSound(float jointSpeed);
    void StopShieldSound();
    Base::Routine GoInvincible();
    // The petals whose brick exists and whose hinge is still there.
    std::vector<EntityBehaviourFlowerPetal*> JointedPetals() const;

    const Tuning m_tuning;
    std::shared_ptr<Brick> _head;
    BricksController* _bricksController;
    BatsController* _batsController;
    BallsController* _ballsController;
    WorldProgressController* _worldProgressController;
    Levels::EntitiesFactory* _entitiesFactory;
    std::shared_ptr<EntityBehavioursFactory> _behavioursFactory;
    MovableCameras* _movableCameras;
    Mirel::Common::IUpdateProvider* _updateProvider;

    Engine::Vector2 _initialHeadPosition;
    float _maxHealth = 0.0f;
    float _offensiveHealth = 0.0f;
    std::vector<std::shared_ptr<EntityBehaviourFlowerPetal>> _petals;
    bool _skipStateInit = false;
    bool _skipStateTerm = false;
    bool _playedAttackAnim = false;
    bool _firstSpawn = true;
    bool _shieldSoundPlaying = false;
    bool _started = false;
    State post_wait_state = State::None;
    State new_state = State::None;
    State current_state = State::None;
    State old_state = State::None;
    float _stateTimer = 0.0f;
    float _waitTime = 0.0f;
    float min_guillotine_time = 0.0f;
    float max_guillotine_time = 0.0f;
    float next_guillotine_time = 0.0f;
    std::shared_ptr<EntityBehaviourFlowerGuillotinePetal> _guillotinePetal;
    Engine::Coroutine m_init;
    Engine::Coroutine m_invincible;
};

}  // namespace Vitrel::Gameplay::Behaviours
