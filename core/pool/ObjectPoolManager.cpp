/*
 * Routes spawns and returns to the scope whose id they carry, and decides how long each scope
 * lives. A lookup that misses gives null on a spawn and destroys the object on a return. A second
 * list holds the scopes with delayed returns waiting; its first entry switches the component on,
 * LateUpdate ticks the listed scopes, and the component goes off again when the list empties.
 * Awake opens the generic scope, so it has to run before calls that rely on the default id.
 */
#include "core/pool/ObjectPoolManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/pool/ObjectPoolPrewarmerProfile.h"
#include "engine/runtime/Time.h"

namespace Corvane::Core {
namespace {

std::string ProfileName(const AObjectPoolPrewarmerProfile* profile) {
    return profile ? profile->name() : std::string("null");
}

}  // namespace

// A copy takes the authored settings only; its scopes are its own.
ObjectPoolManager::ObjectPoolManager(const ObjectPoolManager& other)
    : SceneSingleton<ObjectPoolManager>(other),
      m_genericScopePrewarmerProfile(other.m_genericScopePrewarmerProfile),
      m_autoPrewarm(other.m_autoPrewarm),
      m_targetPrewarmRateLimitFPS(other.m_targetPrewarmRateLimitFPS) {}

// Goes through the copy constructor, so a clone starts with no open scopes and opens its generic
// one in its own Awake.
std::unique_ptr<Engine::Component> ObjectPoolManager::CloneComponent() const {
    return std::unique_ptr<Engine::Component>(new ObjectPoolManager(*this));
}

void ObjectPoolManager::Awake() {
    SceneSingleton<ObjectPoolManager>::Awake();
    PushScope(ObjectPoolScope::GenericScopeID, m_genericScopePrewarmerProfile);
    if (m_autoPrewarm && m_genericScopePrewarmerProfile) {
        // PushScope appends a newly opened scope, so back() is the generic one from the call
        // above.
        Base::Routine prewarm = m_activeObjectPoolScopes.back()->PrewarmPool(m_targetPrewarmRateLimitFPS);
        if (prewarm.IsValid()) StartCoroutine(std::move(prewarm));
    }
    // The late pass runs only while delayed returns are pending.
    SetEnabled(false);
}

void ObjectPoolManager::OnDestroy() {
    SceneSingleton<ObjectPoolManager>::OnDestroy();
    // The pooled objects are children and go with this object; what must not
    // outlive it is a profile still bound to one of its scopes (profiles are
    // shared assets, and the next manager binds them again).
    for (auto& scope : m_activeObjectPoolScopes) scope->Dispose(false);
    m_activeObjectPoolScopes.clear();
    // This list shares ownership of the scopes; clearing only the active list would keep those
    // with waiting returns alive.
    m_pendingDelayedDespawnScopes.clear();
}

// Opens a scope, or adds one to the count of an open one. The first push settles the profile: a
// different one given later is dropped with a warning, while null or the same one passes quietly.
// The manager owns the returned scope, so the pointer must not be kept beyond the pop that closes
// it.
ObjectPoolScope* ObjectPoolManager::PushScope(int scopeID, std::shared_ptr<AObjectPoolPrewarmerProfile> profile) {
    const int category = LogID::GAME_OBJECT_POOL();
    ObjectPoolScope* scope = GetPoolScope(scopeID);
    if (scope) {
        scope->IncrementCounter();
        if (profile && profile != scope->PrewarmerProfile()) {
            Log::Warning(category, "Another prewarmer profile ({1}) is already assigned for scope '{0}'. Ignoring profile ({2}).",
                         GetScopeName(scopeID), ProfileName(scope->PrewarmerProfile().get()), ProfileName(profile.get()));
        }
    } else {
        // A profile records the id of the scope it serves, and an id other than InvalidScopeID
        // means it is taken. The new scope still opens, but without a profile.
        if (profile && profile->ActiveScopeID != ObjectPoolScope::InvalidScopeID) {
            Log::Error(category, "Prewarmer profile ({1}) is already assigned for scope '{0}'. Ignoring profile!",
                       GetScopeName(scopeID), ProfileName(profile.get()));
            profile.reset();
        }
        m_activeObjectPoolScopes.push_back(std::make_shared<ObjectPoolScope>(scopeID, std::move(profile), *this));
        scope = m_activeObjectPoolScopes.back().get();
    }
    Log::Verbose(category, "Scope pushed: {0} - count: {1}", GetScopeName(scopeID), scope->ScopeCounter());
    return scope;
}

void ObjectPoolManager::PopScope(int scopeID) {
    const int category = LogID::GAME_OBJECT_POOL();
    auto it = std::find_if(m_activeObjectPoolScopes.begin(), m_activeObjectPoolScopes.end(),
                           [scopeID](const auto& s) { return s->ScopeID() == scopeID; });
    if (it == m_activeObjectPoolScopes.end()) {
        Log::Error(category, "Unable to pop SceneObjectPool scope {0}! It is not active!", GetScopeName(scopeID));
        return;
    }
    // This copy keeps the scope alive through Dispose and after its slot in the list is
    // overwritten.
    std::shared_ptr<ObjectPoolScope> scope = *it;
    const int counter = scope->DecrementCounter();
    // With two pushes outstanding, the first pop leaves a count of 1 and the scope stays open; the
    // second reaches 0 and closes it.
    if (counter <= 0) {
        scope->Dispose(true);
        *it = std::move(m_activeObjectPoolScopes.back());
        // The last scope has been moved into the freed slot, so nothing else shifts but order is
        // lost: closing the first of ids 1, 2, 3 leaves 3, 2. Code must not rely on positions in
        // this list.
        m_activeObjectPoolScopes.pop_back();
    }
    Log::Verbose(category, "Scope popped: {0} - count: {1}", GetScopeName(scopeID), counter);
}

// At most one entry can match, because PushScope appends only after this search has failed.
ObjectPoolScope* ObjectPoolManager::GetPoolScope(int scopeID) const {
    for (const auto& scope : m_activeObjectPoolScopes)
        if (scope->ScopeID() == scopeID) return scope.get();
    return nullptr;
}

ObjectPoolScope* ObjectPoolManager::ScopeForSpawn(int scopeID) const {
    ObjectPoolScope* scope = GetPoolScope(scopeID);
    if (!scope)
        Log::Error(LogID::GAME_OBJECT_POOL(), "Unable to spawn prefab! Scope {0} is not active!", GetScopeName(scopeID));
    return scope;
}

// The delayed flag changes only the log text; without an open scope the instance is destroyed at
// once either way. A null result means it has already been dealt with, so the caller must not use
// it again.
ObjectPoolScope* ObjectPoolManager::ScopeForReturn(int scopeID, Engine::Object* instance, bool delayed) const {
    ObjectPoolScope* scope = GetPoolScope(scopeID);
    if (scope) return scope;
    if (delayed) {
        Log::Error(LogID::GAME_OBJECT_POOL(),
                   "Delayed despawning to invalid scope {0}! Destroying instance instead. Ignoring delay!",
                   GetScopeName(scopeID));
    } else {
        Log::Error(LogID::GAME_OBJECT_POOL(), "Despawning to invalid scope {0}! Destroying instance instead.",
                   GetScopeName(scopeID));
    }
    ObjectPoolScope::DestroyInstance(instance);
    return nullptr;
}

Engine::GameObject* ObjectPoolManager::SpawnGeneric(Engine::GameObject* source, Engine::Transform* parent,
                                                    bool setActive, int scopeID) {
    ObjectPoolScope* scope = ScopeForSpawn(scopeID);
    return scope ? scope->SpawnGeneric(source, parent, setActive) : nullptr;
}

Engine::GameObject* ObjectPoolManager::SpawnGeneric(Engine::GameObject* source, Engine::Vector3 position,
                                                    Engine::Quaternion rotation, bool setActive, int scopeID) {
    ObjectPoolScope* scope = ScopeForSpawn(scopeID);
    return scope ? scope->SpawnGeneric(source, position, rotation, setActive) : nullptr;
}

void ObjectPoolManager::DespawnGeneric(Engine::GameObject* instance, int scopeID) {
    // A null instance is dropped before the scope lookup, so it logs no error even when the scope
    // is closed.
    if (!instance) return;
    if (ObjectPoolScope* scope = ScopeForReturn(scopeID, instance, false)) scope->DespawnGeneric(instance);
}

void ObjectPoolManager::DespawnGeneric(Engine::Component* instance, int scopeID) {
    if (!instance) return;
    if (ObjectPoolScope* scope = ScopeForReturn(scopeID, instance, false)) scope->DespawnGeneric(instance);
}

// Takes no scope id because the instance carries its own; changing m_poolScopeID while it is
// spawned would send it to another scope.
void ObjectPoolManager::DespawnPoolable(Poolable* instance) {
    if (!instance) return;
    if (ObjectPoolScope* scope = ScopeForReturn(instance->m_poolScopeID, instance, false))
        scope->DespawnPoolable(instance);
}

void ObjectPoolManager::DespawnGenericDelayed(Engine::GameObject* instance, float delay, bool independentTime,
                                              int scopeID) {
    if (!instance) return;
    if (ObjectPoolScope* scope = ScopeForReturn(scopeID, instance, true))
        scope->DespawnDelayed(instance, delay, independentTime);
}

void ObjectPoolManager::DespawnGenericDelayed(Engine::Component* instance, float delay, bool independentTime,
                                              int scopeID) {
    if (!instance) return;
    if (ObjectPoolScope* scope = ScopeForReturn(scopeID, instance, true))
        scope->DespawnDelayed(instance, delay, independentTime);
}

void ObjectPoolManager::DespawnPoolableDelayed(Poolable* instance, float delay, bool independentTime) {
    if (!instance) return;
    if (ObjectPoolScope* scope = ScopeForReturn(instance->m_poolScopeID, instance, true))
        scope->DespawnDelayed(instance, delay, independentTime);
}

// Makes no check for duplicates, so the scope must not be pending already: a second entry would
// tick it twice in a pass, and one removal would leave the other behind. The scope must also be
// held by a shared_ptr, as PushScope does, for shared_from_this to work.
void ObjectPoolManager::AddPendingScope(ObjectPoolScope& scope) {
    scope.m_pending = true;
    m_pendingDelayedDespawnScopes.push_back(scope.shared_from_this());
    // Only the step from none to one needs the switch; with more entries the late pass is already
    // on.
    if (m_pendingDelayedDespawnScopes.size() == 1) SetEnabled(true);
}

void ObjectPoolManager::RemovePendingScope(ObjectPoolScope& scope) {
    scope.m_pending = false;
    auto it = std::find_if(m_pendingDelayedDespawnScopes.begin(), m_pendingDelayedDespawnScopes.end(),
                           [&scope](const auto& s) { return s.get() == &scope; });
    // A scope that is not in the list is left at that, so removing it twice does no harm.
    if (it != m_pendingDelayedDespawnScopes.end()) {
        *it = std::move(m_pendingDelayedDespawnScopes.back());
        m_pendingDelayedDespawnScopes.pop_back();
    }
    if (m_pendingDelayedDespawnScopes.empty()) SetEnabled(false);
}

void ObjectPoolManager::LateUpdate() {
    // Both clocks are read once, so the scopes in a pass are all ticked against the same moment.
    const float scaled = Engine::Time::time();
    const float unscaled = Engine::Time::unscaledTime();
    // Every scope pending when the pass began is ticked once, even when an
    // earlier one empties and leaves the list during the pass.
    m_pendingPass.assign(m_pendingDelayedDespawnScopes.begin(), m_pendingDelayedDespawnScopes.end());
    // The copied list also shares ownership, so a scope closed during the pass lives until the
    // clear below. One that becomes pending meanwhile waits for the next pass.
    for (const auto& scope : m_pendingPass) scope->TickDelayedDespawns(scaled, unscaled);
    // Releases the scopes but keeps the vector's storage for the next frame.
    m_pendingPass.clear();
}

}  // namespace Corvane::Core
