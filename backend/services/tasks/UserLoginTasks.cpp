/*
 * Runs one backend user operation per step, with the common flow in UserLoginTaskBase and only the
 * operation differing between subclasses. Start reads service and token from the metadata,
 * DoLoginAction makes the call, and its answer sets the state. Finish then publishes the user and
 * the status for later steps.
 */
#include "backend/services/tasks/UserLoginTasks.h"

#include "backend/CoreObjectManager.h"
#include "backend/services/tasks/ServerTaskMachine.h"
#include "base/Exceptions.h"

namespace Corvane::Zephron::Tasks {

using UserOpCompleted = Services::UserService::UserOpCompleted;

// Looked up on each call because the backend manager is rebuilt at a profile switch, after which a
// kept pointer could dangle.
Services::UserService* SharedUserService() {
    IOnlineServiceManager* services = CoreObjectManager::ServiceManager;
    return services ? services->GetService<Services::UserService>() : nullptr;
}

// Throws instead of returning null. The subclasses call it inside the detached action, so the
// exception is logged and the step ends in Failure.
Services::UserService& UserLoginTaskBase::Users() {
    Services::UserService* users = SharedUserService();
    if (users == nullptr) throw Base::InvalidOperationException("No backend user service to sign in with.");
    return *users;
}

void UserLoginTaskBase::Start(ServerTaskMachine& runner) {
    ServerTask::Start(runner);
    const std::string token = runner.Get<std::string>(LoginMetaData::Token).value_or("");
    m_service = runner.Get<std::string>(LoginMetaData::Service).value_or("");
    if (token.empty() || m_service.empty()) {
        SetState(State::Failure);
        return;
    }
    // The token is captured by value because Start may return before the answer arrives. Capturing
    // this is sound since RunDetached keeps the step alive.
    RunDetached([this, token] { return DoLoginAction(m_service, token); }, [this](UserOpCompleted result) {
        if (result.Success) {
            m_targetUser = std::move(result.User);
            SetState(State::Success);
        } else {
            m_responseStatus = std::move(result.ResponseStatus);
            SetState(State::Failure);
        }
    });
}

void UserLoginTaskBase::Finish(ServerTaskMachine& runner) {
    ServerTask::Finish(runner);
    // Only a failed answer sets the status, so a step that succeeds on its first run assigns none
    // and clears an earlier refusal.
    runner.RelevantResponseStatus = m_responseStatus;
    if (m_targetUser) runner.MachineMetaData[LoginMetaData::User] = m_targetUser;
}

Base::Task<UserOpCompleted> UserLoginTask::DoLoginAction(std::string service, std::string token) {
    return Users().Login(std::move(service), std::move(token));
}

Base::Task<UserOpCompleted> UserLoginCreateAuthenticatedUserTask::DoLoginAction(std::string service,
                                                                                 std::string token) {
    return Users().CreateAuthenticatedUser(std::move(service), std::move(token));
}

Base::Task<UserOpCompleted> UserUpgradeUserTask::DoLoginAction(std::string service, std::string token) {
    return Users().UpgradeUser(std::move(service), std::move(token));
}

Base::Task<UserOpCompleted> UserAttachServiceTask::DoLoginAction(std::string service, std::string token) {
    return Users().AttachService(std::move(service), std::move(token));
}

}  // namespace Corvane::Zephron::Tasks
