/*
 * Builds, activates, copies and tears down trees of game objects. New objects and copies go
 * through Place, which hands ownership to a parent or a scene and then calls RefreshActive, the
 * step that runs the hooks; templates skip Place and so stay inert. Destruction goes the other
 * way: mark the tree, run its hooks, end lifetimes, detach, release. Hooks may change the very
 * lists being walked, so the walks recheck state after each call, and the file-level walk counter
 * delays the freeing of memory they may still read.
 */
#include "engine/runtime/GameObject.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneRevision.h"

namespace Engine {

// The transform goes in first and stays at index 0, which CloneTree relies on. A type set by the
// caller beforehand is kept; a transform without one is labelled as a plain Transform.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : m_name(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    m_transform = transform.get();
    m_transform->m_gameObject = this;
    if (!m_transform->m_type) m_transform->m_type = &ComponentType::Of<Transform>();
    m_components.push_back(std::move(transform));
    ComponentListChanged();
}

GameObject::~GameObject() {
    ComponentListChanged();
    // Normally the hooks have run already (DestroyNow); this only makes sure
    // nothing keeps calling into freed components.
    Application* app = Application::Current();
    // Children are freed before this object's own components. Those then go from the back, so the
    // transform at index 0 is the last to go.
    m_children.clear();
    while (!m_components.empty()) {
        Component* c = m_components.back().get();
        if (app) {
            if (c->m_live) app->OnComponentDead(c);
            app->routines().StopAll(c);
        }
        c->m_live = false;
        c->EndComponentLifetime();
        m_components.pop_back();
    }
    EndObjectLifetime();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), nullptr, ComponentType::Of<Transform>(), parent);
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), nullptr));
    return Place(std::move(object), nullptr, &scene);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            const ComponentType& type, Transform* parent, Scene* scene) {
    // Set before the constructor runs, which would otherwise label a derived transform as a plain
    // one.
    if (transform) transform->m_type = &type;
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::move(transform)));
    return Place(std::move(object), parent, scene);
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), nullptr));
}

std::unique_ptr<GameObject> GameObject::CreateTemplateWithTransform(std::string name,
                                                                    std::unique_ptr<Transform> transform,
                                                                    const ComponentType& type) {
    transform->m_type = &type;
    return std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
}

namespace {
// Hook walks in progress (activation, Attach). An object or component
// destroyed at once from inside one of their hooks is torn down at once, but
// its memory is kept until the end of the frame: the walk still reads it.
int s_hookWalks = 0;
// A counter and not a flag, because walks nest: a hook may activate another object or add a
// component while an outer walk is still going.
struct HookWalk {
    HookWalk() { ++s_hookWalks; }
    ~HookWalk() { --s_hookWalks; }
    HookWalk(const HookWalk&) = delete;
    HookWalk& operator=(const HookWalk&) = delete;
};

// Takes ownership: outside a walk, or without an application, the object is freed when this
// returns.
template <typename T>
void Release(std::unique_ptr<T> object) {
    Application* app = Application::Current();
    if (s_hookWalks > 0 && app) app->Retire(std::move(object));
}
}  // namespace

// Links the object to its owner, gives the subtree its scene, applies the pose, and activates
// last, so activation hooks find the object in its final place. A parent's scene overrides the one
// passed in. On failure it returns null and the object, still held by the unique_ptr, is freed.
GameObject* GameObject::Place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene,
                              const Vector3* position, const Quaternion* rotation) {
    GameObject* go = object.get();
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parentObject) {
        scene = parentObject->m_scene;  // null for a template tree: the object stays inert
        go->m_parent = parentObject;
        parentObject->m_children.push_back(std::move(object));
        go->transform()->ForgetWorldMatrix();
    } else {
        if (!scene) {
            Application* app = Application::Current();
            if (!VITREL_CHECK(app != nullptr)) return nullptr;
            scene = app->scenes().creationScene();
        }
        if (!scene) {
            Debug::LogError(Base::Format("Cannot create '{0}': no scene is loaded", go->m_name));
            return nullptr;
        }
        scene->m_roots.push_back(std::move(object));
    }
    go->SetSceneRecursive(scene);
    if (position) go->m_transform->SetPosition(*position);
    if (rotation) go->m_transform->SetRotation(*rotation);
    if (parentObject) ComponentLifecycle::NotifyChildrenChanged(parentObject);
    go->RefreshActive();
    return go;
}

