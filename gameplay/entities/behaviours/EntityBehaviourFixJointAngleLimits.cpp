/*
 * Works from two events of the world progress controller. LevelCreated adjusts the mass, hinges
 * and material and decides which pulses this level needs; LevelStarted then runs those pulses as
 * coroutines. _changeDrag and _changeBounce carry the decision from one to the other, so a start
 * without an earlier creation pulses nothing. Destroy() unhooks both events and stops the
 * coroutines.
 */
#include "gameplay/entities/behaviours/EntityBehaviourFixJointAngleLimits.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Mathf.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/WorldProgressController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay::Behaviours {
namespace {

// The material the body shares; a body without one gets its own, so the
// tweaks still reach it.
Engine::PhysicsMaterial2D* SharedMaterialOf(Engine::Rigidbody2D& body) {
    if (!body.sharedMaterial()) body.SetSharedMaterial(Engine::PhysicsMaterial2D::Create("JointedBrick"));
    return body.sharedMaterial().get();
}

}  // namespace

EntityBehaviourFixJointAngleLimits::EntityBehaviourFixJointAngleLimits(
    std::shared_ptr<Brick> brick, WorldProgressController* worldProgressController,
    Mirel::Common::IUpdateProvider* updateProvider)
    : EntityBehaviour(brick),
      _brick(brick.get()),
      _worldProgressController(worldProgressController),
      _updateProvider(updateProvider) {
    // Without the controller neither handler is hooked, which is why OnLevelCreated can use the
    // pointer unchecked.
    if (!_worldProgressController) return;
    _worldProgressController->LevelCreated.Add(Base::Action(this, &EntityBehaviourFixJointAngleLimits::OnLevelCreated));
    _worldProgressController->LevelStarted.Add(Base::Action(this, &EntityBehaviourFixJointAngleLimits::OnLevelStarted));
}

void EntityBehaviourFixJointAngleLimits::OnLevelCreated() {
    Engine::Rigidbody2D* body = _brick->Rigidbody2D();
    if (!body) return;
    // Four joints is the first count that qualifies.
    if (static_cast<int>(_brick->JointsTo().size()) > MaxJointsWithoutPlay) {
        body->SetMass(body->mass() * 2.0f);
        // Covers only the hinges on this body's own object, not those that other bricks attach to
        // it.
        for (Engine::HingeJoint2D* joint : body->gameObject()->GetComponents<Engine::HingeJoint2D>()) {
            Engine::JointAngleLimits2D limits = joint->limits();
            // Hinges with real limits, such as -10 to 10, are left alone; only those locked at
            // zero get the play.
            if (!Engine::Mathf::Approximately(limits.min, 0.0f) || !Engine::Mathf::Approximately(limits.max, 0.0f))
                continue;
            limits.min = -LimitPlayDegrees;
            limits.max = LimitPlayDegrees;
            // `limits` is a copy, so the change has no effect on the hinge until it is written
            // back.
            joint->SetLimits(limits);
        }
    }
    const int world = _worldProgressController->WorldIndex();
    const int level = _worldProgressController->LevelIndex();
    // Both flags are worked out afresh at each creation, so nothing carries over from an earlier
    // level.
    _changeDrag = world == 9 && level == 7 && _brick->JointsTo().empty();
    _changeBounce = world == 1 && level == 5;
    const float bounciness = world == 9 && level == 7 ? 0.0f : 1.0f;
    Engine::PhysicsMaterial2D* material = SharedMaterialOf(*body);
    material->SetFriction(1.0f);
    material->SetBounciness(bounciness);
}

void EntityBehaviourFixJointAngleLimits::OnLevelStarted() {
    if (!_updateProvider || !_brick->Rigidbody2D()) return;
    if (_changeDrag) {
        // The drag has to be saved before the routine starts, because its first step overwrites
        // the value.
        _cachedDrag = _brick->Rigidbody2D()->drag();
        _updateProvider->StopCoroutineObj(m_dragRoutine);
        m_dragRoutine = _updateProvider->StartCoroutine(DragPulse());
    }
    if (_changeBounce) {
        // Stopping first lets a new start replace a pulse that is still running, so that two never
        // write to the material in turn.
        _updateProvider->StopCoroutineObj(m_bounceRoutine);
        m_bounceRoutine = _updateProvider->StartCoroutine(BouncePulse());
    }
}

// Sets the heavy drag, waits, then puts the saved drag back. The body is looked up again after the
// wait because it may be gone by then.
Base::Routine EntityBehaviourFixJointAngleLimits::DragPulse() {
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) body->SetDrag(PulseDrag);
    co_yield Base::WaitForSeconds(PulseSeconds);
    m_dragRoutine = {};
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) body->SetDrag(_cachedDrag);
}

// Bounciness above 1 can return more speed than came in. The second half does not restore earlier
// values but writes fixed ones: friction 1 and bounciness 0, where OnLevelCreated had set 1.
Base::Routine EntityBehaviourFixJointAngleLimits::BouncePulse() {
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) {
        Engine::PhysicsMaterial2D* material = SharedMaterialOf(*body);
        material->SetFriction(0.0f);
        material->SetBounciness(1.4f);
    }
    co_yield Base::WaitForSeconds(PulseSeconds);
    m_bounceRoutine = {};
    if (Engine::Rigidbody2D* body = _brick->Rigidbody2D()) {
        Engine::PhysicsMaterial2D* material = SharedMaterialOf(*body);
        material->SetFriction(1.0f);
        material->SetBounciness(0.0f);
    }
}

void EntityBehaviourFixJointAngleLimits::Destroy() {
    if (_worldProgressController) {
        _worldProgressController->LevelCreated.Remove(
            Base::Action(this, &EntityBehaviourFixJointAngleLimits::OnLevelCreated));
        _worldProgressController->LevelStarted.Remove(
            Base::Action(this, &EntityBehaviourFixJointAngleLimits::OnLevelStarted));
    }
    // The routines use this object's members when they resume, so they must not outlive it.
    if (_updateProvider) {
        _updateProvider->StopCoroutineObj(m_dragRoutine);
        _updateProvider->StopCoroutineObj(m_bounceRoutine);
    }
    m_dragRoutine = {};
    m_bounceRoutine = {};
    EntityBehaviour::Destroy();
}

}  // namespace Vitrel::Gameplay::Behaviours
