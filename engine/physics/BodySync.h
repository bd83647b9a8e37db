#pragma once
// Moving poses between transforms and solver bodies. Internal.
#include <box2d/box2d.h>

#include "engine/physics/PhysicsHandles.h"

namespace Engine {
class Transform;
}

namespace Engine::PhysicsDetail {

// The transform's world rotation about z, in degrees.
float AngleOf(const Transform& t);
// `targetDeg` as the radian angle nearest to `currentRad`, so a body moved
// through its transform keeps an unwrapped angle.
float NearestAngle(float currentRad, float targetDeg);

// Quaternion::Euler(0, 0, deg), to the bit.
Quaternion RotationAboutZ(float deg);

void ReadPose(const Transform& t, SyncedPose& pose);
bool PoseChanged(const Transform& t, const SyncedPose& pose);
// Writes a body pose (metres, radians) to the transform, keeping its z and
// its rotation about x and y, and records what the transform now reads.
void WritePose(Transform& t, b2Vec2 position, float angle, SyncedPose& pose);

}  // namespace Engine::PhysicsDetail
