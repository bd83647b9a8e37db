/*
 * Describes the pool's types to the content system by tying type and field names to members, so
 * that authored content can fill them in.
 */
#include "core/pool/PoolContentTypes.h"

#include <mutex>

#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ObjectPoolPrewarmerProfile.h"
#include "core/pool/ObjectPoolScopeHandler.h"
#include "engine/content/ContentType.h"

namespace Corvane::Core {

void RegisterPoolContentTypes() {
    // However often or from however many threads this is called, registration completes once; if
    // it throws, std::call_once lets the next call try again.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // A content entry names a template: its root, or the root's Poolable.
        Engine::ContentType<SceneObjectPrewarmData>("Corvane.Core.SceneObjectPrewarmData")
            .Field("Prefab", &SceneObjectPrewarmData::PrefabTemplate)
            .Field("Count", &SceneObjectPrewarmData::Count);
        Engine::ContentType<PoolablePrewarmData>("Corvane.Core.PoolablePrewarmData")
            .Field("Prefab", &PoolablePrewarmData::PrefabTemplate)
            .Field("Count", &PoolablePrewarmData::Count);

        // The component list is not offered to content, because Source() cannot resolve a plain
        // Component from a template and such entries would be skipped.
        Engine::ContentType<ObjectPoolPrewarmerProfile>("Corvane.Core.ObjectPoolPrewarmerProfile")
            .Field("m_sceneObjectPrewarmData", &ObjectPoolPrewarmerProfile::m_sceneObjectPrewarmData)
            .Field("m_poolablePrewarmData", &ObjectPoolPrewarmerProfile::m_poolablePrewarmData);

        Engine::ContentType<Poolable>("Corvane.Core.Poolable")
            .Field("m_poolScopeID", &Poolable::m_poolScopeID);

        Engine::ContentType<ObjectPoolManager>("Corvane.Core.ObjectPoolManager")
            .Field("m_genericScopePrewarmerProfile", &ObjectPoolManager::m_genericScopePrewarmerProfile)
            .Field("m_autoPrewarm", &ObjectPoolManager::m_autoPrewarm)
            .Field("m_targetPrewarmRateLimitFPS", &ObjectPoolManager::m_targetPrewarmRateLimitFPS);

        Engine::ContentType<ObjectPoolScopeHandler>("Corvane.Core.ObjectPoolScopeHandler")
            .Field("m_scopeID", &ObjectPoolScopeHandler::m_scopeID)
            .Field("m_profile", &ObjectPoolScopeHandler::m_profile)
            .Field("m_autoPrewarm", &ObjectPoolScopeHandler::m_autoPrewarm)
            .Field("m_targetPrewarmRateLimitFPS", &ObjectPoolScopeHandler::m_targetPrewarmRateLimitFPS);
    });
}

}  // namespace Corvane::Core
