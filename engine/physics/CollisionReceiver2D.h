#pragma once
// Contact and trigger callbacks. A component that also derives from this
// interface receives the reports of the colliders on its object and of the
// colliders attached to a body on its object. Reports are delivered after
// the physics step, never from inside the solver, so handlers may create,
// move and destroy bodies, colliders and joints.
namespace Engine {

class Collider2D;
class Collision2D;

class ICollisionReceiver2D {
public:
    virtual ~ICollisionReceiver2D() = default;

    // A contact began in this step (it has at least one contact point).
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    // The contact still touches; sent on every later step until it ends.
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    // The colliders parted, or one of them was disabled or destroyed; the
    // report carries no contact points.
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    // A trigger collider began or stopped overlapping `other`.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace Engine
