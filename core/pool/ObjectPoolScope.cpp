/*
 * Lends out copies of source objects and takes them back for reuse. A spawn finds or builds the
 * set keyed by the source's instance id, takes an idle instance from its end or copies the
 * template, then places it. A return finds the set again through the id a Poolable carries or
 * through the object's name, deactivates the object and parks it under the manager's transform.
 * Delayed returns wait in one list, which TickDelayedDespawns feeds into that same return path.
 * Prewarming fills a set across frames, and disposal stops it through the m_disposed flag.
 */
#include "core/pool/ObjectPoolScope.h"

#include <algorithm>
#include <typeinfo>

#include "base/Format.h"
#include "core/FrameTime.h"
#include "core/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ObjectPoolPrewarmerProfile.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/InstantiateComponent.h"
#include "engine/runtime/Time.h"

namespace Corvane::Core {
namespace {

// Null in gives null out, since dynamic_cast of a null pointer is null; idle references whose
// object has gone can therefore be passed on unchecked.
Engine::GameObject* ObjectOf(Engine::Object* o) {
    if (auto* go = dynamic_cast<Engine::GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Engine::Component*>(o)) return c->gameObject();
    return nullptr;
}

// The component of `object` of the same class as `like`, so that a set of
// components holds components whatever form it was returned in.
Engine::Component* MatchingComponent(Engine::GameObject& object, const Engine::Object& like) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Engine::Component* c = object.GetComponentAt(i);
        // typeid compares the exact dynamic class, so a component derived from the template's
        // class does not match. With several of the same class, the first one wins.
        if (typeid(*c) == typeid(like)) return c;
    }
    return nullptr;
}

// A null `placement` means stock for the pool, created under `poolRoot`; with a placement,
// `poolRoot` is ignored.
Engine::Object* Copy(Engine::Object& original, const SpawnPlacement* placement, Engine::Transform* poolRoot) {
    if (auto* go = dynamic_cast<Engine::GameObject*>(&original)) {
        if (!placement) return Engine::Object::Instantiate(*go, poolRoot);
        if (placement->atPose) return Engine::Object::Instantiate(*go, placement->position, placement->rotation);
        return Engine::Object::Instantiate(*go, placement->parent);
    }
    // The reference form of dynamic_cast throws std::bad_cast if the original is neither a scene
    // object nor a component.
    auto& component = dynamic_cast<Engine::Component&>(original);
    if (!placement) return Engine::InstantiateComponent(component, poolRoot);
    if (placement->atPose) return Engine::InstantiateComponent(component, placement->position, placement->rotation);
    return Engine::InstantiateComponent(component, placement->parent);
}

}  // namespace

void ObjectPoolScope::DestroyInstance(Engine::Object* instance) {
    Engine::GameObject* go = ObjectOf(instance);
    // Nothing is destroyed when no application is current.
    if (go && Engine::Application::Current()) Engine::Object::Destroy(go);
}

size_t ObjectPoolScope::PooledSet::IdleCount() const {
    // Dead references stay in the vector until a spawn pops them, so its size can exceed this
    // count.
    return static_cast<size_t>(std::count_if(instances.begin(), instances.end(), [](const auto& r) { return r.get(); }));
}

ObjectPoolScope::ObjectPoolScope(int scopeID, std::shared_ptr<AObjectPoolPrewarmerProfile> profile,
                                 ObjectPoolManager& manager)
    : m_scopeID(scopeID), m_prewarmerProfile(std::move(profile)), m_manager(&manager) {
    if (m_prewarmerProfile) m_prewarmerProfile->ActiveScopeID = scopeID;
}

std::string ObjectPoolScope::TemplateName(int32_t sourceID) { return Base::Format("{0:X}", sourceID); }

// Reading stops at the first character outside 0-9 and A-F, lower case included: "1F (Clone)"
// gives 31, and a name with no leading digit gives 0.
int32_t ObjectPoolScope::ParseTemplateName(std::string_view name) {
    uint32_t value = 0;
    for (char ch : name) {
        uint32_t digit;
        if (ch >= '0' && ch <= '9') digit = static_cast<uint32_t>(ch - '0');
        else if (ch >= 'A' && ch <= 'F') digit = static_cast<uint32_t>(ch - 'A' + 10);
        else break;
        // A ninth digit pushes the first one out: "123456789" ends as 0x23456789.
        value = value * 16u + digit;  // wraps like 32-bit arithmetic
    }
    // Restores negative ids: -2 is written as "FFFFFFFE", read as 4294967294 and cast back to -2.
    return static_cast<int32_t>(value);
}

