#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A simple polygon (convex or not) given by its outline. It is split into
// convex pieces for the solver.
class PolygonCollider2D : public Cloneable<PolygonCollider2D, Collider2D> {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(PhysicsDetail::ShapeSink& sink) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
