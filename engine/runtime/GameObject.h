#pragma once
// A scene object: a name, an own active flag, a layer and tag, a transform
// (always its first component), further components in the order they were
// added, and children. Objects belong to a scene; the scene owns them.
// Objects made with CreateTemplate belong to no scene: they stay inert (no
// hooks run) and serve as originals for Instantiate.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Assert.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    // A new object in the active scene (or under `parent`, in its scene),
    // with a plain Transform.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    static GameObject* Create(std::string name, Scene& scene);
    // A new object whose transform is of class TTransform (e.g. a rect transform).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Scene& scene);
    // An inert object outside every scene, owned by the caller (templates).
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    template <typename TTransform>
    static std::unique_ptr<GameObject> CreateTemplateWith(std::string name);

    // The first active object with this name in the loaded scenes, or null.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);  // 0..31; others are refused with an error

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // True while the object's tree is being torn down (its OnDisable and
    // OnDestroy hooks are running): objects must not be moved out of it then.
    bool isBeingDestroyed() const { return m_destroying; }
    void SetActive(bool value);

    Transform* transform() const { return m_transform; }
    Scene* scene() const { return m_scene; }
    // True when the object lives in the scene kept across single loads.
    bool keptAcrossLoads() const;

    template <typename T>
    T* AddComponent();
    // Adds a component made elsewhere (content loading); `type` must be its class.
    Component* AddComponent(std::unique_ptr<Component> component, const ComponentType& type);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    size_t componentCount() const { return m_components.size(); }
    // Counts every change to any object's component list (a component added
    // or removed, an object made or freed): caches of what components an
    // object has are current while it stays the same.
    static uint64_t componentListRevision() { return s_componentListRevision.load(std::memory_order_relaxed); }
    Component* GetComponentAt(size_t index) const { return index < m_components.size() ? m_components[index].get() : nullptr; }

    GameObject* parentObject() const { return m_parent; }
    size_t childCount() const { return m_children.size(); }
    GameObject* GetChildAt(size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }

    // Calls fn for this object and its descendants, parent before children.
    template <typename F>
    void VisitTree(F&& fn) const;

protected:
    void DestroyNow() override;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Application;
    friend class Object;
    friend class Component;
    friend class Behaviour;
    friend struct ComponentLifecycle;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                           const ComponentType& type, Transform* parent, Scene* scene = nullptr);
    static std::unique_ptr<GameObject> CreateTemplateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                                                   const ComponentType& type);
    static GameObject* Place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene,
                             const Vector3* position = nullptr, const Quaternion* rotation = nullptr);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    // Copies the tree, recording each original object and component with its copy.
    std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;
    // The tree copied for Instantiate, its references re-pointed into the copy.
    std::unique_ptr<GameObject> CloneForInstantiate() const;
    std::unique_ptr<GameObject> TakeFromOwner();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    void SetSceneRecursive(Scene* scene);
    // Re-evaluates active-in-hierarchy for this subtree and delivers the
    // enable/disable hooks for every change.
    void RefreshActive();
    bool ComputeActiveInHierarchy() const;
    void DestroyComponentNow(Component* component);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_destroying = false;
    Transform* m_transform = nullptr;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    static void ComponentListChanged() { s_componentListRevision.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<uint64_t> s_componentListRevision{0};
    std::vector<std::unique_ptr<GameObject>> m_children;
};

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWithTransform(std::move(name), std::unique_ptr<Transform>(new TTransform()),
                               ComponentType::Of<TTransform>(), parent);
}

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Scene& scene) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWithTransform(std::move(name), std::unique_ptr<Transform>(new TTransform()),
                               ComponentType::Of<TTransform>(), nullptr, &scene);
}

template <typename TTransform>
std::unique_ptr<GameObject> GameObject::CreateTemplateWith(std::string name) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateTemplateWithTransform(std::move(name), std::unique_ptr<Transform>(new TTransform()),
                                       ComponentType::Of<TTransform>());
}

template <typename T>
T* GameObject::AddComponent() {
    static_assert(!std::is_base_of_v<Transform, T>, "the transform is chosen when the object is created");
    return static_cast<T*>(AddComponent(std::make_unique<T>(), ComponentType::Of<T>()));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components)
        if (T* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (const auto& child : m_children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->m_parent) {
        if (!includeInactive && !o->m_activeInHierarchy) continue;
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <typename F>
void GameObject::VisitTree(F&& fn) const {
    fn(const_cast<GameObject*>(this));
    for (const auto& child : m_children) child->VisitTree(fn);
}

// Component's lookups go through its object.
template <typename T>
T* Component::GetComponent() const { return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr; }
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace Engine
