// The login flows against the fake backend in a headless application, with
// identity providers on scene objects: re-authentication after a refused
// token, the sign-in fallbacks, and a step whose action fails.
#include "backend/services/tasks/UserLoginTaskMachineFactory.h"

#include <gtest/gtest.h>

#include <string>

#include "backend/services/ServicesTestSupport.h"
#include "backend/services/appintegration/AuthServiceManager.h"
#include "backend/services/appintegration/GUIDAuthHandler.h"
#include "backend/services/tasks/ServerTaskMachineRunner.h"
#include "backend/services/tasks/UserLoginTasks.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

using namespace Corvane::Zephron::Tasks;
using Corvane::Zephron::AppIntegration::AuthServiceHandler;
using Corvane::Zephron::AppIntegration::AuthServiceManager;
using Corvane::Zephron::AppIntegration::GUIDAuthHandler;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

class FacebookHandler : public AuthServiceHandler {
public:
    int asked = 0;
    std::string AuthServiceName() const override { return "facebook"; }
    Base::Task<std::string> AuthenticateUser(bool) override {
        ++asked;
        return Base::Task<std::string>::FromResult(std::string("FB-NEW"));
    }
};

std::string LoginAnswer(int64_t id, const std::string& sessionId) {
    return R"({"login":{"user":)" + Vitrel::Tests::UserJson(id, "A") + R"(,"session_id":")" + sessionId + R"("}})";
}

class LoginMachinesTest : public Vitrel::Tests::ServicesTest {
protected:
    Engine::Application app;
    FacebookHandler* facebook = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        facebook = Engine::GameObject::Create("facebook")->AddComponent<FacebookHandler>();
        auto* guid = Engine::GameObject::Create("guid")->AddComponent<GUIDAuthHandler>();
        auto* manager = Engine::GameObject::Create("Auth")->AddComponent<AuthServiceManager>();
        manager->SetAuthServiceHandlers({facebook, guid});
        app.RunFrames(1, 0.02);
    }

    // Begins the machine on the runner and runs frames until it ends.
    ServerTaskMachine::Result Run(const std::shared_ptr<ServerTaskMachine>& machine, ServerTaskMachine::MetaData data) {
        int ended = 0;
        machine->Begin([&](ServerTaskMachine&) { ++ended; }, std::move(data), true);
        EXPECT_TRUE(Vitrel::Tests::DriveUntil(transport, [&] {
            app.RunFrames(1, 0.02);
            return ended > 0;
        }));
        EXPECT_EQ(ended, 1);
        return machine->TaskResult;
    }
    static std::shared_ptr<Corvane::Zephron::User> FacebookUser() {
        return std::make_shared<Corvane::Zephron::User>("facebook", "fb-1", std::string("FB-OLD"));
    }
    std::vector<std::string> TokensSentTo(const std::string& path) const {
        std::vector<std::string> tokens;
        for (const auto& request : RequestsTo(path)) tokens.push_back(request.msgText);
        return tokens;
    }
};

TEST_F(LoginMachinesTest, ARefusedTokenIsRenewedAndTheLoginTriedAgain) {
    backend.Script("/user/login/login", FakeBackendAnswer::Error(400, 1201, "bad token"));
    backend.Script("/user/login/login", {200, LoginAnswer(5, "S-5")});
    auto machine = UserLoginTaskMachineFactory::CreateAutoLogin();
    EXPECT_EQ(Run(machine, {{LoginMetaData::User, FacebookUser()}}), ServerTaskMachine::Result::Success);
    const auto sent = TokensSentTo("/user/login/login");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("FB-OLD"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("FB-NEW"), std::string::npos) << sent[1];
    EXPECT_EQ(facebook->asked, 1);
    const auto user = machine->Get<Corvane::Zephron::Services::UserService::UserPtr>(LoginMetaData::User);
    ASSERT_TRUE(user && *user);
    EXPECT_EQ((*user)->ZephronID, 5);
}

