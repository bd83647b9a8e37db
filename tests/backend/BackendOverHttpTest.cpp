// The request path end to end: the real libcurl transport against the
// fake backend, which verifies every signature and nonce.
#include <gtest/gtest.h>

#include "backend/BackendTestSupport.h"
#include "backend/ZephronRequestErrorHandler.h"
#include "backend/ZephronRequestManager.h"
#include "engine/net/CurlWebTransport.h"
#include "support/FakeBackend.h"

using namespace Corvane::Zephron;
using Corvane::RequestManager::HttpMethod;
using Corvane::RequestManager::Request;
using Corvane::RequestManager::ResponseErrorType;
using Vitrel::Tests::Drive;
using Vitrel::Tests::FakeBackend;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

// Stands in for the user service. A test changes the public user directly, and CurrentUser returns
// its address even when nobody is authenticated.
struct SignedIn : ICurrentUserProvider {
    User user;
    bool IsCurrentUserAuthenticated() const override { return user.IsAuthenticated(); }
    const User* CurrentUser() const override { return &user; }
};

// Joins a real request manager and curl transport to a fake server. Member order matters: the
// backend is built from config, so config comes first, and the manager comes last, so it is
// destroyed before the transport, user and upgrade handlers it was given.
class BackendOverHttp : public ::testing::Test {
protected:
    ConnectionConfig config = Vitrel::Tests::TestConfig();
    FakeBackend backend{config.AppKey, config.AppSecretBytes.Bytes, config.ControlBytes.Bytes};
    Engine::CurlWebTransport transport;
    // Shared with each alert view the factory makes, so the count of shown alerts outlives a
    // single view.
    std::shared_ptr<Vitrel::Tests::FakeAlertView::Counters> alert =
        std::make_shared<Vitrel::Tests::FakeAlertView::Counters>();
    SignedIn users;
    // Owns the upgrade handlers, which the error handlers receive as raw pointers. A handler is
    // kept when a test replaces the manager, so the older pointer stays valid.
    std::vector<std::unique_ptr<ForceUpgradeHandler>> upgrades;
    std::unique_ptr<ZephronRequestManager> manager;

    void SetUp() override { manager = MakeManager(config); }

    // Takes the settings by value: the server address is put into the copy and config stays as the
    // backend was built from it. A test can therefore pass altered settings and get a manager that
    // disagrees with the server.
    std::unique_ptr<ZephronRequestManager> MakeManager(ConnectionConfig settings) {
        settings.ServerURL = backend.Url();
        upgrades.push_back(std::make_unique<ForceUpgradeHandler>(
            [this] { return std::make_unique<Vitrel::Tests::FakeAlertView>(alert); }, nullptr));
        auto made = std::make_unique<ZephronRequestManager>(
            transport, settings, std::make_shared<ZephronRequestErrorHandler>(upgrades.back().get()), "2.3.1");
        // The lookup hands out the fixture's user, so a session set after the manager was made is
        // still seen.
        made->SetUserServiceLookup([this] { return &users; });
        // The one-second default is too short for a loaded machine (under
        // ThreadSanitizer an answer can take longer): a first attempt that
        // timed out would end with its time-out status instead of the
        // server's answer. Time-out tests set their own.
        made->RequestTimeout = 30.0f;
        return made;
    }

    // Sends one request and drives the transport until its task can give a result, so a test reads
    // as if the call were blocking.
    ZephronRequestManager::ResponsePtr Post(std::shared_ptr<Request> request) {
        auto task = manager->PostAsync(std::move(request));
        Drive(transport, task);
        return task.Result();
    }
};

}  // namespace

