/*
 * Supplies the user that an automatic login starts from and two yes-or-no tests for the login
 * graphs to branch on. The tests settle their state inside Start without a request, and their
 * Failure can simply select the other link. The user step may wait for the backend, and its Finish
 * fills in the metadata that the login step needs.
 */
#include "backend/services/tasks/UserAutoLoginTasks.h"

#include "backend/services/tasks/ServerTaskMachine.h"
#include "backend/services/tasks/UserLoginTasks.h"
#include "base/Exceptions.h"

namespace Corvane::Zephron::Tasks {

using UserOpCompleted = Services::UserService::UserOpCompleted;

void UserGetUserForAutoLoginTask::Start(ServerTaskMachine& runner) {
    ServerTask::Start(runner);
    // The key may be absent or hold a null pointer; both fall through to creating an anonymous
    // user.
    if (auto stored = runner.Get<Services::UserService::UserPtr>(LoginMetaData::User); stored && *stored) {
        m_storedUser = *stored;
        SetState(State::Success);
        return;
    }
    RunDetached(
        [] {
            Services::UserService* users = SharedUserService();
            if (users == nullptr) throw Base::InvalidOperationException("No backend user service to sign in with.");
            return users->CreateAnonymousUser();
        },
        [this](UserOpCompleted result) {
            m_requestStatus = std::move(result.ResponseStatus);
            if (result.Success && result.User) {
                m_storedUser = std::move(result.User);
                SetState(State::Success);
            } else {
                SetState(State::Failure);
            }
        });
}

void UserGetUserForAutoLoginTask::Finish(ServerTaskMachine& runner) {
    ServerTask::Finish(runner);
    // With a stored user no request ran, so this assigns none and clears any status recorded
    // earlier.
    runner.RelevantResponseStatus = m_requestStatus;
    if (!m_storedUser) return;
    runner.MachineMetaData[LoginMetaData::User] = m_storedUser;
    // Service and token are replaced together so that they belong to the same method. A missing
    // value becomes empty, on which the login step fails at once.
    if (const auto& primary = m_storedUser->PrimaryAuthService()) {
        runner.MachineMetaData[LoginMetaData::Service] = primary->Type.value_or("");
        runner.MachineMetaData[LoginMetaData::Token] = primary->Token.value_or("");
    }
}

void UserIsAnonymousUserLoggedIn::Start(ServerTaskMachine& runner) {
    ServerTask::Start(runner);
    const Services::UserService* users = SharedUserService();
    // The order matters: CurrentUser() is dereferenced only after the service is found and reports
    // an authenticated user.
    const bool anonymous =
        users != nullptr && users->IsCurrentUserAuthenticated() && users->CurrentUser()->IsAnonymous();
    SetState(anonymous ? State::Success : State::Failure);
}

void UserLoginCheckTokenFailureTask::Start(ServerTaskMachine& runner) {
    ServerTask::Start(runner);
    // Relies on the failed login's Finish having recorded its status. A login that failed without
    // an answer leaves none, which counts as not refused.
    const auto& status = runner.RelevantResponseStatus;
    const bool tokenRefused = status && (status->ResponseErrorCode() == Error::InvalidFacebookToken ||
                                         status->ResponseErrorCode() == Error::InvalidGoogleToken);
    SetState(tokenRefused ? State::Success : State::Failure);
}

}  // namespace Corvane::Zephron::Tasks