// VisitTree cannot be stopped early, so the !found test keeps the first match while the rest of
// that root's tree is still visited. Parents are seen before their children, and inactive objects
// are passed over.
GameObject* GameObject::Find(std::string_view name) {
    Application* app = Application::Current();
    if (!app) return nullptr;
    GameObject* found = nullptr;
    for (Scene* scene : app->scenes().LoadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitTree([&](GameObject* o) {
                if (!found && o->m_activeInHierarchy && o->m_name == name) found = o;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError(Base::Format("A game object can only be in one layer. The layer needs to be in the range [0...31], not {0}", layer));
        return;
    }
    m_layer = layer;
}

// The own flag changes even under an inactive parent. RefreshActive then finds the effective state
// unchanged and runs no hooks; the new flag takes effect once the parent becomes active.
void GameObject::SetActive(bool value) {
    if (m_activeSelf == value) return;
    m_activeSelf = value;
    SceneRevision::Changed();
    RefreshActive();
}

bool GameObject::keptAcrossLoads() const {
    Application* app = Application::Current();
    return app && m_scene == &app->scenes().dontDestroyOnLoadScene();
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    if (!VITREL_CHECK(component != nullptr)) return nullptr;
    if (m_destroying || IsDestroyed()) {
        Debug::LogError(Base::Format("Cannot add {0} to '{1}': the object is being destroyed", type.name, m_name));
        return nullptr;
    }
    Component* c = component.get();
    Attach(std::move(component), type);
    return c;
}

// Adds the component to the list before any hook runs, so its hooks can already find it through
// the object.
void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    Component* c = component.get();
    c->m_gameObject = this;
    c->m_type = &type;
    m_components.push_back(std::move(component));
    ComponentListChanged();
    if (!m_activeInHierarchy) return;  // hooks wait for activation
    // Keeps the component's memory readable if its own hook destroys it at once: the test below
    // and the pointer AddComponent returns still use it.
    HookWalk walk;
    ComponentLifecycle::Wake(c);
    // Checked again because Wake may have deactivated the object, or disabled or destroyed the
    // component.
    if (m_activeInHierarchy && c->m_enabled && !c->m_destroying) ComponentLifecycle::MakeLive(c);
}

// Reads the parent's stored flag instead of climbing the tree, so a parent must be refreshed
// before its children. Being destroyed counts as inactive, which is how DestroyNow gets the
// disable hooks delivered.
bool GameObject::ComputeActiveInHierarchy() const {
    if (!m_activeSelf || m_destroying || !m_scene || !m_scene->m_loaded) return false;
    return !m_parent || m_parent->m_activeInHierarchy;
}

void GameObject::RefreshActive() {
    bool now = ComputeActiveInHierarchy();
    // An unchanged state ends the descent here, since the children's result depends on this object
    // only through this flag.
    if (now == m_activeInHierarchy) return;
    // Stored before the hooks run, so they see the new state and a nested call compares against
    // it.
    m_activeInHierarchy = now;
    Application* app = Application::Current();
    HookWalk walk;
    // Hooks may add components or children, destroy them, or switch this
    // object again: walk by index, step past an entry only if it is still in
    // its place, and stop as soon as the state flips back.
    for (size_t i = 0; i < m_components.size() && m_activeInHierarchy == now;) {
        Component* c = m_components[i].get();
        if (now) {
            ComponentLifecycle::Wake(c);
            // The m_live test avoids a second MakeLive when a nested refresh from a hook has
            // already done it.
            if (m_activeInHierarchy && c->m_enabled && !c->m_live && !c->m_destroying) ComponentLifecycle::MakeLive(c);
        } else {
            ComponentLifecycle::MakeDead(c);
            if (app) app->routines().StopAll(c);
        }
        // With components T, A, B, if A at index 1 destroys itself, B slides into index 1. The
        // index then stays put and B is handled next instead of being skipped.
        if (i < m_components.size() && m_components[i].get() == c) ++i;
    }
    for (size_t i = 0; i < m_children.size() && m_activeInHierarchy == now;) {
        GameObject* child = m_children[i].get();
        child->RefreshActive();
        if (i < m_children.size() && m_children[i].get() == child) ++i;
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    VisitTree([scene](GameObject* o) { o->m_scene = scene; });
}

// A template root has neither parent nor scene and gets a shared empty list, so a search in it
// simply finds nothing.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    if (m_parent) return m_parent->m_children;
    static std::vector<std::unique_ptr<GameObject>> s_none;
    return m_scene ? m_scene->m_roots : s_none;
}

// Detaches the object and hands ownership to the caller, who must hold the result: dropping it
// frees this object. Returns null if no owner lists it. m_scene is left as it was.
std::unique_ptr<GameObject> GameObject::TakeFromOwner() {
    auto& siblings = Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    transform()->ForgetWorldMatrix();
    return self;
}

// Tears the tree down in phases. Marking every object first makes a nested DestroyNow on any of
// them return at once, makes AddComponent refuse, and turns the effective active state false. A
// template root is refused because no parent or scene owns it.
void GameObject::DestroyNow() {
    if (m_destroying) return;
    if (!m_parent && !m_scene) {
        Debug::LogError(Base::Format("'{0}' is a template root: its owner releases it", m_name));
        return;
    }
    Application* app = Application::Current();
    std::vector<GameObject*> tree;
    VisitTree([&](GameObject* o) {
        o->m_destroying = true;
        tree.push_back(o);
    });
    RefreshActive();  // OnDisable across the tree
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->m_components.size(); ++i) {
            Component* c = o->m_components[i].get();
            c->m_destroying = true;
            if (app) app->routines().StopAll(c);
            ComponentLifecycle::Call(c, &Component::OnDestroy, c->m_awoken);
        }
    }
    // A separate pass, so lifetimes end after the OnDestroy hooks of the whole tree have run and
    // those hooks can still reach one another's objects.
    for (GameObject* o : tree) {
        for (auto& c : o->m_components) c->EndComponentLifetime();
        o->EndObjectLifetime();
    }
    // Saved because TakeFromOwner clears m_parent.
    GameObject* oldParent = m_parent;
    std::unique_ptr<GameObject> self = TakeFromOwner();
    if (oldParent && !oldParent->m_destroying) ComponentLifecycle::NotifyChildrenChanged(oldParent);
    // Must stay last: this object may be freed by the call.
    Release(std::move(self));
}