// Null once the manager is gone; after that no set or instance can be made.
Engine::Transform* ObjectPoolScope::PoolRoot() const {
    ObjectPoolManager* manager = m_manager.get();
    return manager ? manager->transform() : nullptr;
}

const ObjectPoolScope::PooledSet* ObjectPoolScope::FindSet(const Engine::Object* source) const {
    if (!source) return nullptr;
    auto it = m_poolSets.find(source->GetInstanceID());
    return it == m_poolSets.end() ? nullptr : &it->second;
}

ObjectPoolScope::PooledSet* ObjectPoolScope::GetOrCreateSet(Engine::Object& source, PooledKind kind) {
    const int32_t key = source.GetInstanceID();
    auto it = m_poolSets.find(key);
    // The set's kind is fixed by the first call for a source; `kind` is not looked at again here.
    if (it != m_poolSets.end()) return &it->second;
    Engine::Transform* root = PoolRoot();
    Engine::GameObject* sourceObject = ObjectOf(&source);
    if (!root || !sourceObject) return nullptr;

    // The copy is made from an inactive source, so it starts inactive and
    // none of its creation hooks run.
    const bool wasActive = sourceObject->activeSelf();
    if (wasActive) sourceObject->SetActive(false);
    Engine::Object* copy = Copy(source, nullptr, root);
    // Restored before the result is tested, so a failed copy does not leave the source inactive.
    if (wasActive) sourceObject->SetActive(true);
    if (!copy) return nullptr;

    ObjectOf(copy)->SetName(TemplateName(key));
    if (kind == PooledKind::Poolable) {
        if (auto* poolable = dynamic_cast<Poolable*>(copy)) poolable->m_prefabInstanceID = key;
    }
    // References to unordered_map elements survive later insertions, so callers may hold this
    // pointer while other sets are added, but not across Dispose, which clears the map.
    PooledSet& set = m_poolSets[key];
    set.Template = Engine::Ref<Engine::Object>(copy);
    // Poolable is stored as Component, because storage only distinguishes whole objects from
    // components; the spawn and return hooks follow the `kind` passed by the caller.
    set.kind = kind == PooledKind::SceneObject ? PooledKind::SceneObject : PooledKind::Component;
    return &set;
}

Engine::Object* ObjectPoolScope::MakeInstance(const PooledSet& set, int32_t key, const SpawnPlacement* placement) {
    Engine::Object* original = set.Template.get();
    Engine::Transform* root = PoolRoot();
    if (!original || !root) return nullptr;
    Engine::Object* copy = Copy(*original, placement, root);
    if (!copy) return nullptr;
    // The name is the key by which a scene object or plain component finds its set on return, so
    // it must equal the template's name exactly.
    ObjectOf(copy)->SetName(ObjectOf(original)->name());
    // Depends on the copy's class and not on the requested kind, so a Poolable made through the
    // generic path carries its id too.
    if (auto* poolable = dynamic_cast<Poolable*>(copy)) poolable->m_prefabInstanceID = key;
    return copy;
}

Engine::GameObject* ObjectPoolScope::SpawnGeneric(Engine::GameObject* source, Engine::Transform* parent,
                                                  bool setActive) {
    // The cast relies on a set made for a scene object storing scene objects, which Despawn keeps
    // true by storing the object itself in such sets.
    return static_cast<Engine::GameObject*>(
        Spawn(source, PooledKind::SceneObject, SpawnPlacement::Under(parent), setActive));
}

Engine::GameObject* ObjectPoolScope::SpawnGeneric(Engine::GameObject* source, Engine::Vector3 position,
                                                  Engine::Quaternion rotation, bool setActive) {
    return static_cast<Engine::GameObject*>(
        Spawn(source, PooledKind::SceneObject, SpawnPlacement::At(position, rotation), setActive));
}

