/*
 * Works through three authored lists in a fixed order, poolables, then components, then scene
 * objects, and yields one prewarming routine of the scope for each usable entry.
 */
#include "core/pool/ObjectPoolPrewarmerProfile.h"

namespace Corvane::Core {

// The scope is taken by value as a shared_ptr, so the suspended routine keeps it alive between
// steps.
Base::Routine ObjectPoolPrewarmerProfile::Prewarm(std::shared_ptr<ObjectPoolScope> scope, uint32_t fpsTarget) {
    // Prewarmed again when this frame ends, however the routine ends.
    ObjectPoolScope::PrewarmScope prewarm(*scope);
    for (const PoolablePrewarmData& entry : m_poolablePrewarmData) {
        Poolable* source = entry.Source();
        // An entry with no count or no source is skipped, and the rest of the list still runs.
        if (entry.Count == 0 || !source) continue;
        Base::Routine routine = scope->PrewarmPrefab(source, entry.Count, fpsTarget);
        co_yield routine;
    }
    for (const ComponentPrewarmData& entry : m_componentPrewarmData) {
        Engine::Component* source = entry.Source();
        if (entry.Count == 0 || !source) continue;
        Base::Routine routine = scope->PrewarmPrefab(source, entry.Count, fpsTarget);
        co_yield routine;
    }
    for (const SceneObjectPrewarmData& entry : m_sceneObjectPrewarmData) {
        Engine::GameObject* source = entry.Source();
        if (entry.Count == 0 || !source) continue;
        Base::Routine routine = scope->PrewarmPrefab(source, entry.Count, fpsTarget);
        co_yield routine;
    }
}

}  // namespace Corvane::Core
