// The identity-provider handlers in a headless application: finding a
// handler by name, and what an invalid-token report signs out.
#include "backend/services/appintegration/AuthServiceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/services/ServicesTestSupport.h"
#include "backend/services/appintegration/GUIDAuthHandler.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

using namespace Corvane::Zephron::AppIntegration;

namespace {

// Puts handlers and a manager on game objects, runs frames by hand and watches how an
// invalid-token report travels: from a handler to the manager, on to the manager's own event, and,
// when the handler's name matches the user's primary sign-in type, into a sign-out at the user
// service. The fixture records both ends, the forwarded reports and the login changes, so a test
// can tell a report that was merely passed on from one that signed the user out. Handlers must be
// named and handed over before the frame that starts the manager.
class NamedHandler : public AuthServiceHandler {
public:
    // Read on every AuthServiceName call, so a test can rename a handler after creating it; unless
    // renamed, every one of them answers to "facebook".
    std::string name = "facebook";
    std::string AuthServiceName() const override { return name; }
    Base::Task<std::string> AuthenticateUser(bool) override { return Base::Task<std::string>::FromResult(std::string("F")); }
    void Report(const std::string& token) { InvokeAuthInvalidated(token); }
};

class AuthServiceManagerTest : public Vitrel::Tests::ServicesTest {
protected:
    Engine::Application app;
    std::vector<std::pair<std::string, std::string>> reports;
    std::vector<bool> logins;  // whether each LoginChanged carried a user

    // The base set-up has to run first, since the listener is attached to the user service it
    // provides.
    void SetUp() override {
        ServicesTest::SetUp();
        users->LoginChanged.Add([this](UserService::UserPtr user) { logins.push_back(user != nullptr); });
    }

    // A scene manager with the handlers given, started by a frame.
    AuthServiceManager* SceneManager(std::vector<AuthServiceHandler*> handlers) {
        auto* manager = Engine::GameObject::Create("Auth")->AddComponent<AuthServiceManager>();
        manager->SetAuthServiceHandlers(std::move(handlers));
        manager->AuthTokenInvalidated.Add(
            [this](const std::string& name, const std::string& token) { reports.emplace_back(name, token); });
        // The frame comes after the handlers and the listener are in place, so the manager starts
        // with its full handler list and no report is missed.
        app.RunFrames(1, 0.02);
        return manager;
    }
    template <typename T>
    T* Handler(const std::string& name) {
        // The name goes to the game object only; lookups use AuthServiceName, so the two may
        // differ.
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(AuthServiceManagerTest, AManagerMadeByCodeHasNoHandlers) {
    AuthServiceManager* made = AuthServiceManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), AuthServiceManager::ObjectName);
    // The manager is made once: a second call gives back the same object.
    EXPECT_EQ(AuthServiceManager::Instance(), made);
    EXPECT_EQ(made->GetAuthService("guid"), nullptr);
}

TEST_F(AuthServiceManagerTest, TheFirstHandlerOfANameIsFound) {
    // Both answer to "facebook" despite their object names, so the lookup below has to choose, and
    // the earlier one in the list wins.
    auto* first = Handler<NamedHandler>("first");
    auto* second = Handler<NamedHandler>("second");
    auto* guid = Handler<GUIDAuthHandler>("guid");
    AuthServiceManager* manager = SceneManager({first, second, guid});
    EXPECT_EQ(manager->GetAuthService("facebook"), first);
    EXPECT_EQ(manager->GetAuthService("guid"), guid);
    // Names are matched with case: "Facebook" finds nothing and gives null.
    EXPECT_EQ(manager->GetAuthService("Facebook"), nullptr);
    // The scene's manager is the one Instance answers.
    EXPECT_EQ(AuthServiceManager::Instance(), manager);
}

TEST_F(AuthServiceManagerTest, AReportForThePrimaryTypeSignsOut) {
    auto* facebook = Handler<NamedHandler>("facebook");
    auto* guid = Handler<NamedHandler>("guid");
    guid->name = "guid";
    SceneManager({facebook, guid});
    // The user's primary type is "guid", which is what the two reports below are measured against.
    auto user = std::make_shared<Corvane::Zephron::User>("guid", "g-1", std::string("G-T"));
    user->SessionID = "S-1";
    users->StoreCurrentUser(user);

    facebook->Report("F-T");
    EXPECT_NE(users->CurrentUser(), nullptr);
    // An empty list also shows that StoreCurrentUser raised no LoginChanged, so the single entry
    // checked later stems from the report.
    EXPECT_TRUE(logins.empty());
    guid->Report("G-T");
    EXPECT_EQ(users->CurrentUser(), nullptr);
    EXPECT_EQ(logins, std::vector<bool>{false});
    // Both reports are forwarded in order, whether or not they signed anybody out.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, std::string>>{{"facebook", "F-T"}, {"guid", "G-T"}}));
    // Nobody signed in: the event only.
    guid->Report("G-T");
    EXPECT_EQ(reports.size(), 3u);
    // Logout announces itself even when nobody is signed in, so an unchanged count means the
    // manager did not call it this time.
    EXPECT_EQ(logins.size(), 1u);
}

TEST_F(AuthServiceManagerTest, AGoneManagerHearsNoReports) {
    auto* facebook = Handler<NamedHandler>("facebook");
    AuthServiceManager* manager = SceneManager({facebook});
    Engine::Object::Destroy(manager);
    // The frame lets the destruction take effect before the handler, which lives on its own
    // object, reports again.
    app.RunFrames(1, 0.02);
    facebook->Report("F-T");
    EXPECT_TRUE(reports.empty());
    // A count of zero shows that the manager removed its subscription from the surviving handler,
    // rather than leaving a dead one behind.
    EXPECT_EQ(facebook->AuthTokenInvalidated.Count(), 0u);
}

TEST_F(AuthServiceManagerTest, TheGuidHandlerAnswersOnALaterFrame) {
    auto* guid = Handler<GUIDAuthHandler>("guid");
    // Both values of the flag must behave alike: the task is still open on return and completes
    // within the two frames run below.
    for (bool presentUi : {true, false}) {
        auto token = guid->AuthenticateUser(presentUi);
        EXPECT_FALSE(token.IsCompleted());
        app.RunFrames(2, 0.02);
        ASSERT_TRUE(token.IsCompleted());
        EXPECT_EQ(token.Result(), "0");
    }
}

}  // namespace
