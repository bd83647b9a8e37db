#pragma once
// Keeps the two anchors at a fixed distance, in both directions.
#include "engine/physics/Joint2D.h"

namespace Engine {

class DistanceJoint2D : public Cloneable<DistanceJoint2D, Joint2D> {
public:
    float distance() const { return m_distance; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return false; }
    // Only an explicit distance is supported; true is refused with an error.
    void SetAutoConfigureDistance(bool value);
    bool maxDistanceOnly() const { return false; }
    // Only a fixed distance is supported; true is refused with an error.
    void SetMaxDistanceOnly(bool value);

protected:
    void CreateJoint(PhysicsDetail::JointBuild& build) override;

private:
    float m_distance = 1.0f;
};

}  // namespace Engine
