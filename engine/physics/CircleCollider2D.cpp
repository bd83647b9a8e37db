/*
 * Checks and stores a circle's radius and passes it, unscaled, with the offset to the shape sink,
 * which applies the object's scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/runtime/Debug.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        Debug::LogError("CircleCollider2D: the radius must be a finite value of at least 0");
        return;
    }
    m_radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(PhysicsDetail::ShapeSink& sink) const { sink.Circle(m_offset, m_radius); }

}  // namespace Engine
