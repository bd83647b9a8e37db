#pragma once
// The Freeze and Steam machine on its boss level: its four parts at hand,
// the machine's state changes recorded with their game time, a hit on the
// boiler by a real ball of player one's, and the shield turned on its hinge
// by the hinge's own motor in place of the player's air.
#include <utility>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/runtime/Time.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossFSM.h"
#include "gameplay/bosses/EntityBehaviourFreezeBossShieldController.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace BossArenaTest {

class FreezeArena : public BossArena {
public:
    using S = Vitrel::Gameplay::Behaviours::FreezeBossState;
    using FSM = Vitrel::Gameplay::Behaviours::EntityBehaviourFreezeBossFSM;
    using Shield = Vitrel::Gameplay::Behaviours::EntityBehaviourFreezeBossShieldController;
    static constexpr int kFreezeWorld = 6;
    static constexpr int kSteamWorld = 7;

    // The boss level of world 6 (Freeze) or 7 (Steam), with its parts.
    bool BuildMachine(int world) {
        if (!BuildStoryBoss(world)) return false;
        const bool steam = world == kSteamWorld;
        face = BrickOfType(steam ? BrickType::Node_SteamBoss_001 : BrickType::Node_FreezeBoss_001);
        shield = BrickOfType(steam ? BrickType::Node_SteamBoss_002 : BrickType::Node_FreezeBoss_002);
        weight = BrickOfType(steam ? BrickType::Node_SteamBoss_003 : BrickType::Node_FreezeBoss_003);
        boiler = BrickOfType(steam ? BrickType::Node_SteamBoss_004 : BrickType::Node_FreezeBoss_004);
        return face && shield && weight && boiler && Machine();
    }
    FSM* Machine() const {
        auto fsm = boiler ? boiler->GetBehaviour<FSM>() : nullptr;
        return fsm.get();
    }
    // Starts play and records every change of the machine's state.
    void StartRecording() {
        StartFight();
        if (FSM* fsm = Machine())
            fsm->StateChanged.Add(Base::Delegate<void(S)>([this](S s) { changes.emplace_back(s, Engine::Time::time()); }));
    }
    // The balls of the level are kept out of the simulation (and out of
    // the way of the machine: a ball that touches the shield stops it dead).
    void ParkBalls() {
        for (const auto& ball : Entities().BallsController().SpawnedReadonly())
            if (Engine::Rigidbody2D* body = ball->Rigidbody2D()) body->SetSimulated(false);
    }
    // Runs until the machine is in `state`; false when it did not get there.
    bool RunUntilState(S state, float seconds) {
        return RunUntilWithin([&] { return Machine() && Machine()->CurrentState() == state; }, seconds);
    }
    // The game time at which the machine entered `state` for the n-th time
    // (from 0); negative when it did not.
    double EnteredAt(S state, int nth = 0) const {
        for (const auto& [s, at] : changes)
            if (s == state && nth-- == 0) return at;
        return -1.0;
    }
    bool Entered(S state) const { return EnteredAt(state) >= 0.0; }
    // A hit of a real ball of player one's on the boiler, through the
    // brick's own damage (the shield may stand in the ball's way).
    void HitBoiler() {
        const std::shared_ptr<Ball> ball = BallOf(0, boiler->WorldPosition() - Engine::Vector3(0, 30, 0), {0, 0});
        ASSERT_NE(ball, nullptr);
        boiler->HitBrick(dynamic_cast<IDamageDealer*>(ball.get()));
        ball->Destroy(false);
    }
    Engine::HingeJoint2D* FaceJoint() const {
        auto controller = shield->GetBehaviour<Shield>();
        return controller ? controller->FaceJoint() : nullptr;
    }
    // Turns the shield open with the hinge's motor until it locks open.
    bool OpenShieldUntilLocked() {
        auto controller = shield->GetBehaviour<Shield>();
        Engine::HingeJoint2D* joint = FaceJoint();
        if (!controller || !joint) return false;
        joint->SetMotor({360.0f, 1.0e9f});
        joint->SetUseMotor(true);
        return RunUntilWithin([&] { return controller->IsShieldLocked(); }, 3.0f);
    }

    std::shared_ptr<Brick> face, shield, weight, boiler;
    std::vector<std::pair<S, double>> changes;
};

}  // namespace BossArenaTest
