// The backend manager's handshake, redirects, reconnection, catalogue and
// forced upgrade.
#include "backend/manager/ZephronManager.h"

#include <gtest/gtest.h>

#include "backend/CoreObjectManager.h"
#include "backend/ForceUpgradeHandler.h"
#include "backend/manager/ManagerTestSupport.h"
#include "backend/manager/ServiceFactory.h"
#include "core/BuildFacts.h"
#include "core/platform/Parameters.h"

using namespace Corvane::Zephron;
using Corvane::RequestManager::Request;
using Vitrel::Tests::FakeBackend;
using Vitrel::Tests::FakeBackendAnswer;
using Vitrel::Tests::FrameSeconds;

namespace {

// PollLike's URL name and version give GetServiceURL its prefix, so "get" becomes
// "/poll/v1.2/get". FixedPath below overrides neither and gets the bare "get" back.
struct PollLike : OnlineService {
    // Borrowed pointer to a test's local vector, set from the Initialised callback. It stays null
    // for a service added later, which then starts without recording anything.
    std::vector<std::string>* events = nullptr;
    std::optional<std::string> ServiceURLName() const override { return "poll"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1.2"; }
    void Start(Corvane::RequestManager::ARequestManager<Error>& requests, IOnlineServiceManager& manager) override {
        // The base Start has to run, since nothing in this struct sets m_requestManager itself and
        // HasRequestManager would otherwise stay false.
        OnlineService::Start(requests, manager);
        if (events) events->push_back("started");
    }
    bool HasRequestManager() const { return m_requestManager != nullptr; }
};
struct FixedPath : OnlineService {};

// Tests script the fake backend's answers first, build the manager, call Connect and then drive
// frames until the expected state shows. What the manager did is read from three places: its own
// state and events, the requests the backend recorded, and the log lines counted with LinesWith.
class ZephronManagerTest : public Vitrel::Tests::ManagerFixture {};

TEST_F(ZephronManagerTest, AHandshakeNamingTheConfiguredAddressMakesItReady) {
    // The source is static and belongs to no single manager. It is set before the handshake goes
    // out, because that request already has to carry its value in accept-language.
    ZephronManager::SetLanguageHeaderSource([] { return std::string("de-DE"); });
    // The answer names the address already in use, so becoming ready must not be logged as a
    // redirect. The extra member checks that an unknown entry in the answer does no harm.
    backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"(","extra":1})"});
    ZephronManager* manager = MakeManager();
    std::vector<bool> changes;
    // Subscribed before Connect so that no change is missed. The list must end as a single true,
    // so a repeated event or an initial false would fail the comparison.
    manager->ReadyStateChanged.Add([&](ZephronManager*, bool ready) { changes.push_back(ready); });

    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(LinesWith("Redirected to"), 0u);
    EXPECT_EQ(manager->GetServerURL(), backend.Url());
    const auto requests = backend.Requests();
    // An ASSERT, because requests[0] is indexed right after and must exist. The exact count also
    // shows that one handshake was enough.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].verified) << requests[0].refusal;
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("accept-language"), "de-DE");
    // The shipped project config with the version the build wrote into it.
    const std::string version = Corvane::Core::Parameters::AppVersion();
    EXPECT_EQ(version, Corvane::Core::BuildFacts::Current().version);
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(requests[0].headers.at("game-version"), version);
    // Both comparisons are by pointer: the static entries must refer to this very manager and to
    // the request manager it uses, not to equal ones.
    EXPECT_EQ(CoreObjectManager::ServiceManager, manager);
    EXPECT_EQ(CoreObjectManager::ServerConnection, manager->RequestManager());
}

