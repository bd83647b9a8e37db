/*
 * Keeps a strip of points and hands it to the shape sink as separate segments.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/PhysicsUnits.h"
#include "engine/runtime/Debug.h"

namespace Engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    for (Vector2 p : points)
        if (!PhysicsUnits::IsFinite(p)) {
            Debug::LogError("EdgeCollider2D: points must be finite");
            return;
        }
    if (points.size() < 2) {
        Debug::LogError("EdgeCollider2D: an edge needs at least two points");
        return;
    }
    // Reached only after both checks, so a refused list leaves the old points and shapes in place.
    m_points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(PhysicsDetail::ShapeSink& sink) const {
    // Three points give the edges 0-1 and 1-2; the strip is not closed.
    for (size_t i = 1; i < m_points.size(); ++i) sink.Edge(m_points[i - 1] + m_offset, m_points[i] + m_offset);
}

}  // namespace Engine
