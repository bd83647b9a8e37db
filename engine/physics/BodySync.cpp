#include "engine/physics/BodySync.h"

#include <cmath>

#include "engine/physics/PhysicsUnits.h"
#include "engine/runtime/Transform.h"

namespace Engine::PhysicsDetail {
namespace {
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// `rotation` with its angle about z set to `deg`, keeping its angles about x
// and y. A rotation about z alone (x and y zero, finite) reads zero about x
// and y, so it skips taking the angles apart.
Quaternion WithAngleAboutZ(Quaternion rotation, float deg) {
    if (rotation.x == 0.0f && rotation.y == 0.0f && std::isfinite(rotation.z) && std::isfinite(rotation.w))
        return RotationAboutZ(deg);
    Vector3 e = rotation.eulerAngles();
    return (e.x == 0.0f && e.y == 0.0f) ? RotationAboutZ(deg) : Quaternion::Euler(e.x, e.y, deg);
}
}  // namespace

// Euler(0, 0, deg) multiplies the rotations about y and x, both exactly the
// identity for zero angles, with the one about z: the same product without
// working out the two identities.
Quaternion RotationAboutZ(float deg) { return Quaternion::identity() * Quaternion::AngleAxis(deg, Vector3::forward()); }

float AngleOf(const Transform& t) { return t.rotation().eulerAngles().z; }

float NearestAngle(float currentRad, float targetDeg) {
    float delta = std::remainder(targetDeg - currentRad * PhysicsUnits::kDegPerRad, 360.0f);
    return currentRad + delta * PhysicsUnits::kRadPerDeg;
}

void ReadPose(const Transform& t, SyncedPose& pose) {
    pose.position = t.position();
    pose.rotation = t.rotation();
    pose.valid = true;
}

bool PoseChanged(const Transform& t, const SyncedPose& pose) {
    if (!pose.valid) return true;
    return !Same(t.position(), pose.position) || !Same(t.rotation(), pose.rotation);
}

void WritePose(Transform& t, b2Vec2 position, float angle, SyncedPose& pose) {
    Vector3 p = t.position();
    Vector2 u = PhysicsUnits::ToUnits(position);
    Quaternion q = WithAngleAboutZ(t.rotation(), angle * PhysicsUnits::kDegPerRad);
    t.SetPositionAndRotation(Vector3(u.x, u.y, p.z), q);
    ReadPose(t, pose);
}

}  // namespace Engine::PhysicsDetail
