#pragma once
// A part of the Freeze and Steam machine (face, shield, weight, boiler) or
// the machine itself. The machine registers every part at level start: the
// part initialises then and from then on hears each state change through
// OnStateChanged, in registration order. A part tells the machine that its
// work for a state is done (or that something happened to it) by raising
// StateCompleted through NotifyFSM.
#include <memory>
#include <string>

#include "base/Event.h"
#include "gameplay/entities/EntityBehaviour.h"

namespace Vitrel::Gameplay::Behaviours {

class EntityBehaviourFreezeBossFSM;

class EntityBehaviourFSBossController : public EntityBehaviour {
public:
    enum class FreezeBossState : int {
        Entrance = 0,
        FirstPhase = 1,
        FirstPreAttack = 2,
        FirstAttack = 3,
        SecondPhase = 4,
        SecondPreAttack = 5,
        SecondAttack = 6,
        ThirdPhase = 7,
        FreakOut = 8,
        PreMoveAbovePlayer = 9,
        MoveAbovePlayer = 10,
        PreFlyOffScreen = 11,
        FlyOffScreen = 12,
        WarningShot = 13,
        // Reported by the boiler when it is destroyed; never the current state.
        PreDeathAnimation = 14,
        DeathAnimation = 15,
    };

    void Destroy() override;

    virtual void OnStateChanged(FreezeBossState state) { (void)state; }
    // Called once, when the machine registers the part.
    virtual void Initialize() {}

    // Raises StateCompleted with `state`.
    void NotifyFSM(EntityBehaviourFSBossController* source, FreezeBossState state);
    // Raises StateCompleted with the machine's current state (nothing before
    // registration).
    void NotifyFSM(EntityBehaviourFSBossController* source);
    void RegisterFSM(EntityBehaviourFreezeBossFSM* fsm);

    // The machine this part is registered with; null before registration
    // and once the machine is gone (the death's blow-up removes it first).
    EntityBehaviourFreezeBossFSM* FreezeBossFSM() const { return m_fsmAlive.expired() ? nullptr : _freezeBossFSM; }

    Base::Event<EntityBehaviourFSBossController*, FreezeBossState> StateCompleted;

protected:
    explicit EntityBehaviourFSBossController(std::shared_ptr<GameEntity> entity);

    EntityBehaviourFreezeBossFSM* _freezeBossFSM = nullptr;

private:
    std::weak_ptr<const void> m_fsmAlive;
    Base::Delegate<void(FreezeBossState)> StateHandler();
};

using FreezeBossState = EntityBehaviourFSBossController::FreezeBossState;

std::string ToString(FreezeBossState state);

}  // namespace Vitrel::Gameplay::Behaviours
