/*
 * Checks and stores a box's size and hands its four corners, counter-clockwise from the lower
 * left, to the shape sink. A zero size is accepted, but the resulting flat polygon is then left
 * out with a warning.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/runtime/Debug.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f) {
        Debug::LogError("BoxCollider2D: the size must be finite and not negative");
        return;
    }
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(PhysicsDetail::ShapeSink& sink) const {
    float hx = m_size.x * 0.5f, hy = m_size.y * 0.5f;
    const Vector2 corners[4] = {m_offset + Vector2(-hx, -hy), m_offset + Vector2(hx, -hy), m_offset + Vector2(hx, hy),
                                m_offset + Vector2(-hx, hy)};
    sink.Polygon(corners);
}

}  // namespace Engine