Engine::Object* ObjectPoolScope::Spawn(Engine::Object* source, PooledKind kind, const SpawnPlacement& placement,
                                       bool setActive) {
    if (!VITREL_CHECK(source != nullptr && !source->IsDestroyed())) return nullptr;
    PooledSet* set = GetOrCreateSet(*source, kind);
    if (!set) return nullptr;

    Engine::Object* instance = nullptr;
    while (!instance && !set->instances.empty()) {
        instance = set->instances.back().get();  // skips idle instances destroyed by someone else
        set->instances.pop_back();
    }
    if (instance) {
        Engine::Transform* t = ObjectOf(instance)->transform();
        // A reused instance still has the placement from its last use and its parking, so it is
        // placed again here; a fresh copy gets its placement from Copy.
        if (placement.atPose) {
            t->SetLocalPosition(placement.position);
            t->SetLocalRotation(placement.rotation);
            t->SetParent(nullptr, false);
        } else {
            const Engine::Transform* templ = ObjectOf(set->Template.get()) ? ObjectOf(set->Template.get())->transform()
                                                                           : nullptr;
            if (templ) {
                t->SetLocalPosition(templ->localPosition());
                t->SetLocalRotation(templ->localRotation());
                t->SetLocalScale(templ->localScale());
            }
            t->SetParent(placement.parent, false);
        }
    } else {
        instance = MakeInstance(*set, source->GetInstanceID(), &placement);
        if (!instance) return nullptr;
    }

    // OnSpawn runs before activation, so the hook can prepare state while a pooled object is still
    // inactive. With `setActive` false the object is left as it is for the caller to activate.
    if (kind == PooledKind::Poolable) {
        if (auto* poolable = dynamic_cast<Poolable*>(instance)) {
            poolable->m_prefabInstanceID = source->GetInstanceID();
            poolable->OnSpawn();
        }
    }
    if (setActive) ObjectOf(instance)->SetActive(true);
    return instance;
}

ObjectPoolScope::PooledSet* ObjectPoolScope::FindSetForReturn(Engine::Object& instance, PooledKind kind,
                                                              int32_t& key) {
    if (kind == PooledKind::Poolable) {
        // The cast is unchecked: PooledKind::Poolable may only be passed with an instance that
        // really is a Poolable.
        key = static_cast<Poolable&>(instance).m_prefabInstanceID;
    } else {
        key = ParseTemplateName(ObjectOf(&instance)->name());
    }
    auto it = m_poolSets.find(key);
    return it == m_poolSets.end() ? nullptr : &it->second;
}

void ObjectPoolScope::DespawnGeneric(Engine::GameObject* instance) {
    if (instance && !instance->IsDestroyed()) Despawn(*instance, PooledKind::SceneObject);
}

void ObjectPoolScope::DespawnGeneric(Engine::Component* instance) {
    if (instance && !instance->IsDestroyed() && instance->gameObject()) Despawn(*instance, PooledKind::Component);
}

void ObjectPoolScope::DespawnPoolable(Poolable* instance) {
    if (instance && !instance->IsDestroyed() && instance->gameObject()) Despawn(*instance, PooledKind::Poolable);
}

// Every return ends here, immediate or delayed. The order is: find the set, choose the entry to
// store, reject duplicates, cancel a pending delayed return, then deactivate and store.
void ObjectPoolScope::Despawn(Engine::Object& instance, PooledKind kind) {
    Engine::GameObject* object = ObjectOf(&instance);
    int32_t key = 0;
    PooledSet* set = FindSetForReturn(instance, kind, key);
    if (!set) {
        if (kind == PooledKind::Poolable) {
            Log::Warning(LogID::GAME_OBJECT_POOL(),
                         "Attempting to return non registered object to pool. Did you forget to spawn from ObjectPool?");
        } else {
            Log::Warning(LogID::GAME_OBJECT_POOL(),
                         "Attempting to return non registered object to pool.Did you forget to spawn from ObjectPool or "
                         "did you rename it by accident? Use Poolable if you have to rename.");
        }
        // An object that no set claims is destroyed, not left in the scene, since its caller has
        // already given it up.
        DestroyInstance(object);
        return;
    }

    // Sets hold what their template is: a scene object or its component.
    Engine::Object* entry = object;
    if (set->kind == PooledKind::Component) {
        Engine::Object* templ = set->Template.get();
        // A component set may get its object back as a scene object or through another component,
        // so the entry is looked up by the template's class; the returned instance itself is the
        // fallback.
        entry = templ ? MatchingComponent(*object, *templ) : nullptr;
        if (!entry) entry = &instance;
    }
    // Appending an idle instance twice would later hand one object to two
    // users. Idle instances are inactive, so an active one needs no search.
    if (!object->activeSelf()) {
        for (const auto& idle : set->instances) {
            if (idle.get() == entry) {
                Log::Warning(LogID::GAME_OBJECT_POOL(),
                             "Attempting to return object {0} that is already in the pool. Ignoring it.", object->name());
                return;
            }
        }
    }

    // An early return cancels the delayed one; otherwise the old timer could later pull the object
    // away from its next user. The request may have been queued under the component, the stored
    // entry or the scene object, hence up to three lookups. A tick removes the entry it is
    // handling by itself, so the step is skipped then.
    if (!m_delayedDespawning) {
        int pending = FindDelayed(&instance);
        if (pending < 0 && entry != &instance) pending = FindDelayed(entry);
        if (pending < 0 && object != &instance) pending = FindDelayed(object);
        if (pending >= 0) {
            m_delayedDespawnList[static_cast<size_t>(pending)] = m_delayedDespawnList.back();
            m_delayedDespawnList.pop_back();
        }
    }

    object->SetActive(false);
    if (kind == PooledKind::Poolable) static_cast<Poolable&>(instance).OnDespawn();
    if (Engine::Transform* root = PoolRoot()) object->transform()->SetParent(root, false);
    // Stored only after OnDespawn has run, so a spawn made inside that hook cannot be handed this
    // same instance.
    set->instances.emplace_back(entry);
}

