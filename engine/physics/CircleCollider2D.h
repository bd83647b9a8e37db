#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A circle; radius and offset may change while it is live.
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    void BuildShapes(PhysicsDetail::ShapeSink& sink) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace Engine
