/*
 * Keeps an object's local pose, derives its world pose through the chain of parents, and edits the
 * hierarchy that the GameObjects own. World matrices are cached on demand; a changed pose or
 * parent drops the object's matrix and those below it, and raises the scene revision so that drawn
 * geometry can be rebuilt. World setters convert into the parent's space and store only local
 * values, so they depend on the parent links being up to date.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/SceneRevision.h"
#include "engine/runtime/Scene.h"

namespace Engine {
namespace {
// Recovers a local scale from a world scale: 2 under a parent of 4 gives 0.5, and a parent
// flattened to 0 gives 0 rather than infinity.
float SafeDivide(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; }

// Writes a pose value, counting a scene change only when a bit of it changes
// (the vector and quaternion comparisons are approximate). Returns whether
// it changed.
template <typename T>
bool WritePose(T& field, const T& value) {
    // Bits are compared, so a move smaller than the 1e-5 tolerance of Vector3's == still counts,
    // and so does 0 becoming -0.
    bool changed = std::memcmp(&field, &value, sizeof(T)) != 0;
    if (changed) SceneRevision::Changed();
    field = value;
    return changed;
}
}  // namespace

void Transform::SetLocalPosition(Vector3 p) {
    if (WritePose(m_localPosition, p)) ForgetWorldMatrix();
}
void Transform::SetLocalRotation(Quaternion q) {
    if (WritePose(m_localRotation, q.normalized())) ForgetWorldMatrix();
}
void Transform::SetLocalScale(Vector3 s) {
    if (WritePose(m_localScale, s)) ForgetWorldMatrix();
}

// Once a leaf's matrix has been read, moving the root clears the whole chain down to it; moving
// the root again before another read stops here at once.
void Transform::ForgetWorldMatrix() {
    if (!m_world.valid) return;  // nothing below keeps one either
    m_world.valid = m_world.inverseValid = false;
    if (GameObject* go = gameObject())
        for (const auto& child : go->m_children) child->transform()->ForgetWorldMatrix();
}

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    return go && go->m_parent ? go->m_parent->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (m_world.valid) return m_world.matrix;
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    Transform* p = parent();
    // Asking the parent fills its cache as well, which upholds the rule that ForgetWorldMatrix
    // relies on: a valid matrix has valid ones all the way above it.
    m_world.matrix = p ? p->localToWorldMatrix() * local : local;
    m_world.valid = true;
    return m_world.matrix;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (m_world.valid && m_world.inverseValid) return m_world.inverse;
    // The call also makes the world matrix valid, so marking the inverse valid below never leaves
    // it without its matrix.
    Matrix4x4 inverse = localToWorldMatrix().inverse();
    m_world.inverse = inverse;
    m_world.inverseValid = true;
    return inverse;
}

// The local position is already a point in the parent's space, so only the parent's matrix is
// needed and this object's own cache stays untouched.
Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// Multiplied up the chain from the local rotations instead of being extracted from the matrix,
// where scale would be mixed in.
Quaternion Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion world) {
    Transform* p = parent();
    // World rotation is parent times local, so the local one is the parent's inverse times world,
    // in that order. Normalizing stops rounding errors from building up.
    if (WritePose(m_localRotation, (p ? Quaternion::Inverse(p->rotation()) * world : world).normalized()))
        ForgetWorldMatrix();
}

// Neither step reads what the other writes, since both convert through the parent alone.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), m_localScale) : m_localScale;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (!go || target == go->m_parent) return;
    if (go->m_destroying || (target && target->m_destroying)) return;
    // IsChildOf is true for the object itself too, so this one test covers both cases. A cycle
    // would make the walks in root() and IsChildOf endless.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make a game object a child of itself or of one of its children");
        return;
    }
    // An object without a scene belongs to a template, and there would be no root list to receive
    // it.
    if (!target && !go->m_scene) {
        Debug::LogError("A template object cannot leave its template");
        return;
    }
    if (!go->m_parent && !go->m_scene) {
        Debug::LogError("A template root cannot be parented; instantiate it instead");
        return;
    }
    // The world pose must be read before the links change, because afterwards the same calls would
    // answer relative to the new parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    SceneRevision::Changed();
    GameObject* oldParent = go->m_parent;
    Scene* scene = target ? target->m_scene : go->m_scene;
    // From here until one of the push_back calls, this local pointer is the object's sole owner.
    std::unique_ptr<GameObject> self = go->TakeFromOwner();
    if (!VITREL_CHECK(self != nullptr)) return;
    if (target) {
        go->m_parent = target;
        target->m_children.push_back(std::move(self));
    } else {
        scene->m_roots.push_back(std::move(self));
    }
    go->SetSceneRecursive(scene);
    // The cached matrices were built through the old parent; they must go even when the local
    // values stay as they are.
    ForgetWorldMatrix();

    if (worldPositionStays) {
        // Uses the new parent, already linked above: world x 5 under an unrotated, unscaled parent
        // at x 3 stores local x 2.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = target ? target->transform()->lossyScale() : Vector3::one();
        // Written directly, without WritePose, so the matrices are dropped by hand below; the
        // revision was already raised before the move.
        m_localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                        SafeDivide(worldScale.z, parentScale.z)};
        ForgetWorldMatrix();
    }
    ComponentLifecycle::NotifyChildrenChanged(oldParent);
    ComponentLifecycle::NotifyChildrenChanged(target);
    go->RefreshActive();
}

int Transform::childCount() const {
    GameObject* go = gameObject();
    return go ? static_cast<int>(go->m_children.size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    GameObject* go = gameObject();
    if (!go || index < 0 || index >= static_cast<int>(go->m_children.size())) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return go->m_children[static_cast<size_t>(index)]->transform();
}

// Descends one name per level and takes the first child that matches, without going back: for
// "a/b" with two children named "a", only the first is searched for "b". An empty path looks for a
// child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* t = this;
    size_t start = 0;
    while (t && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& child : t->gameObject()->m_children)
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        t = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t == this ? nullptr : t);
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (!go) return 0;
    auto& siblings = go->Siblings();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    if (!go) return;
    auto& siblings = go->Siblings();
    int from = GetSiblingIndex();
    if (siblings.empty()) return;
    // Out-of-range indices are clamped, so -1 means first and a large number means last.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    SceneRevision::Changed();
    auto self = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The index refers to the list after removal, which makes it the final position: moving A in
    // A, B, C to 2 leaves B, C, then inserts A at the end.
    siblings.insert(siblings.begin() + to, std::move(self));
    ComponentLifecycle::NotifyChildrenChanged(go->m_parent);
}

void Transform::SetAsLastSibling() {
    GameObject* go = gameObject();
    if (go) SetSiblingIndex(static_cast<int>(go->Siblings().size()) - 1);
}

void Transform::DetachChildren() {
    GameObject* go = gameObject();
    if (!go || !go->m_scene) return;  // template children cannot become roots
    while (!go->m_children.empty()) go->m_children.back()->transform()->SetParent(nullptr, true);
}

void Transform::DestroyNow() {
    Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
}

}  // namespace Engine
