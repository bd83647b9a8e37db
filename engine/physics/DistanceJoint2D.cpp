/*
 * Turns a distance in engine units into a Box2D distance joint that acts as a rigid rod. A new
 * distance is stored and then takes effect through the base's Rebuild, which calls back into
 * CreateJoint once the bodies are available. The two option setters change no state.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/runtime/Debug.h"

namespace Engine {

void DistanceJoint2D::CreateJoint(PhysicsDetail::JointBuild& build) {
    b2DistanceJointDef def;
    def.bodyA = build.bodyA;
    def.bodyB = build.bodyB;
    def.localAnchorA = build.localAnchorA;
    def.localAnchorB = build.localAnchorB;
    def.collideConnected = build.collideConnected;
    // A rigid rod: no spring, the same minimum and maximum.
    def.length = std::max(PhysicsUnits::ToMetres(m_distance), b2_linearSlop);
    // The b2_linearSlop floor matters for a distance of 0, which SetDistance accepts: the rod then
    // gets that small length instead of none.
    def.minLength = def.length;
    def.maxLength = def.length;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    build.result = build.world->CreateJoint(&def);
}

void DistanceJoint2D::SetDistance(float distance) {
    if (!std::isfinite(distance) || distance < 0.0f) {
        Debug::LogError("DistanceJoint2D: the distance must be a finite value of at least 0");
        return;
    }
    m_distance = distance;
    // The length is read only in CreateJoint, so an existing joint has to be replaced.
    Rebuild();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool value) {
    if (value) Debug::LogError("DistanceJoint2D: automatic distance is not supported; set the distance");
}

void DistanceJoint2D::SetMaxDistanceOnly(bool value) {
    if (value) Debug::LogError("DistanceJoint2D: only a fixed distance is supported");
}

}  // namespace Engine
