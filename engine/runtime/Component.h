#pragma once
// Components: the behaviour attached to a scene object. The engine calls the
// lifecycle hooks below; a class overrides the ones it needs. Hooks are
// public so the engine can tell at AddComponent time which ones a class
// overrides (an override that is not public is assumed and simply called).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Routine.h"
#include "engine/runtime/CloneMap.h"
#include "engine/runtime/ComponentType.h"
#include "engine/runtime/Coroutine.h"
#include "engine/runtime/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& name() const override;
    const ComponentType& componentType() const { return *m_type; }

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

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformChildrenChanged() {}
    // Sent to every component of an object right after a clip wrote to it
    // in the animation step, so what is built from animated values (meshes,
    // layouts) follows them in the same frame.
    virtual void OnDidApplyAnimationProperties() {}

    // A copy of this component for Instantiate; null when the class cannot
    // be copied (derive from Engine::Cloneable to get it for free).
    virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
    // Called on each component of a fresh copy, before any of the copy's
    // hooks: re-points references that the class keeps outside its
    // registered content fields (those the content layer re-points itself)
    // from the original tree into the copy. `map` pairs originals with copies.
    virtual void RepointClonedReferences(const CloneMap& map) { (void)map; }

    // Handlers for messages sent to this object by name
    // (Application::SendMessage). A method may have one handler per component;
    // registering again replaces it.
    void RegisterMessageHandler(std::string method, std::function<void(const std::string&)> handler);
    void UnregisterMessageHandler(const std::string& method);
    // Calls the handler for `method`; false when there is none.
    bool ReceiveMessage(const std::string& method, const std::string& argument);

    // True while enabled hooks have been delivered and not yet withdrawn
    // (enabled, on an active object of a loaded scene).
    bool isLive() const { return m_live; }
    bool hasStarted() const { return m_started; }

    // Cancelled when the component is destroyed (already cancelled once it
    // is): tasks the component starts take it, so a wait still pending then
    // ends as cancelled instead of resuming into a destroyed component.
    Base::CancellationToken destroyCancellationToken();

protected:
    Component() = default;
    // Copies the component's own state only; the copy gets a new id and
    // belongs to no object until attached.
    Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

    void DestroyNow() override;

    bool m_enabled = true;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Application;
    friend struct ComponentLifecycle;

    GameObject* m_gameObject = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_awoken = false;
    bool m_live = false;
    bool m_started = false;
    bool m_destroying = false;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> m_messageHandlers;
    std::unique_ptr<Base::CancellationTokenSource> m_destroyCancellation;

    // Ends the lifetime every Ref watches and cancels destroyCancellationToken.
    void EndComponentLifetime();
};

// A component that can be switched on and off and that runs routines.
class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component. It runs at once up to its
    // first wait, then in the frame phase its waits call for. It stops when
    // stopped, when the object is deactivated or when the component is
    // destroyed. Returns a null handle when the object is inactive.
    Coroutine StartCoroutine(Base::Routine routine);
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

// Gives a copyable component class its clone hook:
//     class Spin : public Engine::Cloneable<Spin> { ... };
template <typename Derived, typename BaseClass = Behaviour>
class Cloneable : public BaseClass {
public:
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using BaseClass::BaseClass;
};

namespace Detail {
// True when T's hook is not Component's own (or cannot be seen from here,
// in which case calling it is the safe answer).
#define VITREL_OVERRIDES(HOOK, PARAMS)                                           \
    template <typename T>                                                           \
    constexpr bool Overrides##HOOK() {                                              \
        if constexpr (requires { &T::HOOK; }) {                                     \
            return !std::is_same_v<decltype(&T::HOOK), void(Component::*) PARAMS>;    \
        } else {                                                                    \
            return true;                                                            \
        }                                                                           \
    }
VITREL_OVERRIDES(Start, ())
VITREL_OVERRIDES(Update, ())
VITREL_OVERRIDES(LateUpdate, ())
VITREL_OVERRIDES(FixedUpdate, ())
VITREL_OVERRIDES(OnGUI, ())
VITREL_OVERRIDES(OnApplicationPause, (bool))
VITREL_OVERRIDES(OnApplicationFocus, (bool))
VITREL_OVERRIDES(OnApplicationQuit, ())
VITREL_OVERRIDES(OnRectTransformDimensionsChange, ())
VITREL_OVERRIDES(OnTransformChildrenChanged, ())
#undef VITREL_OVERRIDES

template <typename T>
constexpr Hook HooksOf() {
    Hook h = Hook::None;
    if (OverridesStart<T>()) h |= Hook::Start;
    if (OverridesUpdate<T>()) h |= Hook::Update;
    if (OverridesLateUpdate<T>()) h |= Hook::LateUpdate;
    if (OverridesFixedUpdate<T>()) h |= Hook::FixedUpdate;
    if (OverridesOnGUI<T>()) h |= Hook::OnGUI;
    if (OverridesOnApplicationPause<T>()) h |= Hook::OnApplicationPause;
    if (OverridesOnApplicationFocus<T>()) h |= Hook::OnApplicationFocus;
    if (OverridesOnApplicationQuit<T>()) h |= Hook::OnApplicationQuit;
    if (OverridesOnRectTransformDimensionsChange<T>()) h |= Hook::OnRectTransformDimensionsChange;
    if (OverridesOnTransformChildrenChanged<T>()) h |= Hook::OnTransformChildrenChanged;
    return h;
}

template <typename T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::DefaultExecutionOrder; }) {
        return T::DefaultExecutionOrder;
    } else {
        return 0;
    }
}
}  // namespace Detail

template <typename T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    static const ComponentType s_type = [] {
        ComponentType t;
        t.type = &typeid(T);
        t.name = Demangle(typeid(T));
        t.hooks = Detail::HooksOf<T>();
        t.executionOrder = Detail::ExecutionOrderOf<T>();
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return t;
    }();
    return s_type;
}

}  // namespace Engine

#include "engine/runtime/GameObject.h"
