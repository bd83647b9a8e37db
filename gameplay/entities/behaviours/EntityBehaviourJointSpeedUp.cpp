/*
 * LevelStarted drives the setup: it finds the bat and its vortex and gust behaviour, records each
 * hinge's authored motor speed, slows the hinges and only then subscribes to the fixed update.
 * Each physics step afterwards works out where the bat lies relative to the brick's facing, asks
 * GetSpeedMultipier for a signed factor and moves every recorded motor by it within its own band.
 * The recorded speeds are the base for the starting speed, the drift direction and the band, and
 * Destroy writes them back.
 */
#include "gameplay/entities/behaviours/EntityBehaviourJointSpeedUp.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/Bat.h"
#include "gameplay/entities/BatsController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/behaviours/EntityBehaviourVortexGust.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// Beyond this the bat lies within 60 degrees of the facing axis, in front or
// behind, and the part only speeds up in its own direction.
constexpr float kHeadOnDot = 0.5f;

// The motor is read, changed and written back whole, so its other settings survive.
void SetMotorSpeed(Engine::HingeJoint2D& joint, float speed) {
    Engine::JointMotor2D motor = joint.motor();
    motor.motorSpeed = speed;
    joint.SetMotor(motor);
}

}  // namespace

EntityBehaviourJointSpeedUp::EntityBehaviourJointSpeedUp(std::shared_ptr<Brick> brick, LevelController* levelController,
                                                         Mirel::Common::IUpdateProvider* updateProvider,
                                                         BatsController* batsController, float speed,
                                                         float maxClampPercent, float startUpSpeedDelta,
                                                         float vgSpeedMultiplier)
    : EntityBehaviour(brick),
      _speed(speed),
      _vgSpeedMultipier(vgSpeedMultiplier),
      _brick(brick.get()),
      _maxClampPercent(maxClampPercent),
      _startUpSpeedDelta(startUpSpeedDelta),
      _updateProvider(updateProvider),
      _levelController(levelController),
      _batsController(batsController) {
    if (_levelController)
        _levelController->LevelStarted.Add(Base::Action(this, &EntityBehaviourJointSpeedUp::OnLevelStarted));
}

void EntityBehaviourJointSpeedUp::OnLevelStarted() {
    // The part begins each level start from zero local rotation, wherever the previous run left
    // it.
    if (Engine::Transform* transform = _brick->TransformRef())
        transform->SetLocalRotation(Engine::Quaternion::identity());
    _playerBat = _batsController ? _batsController->PlayerBats()[0] : nullptr;
    _vgBehaviour = _playerBat ? _playerBat->GetBehaviour<EntityBehaviourVortexGust>() : nullptr;
    if (!_playerBat)
        Engine::Debug::LogError("Can't find PlayerBat");
    else if (!_vgBehaviour)
        Engine::Debug::LogError("Can't find EntityBehaviourVortexGust");

    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) {
        for (Engine::HingeJoint2D* joint : body->gameObject()->GetComponents<Engine::HingeJoint2D>()) {
            // A level started again keeps each joint's authored speed.
            auto known = std::find_if(_jointsStartSpeed.begin(), _jointsStartSpeed.end(),
                                      [joint](const auto& entry) { return entry.first.get() == joint; });
            if (known == _jointsStartSpeed.end())
                known = _jointsStartSpeed.insert(_jointsStartSpeed.end(), {joint, joint->motor().motorSpeed});
            // With a starting share of 0.6, an authored 100 starts at 60 and an authored -100 at
            // -60, so the direction is kept.
            SetMotorSpeed(*joint, known->second * _startUpSpeedDelta);
        }
    }
    // LevelStarted can come more than once. The flag keeps a second one from subscribing again,
    // which would apply the drift twice per step.
    if (_updateProvider && !m_fixedSubscribed) {
        _updateProvider->SubscribeFixedUpdate(Base::Action(this, &EntityBehaviourJointSpeedUp::OnFixedUpdate));
        m_fixedSubscribed = true;
    }
}

// A dot of exactly 0.5 still counts as beside the part. There the vortex and the gust replace the
// authored direction: with a multiple of 2 and a dot of 0.3, the vortex gives +2 and the gust -2
// whatever speedSign is, and a dot of -0.3 swaps them. With neither active the part drifts its own
// way.
float EntityBehaviourJointSpeedUp::GetSpeedMultipier(float speedSign, float dot) const {
    if (std::fabs(dot) > kHeadOnDot || !_vgBehaviour) return speedSign;
    const float sideSign = dot >= 0.0f ? 1.0f : -1.0f;
    switch (_vgBehaviour->CurrentStatus()) {
        case EntityBehaviourVortexGust::VortexGustStatus::Vortex: return sideSign * _vgSpeedMultipier;
        case EntityBehaviourVortexGust::VortexGustStatus::Gust: return -sideSign * _vgSpeedMultipier;
        default: return speedSign;
    }
}

void EntityBehaviourJointSpeedUp::OnFixedUpdate() {
    // Without the bat's powers there is nothing to steer by (logged at start).
    if (!_playerBat || !_vgBehaviour || _vgBehaviour->IsDestroyed()) return;
    const Engine::Vector3 toBat = _playerBat->WorldPosition() - _brick->WorldPosition();
    // Only x and y count, so a difference in depth does not weaken the cosine. When bat and brick
    // coincide the direction stays zero, the dot is 0 and the bat counts as beside the part on the
    // positive side.
    const float length = std::sqrt(toBat.x * toBat.x + toBat.y * toBat.y);
    const float dx = length > 0.00001f ? toBat.x / length : 0.0f;
    const float dy = length > 0.00001f ? toBat.y / length : 0.0f;
    const Engine::Vector3 facing = _brick->FacingDirection();
    const float dot = dx * facing.x + dy * facing.y;
    const float step = Engine::Time::fixedDeltaTime();
    for (const auto& [ref, startSpeed] : _jointsStartSpeed) {
        Engine::HingeJoint2D* joint = ref.get();
        // A hinge that no longer exists is skipped, and its entry stays in the list.
        if (!joint) continue;
        const float sign = startSpeed >= 0.0f ? 1.0f : -1.0f;
        // With an authored 100 and a share of 0.5 the band runs from -50 to 150. For -100 the two
        // ends come out as 50 and -150, in reverse order, so the clamp below sorts them with min
        // and max.
        const float a = -startSpeed * _maxClampPercent;
        const float b = startSpeed * (1.0f + _maxClampPercent);
        // The change is scaled by the step length. At a speed of 0.25 the own drift gains 0.25 per
        // second, so a motor started at 60 needs 360 seconds to reach 150.
        const float speed = joint->motor().motorSpeed + GetSpeedMultipier(sign, dot) * _speed * step;
        SetMotorSpeed(*joint, std::clamp(speed, std::min(a, b), std::max(a, b)));
    }
}

void EntityBehaviourJointSpeedUp::Destroy() {
    // Hinges that still exist get their authored speed back before the list is cleared. A second
    // call finds an empty list and leaves the motors alone.
    for (const auto& [ref, startSpeed] : _jointsStartSpeed)
        if (Engine::HingeJoint2D* joint = ref.get()) SetMotorSpeed(*joint, startSpeed);
    _jointsStartSpeed.clear();
    if (_updateProvider && m_fixedSubscribed)
        _updateProvider->UnsubscribeFixedUpdate(Base::Action(this, &EntityBehaviourJointSpeedUp::OnFixedUpdate));
    m_fixedSubscribed = false;
    if (_levelController)
        _levelController->LevelStarted.Remove(Base::Action(this, &EntityBehaviourJointSpeedUp::OnLevelStarted));
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