int ObjectPoolScope::FindDelayed(const Engine::Object* target) const {
    for (size_t i = 0; i < m_delayedDespawnList.size(); ++i) {
        const DelayedDespawn& d = m_delayedDespawnList[i];
        // Both tests are needed: the address of a destroyed target may be reused by a new object,
        // and the reference no longer resolves to the old one.
        if (d.identity == target && d.Target.get() == target) return static_cast<int>(i);
    }
    return -1;
}

void ObjectPoolScope::DespawnDelayed(Engine::Object* target, float delay, bool independentTime) {
    if (!target || target->IsDestroyed()) return;
    if (FindDelayed(target) >= 0) {
        Log::Warning(LogID::GAME_OBJECT_POOL(), "Object {0} is already in the process of despawning. Ignoring the request.",
                     target->name());
        return;
    }
    const float clock = independentTime ? Engine::Time::unscaledTime() : Engine::Time::time();
    // The due time is absolute on the chosen clock: a delay of 1.5 at time 12.0 is due at 13.5. A
    // zero delay still waits for the next tick.
    m_delayedDespawnList.push_back({independentTime, clock + delay, Engine::Ref<Engine::Object>(target), target});
    // The manager is asked to tick this scope only when the list gains its first entry and the
    // scope is not already listed.
    if (m_delayedDespawnList.size() == 1 && !m_pending) {
        if (ObjectPoolManager* manager = m_manager.get()) manager->AddPendingScope(*this);
    }
}

void ObjectPoolScope::TickDelayedDespawns(float scaled, float unscaled) {
    m_delayedDespawning = true;
    // Backwards, a due entry's slot taken by the last entry (order not kept).
    // Each entry leaves the list before its target is returned, so a return
    // that queues or pops (re-entrant game code) finds the list consistent.
    try {
        for (size_t i = m_delayedDespawnList.size(); i-- > 0;) {
            // A return can run game code that shrinks or clears the list, so the index is tested
            // again before use.
            if (i >= m_delayedDespawnList.size()) continue;
            const DelayedDespawn& d = m_delayedDespawnList[i];
            if (d.DespawnTime > (d.IsIndependentTime ? unscaled : scaled)) continue;
            // Read before the slot is overwritten, because `d` refers to that slot.
            Engine::Object* target = d.Target.get();
            // With A, B, C and B due at index 1, C moves into slot 1 and the loop goes on to A; C
            // was already examined at index 2. Entries queued during the loop land at or above the
            // current index and wait for the next tick.
            m_delayedDespawnList[i] = m_delayedDespawnList.back();
            m_delayedDespawnList.pop_back();
            if (!target || m_disposed) continue;
            // Poolable is tested before Component because it is itself a component; the other
            // order would skip OnDespawn.
            if (auto* poolable = dynamic_cast<Poolable*>(target)) {
                DespawnPoolable(poolable);
            } else if (auto* component = dynamic_cast<Engine::Component*>(target)) {
                DespawnGeneric(component);
            } else if (auto* object = dynamic_cast<Engine::GameObject*>(target)) {
                DespawnGeneric(object);
            }
        }
    } catch (...) {
        // A flag left set would stop later returns from cancelling their delayed entries.
        m_delayedDespawning = false;
        throw;
    }
    m_delayedDespawning = false;
    if (m_delayedDespawnList.empty() && m_pending) {
        if (ObjectPoolManager* manager = m_manager.get()) manager->RemovePendingScope(*this);
    }
}

