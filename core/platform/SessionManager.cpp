/*
 * The count has no copy in this class: reads and writes both go through the default save, where
 * construction and the pause handler add to it.
 */
#include "core/platform/SessionManager.h"

#include "core/Application.h"
#include "core/kvs/DefaultSave.h"

namespace Corvane::Core {

SessionManager::SessionManager() : m_pausedHandler(this, &SessionManager::OnApplicationPaused) {
    SetSessionCount(SessionCount() + 1);
    Application::AddApplicationPaused(m_pausedHandler);
}

void SessionManager::Dispose() {
    if (Application::Exists()) Application::RemoveApplicationPaused(m_pausedHandler);
}

int SessionManager::SessionCount() const {
    return KVS::DefaultSave::Instance().GetInt(SessionCountKey, 0, KVS::KeyValueSave::DEFAULT_CHUNK);
}

void SessionManager::SetSessionCount(int value) {
    KVS::DefaultSave::Instance().SetInt(SessionCountKey, value, KVS::KeyValueSave::DEFAULT_CHUNK);
}

void SessionManager::OnApplicationPaused(bool paused) {
    // Going into a pause changes nothing; a stored 4 becomes 5 at construction and 6 at the first
    // resume.
    if (!paused) SetSessionCount(SessionCount() + 1);
}

}  // namespace Corvane::Core
