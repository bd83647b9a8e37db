#pragma once
// A 2D rigid body on a scene object. The body exists in the physics world
// while the component is live (its object active); its settings are kept by
// the component, so a body taken from a pool or cloned from a template comes
// back with them. Everything is in game units and degrees.
#include <memory>

#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

namespace PhysicsDetail {
struct BodyHandle;
}

class Rigidbody2D : public Cloneable<Rigidbody2D, Component> {
public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // Explicit mass (kept for a kinematic body and used when it turns dynamic);
    // inertia follows from the colliders' shapes at that mass.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    CollisionDetectionMode2D collisionDetectionMode() const { return m_detection; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);
    RigidbodyInterpolation2D interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { m_interpolation = mode; }

    // Centre of mass in the body's local space; the shapes' centroid until set.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    Vector2 worldCenterOfMass() const;

    // A body that is not simulated keeps its pose and velocity but neither
    // moves nor touches anything.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    // Pose of the body; setting it teleports the body (the transform follows
    // after the next step). The rotation is not wrapped.
    Vector2 position() const;
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // The material of attached colliders that name none of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    bool IsAwake() const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine internal.
    PhysicsDetail::BodyHandle* handle() const { return m_handle.get(); }
    // Recomputes mass and inertia after the attached shapes changed.
    void RefreshMass();

private:
    void ApplyType();

    std::unique_ptr<PhysicsDetail::BodyHandle> m_handle;
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    RigidbodyInterpolation2D m_interpolation = RigidbodyInterpolation2D::None;
    CollisionDetectionMode2D m_detection = CollisionDetectionMode2D::Discrete;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.0f;
    bool m_freezeRotation = false;
    bool m_simulated = true;
    bool m_customCentre = false;
    Vector2 m_centre;
    // Motion kept while there is no body.
    Vector2 m_velocity;
    float m_angularVelocity = 0.0f;
    std::shared_ptr<PhysicsMaterial2D> m_material;
};

}  // namespace Engine
