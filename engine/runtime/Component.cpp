/*
 * Implements the shared state of components and the transitions behind their hooks. SetEnabled
 * passes a real change to ComponentLifecycle, whose MakeLive and MakeDead flip m_live, tell the
 * current Application and then call the hook; each does nothing when the component is already in
 * that state. Coroutines are handed to the Application's routines with the behaviour as their
 * owner.
 */
#include "engine/runtime/Component.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/ComponentLifecycle.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/SceneRevision.h"

namespace Engine {

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string s_none;
    return m_gameObject ? m_gameObject->name() : s_none;
}

Base::CancellationToken Component::destroyCancellationToken() {
    if (!m_destroyCancellation) {
        m_destroyCancellation = std::make_unique<Base::CancellationTokenSource>();
        // The source is made on first request, so one first asked for after destruction has to be
        // cancelled here.
        if (IsDestroyed()) m_destroyCancellation->Cancel();
    }
    return m_destroyCancellation->Token();
}

void Component::EndComponentLifetime() {
    // The lifetime ends before the cancel, so whatever the cancel sets running finds it already
    // over. An exception from Cancel is logged and does not interrupt the destruction.
    EndObjectLifetime();
    if (!m_destroyCancellation || m_destroyCancellation->IsCancellationRequested()) return;
    try {
        m_destroyCancellation->Cancel();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Component::DestroyNow() {
    if (m_gameObject) m_gameObject->DestroyComponentNow(this);
}

void Component::RegisterMessageHandler(std::string method, std::function<void(const std::string&)> handler) {
    for (auto& [name, fn] : m_messageHandlers)
        if (name == method) {
            fn = std::move(handler);
            return;
        }
    m_messageHandlers.emplace_back(std::move(method), std::move(handler));
}

void Component::UnregisterMessageHandler(const std::string& method) {
    std::erase_if(m_messageHandlers, [&](const auto& h) { return h.first == method; });
}

bool Component::ReceiveMessage(const std::string& method, const std::string& argument) {
    // An empty handler is passed over and reported as no handler.
    for (auto& [name, fn] : m_messageHandlers)
        if (name == method && fn) {
            auto call = fn;  // the handler may unregister itself
            call(argument);
            return true;
        }
    return false;
}

void Behaviour::SetEnabled(bool value) {
    if (m_enabled == value) return;
    m_enabled = value;
    SceneRevision::Changed();
    // The flag is already stored; on an inactive object, or before Awake, nothing more happens and
    // no hook is called.
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || !m_awoken || m_destroying) return;
    if (value) {
        ComponentLifecycle::MakeLive(this);
    } else {
        ComponentLifecycle::MakeDead(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Base::Routine routine) {
    Application* app = Application::Current();
    if (!app || !m_gameObject || !m_gameObject->activeInHierarchy() || m_destroying) {
        Debug::LogError(Base::Format("Coroutine couldn't be started because the game object '{0}' is inactive!", name()));
        return {};
    }
    return app->routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine handle) {
    if (Application* app = Application::Current()) app->routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (Application* app = Application::Current()) app->routines().StopAll(this);
}

void ComponentLifecycle::Wake(Component* c) {
    if (c->m_awoken) return;
    // Set before the call, so Awake cannot run twice even if it leads back here.
    c->m_awoken = true;
    Call(c, &Component::Awake);
}

void ComponentLifecycle::MakeLive(Component* c) {
    if (c->m_live) return;
    // Marked live and announced before OnEnable runs, so an OnEnable that disables its own
    // component finds it live and MakeDead can undo the whole step.
    c->m_live = true;
    if (Application* app = Application::Current()) app->OnComponentLive(c);
    Call(c, &Component::OnEnable);
}

void ComponentLifecycle::MakeDead(Component* c) {
    if (!c->m_live) return;
    c->m_live = false;
    if (Application* app = Application::Current()) app->OnComponentDead(c);
    Call(c, &Component::OnDisable);
}

void ComponentLifecycle::NotifyChildrenChanged(GameObject* parent) {
    if (!parent || !parent->activeInHierarchy()) return;
    // Targets are gathered before any hook runs, because a hook may add or destroy components; the
    // Ref lets a destroyed one be skipped.
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < parent->componentCount(); ++i) {
        Component* c = parent->GetComponentAt(i);
        if (c->isLive() && Wants(c, Hook::OnTransformChildrenChanged)) targets.emplace_back(c);
    }
    for (auto& t : targets)
        if (Component* c = t.get()) Call(c, &Component::OnTransformChildrenChanged);
}

}  // namespace Engine