TEST_F(ZephronManagerTest, ARedirectIsFollowedOnceWithTheSameSigningKey) {
    // The second backend gets the same key, secret and control bytes as the first, so it can
    // verify requests that the manager signs after moving over.
    FakeBackend second{settings.AppKey, settings.AppSecretBytes.Bytes, settings.ControlBytes.Bytes};
    backend.Script("/handshake", {200, R"({"address":")" + second.Url() + R"("})"});
    // This answer is for the reconnect further down. The redirect itself sends no handshake to the
    // new address, which is why the second backend has seen only "/ping" at that point.
    second.Script("/handshake", {200, R"({"address":")" + second.Url() + R"("})"});
    ZephronManager* manager = MakeManager();

    auto connecting = manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return connecting.IsCompleted(); }));
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(LinesWith("Redirected to: " + second.Url()), 1u) << log.All();
    EXPECT_EQ(manager->GetServerURL(), second.Url());

    // The request names a path and no host, so its arrival at the second backend shows that the
    // request manager's base address moved together with the manager's.
    auto call = manager->RequestManager()->PostAsync(std::make_shared<Request>("/ping"));
    ASSERT_TRUE(RunUntil([&] { return call.IsCompleted(); }));
    auto reached = second.Requests();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].path, "/ping");
    EXPECT_TRUE(reached[0].verified) << reached[0].refusal;

    // A later handshake answering the new address says nothing more.
    manager->ForceDisconnect();
    // Reconnecting starts from the redirected address and not from the configured one: the second
    // backend now counts its first handshake while the first backend stays at one.
    connecting = manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return connecting.IsCompleted(); }));
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(Handshakes(second), 1u);
    EXPECT_EQ(LinesWith("Redirected to"), 1u);
    EXPECT_EQ(Handshakes(backend), 1u);

    // No credential reaches a log.
    const std::string all = log.All();
    EXPECT_EQ(all.find(settings.AppKey), std::string::npos) << all;
    EXPECT_EQ(all.find("00112233445566778899"), std::string::npos) << all;
    EXPECT_EQ(all.find("0f1e2d3c4b5a"), std::string::npos) << all;
}

TEST_F(ZephronManagerTest, ARefusedRedirectKeepsTheAddressAndTheManagerReady) {
    // The address carries a user and password before the host, which IsAcceptableRedirect refuses.
    // Only the address is dropped, not the handshake, so the manager still becomes ready and both
    // it and its request manager stay on the old address.
    backend.Script("/handshake", {200, R"({"address":"https://user:pw@evil.example"})"});
    ZephronManager* manager = MakeManager();
    auto connecting = manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return connecting.IsCompleted(); }));
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(LinesWith("Ignored a redirect"), 1u) << log.All();
    EXPECT_EQ(LinesWith("Redirected to"), 0u);
    EXPECT_EQ(ZephronLinesWith("evil.example"), 0u);  // the request log shows the answer; the manager does not
    EXPECT_EQ(manager->GetServerURL(), backend.Url());
    EXPECT_EQ(manager->RequestManager()->GameServerURL(), backend.Url());
}