void ObjectPoolScope::Dispose(bool destroyObjects) {
    // Set before anything is destroyed, so a waiting prewarm routine leaves its loop when it
    // resumes.
    m_disposed = true;
    if (m_prewarmerProfile) m_prewarmerProfile->ActiveScopeID = InvalidScopeID;
    if (destroyObjects) {
        for (auto& [key, set] : m_poolSets) {
            for (auto& idle : set.instances) DestroyInstance(idle.get());
            DestroyInstance(set.Template.get());
        }
        // Instances in use are not tracked, so they outlive the scope unless a delayed return is
        // pending for them.
        for (auto& d : m_delayedDespawnList) DestroyInstance(d.Target.get());
    }
    m_poolSets.clear();
    m_delayedDespawnList.clear();
}

Base::Routine ObjectPoolScope::PrewarmPool(uint32_t targetFPS) {
    if (m_prewarmStatus != PrewarmState::NoPrewarm || !m_prewarmerProfile || m_disposed) return {};
    // shared_from_this needs the scope to be owned by a shared_ptr, and throws otherwise. The copy
    // handed over can keep the scope alive while the routine waits.
    return m_prewarmerProfile->Prewarm(shared_from_this(), targetFPS);
}

Base::Routine ObjectPoolScope::PrewarmPrefab(Poolable* source, uint32_t count, uint32_t targetFPS) {
    return PrewarmSourceRoutine(shared_from_this(), Engine::Ref<Engine::Object>(source), PooledKind::Poolable, count,
                                targetFPS);
}

Base::Routine ObjectPoolScope::PrewarmPrefab(Engine::Component* source, uint32_t count, uint32_t targetFPS) {
    return PrewarmSourceRoutine(shared_from_this(), Engine::Ref<Engine::Object>(source), PooledKind::Component, count,
                                targetFPS);
}

Base::Routine ObjectPoolScope::PrewarmPrefab(Engine::GameObject* source, uint32_t count, uint32_t targetFPS) {
    return PrewarmSourceRoutine(shared_from_this(), Engine::Ref<Engine::Object>(source), PooledKind::SceneObject, count,
                                targetFPS);
}

// `scope` and `source` are taken by value because the coroutine can outlive its caller: the shared
// pointer keeps the scope alive, while the Ref lets the source disappear.
Base::Routine ObjectPoolScope::PrewarmSourceRoutine(std::shared_ptr<ObjectPoolScope> scope,
                                                    Engine::Ref<Engine::Object> source, PooledKind kind, uint32_t count,
                                                    uint32_t targetFPS) {
    const int category = LogID::GAME_OBJECT_POOL();
    if (scope->m_prewarmStatus != PrewarmState::Prewarming) {
        Log::Error(category, "Cannot prewarm outside of prewarm scope!");
        co_return;
    }
    Engine::Object* origin = source.get();
    if (!origin) co_return;
    // Name and id are copied now, since the source may be destroyed during a wait and is not
    // touched after the set exists.
    const std::string sourceName = origin->name();
    const int32_t key = origin->GetInstanceID();
    Log::Info(category, "[{2}] [{0}] Prewarming... Count: {1}", sourceName, count, Engine::Time::frameCount());
    if (!scope->GetOrCreateSet(*origin, kind)) co_return;

    FrameTime::RateLimiter limiter(targetFPS);
    // The set is looked up again after every wait: popping the scope while
    // the routine waits clears its sets and ends the routine.
    auto idle = [&]() -> size_t {
        auto it = scope->m_poolSets.find(key);
        return it == scope->m_poolSets.end() ? 0 : it->second.IdleCount();
    };
    // `count` is a target, not an addition: with 4 live idle instances and a count of 10, six are
    // made.
    while (!scope->m_disposed && idle() < count) {
        if (!limiter.CanProcessMoreInThisFrame()) {
            Log::Info(category, "[{3}] [{0}] Prewarmed progress: {1}/{2}", sourceName, idle(), count,
                      Engine::Time::frameCount());
            co_yield Base::WaitForEndOfFrame{};
            // Going back to the condition checks again for disposal and for instances spawned or
            // returned during the wait.
            continue;
        }
        // operator[] would insert an empty set for a missing key; the m_disposed test in the loop
        // condition rules that out after Dispose has cleared the map.
        PooledSet& set = scope->m_poolSets[key];
        Engine::Object* instance = scope->MakeInstance(set, key, nullptr);
        if (!instance) {
            Log::Error(category, "[{0}] Prewarming stopped: its template is gone", sourceName);
            co_return;
        }
        set.instances.emplace_back(instance);
    }
    limiter.Dispose();
    if (scope->m_disposed) co_return;
    Log::Info(category, "[{1}] [{0}] Prewarming Complete: {2}", sourceName, Engine::Time::frameCount(), count);
}

}  // namespace Corvane::Core
