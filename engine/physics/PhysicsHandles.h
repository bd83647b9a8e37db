#pragma once
// What the physics components hold of the solver. Internal to engine/physics.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector3.h"

namespace Engine {
class Collider2D;
class Component;
class ICollisionReceiver2D;
class Joint2D;
class PhysicsMaterial2D;
class Rigidbody2D;
}  // namespace Engine

namespace Engine::PhysicsDetail {

// The transform pose physics last wrote or read. A transform that differs
// from it at the start of a step was moved by game code and the body is
// moved to it.
struct SyncedPose {
    Vector3 position;
    Quaternion rotation;
    bool valid = false;
};

struct BodyHandle {
    b2Body* body = nullptr;
    SyncedPose synced;
    // Pose before the latest step (interpolation, and telling whether it moved).
    b2Vec2 previousPosition{0.0f, 0.0f};
    float previousAngle = 0.0f;
    bool hasPrevious = false;
};

// A component that hears reports, with its receiver interface found once.
struct Receiver {
    Ref<Component> component;
    ICollisionReceiver2D* receiver = nullptr;
};

// The components that hear a collider's reports, kept until a component is
// added to or removed from the objects involved.
struct ReceiverCache {
    // Most colliders have one or two receivers: those are kept here, any
    // more in `more`.
    static constexpr size_t kInline = 2;
    std::array<Receiver, kInline> first;
    std::vector<Receiver> more;
    size_t count = 0;
    // Checked against the objects at this component-list revision, for
    // this attached body: while both hold, no per-object check is needed.
    uint64_t revision = 0;
    const void* attached = nullptr;
    bool valid = false;
    size_t counts[2] = {0, 0};
    int32_t lastIds[2] = {0, 0};
    const void* objects[2] = {nullptr, nullptr};

    const Receiver& operator[](size_t i) const { return i < kInline ? first[i] : more[i - kInline]; }
};

// A collider's fixtures point at its handle rather than at the collider:
// contact filtering and reporting read what is here and seldom the
// collider itself.
struct ColliderHandle {
    Collider2D* collider = nullptr;
    Rigidbody2D* attached = nullptr;
    int layer = 0;
    int responseMask = -1;  // the collider's, kept here for the contact checks
    // The collider and its attached body as reports hand them out.
    Ref<Collider2D> self;
    Ref<Rigidbody2D> attachedRef;
    ReceiverCache receivers;
    std::vector<b2Fixture*> fixtures;
    b2Body* body = nullptr;        // the body that holds the fixtures
    b2Body* staticBody = nullptr;  // own static body when there is no attached body
    SyncedPose synced;             // for the own static body
    const PhysicsMaterial2D* material = nullptr;
    uint32_t materialRevision = 0;
};

struct JointHandle {
    b2Joint* joint = nullptr;
};

struct JointBuild {
    b2World* world = nullptr;
    b2Body* bodyA = nullptr;
    b2Body* bodyB = nullptr;
    b2Vec2 localAnchorA{0.0f, 0.0f};
    b2Vec2 localAnchorB{0.0f, 0.0f};
    bool collideConnected = false;
    b2Joint* result = nullptr;
};

inline ColliderHandle* HandleOf(const b2Fixture* f) {
    return reinterpret_cast<ColliderHandle*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Collider2D* ColliderOf(const b2Fixture* f) {
    ColliderHandle* h = HandleOf(f);
    return h ? h->collider : nullptr;
}
inline Rigidbody2D* BodyOf(const b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}
inline Joint2D* JointOf(const b2Joint* j) {
    return reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(j)->GetUserData().pointer);
}

}  // namespace Engine::PhysicsDetail
