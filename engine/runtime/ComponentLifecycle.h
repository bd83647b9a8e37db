#pragma once
// How the engine delivers a component's lifecycle hooks. Every hook call is
// guarded: an exception is logged and the frame goes on with the next call.
#include <exception>
#include <utility>

#include "engine/runtime/Component.h"
#include "engine/runtime/Debug.h"

namespace Engine {

struct ComponentLifecycle {
    // Calls a hook when `when` holds, logging whatever it throws.
    template <typename... Params, typename... Args>
    static void Call(Component* c, void (Component::*hook)(Params...), bool when = true, Args&&... args) {
        if (!when) return;
        try {
            (c->*hook)(std::forward<Args>(args)...);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }

    // Awake, once, the first time the component's object is active.
    static void Wake(Component* c);
    // OnEnable and the per-frame lists.
    static void MakeLive(Component* c);
    // The per-frame lists and OnDisable, when live.
    static void MakeDead(Component* c);
    // OnTransformChildrenChanged for the components of `parent` that want it.
    static void NotifyChildrenChanged(GameObject* parent);
    static bool Wants(const Component* c, Hook hook) { return Any(c->componentType().hooks & hook); }
};

}  // namespace Engine
