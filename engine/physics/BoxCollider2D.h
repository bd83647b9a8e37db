#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// An axis-aligned rectangle in the object's space, centred on the offset.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

    void BuildShapes(PhysicsDetail::ShapeSink& sink) const override;

private:
    Vector2 m_size{1.0f, 1.0f};
};

}  // namespace Engine
