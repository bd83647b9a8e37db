#pragma once
// Position, rotation and scale of a scene object, relative to its parent,
// and the object hierarchy (parent, ordered children). Every object has
// exactly one; the UI's rect transform derives from it.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Matrix4x4.h"

namespace Engine {

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring skew from rotated non-uniform parents.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Turn the object so that its right or up axis points along `direction`
    // (the shortest turn from the world axis), or its forward axis with the
    // world up kept as up as possible. A zero direction sets the identity
    // rotation.
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right(), direction)); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up(), direction)); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Local to world for points (full transform), directions (rotation only)
    // and vectors (rotation and scale), and back.
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }  // in world space
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(m_localRotation * Quaternion::Euler(eulerDegrees)); }

    // Hierarchy.
    Transform* parent() const;
    Transform* root() const;
    // Moves this object under `parent` (null: a root of its scene). With
    // worldPositionStays the world pose is kept, otherwise the local values.
    // Making an object a child of itself or of its descendant is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;  // child names joined by '/'
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // Forgets the world matrices kept for this object and everything under
    // it. The hierarchy code calls it whenever an object changes parent.
    void ForgetWorldMatrix();

    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new Transform(*this)); }

protected:
    Transform(const Transform&) = default;
    void DestroyNow() override;

private:
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();

    // The world matrix and its inverse, worked out when first asked for and
    // kept until this object, or one above it, moves or changes parent. A
    // kept matrix means every object above keeps its own, so forgetting
    // stops at the first object that keeps none.
    struct WorldCache {
        WorldCache() = default;
        // A copy keeps nothing: it may sit under another parent.
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            valid = inverseValid = false;
            return *this;
        }
        Matrix4x4 matrix;
        Matrix4x4 inverse;
        bool valid = false;
        bool inverseValid = false;
    };
    mutable WorldCache m_world;
};

}  // namespace Engine
