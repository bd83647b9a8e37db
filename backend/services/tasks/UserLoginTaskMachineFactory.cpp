/*
 * Builds the login flows by wiring steps together; nothing runs until Begin. Straight flows go
 * through Linear, where a failure ends the machine, while branching ones set their links by hand.
 * A step class can appear twice in a graph as separate objects, since each object holds its own
 * state and links. Steps hand the user, service and token on through the machine's metadata.
 */
#include "backend/services/tasks/UserLoginTaskMachineFactory.h"

#include "backend/services/tasks/UserAuthTask.h"
#include "backend/services/tasks/UserAutoLoginTasks.h"
#include "backend/services/tasks/UserLoginTasks.h"

namespace Corvane::Zephron::Tasks {

namespace {

using TaskPtr = ServerTaskMachine::TaskPtr;

std::shared_ptr<ServerTaskMachine> Linear(std::vector<TaskPtr> tasks) {
    auto machine = std::make_shared<ServerTaskMachine>();
    machine->AddLinearSuccessServerTasks(tasks);
    return machine;
}

}  // namespace

std::shared_ptr<ServerTaskMachine> UserLoginTaskMachineFactory::CreateAutoLogin() {
    const TaskPtr getUser = std::make_shared<UserGetUserForAutoLoginTask>();
    const TaskPtr reAuth = std::make_shared<UserAuthTask>();
    const TaskPtr login = std::make_shared<UserLoginTask>();
    const TaskPtr checkToken = std::make_shared<UserLoginCheckTokenFailureTask>();
    const TaskPtr loginAgain = std::make_shared<UserLoginTask>();
    auto machine = std::make_shared<ServerTaskMachine>();
    // getUser must be first, as Begin starts with the first step added. The order of the rest has
    // no effect, because AddServerTasks sets no links.
    machine->AddServerTasks({getUser, reAuth, login, checkToken, loginAgain});
    ServerTaskMachine::LinkServerTask(*getUser, login.get(), nullptr);
    ServerTaskMachine::LinkServerTask(*login, nullptr, checkToken.get());
    // Success here means the token was refused, giving the path getUser, login, checkToken,
    // reAuth, loginAgain. Any other login failure ends the machine at checkToken with Failure. As
    // loginAgain has no links, a second refusal cannot loop.
    ServerTaskMachine::LinkServerTask(*checkToken, reAuth.get(), nullptr);
    ServerTaskMachine::LinkServerTask(*reAuth, loginAgain.get(), nullptr);
    return machine;
}

std::shared_ptr<ServerTaskMachine> UserLoginTaskMachineFactory::CreateAutoLoginNoReAuth() {
    return Linear({std::make_shared<UserGetUserForAutoLoginTask>(), std::make_shared<UserLoginTask>()});
}

std::shared_ptr<ServerTaskMachine> UserLoginTaskMachineFactory::CreateUpgrade() {
    // The anonymous test comes first so that the provider is not asked for a token when no
    // anonymous user is signed in.
    return Linear({std::make_shared<UserIsAnonymousUserLoggedIn>(), std::make_shared<UserAuthTask>(),
                   std::make_shared<UserUpgradeUserTask>()});
}

std::shared_ptr<ServerTaskMachine> UserLoginTaskMachineFactory::CreateAttach() {
    return Linear({std::make_shared<UserAuthTask>(), std::make_shared<UserAttachServiceTask>()});
}

std::shared_ptr<ServerTaskMachine> UserLoginTaskMachineFactory::CreateSimpleLogin() {
    return Linear({std::make_shared<UserAuthTask>(), std::make_shared<UserLoginTask>()});
}

std::shared_ptr<ServerTaskMachine> UserLoginTaskMachineFactory::CreateSignInWith() {
    const TaskPtr auth = std::make_shared<UserAuthTask>();
    const TaskPtr login = std::make_shared<UserLoginTask>();
    const TaskPtr isAnonymous = std::make_shared<UserIsAnonymousUserLoggedIn>();
    const TaskPtr upgrade = std::make_shared<UserUpgradeUserTask>();
    const TaskPtr create = std::make_shared<UserLoginCreateAuthenticatedUserTask>();
    const TaskPtr loginCreated = std::make_shared<UserLoginTask>();
    auto machine = std::make_shared<ServerTaskMachine>();
    machine->AddServerTasks({auth, login, isAnonymous, upgrade, create, loginCreated});
    ServerTaskMachine::LinkServerTask(*auth, login.get(), nullptr);
    // Any login failure leads on, whatever its status, unlike in the automatic login, which goes
    // on only for a refused token.
    ServerTaskMachine::LinkServerTask(*login, nullptr, isAnonymous.get());
    // The test's Failure is a branch, not an end: without a signed-in anonymous user the path is
    // auth, login, isAnonymous, create, loginCreated. The upgrade has no links, so its outcome is
    // the machine's result.
    ServerTaskMachine::LinkServerTask(*isAnonymous, upgrade.get(), create.get());
    ServerTaskMachine::LinkServerTask(*create, loginCreated.get(), nullptr);
    return machine;
}

}  // namespace Corvane::Zephron::Tasks
