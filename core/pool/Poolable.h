#pragma once
// The base of pooled components that want to know when they are handed out
// and taken back. A Poolable remembers the scope its instances belong to
// (authored on the template source) and the source's instance id (set by the
// pool), so it may be renamed while spawned.
//
// Subclasses are copied with the engine's clone hook:
//     class Spark : public Engine::Cloneable<Spark, Corvane::Core::Poolable> { ... };
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/runtime/Component.h"

namespace Corvane::Core {

class Poolable : public Engine::Behaviour {
public:
    Poolable() = default;

    // Called before the instance is activated, on every spawn.
    virtual void OnSpawn() {}
    // Called after the instance is deactivated, before it is re-parented.
    virtual void OnDespawn() {}

    int PoolScopeID() const { return m_poolScopeID; }
    void SetPoolScopeID(int scopeID) { m_poolScopeID = scopeID; }
    int PrefabInstanceID() const { return m_prefabInstanceID; }

    // A plain Poolable copies itself; a subclass copies through
    // Engine::Cloneable. A subclass that forgets it is left out of copies
    // (with the engine's warning) instead of being cut down to a Poolable.
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        if (typeid(*this) != typeid(Poolable)) return nullptr;
        return std::unique_ptr<Engine::Component>(new Poolable(*this));
    }

    // Authored on the template source: the scope its instances belong to.
    int m_poolScopeID = -1;
    // Set by the pool: the template source's instance id.
    int m_prefabInstanceID = -1;

protected:
    Poolable(const Poolable&) = default;
};

}  // namespace Corvane::Core