// Acceptance depends on the offered address and on the one in use: plain http is accepted from an
// http address but refused from an https one. The rows also fix that the scheme may be in
// capitals, the host must not be empty, an "@" is refused even with no user before it, and a space
// or line break anywhere refuses the whole address.
TEST(ZephronManagerRedirects, OnlyPlainWebAddressesAreAccepted) {
    struct Case {
        const char* address;
        const char* current;
        bool accepted;
    };
    const Case cases[] = {
        {"https://b.example", "https://a.example", true},
        {"https://b.example:8443/api", "https://a.example", true},
        {"http://127.0.0.1:9000", "http://127.0.0.1:8000", true},
        {"HTTPS://b.example", "http://a.example", true},
        {"http://b.example", "https://a.example", false},  // no downgrade from https
        {"https://user:pw@b.example", "https://a.example", false},
        {"https://@b.example", "https://a.example", false},
        {"ftp://b.example", "http://a.example", false},
        {"file:///etc/passwd", "http://a.example", false},
        {"javascript:alert(1)", "http://a.example", false},
        {"//b.example", "http://a.example", false},
        {"b.example", "http://a.example", false},
        {"https://", "https://a.example", false},
        {"https://:443", "https://a.example", false},
        {"https:///path", "https://a.example", false},
        {"https://b.example/a b", "https://a.example", false},
        {"https://b.example\r\nX: 1", "https://a.example", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZephronManager::IsAcceptableRedirect(c.address, c.current), c.accepted) << c.address;
}

TEST_F(ZephronManagerTest, WithoutAnAddressItRetriesTenSecondsAfterThePreviousStart) {
    // A successful status without an address does not make the manager ready; it counts as a
    // failed attempt, to be repeated after the wait.
    backend.Script("/handshake", {200, "{}"});
    ZephronManager* manager = MakeManager();
    // Taken before Connect, because the ten seconds run from the start of an attempt and not from
    // its answer.
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    manager->Connect();
    // At exactly start + 10.0 the wait has not yet passed, so one handshake is still right. Settle
    // comes before the count so that one sent too early would show up in it.
    RunTo(start + 10.0);
    Settle();
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(Handshakes(backend), 1u);
    app.RunFrames(1, FrameSeconds);  // the first frame past the wait
    ASSERT_TRUE(ServerSees(backend, 2));
    EXPECT_FALSE(manager->IsReady());
}

TEST_F(ZephronManagerTest, GoingOfflineDropsReadinessInThatFrameAndReconnectsAfterTheWait) {
    backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
    ZephronManager* manager = MakeManager();
    // Each change is stored with its frame number, which lets the test tell a drop in the same
    // frame from one that comes a frame later.
    std::vector<std::pair<bool, int>> changes;
    manager->ReadyStateChanged.Add(
        [&](ZephronManager*, bool ready) { changes.emplace_back(ready, Engine::Time::frameCount()); });
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));

    SetNetwork(false);
    // Exactly one frame runs after the network goes away. The second change must therefore carry
    // the current frame count; the first entry is the earlier change to ready.
    app.RunFrames(1, FrameSeconds);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[1].first);
    EXPECT_EQ(changes[1].second, Engine::Time::frameCount());

    SetNetwork(true);  // back well inside the wait: nothing until it has passed
    // The wait is still measured from the first Connect, not from the moment the network went or
    // came back, so the second handshake is due only after start + 10.0.
    RunTo(start + 10.0);
    Settle();
    EXPECT_EQ(Handshakes(backend), 1u);
    app.RunFrames(1, FrameSeconds);
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
    EXPECT_EQ(Handshakes(backend), 2u);
}

TEST_F(ZephronManagerTest, ComingBackOnlineLongAfterTheLastHandshakeReconnectsAtOnce) {
    backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
    ZephronManager* manager = MakeManager();
    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
    SetNetwork(false);
    // Thirty seconds offline is longer than the ten second wait, so the wait is already used up
    // when the network returns and the first frame online may send the handshake.
    RunTo(Engine::Time::realtimeSinceStartupAsDouble() + 30.0);
    EXPECT_FALSE(manager->IsReady());
    SetNetwork(true);
    app.RunFrames(1, FrameSeconds);
    ASSERT_TRUE(ServerSees(backend, 2));
}

TEST_F(ZephronManagerTest, TwoConnectsInOneFrameSendOneHandshake) {
    backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
    ZephronManager* manager = MakeManager();
    manager->Connect();
    // The first handshake is still unanswered here, so the second call has to join the running
    // attempt and not start another.
    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
    Settle();
    EXPECT_EQ(Handshakes(backend), 1u);
}

TEST_F(ZephronManagerTest, ConnectWhileReadyOnlyLogsTheConnectingLine) {
    backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
    ZephronManager* manager = MakeManager();
    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
    // Counted once the manager is ready, so that everything logged later belongs to the second
    // Connect. The three frames give a wrongly started attempt time to log or send something.
    const size_t before = log.Lines().size();
    manager->Connect();
    app.RunFrames(3, FrameSeconds);
    ASSERT_EQ(log.Lines().size(), before + 1) << log.All();
    EXPECT_NE(log.Lines().back().find("Connecting with ConnectionConfig: TestConnection"), std::string::npos);
    EXPECT_EQ(Handshakes(backend), 1u);
}

