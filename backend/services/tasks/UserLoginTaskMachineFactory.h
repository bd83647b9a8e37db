#pragma once
// The standard login flows as task machines, built and not yet begun.
//
//   auto machine = UserLoginTaskMachineFactory::CreateSignInWith();
//   machine->Begin(onEnd, ServerTaskMachine::MetaData{{"service", std::string("facebook")}}, true);
#include <memory>

#include "backend/services/tasks/ServerTaskMachine.h"

namespace Corvane::Zephron::Tasks {

class UserLoginTaskMachineFactory {
public:
    // The stored (or a new anonymous) user's primary credentials; when the
    // login is refused for an invalid provider token, a fresh token from
    // the provider and a second login.
    static std::shared_ptr<ServerTaskMachine> CreateAutoLogin();
    static std::shared_ptr<ServerTaskMachine> CreateAutoLoginNoReAuth();
    // Upgrades the signed-in anonymous user to the provider's account.
    static std::shared_ptr<ServerTaskMachine> CreateUpgrade();
    static std::shared_ptr<ServerTaskMachine> CreateAttach();
    static std::shared_ptr<ServerTaskMachine> CreateSimpleLogin();
    // A provider token and a login; when that fails, upgrades a signed-in
    // anonymous user, or else creates a user with the token and logs in.
    static std::shared_ptr<ServerTaskMachine> CreateSignInWith();
};

}  // namespace Corvane::Zephron::Tasks
