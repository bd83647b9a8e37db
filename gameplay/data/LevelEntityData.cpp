/*
 * Turns a live hinge into a joint record, changing its limits from degrees to radians.
 */
#include "gameplay/data/LevelEntityData.h"

#include "engine/physics/HingeJoint2D.h"

namespace Vitrel::Gameplay {

// The anchor goes into the base position, both instance ids are 0, and a limit of 90 degrees is
// stored as about 1.5708.
LevelRevoluteJointData::LevelRevoluteJointData(const Engine::HingeJoint2D& joint)
    : LevelJointData(Engine::Vector3(joint.anchor().x, joint.anchor().y, 0.0f), Engine::Vector3(),
                     Engine::Vector3(1.0f, 1.0f, 1.0f), 0, 0, joint.enableCollision()),
      LowerAngle(joint.limits().min * kDegreesToRadians), UpperAngle(joint.limits().max * kDegreesToRadians),
      EnableLimit(joint.useLimits()), MotorTorque(joint.motor().maxMotorTorque), MotorSpeed(joint.motor().motorSpeed),
      EnableMotor(joint.useMotor()) {}

}  // namespace Vitrel::Gameplay
