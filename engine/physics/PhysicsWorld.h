#pragma once
// The solver's world and the physics part of the frame. It exists while any
// physics component is live: the first one creates it (registered with the
// current application as a frame system), the last one to go ends it.
// Internal to engine/physics.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/ContactBuffer.h"
#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;
class Collider2D;
class Joint2D;
class Rigidbody2D;

class PhysicsWorld final : public IFrameSystem, public b2DestructionListener {
public:
    static PhysicsWorld* Current();
    static PhysicsWorld& Acquire();
    static void Release();

    b2World& world() { return *m_world; }
    // A static body at the origin: joints without a connected body hold to it.
    b2Body* ground() { return m_ground; }

    void Add(Rigidbody2D* body) { m_bodies.push_back(body); }
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider) { m_colliders.push_back(collider); }
    void Remove(Collider2D* collider);
    void Add(Joint2D* joint) { m_joints.push_back(joint); }
    void Remove(Joint2D* joint);
    const std::vector<Joint2D*>& joints() const { return m_joints; }

    void ApplyGravity();

    // IFrameSystem
    void FixedStep(float step) override;
    void AfterFixedStep() override;
    void AnimationUpdate() override;

    // b2DestructionListener: the solver dropped a joint or fixture with its body.
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static void DeleteIfUnused();

    void SyncTransformsToBodies();
    void SyncBodiesToTransforms();
    void RefreshColliders();
    void Interpolate();

    std::unique_ptr<b2World> m_world;
    b2Body* m_ground = nullptr;
    ContactBuffer m_contacts;
    Application* m_app = nullptr;
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Collider2D*> m_colliders;
    std::vector<Joint2D*> m_joints;
    uint32_t m_matrixRevision = 0;
    int m_users = 0;
    bool m_busy = false;
};

}  // namespace Engine
