#pragma once
// A hinge: both anchors stay together, the bodies turn freely about them
// within optional limits, optionally driven by a motor. The joint angle is
// the connected body's rotation minus the own body's, in degrees, unwrapped.
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class HingeJoint2D : public Cloneable<HingeJoint2D, Joint2D> {
public:
    // A maximum motor torque at or above this is unlimited.
    static constexpr float kUnlimitedTorque = 3.4028235e38f;

    bool useLimits() const { return m_useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return m_limits; }
    void SetLimits(JointAngleLimits2D limits);
    bool useMotor() const { return m_useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return m_motor; }
    void SetMotor(JointMotor2D motor);

    float jointAngle() const;  // degrees
    float jointSpeed() const;  // degrees per second

protected:
    void CreateJoint(PhysicsDetail::JointBuild& build) override;

private:
    void ApplyLimits();
    void ApplyMotor();

    bool m_useLimits = false;
    bool m_useMotor = false;
    JointAngleLimits2D m_limits;
    JointMotor2D m_motor;
};

}  // namespace Engine
