#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// An open line strip, solid from both sides.
class EdgeCollider2D : public Cloneable<EdgeCollider2D, Collider2D> {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points);

    void BuildShapes(PhysicsDetail::ShapeSink& sink) const override;

private:
    std::vector<Vector2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
