#include "engine/physics/BodySync.h"

#include <cmath>

#include "engine/physics/PhysicsUnits.h"
#include "engine/runtime/Transform.h"

namespace Engine::PhysicsDetail {
namespace {
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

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
    Vector3 e = t.rotation().eulerAngles();
    float deg = angle * PhysicsUnits::kDegPerRad;
    Quaternion q = (e.x == 0.0f && e.y == 0.0f) ? Quaternion::Euler(0.0f, 0.0f, deg) : Quaternion::Euler(e.x, e.y, deg);
    t.SetPositionAndRotation(Vector3(u.x, u.y, p.z), q);
    ReadPose(t, pose);
}

}  // namespace Engine::PhysicsDetail
