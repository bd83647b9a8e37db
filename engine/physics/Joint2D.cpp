/*
 * Manages the life of a solver joint on behalf of the concrete joint types. Enabling registers the
 * component with the physics world and tries to build; setters store their value and go through
 * Rebuild, which is Teardown followed by TryBuild. TryBuild resolves both bodies, converts the
 * anchors and leaves the type-specific part to the virtual CreateJoint. When something needed is
 * absent it returns false and keeps the settings, so it can be called again later.
 */
#include "engine/physics/Joint2D.h"

#include "base/Format.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"

namespace Engine {
namespace {

b2Body* BodyOf(const Rigidbody2D* rb) { return rb && rb->isLive() ? rb->handle()->body : nullptr; }

// An anchor in an object's space (scale included) as a body-local point.
b2Vec2 LocalAnchor(Vector2 anchor, const Rigidbody2D& rb) {
    // Box2D bodies carry no scale, so it is worked into the anchor: (1, 2) on an object scaled by
    // (2, 3) becomes (2, 6) before the change to metres.
    Vector3 s = rb.transform()->lossyScale();
    return PhysicsUnits::ToMetres(Vector2(anchor.x * s.x, anchor.y * s.y));
}

}  // namespace

Joint2D::Joint2D() : m_handle(std::make_unique<PhysicsDetail::JointHandle>()) {}

// The copy takes the settings but gets an empty handle of its own, as one solver joint must not be
// owned by two components.
Joint2D::Joint2D(const Joint2D& other)
    : Behaviour(other),
      m_anchor(other.m_anchor),
      m_connectedAnchor(other.m_connectedAnchor),
      m_hadConnectedBody(other.m_hadConnectedBody),
      m_connectedBody(other.m_connectedBody),
      m_enableCollision(other.m_enableCollision),
      m_handle(std::make_unique<PhysicsDetail::JointHandle>()) {}

Joint2D::~Joint2D() = default;

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    if (body && body == attachedRigidbody()) {
        Debug::LogError(Base::Format("Joint on '{0}' cannot connect its body to itself", name()));
        return;
    }
    m_connectedBody = body;
    // Remembered apart from the reference, which reads null both when no body was ever set and
    // when the set one was destroyed. TryBuild ties the first case to the ground and refuses the
    // second.
    m_hadConnectedBody = body != nullptr;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool collide) {
    m_enableCollision = collide;
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 local) {
    if (!PhysicsUnits::IsFinite(local)) return;
    m_anchor = local;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 local) {
    if (!PhysicsUnits::IsFinite(local)) return;
    m_connectedAnchor = local;
    Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
    if (value) Debug::LogError("Joint2D: automatic connected anchors are not supported; set the connected anchor");
}

bool Joint2D::isActive() const { return m_handle->joint != nullptr; }

void Joint2D::RepointClonedReferences(const CloneMap& map) {
    // The copy has no solver joint yet: changing the reference is enough.
    RepointClone(m_connectedBody, map);
}

void Joint2D::OnEnable() {
    PhysicsWorld::Acquire().Add(this);
    TryBuild();
}

void Joint2D::OnDisable() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return;
    // Must come before Release, as it needs the current world to destroy the joint.
    Teardown();
    world->Remove(this);
    PhysicsWorld::Release();
}

void Joint2D::Rebuild() {
    Teardown();
    TryBuild();
}

bool Joint2D::TryBuild() {
    // Makes repeated calls harmless: an existing joint is kept, not built twice.
    if (m_handle->joint) return true;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !isLive()) return false;
    Rigidbody2D* own = attachedRigidbody();
    b2Body* bodyA = BodyOf(own);
    if (!bodyA) return false;
    Rigidbody2D* other = m_connectedBody.get();
    // A connected body that was destroyed leaves the joint inactive.
    if (m_hadConnectedBody && !other) return false;
    b2Body* bodyB = other ? BodyOf(other) : world->ground();
    // Box2D requires the two bodies of a joint to differ.
    if (!bodyB || bodyB == bodyA) return false;

    PhysicsDetail::JointBuild build;
    build.world = &world->world();
    build.bodyA = bodyA;
    build.bodyB = bodyB;
    build.localAnchorA = LocalAnchor(m_anchor, *own);
    // Without a connected body the anchor is a world point; ground sits at the origin.
    build.localAnchorB = other ? LocalAnchor(m_connectedAnchor, *other) : PhysicsUnits::ToMetres(m_connectedAnchor);
    build.collideConnected = m_enableCollision;
    // The override reports its joint through build.result, which is read right after.
    CreateJoint(build);
    m_handle->joint = build.result;
    // Lets code that holds only the b2Joint find its component.
    if (m_handle->joint) m_handle->joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    return m_handle->joint != nullptr;
}

void Joint2D::Teardown() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world && m_handle->joint) world->world().DestroyJoint(m_handle->joint);
    // Cleared even when there is no world, so that no stale pointer makes TryBuild report a joint.
    m_handle->joint = nullptr;
}

}  // namespace Engine
