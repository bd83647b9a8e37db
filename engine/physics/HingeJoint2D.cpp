/*
 * Maps a hinge's limits and motor, kept in degrees, onto a Box2D revolute joint that works in
 * radians. The component's fields are the lasting copy: CreateJoint reads them all when the base
 * builds the joint, and the setters store a value and then push it into the existing joint without
 * a rebuild. The angle and speed are read back from the solver's joint, with a fallback while
 * there is none.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// The cast is unchecked; it holds because CreateJoint here only makes revolute joints. Null means
// no joint is built at the moment.
b2RevoluteJoint* Revolute(const PhysicsDetail::JointHandle* h) {
    return h && h->joint ? static_cast<b2RevoluteJoint*>(h->joint) : nullptr;
}

float TorqueToBox2D(float torque) {
    if (!(torque > 0.0f)) return 0.0f;  // negative and NaN alike
    // The unlimited torque stays finite after scaling (k < 1).
    return PhysicsUnits::TorqueToBox2D(std::min(torque, HingeJoint2D::kUnlimitedTorque));
}

}  // namespace

void HingeJoint2D::CreateJoint(PhysicsDetail::JointBuild& build) {
    b2RevoluteJointDef def;
    def.bodyA = build.bodyA;
    def.bodyB = build.bodyB;
    def.localAnchorA = build.localAnchorA;
    def.localAnchorB = build.localAnchorB;
    def.referenceAngle = 0.0f;  // the angle is B's rotation minus A's, as it stands
    def.collideConnected = build.collideConnected;
    def.enableLimit = m_useLimits;
    // Limits may be stored in either order and are sorted on use: min 30 and max -10 give a lower
    // angle of -10 and an upper of 30. ApplyLimits does the same.
    def.lowerAngle = std::min(m_limits.min, m_limits.max) * PhysicsUnits::kRadPerDeg;
    def.upperAngle = std::max(m_limits.min, m_limits.max) * PhysicsUnits::kRadPerDeg;
    def.enableMotor = m_useMotor;
    def.motorSpeed = m_motor.motorSpeed * PhysicsUnits::kRadPerDeg;
    def.maxMotorTorque = TorqueToBox2D(m_motor.maxMotorTorque);
    build.result = build.world->CreateJoint(&def);
}

void HingeJoint2D::SetUseLimits(bool use) {
    m_useLimits = use;
    ApplyLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    if (!std::isfinite(limits.min) || !std::isfinite(limits.max)) return;
    m_limits = limits;
    ApplyLimits();
}

void HingeJoint2D::SetUseMotor(bool use) {
    m_useMotor = use;
    ApplyMotor();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    // Infinite torque is let through, since TorqueToBox2D caps it at kUnlimitedTorque; an infinite
    // speed has no such cap and is refused.
    if (!std::isfinite(motor.motorSpeed) || std::isnan(motor.maxMotorTorque)) return;
    m_motor = motor;
    ApplyMotor();
}

void HingeJoint2D::ApplyLimits() {
    b2RevoluteJoint* j = Revolute(handle());
    // With no joint yet the stored limits are enough: CreateJoint picks them up later.
    if (!j) return;
    j->SetLimits(std::min(m_limits.min, m_limits.max) * PhysicsUnits::kRadPerDeg,
                 std::max(m_limits.min, m_limits.max) * PhysicsUnits::kRadPerDeg);
    j->EnableLimit(m_useLimits);
    // Sleeping bodies are not simulated, so both are woken for the new limits to act.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::ApplyMotor() {
    b2RevoluteJoint* j = Revolute(handle());
    if (!j) return;
    j->SetMotorSpeed(m_motor.motorSpeed * PhysicsUnits::kRadPerDeg);
    j->SetMaxMotorTorque(TorqueToBox2D(m_motor.maxMotorTorque));
    j->EnableMotor(m_useMotor);
}

float HingeJoint2D::jointAngle() const {
    if (b2RevoluteJoint* j = Revolute(handle())) return j->GetJointAngle() * PhysicsUnits::kDegPerRad;
    // Without a solver joint the angle comes from the bodies' rotations, a missing body counting
    // as 0: own 30 and connected 75 give 45.
    Rigidbody2D* own = attachedRigidbody();
    Rigidbody2D* other = connectedBody();
    return (other ? other->rotation() : 0.0f) - (own ? own->rotation() : 0.0f);
}

float HingeJoint2D::jointSpeed() const {
    if (b2RevoluteJoint* j = Revolute(handle())) return j->GetJointSpeed() * PhysicsUnits::kDegPerRad;
    return 0.0f;
}

}  // namespace Engine
