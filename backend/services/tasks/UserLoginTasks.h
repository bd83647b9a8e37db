#pragma once
// The login steps: each signs in (or creates, upgrades, attaches) through
// the backend's user service with the "service" and "token" of the
// machine's metadata, and leaves the signed-in user in "user".
#include <memory>
#include <optional>
#include <string>

#include "backend/services/UserService.h"
#include "backend/services/tasks/ServerTask.h"

namespace Corvane::Zephron::Tasks {

// Metadata keys shared by the login steps.
struct LoginMetaData {
    static constexpr const char* User = "user";        // Services::UserService::UserPtr
    static constexpr const char* Service = "service";  // std::string, an auth service type
    static constexpr const char* Token = "token";      // std::string, that provider's token
};

// The backend manager's user service, or null.
Services::UserService* SharedUserService();

class UserLoginTaskBase : public ServerTask {
public:
    // Fails at once without a "service" or a "token"; otherwise runs the
    // login action, whose user or status decides the outcome.
    void Start(ServerTaskMachine& runner) override;
    // Records the step's response status and the signed-in user.
    void Finish(ServerTaskMachine& runner) override;

protected:
    using UserOpCompleted = Services::UserService::UserOpCompleted;
    virtual Base::Task<UserOpCompleted> DoLoginAction(std::string service, std::string token) = 0;
    Services::UserService& Users();

    Services::UserService::UserPtr m_targetUser;
    std::string m_service;
    std::optional<RequestManager::ResponseStatus<Error>> m_responseStatus;
};

class UserLoginTask : public UserLoginTaskBase {
protected:
    Base::Task<Services::UserService::UserOpCompleted> DoLoginAction(std::string service, std::string token) override;
};

class UserLoginCreateAuthenticatedUserTask : public UserLoginTaskBase {
protected:
    Base::Task<Services::UserService::UserOpCompleted> DoLoginAction(std::string service, std::string token) override;
};

class UserUpgradeUserTask : public UserLoginTaskBase {
protected:
    Base::Task<Services::UserService::UserOpCompleted> DoLoginAction(std::string service, std::string token) override;
};

class UserAttachServiceTask : public UserLoginTaskBase {
protected:
    Base::Task<Services::UserService::UserOpCompleted> DoLoginAction(std::string service, std::string token) override;
};

}  // namespace Corvane::Zephron::Tasks