TEST_F(LoginMachinesTest, AnotherRefusalEndsInFailure) {
    backend.Script("/user/login/login", FakeBackendAnswer::Error(400, 1300, "no"));
    auto machine = UserLoginTaskMachineFactory::CreateAutoLogin();
    EXPECT_EQ(Run(machine, {{LoginMetaData::User, FacebookUser()}}), ServerTaskMachine::Result::Failure);
    EXPECT_EQ(RequestsTo("/user/login/login").size(), 1u);
    EXPECT_EQ(facebook->asked, 0);
    ASSERT_TRUE(machine->RelevantResponseStatus.has_value());
}

TEST_F(LoginMachinesTest, SignInWithUpgradesAnAnonymousUser) {
    backend.Script("/user/login/login", FakeBackendAnswer::Error(400, 1300, "unknown account"));
    backend.Script("/user/login/upgrade", {200, LoginAnswer(6, "S-6")});
    auto anonymous = std::make_shared<Corvane::Zephron::User>("guid", "g-1", std::string("G-T"));
    anonymous->SessionID = "S-G";
    users->StoreCurrentUser(anonymous);
    auto machine = UserLoginTaskMachineFactory::CreateSignInWith();
    EXPECT_EQ(Run(machine, {{LoginMetaData::Service, std::string("facebook")}}), ServerTaskMachine::Result::Success);
    ASSERT_EQ(RequestsTo("/user/login/upgrade").size(), 1u);
    EXPECT_NE(RequestsTo("/user/login/upgrade")[0].msgText.find("FB-NEW"), std::string::npos);
    EXPECT_TRUE(RequestsTo("/user/login/create").empty());
}

TEST_F(LoginMachinesTest, SignInWithCreatesAUserOtherwise) {
    backend.Script("/user/login/login", FakeBackendAnswer::Error(400, 1300, "unknown account"));
    backend.Script("/user/login/login", {200, LoginAnswer(7, "S-7")});
    backend.Script("/user/login/create", {200, R"({"user":)" + Vitrel::Tests::UserJson(7, "A") + "}"});
    auto machine = UserLoginTaskMachineFactory::CreateSignInWith();
    EXPECT_EQ(Run(machine, {{LoginMetaData::Service, std::string("facebook")}}), ServerTaskMachine::Result::Success);
    EXPECT_EQ(RequestsTo("/user/login/create").size(), 1u);
    const auto logins = TokensSentTo("/user/login/login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_NE(logins[1].find("FB-NEW"), std::string::npos);
    EXPECT_TRUE(RequestsTo("/user/login/upgrade").empty());
}

TEST_F(LoginMachinesTest, MissingCredentialsOrAFailingActionFailTheStep) {
    // No provider of that name.
    EXPECT_EQ(Run(UserLoginTaskMachineFactory::CreateSimpleLogin(), {{LoginMetaData::Service, std::string("apple")}}),
              ServerTaskMachine::Result::Failure);
    // A login whose call cannot be made (no user service) fails with an error line.
    Corvane::Zephron::CoreObjectManager::ServiceManager = nullptr;
    EXPECT_EQ(Run(UserLoginTaskMachineFactory::CreateSimpleLogin(), {{LoginMetaData::Service, std::string("facebook")}}),
              ServerTaskMachine::Result::Failure);
    EXPECT_NE(log.All().find("A login step failed"), std::string::npos);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(LoginMachinesTest, AnAnonymousUserSignsInWithItsOwnGuidToken) {
    backend.Script("/user/login/login", {200, LoginAnswer(8, "S-8")});
    auto anonymous = std::make_shared<Corvane::Zephron::User>("guid", "g-8", std::string("G-OWN"));
    EXPECT_EQ(Run(UserLoginTaskMachineFactory::CreateSimpleLogin(), {{LoginMetaData::User, anonymous}}),
              ServerTaskMachine::Result::Success);
    const auto logins = TokensSentTo("/user/login/login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].find("G-OWN"), std::string::npos) << logins[0];
}

}  // namespace
