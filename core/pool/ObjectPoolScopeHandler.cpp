/*
 * Opens a pool scope when the component is enabled and closes it when disabled, so each push is
 * matched by a pop.
 */
#include "core/pool/ObjectPoolScopeHandler.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ObjectPoolPrewarmerProfile.h"

namespace Corvane::Core {

void ObjectPoolScopeHandler::OnEnable() {
    ObjectPoolScope* scope = ObjectPoolManager::Instance()->PushScope(m_scopeID, m_profile);
    if (!m_autoPrewarm || !m_profile || !scope) return;
    Base::Routine prewarm = scope->PrewarmPool(m_targetPrewarmRateLimitFPS);
    // The routine is invalid if the scope was already prewarmed or has no profile.
    if (prewarm.IsValid()) StartCoroutine(std::move(prewarm));
}

void ObjectPoolScopeHandler::OnDisable() {
    if (ObjectPoolManager::Exists()) ObjectPoolManager::Instance()->PopScope(m_scopeID);
}

}  // namespace Corvane::Core