TEST_F(BackendOverHttp, SignedCallsAreVerifiedAndNumberedInOrder) {
    backend.Script("/handshake", {200, R"({"address":"http://elsewhere"})"});
    auto first = std::make_shared<Request>("/handshake", Request::Options::OneAtATime);
    auto second = std::make_shared<Request>("/handshake", Request::Options::OneAtATime);
    auto response = Post(first);
    Post(second);

    ASSERT_NE(response, nullptr);
    EXPECT_TRUE(response->IsSuccessful());
    ASSERT_NE(response->ResponseData(), nullptr);
    EXPECT_EQ(response->ResponseData()->Find("address")->AsString(), "http://elsewhere");

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& r : requests) EXPECT_TRUE(r.verified) << r.refusal;
    // The header must carry the number kept in the request object, and the next request must carry
    // that number plus one. The start value is left open.
    EXPECT_EQ(requests[0].headers.at("sequence-id"), std::to_string(first->SequenceId()));
    EXPECT_EQ(std::stoi(requests[1].headers.at("sequence-id")), first->SequenceId() + 1);
    EXPECT_EQ(requests[0].msg["app_version"], "2.3.1");
    // Both requests have the same path and no arguments of their own, so the nonce has to differ
    // by itself.
    EXPECT_NE(requests[0].headers.at("nonce"), requests[1].headers.at("nonce"));
}

TEST_F(BackendOverHttp, AuthenticatedAndQueryCallsAreVerified) {
    // Set before the post, because the request asks for authentication and the session id is
    // expected in its message.
    users.user.SessionID = "S-777";
    auto alias = std::make_shared<Request>("/user/alias", Request::Options::RequireAuth);
    // The escapes are the two UTF-8 bytes of "ä", so the signature is checked over text that isn't
    // plain ASCII, along with a space and an ampersand.
    alias->SetArgument("alias", "B\xC3\xA4t & co");
    EXPECT_TRUE(Post(alias)->IsSuccessful());

    auto query = std::make_shared<Request>("/leaderboard/scores");
    // The value holds characters with a meaning in a query: the space must arrive as %20, '&' as
    // %26 and '=' as %3D. Left bare, '&' would end the value after "a b".
    query->SetArgument("board", "a b&c=d");
    auto task = manager->SendRequestAsync(HttpMethod::GET, query);
    Drive(transport, task);
    EXPECT_TRUE(task.Result()->IsSuccessful());

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].verified) << requests[0].refusal;
    EXPECT_EQ(requests[0].msg["session_id"], "S-777");
    EXPECT_EQ(requests[0].msg["alias"], "B\xC3\xA4t & co");
    EXPECT_TRUE(requests[1].verified) << requests[1].refusal;
    EXPECT_EQ(requests[1].path, "/leaderboard/scores?board=a%20b%26c%3Dd");
}

TEST_F(BackendOverHttp, WrongSecretIsRefusedByTheServer) {
    ConnectionConfig wrong = config;
    // Flips one bit in the copy only; the backend still checks with the secret from config.
    wrong.AppSecretBytes.Bytes[0] ^= 1;
    manager = MakeManager(wrong);
    auto response = Post(std::make_shared<Request>("/handshake"));
    ASSERT_NE(response, nullptr);
    EXPECT_FALSE(response->IsSuccessful());
    // The server's own refusal code must come through the client's error type unchanged, next to
    // the HTTP status.
    EXPECT_EQ(response->Status()->ResponseErrorCode(), static_cast<Error>(FakeBackend::RefusedCode));
    EXPECT_EQ(response->Status()->HttpStatusCode(), 401);
    EXPECT_EQ(backend.Requests().at(0).refusal, "hash mismatch");
}

TEST_F(BackendOverHttp, SlowAnswerTimesOut) {
    FakeBackendAnswer slow;
    slow.slow = true;
    backend.Script("/handshake", slow);
    // Replaces the fixture's 30 seconds, so the slow answer runs into the limit quickly.
    manager->RequestTimeout = 1.0f;
    auto response = Post(std::make_shared<Request>("/handshake"));
    ASSERT_NE(response, nullptr);
    EXPECT_FALSE(response->IsSuccessful());
    EXPECT_EQ(response->Status()->ErrorType(), ResponseErrorType::Timeout);
    EXPECT_EQ(response->Status()->Description(), "SERVER_TIME_OUT");
    // No HTTP answer was received, so the code is 0, yet the status object exists and names the
    // time-out.
    EXPECT_EQ(response->Status()->HttpStatusCode(), 0);
}