TEST_F(ZephronManagerTest, ForceDisconnectBeforeAnyConnectNeverConnects) {
    ZephronManager* manager = MakeManager();
    // No Connect is called in this test. A disconnect on a manager that never connected must not
    // set off the retry timer, however long the frames run.
    manager->ForceDisconnect();
    RunTo(40.0);
    Settle();
    EXPECT_FALSE(manager->IsReady());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(ZephronManagerTest, WithoutConnectionSettingsNothingIsBuiltAndNothingBreaks) {
    // The settings are cleared before the manager is built, so it finds no connection to use.
    // GetService and RequestManager then return null, which callers have to expect, while Connect
    // logs one line and sends nothing.
    Corvane::Core::ConfigManager::Instance()->Clear();
    ZephronManager* manager = MakeManager();
    EXPECT_EQ(manager->GetService<OnlineService>(), nullptr);
    EXPECT_EQ(manager->RequestManager(), nullptr);
    manager->Connect();
    EXPECT_EQ(LinesWith("Attempting to connect with ConnectionConfig of null"), 1u) << log.All();
    app.RunFrames(20, FrameSeconds);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(ZephronManagerTest, TheCatalogueBuildsKnownPairsInOrderAndStartsThemAfterInitialised) {
    // A constructor is registered under the pair of name and version, so TestPoll is known at
    // "1.2" but not at "2".
    ServiceFactory::Instance().RegisterServiceConstructor({"TestPoll", "1.2"}, [] { return std::make_shared<PollLike>(); });
    ServiceFactory::Instance().RegisterServiceConstructor({"TestFixed", "1.0"}, [] { return std::make_shared<FixedPath>(); });
    auto used = std::make_shared<ServiceVersionConfig>();
    // Five entries give three services. ScoreSubmission and TestPoll "2" have no constructor and
    // are passed over, while the repeated TestPoll "1.2" is built a second time and not merged
    // with the first.
    used->SelectedServices = {{"ScoreSubmission", "1.0"}, {"TestPoll", "1.2"}, {"TestFixed", "1.0"},
                              {"TestPoll", "2"},           {"TestPoll", "1.2"}};
    std::vector<std::string> events;
    ZephronManager* manager = MakeManager([&](Engine::GameObject&, ZephronManager& m) {
        m.SetServicesUsed(used);
        // Initialised comes after all services are built and before the first is started. Only in
        // that gap can the callback still set events on each PollLike; were they started earlier,
        // the pointer would be null and both "started" entries would be missing.
        m.Initialised.Add([&](ZephronManager* self) {
            events.push_back("initialised " + std::to_string(self->Services().size()));
            for (const auto& service : self->Services())
                if (auto* poll = dynamic_cast<PollLike*>(service.get())) poll->events = &events;
        });
    });

    const auto& services = manager->Services();
    ASSERT_EQ(services.size(), 3u);
    EXPECT_NE(dynamic_cast<PollLike*>(services[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<FixedPath*>(services[1].get()), nullptr);
    EXPECT_EQ(manager->GetService<PollLike>(), services[0].get());  // listed twice: the first
    EXPECT_EQ(manager->GetService<FixedPath>()->GetServiceURL("get"), "get");
    EXPECT_EQ(manager->GetService<PollLike>()->GetServiceURL("get"), "/poll/v1.2/get");
    EXPECT_TRUE(manager->GetService<PollLike>()->HasRequestManager());
    EXPECT_EQ(events, (std::vector<std::string>{"initialised 3", "started", "started"}));
    EXPECT_EQ(LinesWith("ScoreSubmission"), 0u);

    // Added later: started at once.
    auto late = std::make_shared<PollLike>();
    // No frame runs before the next check, so AddService itself must start the service. It joins
    // behind the others, and GetService still returns the first match.
    manager->AddService(late);
    EXPECT_TRUE(late->HasRequestManager());
    EXPECT_EQ(manager->GetService<PollLike>(), services[0].get());
}

TEST_F(ZephronManagerTest, TheRetiredLanguageHeaderSettersOnlyWarn) {
    // The text and the SystemLanguage overload each log the same warning once, hence two lines.
    ZephronManager* manager = MakeManager();
    manager->SetLanguageAcceptHeader("fr-FR");
    manager->SetLanguageAcceptHeader(Engine::SystemLanguage::French);
    EXPECT_EQ(LinesWith(ZephronManager::RetiredLanguageHeaderWarning), 2u) << log.All();
}

TEST_F(ZephronManagerTest, AnOldAppVersionShowsOneUpgradeAlertWhoseButtonOpensTheStore) {
    backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
    backend.Script("/a", FakeBackendAnswer::Error(426, 1150, "Please upgrade"));
    backend.Script("/b", FakeBackendAnswer::Error(426, 1150, "Please upgrade"));
    std::vector<std::string> opened;
    // SetURLOpener replaces a setting outside the manager and returns the old opener, which is put
    // back at the end because this lambda refers to the local list opened.
    auto previous = Engine::Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
    // Shared with the view, so the counts can be read whatever the handler does with the view it
    // owns. The raw pointer alert is only borrowed from that view.
    auto counters = std::make_shared<Vitrel::Tests::FakeAlertView::Counters>();
    Corvane::Zephron::IAlertView* alert = nullptr;

    ZephronManager* manager = MakeManager();
    // The test has added no handler, so the one found here was provided by the manager.
    auto handlers = manager->GetComponents<ForceUpgradeHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0]->Title(), "APP MUST SET");
    handlers[0]->SetAlertFactory([&] {
        auto made = std::make_unique<Vitrel::Tests::FakeAlertView>(counters);
        alert = made.get();
        return made;
    });
    manager->Connect();
    ASSERT_TRUE(RunUntil([&] { return manager->IsReady(); }));
    auto a = manager->RequestManager()->PostAsync(std::make_shared<Request>("/a"));
    auto b = manager->RequestManager()->PostAsync(std::make_shared<Request>("/b"));
    ASSERT_TRUE(RunUntil([&] { return a.IsCompleted() && b.IsCompleted(); }));
    // Both calls came back with the upgrade code, yet one alert is shown: a second answer must not
    // stack another on top of it.
    EXPECT_EQ(counters->shown, 1);
    EXPECT_EQ(counters->title, "APP MUST SET");
    ASSERT_NE(alert, nullptr);
    // Stands in for the player's tap on button 0. No URL was set on the handler, so DefaultURL is
    // what must reach the opener.
    alert->ButtonPressed.Invoke(0);
    EXPECT_EQ(opened, std::vector<std::string>{ForceUpgradeHandler::DefaultURL});
    Engine::Application::SetURLOpener(std::move(previous));
}

TEST_F(ZephronManagerTest, TheGamesOwnUpgradeHandlerOnTheObjectIsUsed) {
    struct GameUpgrade : ForceUpgradeHandler {
        std::string title = "Update Vitrel";
        const std::string& Title() const override { return title; }
    };
    GameUpgrade* game = nullptr;
    // The callback adds the game's handler while the manager is being set up. GetComponents for
    // the base type also finds the derived one, so the manager sees that a handler exists and adds
    // none of its own.
    ZephronManager* manager = MakeManager([&](Engine::GameObject& object, ZephronManager&) {
        game = object.AddComponent<GameUpgrade>();
    });
    auto handlers = manager->GetComponents<ForceUpgradeHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0], game);
}

