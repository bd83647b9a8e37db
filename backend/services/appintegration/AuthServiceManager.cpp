#include "backend/services/appintegration/AuthServiceManager.h"

#include "backend/CoreObjectManager.h"
#include "backend/services/UserService.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Zephron::AppIntegration {

namespace {
Engine::Ref<AuthServiceManager> s_authServiceManager;
}

AuthServiceManager* AuthServiceManager::Instance() {
    if (AuthServiceManager* kept = s_authServiceManager.get()) return kept;
    AuthServiceManager* manager = Engine::FindObjectOfType<AuthServiceManager>();
    if (manager == nullptr) manager = Engine::GameObject::Create(ObjectName)->AddComponent<AuthServiceManager>();
    s_authServiceManager = manager;
    return manager;
}

AuthServiceHandler* AuthServiceManager::GetAuthService(std::string_view serviceName) const {
    for (const auto& handler : m_authServiceHandlers)
        if (handler && handler->AuthServiceName() == serviceName) return handler.get();
    return nullptr;
}

void AuthServiceManager::SetAuthServiceHandlers(std::vector<AuthServiceHandler*> handlers) {
    m_authServiceHandlers.assign(handlers.begin(), handlers.end());
}

void AuthServiceManager::Start() {
    for (const auto& handler : m_authServiceHandlers) {
        if (!handler) continue;
        Engine::Ref<AuthServiceHandler> source = handler;
        // The name is read when the report arrives; bound to this manager's
        // lifetime, so a report after it went reaches nothing.
        Listener listener = Listener::Bound(this, [this, source](const std::string& token) {
            if (AuthServiceHandler* live = source.get()) OnAuthInvalidated(live->AuthServiceName(), token);
        });
        handler->AuthTokenInvalidated.Add(listener);
        m_listeners.emplace_back(source, std::move(listener));
    }
}

void AuthServiceManager::OnDestroy() {
    for (auto& [handler, listener] : m_listeners)
        if (AuthServiceHandler* live = handler.get()) live->AuthTokenInvalidated.Remove(listener);
    m_listeners.clear();
}

void AuthServiceManager::OnAuthInvalidated(const std::string& authServiceName, const std::string& authToken) {
    AuthTokenInvalidated.Invoke(authServiceName, authToken);
    IOnlineServiceManager* services = CoreObjectManager::ServiceManager;
    Services::UserService* users = services ? services->GetService<Services::UserService>() : nullptr;
    if (users == nullptr) return;
    const Zephron::User* user = users->CurrentUser();
    if (user == nullptr || !user->PrimaryAuthService()) return;
    if (user->PrimaryAuthService()->Type == authServiceName) users->Logout();
}

}  // namespace Corvane::Zephron::AppIntegration
