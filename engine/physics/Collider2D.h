#pragma once
// The base of the 2D colliders. A collider belongs to the nearest body on
// its object or above it (its attached body); without one it is static. Its
// shapes are taken in its object's space, with the object's scale, relative
// to the body when it is built (enabled, or a property changed).
#include <memory>
#include <span>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Rigidbody2D;

namespace PhysicsDetail {
struct ColliderHandle;

// Receives a collider's shapes in the collider object's own space.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Circle(Vector2 centre, float radius) = 0;
    virtual void Polygon(std::span<const Vector2> convexPoints) = 0;
    virtual void Edge(Vector2 a, Vector2 b) = 0;
};
}  // namespace PhysicsDetail

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);

    // Null: the attached body's material, else the default one.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    float friction() const;
    float bounciness() const;

    // Layers this collider responds to: a contact with a collider on a layer
    // outside the mask is still reported, with `enabled` false, but gets no
    // collision response. Both sides must accept each other. All layers by default.
    int responseMask() const;
    void SetResponseMask(int layerMask);

    // The body the collider moves with; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine internal.
    PhysicsDetail::ColliderHandle* handle() const { return m_handle.get(); }
    virtual void BuildShapes(PhysicsDetail::ShapeSink& sink) const = 0;
    // Rebuilds the fixtures (on the current attached body).
    void Rebuild();
    // Drops the fixtures (and an own static body).
    void ReleaseShapes();

protected:
    Collider2D();
    Collider2D(const Collider2D& other);

    // A shape property changed: reshape in place so touching contacts
    // survive, or rebuild when the shape's kind or count changed.
    void ShapeChanged();

    Vector2 m_offset;

private:
    std::unique_ptr<PhysicsDetail::ColliderHandle> m_handle;
    std::shared_ptr<PhysicsMaterial2D> m_material;
    bool m_isTrigger = false;
};

}  // namespace Engine
