/*
 * Holds a checked outline and turns it, shifted by the offset, into convex pieces for the solver.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/runtime/Debug.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    // Every point is checked before any is stored, so a refused outline leaves the old points and
    // shapes in place.
    for (Vector2 p : points)
        if (!PhysicsUnits::IsFinite(p)) {
            Debug::LogError("PolygonCollider2D: points must be finite");
            return;
        }
    m_points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(PhysicsDetail::ShapeSink& sink) const {
    std::vector<Vector2> outline;
    outline.reserve(m_points.size());
    for (Vector2 p : m_points) outline.push_back(p + m_offset);
    // A degenerate outline yields no pieces, and the sink then receives nothing.
    for (const auto& piece : PhysicsDetail::DecomposePolygon(outline)) sink.Polygon(piece);
}

}  // namespace Engine
