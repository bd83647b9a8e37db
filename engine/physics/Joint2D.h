#pragma once
// The base of the 2D joints. A joint sits on the object of its own body and
// ties that body to a connected body (none: to a fixed point in the world).
// Its settings live in the component; the solver's joint exists while the
// component is live and both bodies exist, and is rebuilt, settings kept,
// whenever anchors, the connected body or the collide flag change.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Rigidbody2D;

namespace PhysicsDetail {
struct JointHandle;
struct JointBuild;
}

class Joint2D : public Behaviour {
public:
    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const { return m_connectedBody.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision() const { return m_enableCollision; }
    void SetEnableCollision(bool collide);

    Vector2 anchor() const { return m_anchor; }
    void SetAnchor(Vector2 local);
    // In the connected body's space, or in world space without one.
    Vector2 connectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vector2 local);
    bool autoConfigureConnectedAnchor() const { return false; }
    // Only explicit anchors are supported; true is refused with an error.
    void SetAutoConfigureConnectedAnchor(bool value);

    // Whether the solver's joint exists now.
    bool isActive() const;

    void OnEnable() override;
    void OnDisable() override;
    // A copied joint connects the copy's body when the original connected one
    // of its own tree.
    void RepointClonedReferences(const CloneMap& map) override;

    // Engine internal: builds the solver's joint when it is missing and can
    // exist; returns whether it exists afterwards.
    bool TryBuild();
    void Teardown();
    PhysicsDetail::JointHandle* handle() const { return m_handle.get(); }

protected:
    Joint2D();
    Joint2D(const Joint2D& other);

    // Creates the solver's joint from the bodies and anchors prepared in `build`.
    virtual void CreateJoint(PhysicsDetail::JointBuild& build) = 0;
    // Drops and re-creates the solver's joint with the current settings.
    void Rebuild();

    Vector2 m_anchor;
    Vector2 m_connectedAnchor;

private:
    bool m_hadConnectedBody = false;
    Ref<Rigidbody2D> m_connectedBody;
    bool m_enableCollision = false;
    std::unique_ptr<PhysicsDetail::JointHandle> m_handle;
};

}  // namespace Engine
