#pragma once
// Holds the identity-provider handlers, gives the login flows the handler of
// a type, passes invalid-token reports on, and signs the current user out
// when the token of the user's primary method is reported invalid.
//
//   AuthServiceHandler* guid = AuthServiceManager::Instance()->GetAuthService("guid");
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/services/appintegration/AuthServiceHandler.h"
#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace Corvane::Zephron::AppIntegration {

class AuthServiceManager : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "Zephron Auth Service Manager";
    using AuthServiceTokenInvalidated = Base::Delegate<void(const std::string& serviceName, const std::string& token)>;

    // The live manager: the one kept, else one found in the loaded scenes,
    // else a new one on its own object (not kept across scene loads).
    static AuthServiceManager* Instance();

    // The first handler whose name is exactly `serviceName`, or null.
    AuthServiceHandler* GetAuthService(std::string_view serviceName) const;
    // Raises AuthTokenInvalidated and signs out a user whose primary method
    // is of that type.
    void OnAuthInvalidated(const std::string& authServiceName, const std::string& authToken);

    // The handlers as authored on the scene's component (none when made by
    // code); listened to from Start.
    void SetAuthServiceHandlers(std::vector<AuthServiceHandler*> handlers);

    Base::Event<const std::string&, const std::string&> AuthTokenInvalidated;

    void Start() override;
    // The handlers may outlive the manager: its listeners leave with it.
    void OnDestroy() override;

private:
    using Listener = Base::Delegate<void(const std::string&)>;

    std::vector<Engine::Ref<AuthServiceHandler>> m_authServiceHandlers;
    std::vector<std::pair<Engine::Ref<AuthServiceHandler>, Listener>> m_listeners;
};

}  // namespace Corvane::Zephron::AppIntegration