TEST_F(ZephronManagerTest, AnUpgradeHandlerPlacedElsewhereInTheSceneAnswersTheOldVersionCode) {
    backend.Script("/a", FakeBackendAnswer::Error(426, 1150, "Please upgrade"));
    auto counters = std::make_shared<Vitrel::Tests::FakeAlertView::Counters>();
    // Created before the manager, on an object of its own. The manager must find it through the
    // scene and not just among its own components, or a second handler would compete for the same
    // answer.
    ForceUpgradeHandler* placed = Engine::GameObject::Create("Upgrade")->AddComponent<ForceUpgradeHandler>();
    placed->SetTitle("Update Vitrel");
    placed->SetAlertFactory([&] { return std::make_unique<Vitrel::Tests::FakeAlertView>(counters); });

    ZephronManager* manager = MakeManager();
    EXPECT_TRUE(manager->GetComponents<ForceUpgradeHandler>().empty()) << "no second handler";
    EXPECT_EQ(ForceUpgradeHandler::Instance(), placed);
    // Connect is not called: the request manager exists as soon as the manager is built, and the
    // upgrade code is handled whether or not a handshake took place.
    auto a = manager->RequestManager()->PostAsync(std::make_shared<Request>("/a"));
    ASSERT_TRUE(RunUntil([&] { return a.IsCompleted(); }));
    EXPECT_EQ(counters->shown, 1);
    EXPECT_EQ(counters->title, "Update Vitrel");
}

}  // namespace
