#pragma once
// One scope of the object pool: for every source it was asked to spawn, an
// inactive copy kept as the template and a stack of idle instances (last
// returned, first reused), plus the delayed returns waiting for their time.
// Scopes are made, counted and disposed by ObjectPoolManager; game code
// normally goes through the manager's operations, which name the scope.
//
// A template is named with its source's instance id in upper-case hex
// ("{0:X}"), and every instance takes the template's name: returning a scene
// object or plain component reads the name back to find its set, so such
// instances must keep their names. Poolable instances carry the id instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Routine.h"
#include "core/pool/Poolable.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace Corvane::Core {

class AObjectPoolPrewarmerProfile;
class ObjectPoolManager;

// What a set's instances are: whole scene objects, or one component of them
// (a Poolable component also hears of spawns and returns).
enum class PooledKind { SceneObject, Component, Poolable };

// Where a spawned instance goes: under a parent keeping the template's local
// values, or at a world pose at the scene root.
struct SpawnPlacement {
    Engine::Transform* parent = nullptr;
    bool atPose = false;
    Engine::Vector3 position;
    Engine::Quaternion rotation;

    static SpawnPlacement Under(Engine::Transform* parent) { return {parent, false, {}, {}}; }
    static SpawnPlacement At(Engine::Vector3 position, Engine::Quaternion rotation) {
        return {nullptr, true, position, rotation};
    }
};

class ObjectPoolScope : public std::enable_shared_from_this<ObjectPoolScope> {
public:
    static constexpr int GenericScopeID = -1;
    static constexpr int InvalidScopeID = -2;

    enum class PrewarmState { NoPrewarm = 0, Prewarming = 1, Prewarmed = 2 };

    // Marks the scope as prewarming for its lifetime; Prewarmed afterwards,
    // also when the routine holding it is stopped early or fails.
    class PrewarmScope {
    public:
        explicit PrewarmScope(ObjectPoolScope& scope) : m_objectPoolScope(&scope) {
            scope.m_prewarmStatus = PrewarmState::Prewarming;
        }
        ~PrewarmScope() { Dispose(); }
        PrewarmScope(const PrewarmScope&) = delete;
        PrewarmScope& operator=(const PrewarmScope&) = delete;
        void Dispose() {
            if (m_objectPoolScope) m_objectPoolScope->m_prewarmStatus = PrewarmState::Prewarmed;
            m_objectPoolScope = nullptr;
        }

    private:
        ObjectPoolScope* m_objectPoolScope;
    };

    struct PooledSet {
        // Idle instances, used from the end.
        std::vector<Engine::Ref<Engine::Object>> instances;
        Engine::Ref<Engine::Object> Template;
        PooledKind kind = PooledKind::SceneObject;

        // Idle instances that still exist.
        size_t IdleCount() const;
    };

    struct DelayedDespawn {
        bool IsIndependentTime = false;
        float DespawnTime = 0;
        Engine::Ref<Engine::Object> Target;
        const Engine::Object* identity = nullptr;  // what Target named when it was queued
    };

    ObjectPoolScope(int scopeID, std::shared_ptr<AObjectPoolPrewarmerProfile> profile, ObjectPoolManager& manager);
    ObjectPoolScope(const ObjectPoolScope&) = delete;
    ObjectPoolScope& operator=(const ObjectPoolScope&) = delete;

    int ScopeID() const { return m_scopeID; }
    int ScopeCounter() const { return m_scopeCounter; }
    PrewarmState PrewarmStatus() const { return m_prewarmStatus; }
    const std::shared_ptr<AObjectPoolPrewarmerProfile>& PrewarmerProfile() const { return m_prewarmerProfile; }
    // True once popped to zero (or its manager went away).
    bool IsDisposed() const { return m_disposed; }