// The transform is refused silently, as an object cannot exist without one. Setting m_destroying
// before the hooks makes a repeated call from inside them return early.
void GameObject::DestroyComponentNow(Component* c) {
    if (c->m_destroying || c == m_transform) return;
    Application* app = Application::Current();
    c->m_destroying = true;
    ComponentLifecycle::MakeDead(c);
    if (app) app->routines().StopAll(c);
    ComponentLifecycle::Call(c, &Component::OnDestroy, c->m_awoken);
    c->EndComponentLifetime();
    // Looked up after the hooks, which may have added or removed components and shifted positions.
    auto it = std::find_if(m_components.begin(), m_components.end(), [c](const auto& p) { return p.get() == c; });
    if (it == m_components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    m_components.erase(it);
    ComponentListChanged();
    Release(std::move(owned));
}

// Copies this object and its descendants, parents first, without placing them. The copies have no
// scene and are therefore inactive, so Attach runs no hooks on them. Parts being destroyed are
// skipped and get no map entry.
std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
    std::unique_ptr<Component> t = m_transform->CloneComponent();
    auto* transform = dynamic_cast<Transform*>(t.get());
    // Checked while t still owns the clone, so a clone of the wrong class is freed on return.
    // Ownership is released just before it passes to the new object.
    if (!VITREL_CHECK(transform != nullptr)) return nullptr;
    t.release();
    std::unique_ptr<GameObject> copy(new GameObject(m_name, std::unique_ptr<Transform>(transform)));
    transform->m_type = m_transform->m_type;
    map[this] = copy.get();
    map[m_transform] = transform;
    copy->m_tag = m_tag;
    copy->m_layer = m_layer;
    copy->SetHideFlags(hideFlags());
    copy->m_activeSelf = m_activeSelf;
    // Starts at 1 because the transform at index 0 was copied above.
    for (size_t i = 1; i < m_components.size(); ++i) {
        const Component& original = *m_components[i];
        if (original.m_destroying) continue;
        std::unique_ptr<Component> c = original.CloneComponent();
        if (!c) {
            Debug::LogWarning(Base::Format("Instantiate: {0} on '{1}' cannot be copied and is left out",
                                           original.m_type->name, m_name));
            continue;
        }
        map[&original] = c.get();
        copy->Attach(std::move(c), *original.m_type);
    }
    for (const auto& child : m_children) {
        if (child->m_destroying) continue;
        std::unique_ptr<GameObject> childCopy = child->CloneTree(map);
        // A child that cannot be copied is left out with its subtree; its siblings are still
        // copied.
        if (!childCopy) continue;
        childCopy->m_parent = copy.get();
        copy->m_children.push_back(std::move(childCopy));
    }
    return copy;
}

namespace {
// Null means no hook is installed; CloneForInstantiate then goes straight to each component's own
// re-pointing.
CloneReferenceHook s_cloneReferenceHook = nullptr;
}  // namespace

void Object::SetCloneReferenceHook(CloneReferenceHook hook) { s_cloneReferenceHook = hook; }

// The copy is not placed yet, so none of its hooks has run while its
// references are re-pointed.
std::unique_ptr<GameObject> GameObject::CloneForInstantiate() const {
    CloneMap map;
    std::unique_ptr<GameObject> copy = CloneTree(map);
    if (!copy) return nullptr;
    // Needs a second pass because a component on the root may refer to an object deep in the tree,
    // whose copy is in the map only once CloneTree has finished.
    copy->VisitTree([&](GameObject* object) {
        for (size_t i = 0; i < object->componentCount(); ++i) {
            Component* c = object->GetComponentAt(i);
            if (s_cloneReferenceHook) s_cloneReferenceHook(*c, map);
            c->RepointClonedReferences(map);
        }
    });
    // Only the copy's root is renamed: "Enemy" becomes "Enemy(Clone)" and its children keep their
    // names.
    copy->m_name += "(Clone)";
    return copy;
}

// With no scene given, the copy joins the parent's scene, or the creation scene when there is no
// parent. An original whose own active flag is off gives a copy that stays inactive until switched
// on.
GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    std::unique_ptr<GameObject> copy = original.CloneForInstantiate();
    if (!copy) return nullptr;
    return GameObject::Place(std::move(copy), parent, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    std::unique_ptr<GameObject> copy = original.CloneForInstantiate();
    if (!copy) return nullptr;
    // The pose is passed by pointer so that Place can tell it from no pose at all; both pointers
    // refer to this call's parameters and are used before it returns.
    return GameObject::Place(std::move(copy), parent, nullptr, &position, &rotation);
}

}  // namespace Engine
