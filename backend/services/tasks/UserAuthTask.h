#pragma once
// Gets a token from the identity provider named by the metadata's
// "service" (else by the type of the user's primary method). For an
// anonymous ("guid") user the user's own token is kept instead of the
// provider's answer.
#include <string>

#include "backend/services/UserService.h"
#include "backend/services/tasks/ServerTask.h"

namespace Corvane::Zephron::Tasks {

class UserAuthTask : public ServerTask {
public:
    void Start(ServerTaskMachine& runner) override;
    // Puts the token into the metadata.
    void Finish(ServerTaskMachine& runner) override;

private:
    Services::UserService::UserPtr m_targetUser;
    std::string m_service;
    std::string m_token;
};

}  // namespace Corvane::Zephron::Tasks