    Engine::GameObject* SpawnGeneric(Engine::GameObject* source, Engine::Transform* parent, bool setActive = true);
    Engine::GameObject* SpawnGeneric(Engine::GameObject* source, Engine::Vector3 position, Engine::Quaternion rotation,
                                     bool setActive = true);
    template <typename T>
        requires std::is_base_of_v<Engine::Component, T>
    T* SpawnGeneric(T* source, Engine::Transform* parent, bool setActive = true) {
        return dynamic_cast<T*>(Spawn(source, PooledKind::Component, SpawnPlacement::Under(parent), setActive));
    }
    template <typename T>
        requires std::is_base_of_v<Engine::Component, T>
    T* SpawnGeneric(T* source, Engine::Vector3 position, Engine::Quaternion rotation, bool setActive = true) {
        return dynamic_cast<T*>(Spawn(source, PooledKind::Component, SpawnPlacement::At(position, rotation), setActive));
    }
    template <typename T>
        requires std::is_base_of_v<Poolable, T>
    T* SpawnPoolable(T* source, Engine::Transform* parent, bool setActive = true) {
        return dynamic_cast<T*>(Spawn(source, PooledKind::Poolable, SpawnPlacement::Under(parent), setActive));
    }
    template <typename T>
        requires std::is_base_of_v<Poolable, T>
    T* SpawnPoolable(T* source, Engine::Vector3 position, Engine::Quaternion rotation, bool setActive = true) {
        return dynamic_cast<T*>(Spawn(source, PooledKind::Poolable, SpawnPlacement::At(position, rotation), setActive));
    }
    // The shared form behind every spawn; `source` is a scene object for
    // PooledKind::SceneObject, else a component (a Poolable for Poolable).
    Engine::Object* Spawn(Engine::Object* source, PooledKind kind, const SpawnPlacement& placement, bool setActive);

    void DespawnGeneric(Engine::GameObject* instance);
    void DespawnGeneric(Engine::Component* instance);
    void DespawnPoolable(Poolable* instance);
    // Returns the target (scene object, component or Poolable) after `delay`
    // seconds of scaled time, or of unscaled time when independentTime.
    void DespawnDelayed(Engine::Object* target, float delay, bool independentTime = false);

    // The prewarm routine of the bound profile; none (an invalid routine)
    // unless the scope has a profile and has never been prewarmed.
    Base::Routine PrewarmPool(uint32_t targetFPS = 0);
    // Fills the source's set up to `count` idle instances, spreading the work
    // over frames by the targetFPS budget. Runs only inside a PrewarmScope.
    Base::Routine PrewarmPrefab(Poolable* source, uint32_t count, uint32_t targetFPS);
    Base::Routine PrewarmPrefab(Engine::Component* source, uint32_t count, uint32_t targetFPS);
    Base::Routine PrewarmPrefab(Engine::GameObject* source, uint32_t count, uint32_t targetFPS);

    // The set made for a source (keyed by the source's instance id), or none.
    const PooledSet* FindSet(const Engine::Object* source) const;
    size_t PendingDelayedDespawnCount() const { return m_delayedDespawnList.size(); }

    // Template names: the id as unsigned 32-bit upper-case hex, and back
    // (hex digits from the start, wrapping in 32 bits).
    static std::string TemplateName(int32_t sourceID);
    static int32_t ParseTemplateName(std::string_view name);

    // Destroys (at the end of the frame) the scene object of an instance: the
    // object itself, or the object a component belongs to.
    static void DestroyInstance(Engine::Object* instance);

    // Used by the manager.
    void IncrementCounter() { ++m_scopeCounter; }
    int DecrementCounter() { return --m_scopeCounter; }
    // Unbinds the profile and forgets every set and delayed return; with
    // destroyObjects, destroys idle instances, templates and pending targets.
    void Dispose(bool destroyObjects);
    // Returns the due delayed entries; `scaled` and `unscaled` are this
    // frame's clocks.
    void TickDelayedDespawns(float scaled, float unscaled);

private:
    static Base::Routine PrewarmSourceRoutine(std::shared_ptr<ObjectPoolScope> scope, Engine::Ref<Engine::Object> source,
                                              PooledKind kind, uint32_t count, uint32_t targetFPS);

    PooledSet* GetOrCreateSet(Engine::Object& source, PooledKind kind);
    PooledSet* FindSetForReturn(Engine::Object& instance, PooledKind kind, int32_t& key);
    // A new inactive instance from the set's template, or none when the
    // template is gone.
    Engine::Object* MakeInstance(const PooledSet& set, int32_t key, const SpawnPlacement* placement);
    void Despawn(Engine::Object& instance, PooledKind kind);
    int FindDelayed(const Engine::Object* target) const;
    Engine::Transform* PoolRoot() const;

    int m_scopeID;
    int m_scopeCounter = 1;
    std::shared_ptr<AObjectPoolPrewarmerProfile> m_prewarmerProfile;
    std::unordered_map<int32_t, PooledSet> m_poolSets;
    std::vector<DelayedDespawn> m_delayedDespawnList;
    bool m_delayedDespawning = false;
    PrewarmState m_prewarmStatus = PrewarmState::NoPrewarm;
    bool m_disposed = false;
    bool m_pending = false;  // listed in the manager's pending scopes
    Engine::Ref<ObjectPoolManager> m_manager;

    friend class ObjectPoolManager;
};

}  // namespace Corvane::Core
