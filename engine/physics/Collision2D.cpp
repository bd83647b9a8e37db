/*
 * Holds one contact report that can be refilled and turned around. Set names both sides and
 * empties the contact list, AddContact then fills it, and Reverse gives the other side's view.
 */
#include "engine/physics/Collision2D.h"

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/GameObject.h"

namespace Engine {

GameObject* Collision2D::gameObject() const {
    if (Rigidbody2D* body = m_rigidbody.get()) return body->gameObject();
    Collider2D* c = m_collider.get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

ContactPoint2D Collision2D::GetContact(int i) const {
    if (i < 0 || i >= m_contactCount) return {};
    return m_contacts[static_cast<size_t>(i)];
}

void Collision2D::Set(const Ref<Collider2D>& collider, const Ref<Collider2D>& receiver, const Ref<Rigidbody2D>& body,
                      const Ref<Rigidbody2D>& receiverBody, bool enabled) {
    m_collider = collider;
    m_otherCollider = receiver;
    m_rigidbody = body;
    m_otherRigidbody = receiverBody;
    m_enabled = enabled;
    // Contacts must therefore be added after Set; older entries stay in the array but GetContact
    // no longer reaches them.
    m_contactCount = 0;
}

void Collision2D::Reverse() {
    std::swap(m_collider, m_otherCollider);
    std::swap(m_rigidbody, m_otherRigidbody);
    // A normal of (0, 1) becomes (0, -1), while point and separation read the same from both
    // sides.
    for (int i = 0; i < m_contactCount; ++i) m_contacts[static_cast<size_t>(i)].normal = -m_contacts[static_cast<size_t>(i)].normal;
}

}  // namespace Engine
