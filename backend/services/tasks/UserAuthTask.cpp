/*
 * Turns a service name into a token for the login step that follows. Start settles the service and
 * asks its handler in a detached action, whose answer sets the state the machine polls. Finish
 * then publishes the token. A null handler, an empty token or an exception ends the step in
 * Failure.
 */
#include "backend/services/tasks/UserAuthTask.h"

#include "backend/services/appintegration/AuthServiceManager.h"
#include "backend/services/appintegration/GUIDAuthHandler.h"
#include "backend/services/tasks/ServerTaskMachine.h"
#include "backend/services/tasks/UserLoginTasks.h"
#include "base/Exceptions.h"
#include "engine/runtime/Ref.h"

namespace Corvane::Zephron::Tasks {

void UserAuthTask::Start(ServerTaskMachine& runner) {
    ServerTask::Start(runner);
    m_targetUser = runner.Get<Services::UserService::UserPtr>(LoginMetaData::User).value_or(nullptr);
    m_service = runner.Get<std::string>(LoginMetaData::Service).value_or("");
    // A service already in the metadata wins over the user's primary type. The fallback is written
    // back because the login step takes its service from the metadata.
    if (m_targetUser && m_service.empty() && m_targetUser->PrimaryAuthService()) {
        m_service = m_targetUser->PrimaryAuthService()->Type.value_or("");
        runner.MachineMetaData[LoginMetaData::Service] = m_service;
    }
    AppIntegration::AuthServiceHandler* provider =
        AppIntegration::AuthServiceManager::Instance()->GetAuthService(m_service);
    if (provider == nullptr) {
        SetState(State::Failure);
        return;
    }
    // Held as a Ref so that the action can test whether the handler still exists. If it does not,
    // the throw below is logged and fails the step.
    Engine::Ref<AppIntegration::AuthServiceHandler> source = provider;
    RunDetached(
        [source] {
            if (!source) throw Base::InvalidOperationException("The identity provider went before it was asked.");
            return source->AuthenticateUser(true);
        },
        [this](std::string token) {
            if (token.empty()) {
                SetState(State::Failure);
                return;
            }
            const auto& primary = m_targetUser ? m_targetUser->PrimaryAuthService() : nullptr;
            // The guid provider only says the type is available: the
            // anonymous user signs in with its own token.
            if (primary && primary->Type == AppIntegration::GUIDAuthHandler::TypeName)
                token = primary->Token.value_or("");
            m_token = std::move(token);
            SetState(m_token.empty() ? State::Failure : State::Success);
        });
}

void UserAuthTask::Finish(ServerTaskMachine& runner) {
    ServerTask::Finish(runner);
    // After a failure the token is empty, and one already in the metadata stays as it was.
    if (!m_token.empty()) runner.MachineMetaData[LoginMetaData::Token] = m_token;
}

}  // namespace Corvane::Zephron::Tasks
