#pragma once
// The steps that decide an automatic login's path: the stored (or a new
// anonymous) user, whether an anonymous user is signed in, and whether the
// last login was refused for an invalid provider token.
#include <optional>

#include "backend/services/UserService.h"
#include "backend/services/tasks/ServerTask.h"

namespace Corvane::Zephron::Tasks {

// The metadata's "user", else a new anonymous user from the backend; its
// primary method's type and token go into "service" and "token".
class UserGetUserForAutoLoginTask : public ServerTask {
public:
    void Start(ServerTaskMachine& runner) override;
    void Finish(ServerTaskMachine& runner) override;

private:
    Services::UserService::UserPtr m_storedUser;
    std::optional<RequestManager::ResponseStatus<Error>> m_requestStatus;
};

// Succeeds when the current user is authenticated and anonymous.
class UserIsAnonymousUserLoggedIn : public ServerTask {
public:
    void Start(ServerTaskMachine& runner) override;
};

// Succeeds when the last recorded answer refused a provider token.
class UserLoginCheckTokenFailureTask : public ServerTask {
public:
    void Start(ServerTaskMachine& runner) override;
};

}  // namespace Corvane::Zephron::Tasks
