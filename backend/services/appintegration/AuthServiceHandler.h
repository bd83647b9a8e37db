#pragma once
// An identity provider on the device, as an engine component named by the
// authentication type it serves. It produces a token on request and reports
// tokens that became invalid (on the main thread: the report can sign the
// user out).
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "engine/runtime/Component.h"

namespace Corvane::Zephron::AppIntegration {

class AuthServiceHandler : public Engine::Behaviour {
public:
    // Declared for handlers that report through a callback.
    using Authenticated = Base::Delegate<void(bool successful, const std::string& token)>;

    virtual std::string AuthServiceName() const = 0;
    // The provider's token; "" when authentication failed.
    virtual Base::Task<std::string> AuthenticateUser(bool presentUi) = 0;

    // Raised with the token that became invalid.
    Base::Event<const std::string&> AuthTokenInvalidated;

protected:
    void InvokeAuthInvalidated(const std::string& token) { AuthTokenInvalidated.Invoke(token); }
};

}  // namespace Corvane::Zephron::AppIntegration
