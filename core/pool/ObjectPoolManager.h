#pragma once
// The scoped object pool: scene objects that come and go in play (entity
// bodies, effects, glyphs) are taken from and returned to it instead of
// being created and destroyed. Scopes are integer ids, reference counted by
// PushScope/PopScope; scope -1 (the generic one) is opened when the manager
// is created. Popping a scope to zero destroys its idle instances, templates
// and pending delayed returns; spawned instances belong to their users.
//
//   auto* spark = ObjectPoolManager::Instance()->SpawnGeneric(sparkTemplate, position, rotation);
//   ...
//   ObjectPoolManager::Instance()->DespawnGenericDelayed(spark, 0.5f);
//
// Run-time problems are logged in the "SceneObjectPool" category and fall
// back (an unknown scope spawns nothing; a return that finds no home
// destroys the object).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseSingleton.h"
#include "core/pool/ObjectPoolScope.h"

namespace Corvane::Core {

class ObjectPoolPrewarmerProfile;

class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
public:
    // Authored.
    std::shared_ptr<ObjectPoolPrewarmerProfile> m_genericScopePrewarmerProfile;
    bool m_autoPrewarm = false;
    uint32_t m_targetPrewarmRateLimitFPS = 0;

    ObjectPoolManager() = default;
    ObjectPoolManager(const ObjectPoolManager& other);
    std::unique_ptr<Engine::Component> CloneComponent() const override;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    ObjectPoolScope* PushScope(int scopeID, std::shared_ptr<AObjectPoolPrewarmerProfile> profile = nullptr);
    void PopScope(int scopeID);
    ObjectPoolScope* GetPoolScope(int scopeID) const;
    static std::string GetScopeName(int scopeID) { return std::to_string(scopeID); }

    Engine::GameObject* SpawnGeneric(Engine::GameObject* source, Engine::Transform* parent, bool setActive = true,
                                     int scopeID = ObjectPoolScope::GenericScopeID);
    Engine::GameObject* SpawnGeneric(Engine::GameObject* source, Engine::Vector3 position, Engine::Quaternion rotation,
                                     bool setActive = true, int scopeID = ObjectPoolScope::GenericScopeID);
    template <typename T>
        requires std::is_base_of_v<Engine::Component, T>
    T* SpawnGeneric(T* source, Engine::Transform* parent, bool setActive = true,
                    int scopeID = ObjectPoolScope::GenericScopeID) {
        ObjectPoolScope* scope = ScopeForSpawn(scopeID);
        return scope ? scope->SpawnGeneric(source, parent, setActive) : nullptr;
    }
    template <typename T>
        requires std::is_base_of_v<Engine::Component, T>
    T* SpawnGeneric(T* source, Engine::Vector3 position, Engine::Quaternion rotation, bool setActive = true,
                    int scopeID = ObjectPoolScope::GenericScopeID) {
        ObjectPoolScope* scope = ScopeForSpawn(scopeID);
        return scope ? scope->SpawnGeneric(source, position, rotation, setActive) : nullptr;
    }
    // Spawns into the scope the source names (its m_poolScopeID).
    template <typename T>
        requires std::is_base_of_v<Poolable, T>
    T* SpawnPoolable(T* source, Engine::Transform* parent, bool setActive = true) {
        ObjectPoolScope* scope = source ? ScopeForSpawn(source->m_poolScopeID) : nullptr;
        return scope ? scope->SpawnPoolable(source, parent, setActive) : nullptr;
    }
    template <typename T>
        requires std::is_base_of_v<Poolable, T>
    T* SpawnPoolable(T* source, Engine::Vector3 position, Engine::Quaternion rotation, bool setActive = true) {
        ObjectPoolScope* scope = source ? ScopeForSpawn(source->m_poolScopeID) : nullptr;
        return scope ? scope->SpawnPoolable(source, position, rotation, setActive) : nullptr;
    }

    void DespawnGeneric(Engine::GameObject* instance, int scopeID = ObjectPoolScope::GenericScopeID);
    void DespawnGeneric(Engine::Component* instance, int scopeID = ObjectPoolScope::GenericScopeID);
    void DespawnPoolable(Poolable* instance);
    void DespawnGenericDelayed(Engine::GameObject* instance, float delay, bool independentTime = false,
                               int scopeID = ObjectPoolScope::GenericScopeID);
    void DespawnGenericDelayed(Engine::Component* instance, float delay, bool independentTime = false,
                               int scopeID = ObjectPoolScope::GenericScopeID);
    void DespawnPoolableDelayed(Poolable* instance, float delay, bool independentTime = false);

    const std::vector<std::shared_ptr<ObjectPoolScope>>& ActiveScopes() const { return m_activeObjectPoolScopes; }
    size_t PendingDelayedDespawnScopeCount() const { return m_pendingDelayedDespawnScopes.size(); }

private:
    friend class ObjectPoolScope;

    ObjectPoolScope* ScopeForSpawn(int scopeID) const;
    // Returns into a scope by id, or destroys the instance when the scope is not open.
    ObjectPoolScope* ScopeForReturn(int scopeID, Engine::Object* instance, bool delayed) const;
    void AddPendingScope(ObjectPoolScope& scope);
    void RemovePendingScope(ObjectPoolScope& scope);

    std::vector<std::shared_ptr<ObjectPoolScope>> m_activeObjectPoolScopes;
    std::vector<std::shared_ptr<ObjectPoolScope>> m_pendingDelayedDespawnScopes;
    std::vector<std::shared_ptr<ObjectPoolScope>> m_pendingPass;  // reused by LateUpdate
};

}  // namespace Corvane::Core
