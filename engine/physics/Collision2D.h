#pragma once
// What a contact report carries, seen from the receiving collider: the other
// collider and its body, up to two contact points and the normal pointing
// from the other collider toward the receiver.
#include <array>

#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;       // world position, game units
    Vector2 normal;      // unit length, from the other collider toward the receiver
    float separation = 0.0f;  // negative while overlapping
    bool enabled = true;
};

class Collision2D {
public:
    static constexpr int kMaxContacts = 2;

    // The other side; null once it has been destroyed (possible in exit reports).
    Collider2D* collider() const { return m_collider.get(); }
    Rigidbody2D* rigidbody() const { return m_rigidbody.get(); }
    // The receiving side.
    Collider2D* otherCollider() const { return m_otherCollider.get(); }
    Rigidbody2D* otherRigidbody() const { return m_otherRigidbody.get(); }
    // The other side's body object, or its collider's object without a body.
    GameObject* gameObject() const;
    Transform* transform() const;

    // Whether the contact gets a collision response.
    bool enabled() const { return m_enabled; }
    int contactCount() const { return m_contactCount; }
    // The i-th contact point; a default point when i is out of range.
    ContactPoint2D GetContact(int i) const;

    // Filled by the physics world.
    void Set(const Ref<Collider2D>& collider, const Ref<Collider2D>& receiver, const Ref<Rigidbody2D>& body,
             const Ref<Rigidbody2D>& receiverBody, bool enabled);
    void AddContact(const ContactPoint2D& contact) {
        if (m_contactCount < kMaxContacts) m_contacts[static_cast<size_t>(m_contactCount++)] = contact;
    }
    // The same report seen from the other side: the colliders and bodies
    // trade places and the normals turn around.
    void Reverse();

private:
    Ref<Collider2D> m_collider;
    Ref<Collider2D> m_otherCollider;
    Ref<Rigidbody2D> m_rigidbody;
    Ref<Rigidbody2D> m_otherRigidbody;
    std::array<ContactPoint2D, kMaxContacts> m_contacts{};
    int m_contactCount = 0;
    bool m_enabled = true;
};

}  // namespace Engine