TEST_F(BackendOverHttp, ForcedUpgradeShowsOneAlertAndAbortsBothPendingRequests) {
    backend.Script("/a", FakeBackendAnswer::Error(426, 1150, "Please upgrade"));
    backend.Script("/b", FakeBackendAnswer::Error(426, 1150, "Please upgrade"));
    auto a = manager->PostAsync(std::make_shared<Request>("/a"));
    auto b = manager->PostAsync(std::make_shared<Request>("/b"));
    // Both requests are started before either is driven, so they are pending together when the
    // upgrade answers arrive.
    Drive(transport, a, b);
    for (const auto& response : {a.Result(), b.Result()}) {
        ASSERT_NE(response, nullptr);
        EXPECT_FALSE(response->IsSuccessful());
        // An aborted call has a response but no status, unlike the other failures tested here.
        // Code that handles a failed response must allow for the null.
        EXPECT_EQ(response->Status(), nullptr);
    }
    EXPECT_EQ(alert->shown, 1);
}

TEST_F(BackendOverHttp, ProxyErrorPageIsAFailedCall) {
    // A gateway can answer in place of the backend, with HTML instead of JSON. The call must end
    // as a failure that keeps the 502 and names the content type.
    backend.Script("/handshake", {502, "<html><body>Bad Gateway</body></html>", "text/html"});
    auto response = Post(std::make_shared<Request>("/handshake"));
    ASSERT_NE(response, nullptr);
    EXPECT_FALSE(response->IsSuccessful());
    EXPECT_EQ(response->Status()->ResponseErrorCode(), Error::HTTPUnhandled);
    EXPECT_EQ(response->Status()->HttpStatusCode(), 502);
    EXPECT_NE(response->Status()->Description().find("text/html"), std::string::npos);
}

TEST_F(BackendOverHttp, LogShowsAttemptAndSummaryWithCredentialsMasked) {
    // The spaces around the body are deliberate: the expected log line below has none before the
    // opening brace.
    backend.Script("/user/login/login",
                   {200, R"(  {"user":{"id":7,"session_id":"S-SECRET-1","services":[{"type":"guid","token":"T-SECRET-2"}]}} )"});
    // A whole number of seconds, which the attempt line is expected to print as "15s".
    manager->RequestTimeout = 15.0f;
    Vitrel::Tests::LogCapture log;
    Post(std::make_shared<Request>("/user/login/login", Request::Options::OneAtATime));

    const std::string all = log.All();
    EXPECT_NE(all.find("Attempt #1 for /user/login/login (Timeout: 15s)"), std::string::npos) << all;
    // Stops before the duration, which changes from run to run.
    const std::string summary = "[Request] POST " + backend.Url() + "/user/login/login Status: 200 - Time: ";
    EXPECT_NE(all.find(summary), std::string::npos) << all;
    EXPECT_NE(all.find("\n[Response] {\"user\":{\"id\":7,\"session_id\":\"***\",\"services\":[{\"type\":\"guid\","
                       "\"token\":\"***\"}]}}"),
              std::string::npos)
        << all;
    // Both the session id and the token contain this word, so one search covers the two, wherever
    // in the log they might appear.
    EXPECT_EQ(all.find("SECRET"), std::string::npos) << all;
    for (const char* secret : {"00112233445566778899aabbccddeeff", "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f"})
        EXPECT_EQ(all.find(secret), std::string::npos);
}

TEST_F(BackendOverHttp, RefusedConnectionEndsTheCallWithoutStatusCode) {
    Vitrel::Tests::RefusingPort refusing;
    // Points the manager from SetUp at a local port that refuses connections. The port object
    // lives to the end of the test, so it is still there while the call runs.
    manager->UpdateServerConfig("http://127.0.0.1:" + std::to_string(refusing.Port()), nullptr);
    Vitrel::Tests::LogCapture log;
    auto response = Post(std::make_shared<Request>("/handshake"));
    ASSERT_NE(response, nullptr);
    EXPECT_FALSE(response->IsSuccessful());
    // No HTTP status at all counts as a time-out.
    EXPECT_EQ(response->Status()->ErrorType(), ResponseErrorType::Timeout);
    // The failed call must also leave an error line in the log, though there is no answer to show.
    EXPECT_NE(log.All().find("[Request][Error] POST"), std::string::npos) << log.All();
}
