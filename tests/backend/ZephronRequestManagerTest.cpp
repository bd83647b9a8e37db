/*
 * Checks what the request manager puts on the wire and when it sends at all: the signed envelope,
 * headers, timeouts, retries, duplicates and authentication. The fixture joins a fake transport
 * that records each request, a user that can be signed out and a manager with predictable nonces.
 * Post starts a request and drives the transport until its task ends, after which the tests
 * inspect the recorded requests. Make replaces the manager but not the transport, so recorded
 * requests pile up across calls within a test.
 */
#include "backend/ZephronRequestManager.h"

#include <gtest/gtest.h>

#include "backend/ZephronRequestErrorHandler.h"
#include "backend/BackendTestSupport.h"
#include "engine/net/FakeWebTransport.h"

using namespace Corvane::Zephron;
using Corvane::RequestManager::AttemptTimeoutSeconds;
using Corvane::RequestManager::ErrorResponses;
using Corvane::RequestManager::HttpMethod;
using Corvane::RequestManager::Request;
using Corvane::RequestManager::ResponseErrorType;
using Engine::FakeWebReply;
using Engine::FakeWebTransport;
using Vitrel::Tests::Drive;

namespace {

// As long as a generated nonce, 64 characters.
const std::string kNonce(64, 'a');

// Clearing signedIn hides the user altogether. The session id is the fixture's to set, and without
// it the user does not count as authenticated.
struct SignedInUser : ICurrentUserProvider {
    User user;
    bool signedIn = true;
    bool IsCurrentUserAuthenticated() const override { return signedIn && user.IsAuthenticated(); }
    const User* CurrentUser() const override { return signedIn ? &user : nullptr; }
};

// A manager whose nonces can be fixed, so an envelope can be compared
// byte for byte.
class TestManager : public ZephronRequestManager {
public:
    using ZephronRequestManager::ZephronRequestManager;
    // Used up from the front, one for each attempt. Once the list is empty, real random nonces
    // follow.
    std::vector<std::string> nonces;
    std::string CreateRandomNonce(int length) override {
        if (nonces.empty()) return ZephronRequestManager::CreateRandomNonce(length);
        std::string next = nonces.front();
        nonces.erase(nonces.begin());
        return next;
    }
};

// Answers Retry a given number of times, then Continue.
class RetryingPolicy : public Corvane::RequestManager::IRequestErrorHandler<Error> {
public:
    explicit RetryingPolicy(int retries) : m_retries(retries) {}
    Base::Task<ErrorResponses> HandleRequestErrorsAsync(Request&, Corvane::RequestManager::IResponse<Error>&) override {
        // The counter is tested before it is lowered: 3 gives three retries and so four attempts
        // in all.
        return Base::Task<ErrorResponses>::FromResult(m_retries-- > 0 ? ErrorResponses::Retry : ErrorResponses::Continue);
    }

private:
    int m_retries;
};

std::shared_ptr<ZephronRequestErrorHandler> DefaultPolicy() {
    // Static because the policy receives only a pointer to it and must not outlive it. Both
    // callbacks are null, so this policy is not meant for tests that reach the upgrade dialog.
    static ForceUpgradeHandler handler(nullptr, nullptr);
    return std::make_shared<ZephronRequestErrorHandler>(&handler);
}

struct ZephronRequestManagerTest : ::testing::Test {
    // The transport and the users are declared before the manager, so they are destroyed after it.
    // The manager works with both.
    FakeWebTransport transport;
    SignedInUser users;
    std::unique_ptr<TestManager> manager;

    void Make(std::string appVersion = "2.3.1",
              std::shared_ptr<Corvane::RequestManager::IRequestErrorHandler<Error>> policy = DefaultPolicy()) {
        manager = std::make_unique<TestManager>(transport, Vitrel::Tests::TestConfig("https://backend.test"),
                                                std::move(policy), std::move(appVersion));
        // Set again for each new manager, since the lookup belongs to the manager.
        manager->SetUserServiceLookup([this] { return &users; });
    }
    void SetUp() override {
        // Gives the user a session, so that requests needing authentication pass unless a test
        // signs the user out.
        users.user.SessionID = "S-123";
        Make();
    }
    auto Post(std::shared_ptr<Request> request) {
        auto task = manager->PostAsync(std::move(request));
        // A hang is reported inside Drive and ends only that function, so the task returned here
        // may then be unfinished.
        Drive(transport, task);
        return task;
    }
};

}  // namespace

TEST_F(ZephronRequestManagerTest, SignedEnvelopeIsExactWithHeadersInOrder) {
    // One fixed nonce makes the signature repeatable, so the body can be compared as a whole.
    manager->nonces = {"abababababababababababababababababababababababababababababababab"};
    manager->SetLanguageHeaderSource([] { return std::string("en-GB"); });
    auto request = std::make_shared<Request>("/user/alias", Request::Options::RequireAuth);
    // The two bytes are the UTF-8 form of one letter. They must appear unescaped in the body,
    // because the signature depends on the exact bytes.
    request->SetArgument("alias", "B\xC3\xA4t");
    Post(request);

    ASSERT_EQ(transport.Sent().size(), 1u);
    const auto& sent = transport.Sent()[0];
    // A fixed value rather than one computed here, so a change to the member order, spacing or key
    // makes the test fail. The same hash goes into the body and the rhash header.
    const std::string hash = "bf186ca0498782a0219b4cced0d1d9c2c16baa1a";
    EXPECT_EQ(sent.url, "https://backend.test/user/alias");
    EXPECT_EQ(sent.method, "POST");
    // The caller's arguments come first, then session_id, app_version and nonce, with key and hash
    // outside the message.
    EXPECT_EQ(sent.body,
              "{\"msg\":{\"alias\":\"B\xC3\xA4t\",\"session_id\":\"S-123\",\"app_version\":\"2.3.1\",\"nonce\":"
              "\"abababababababababababababababababababababababababababababababab\"},\"key\":\"test-app\",\"hash\":\"" +
                  hash + "\"}");
    const Engine::WebHeaderList expected = {
        {"content-type", "application/json"},
        {"game-version", "2.3.1"},
        {"sequence-id", std::to_string(request->SequenceId())},
        {"Accept-Language", "en-GB"},
        {"nonce", "abababababababababababababababababababababababababababababababab"},
        {"rhash", hash},
    };
    // Compares a list, so the order of the headers counts as well as their values.
    EXPECT_EQ(sent.headers, expected);
    // The members are added to the caller's own arguments.
    EXPECT_TRUE(request->RequestData().Contains("session_id"));
}

TEST_F(ZephronRequestManagerTest, BodyAndSignatureForEachOptionAndAppVersion) {
    // Both unsigned cases expect this hash although their bodies differ: without verification the
    // signature does not depend on the body.
    const std::string noBytesHash = "e969d4c4864f8b249e7a3ff81ef6ca9ad7f93a63";
    struct Case {
        ZephronRequestOptions options;
        std::string appVersion;
        std::string body;  // with N for the nonce
        std::string gameVersion;
        bool unsignedBody;
    };
    // The body and the header treat a useless version differently. "unknown" becomes 1.0 in the
    // body but stays in the header, while an empty version becomes 1.0 in both.
    const Case cases[] = {
        {ZephronRequestOptions::None, "unknown", R"({"msg":{"app_version":"1.0","nonce":"N"},"key":"test-app","hash":"H"})",
         "unknown", false},
        {ZephronRequestOptions::None, "", R"({"msg":{"app_version":"1.0","nonce":"N"},"key":"test-app","hash":"H"})", "1.0",
         false},
        {ZephronRequestOptions::NoVerification, "2.0", R"({"a":1})", "2.0", true},
        {ZephronRequestOptions::NoVerification | ZephronRequestOptions::RequireAuth, "2.0",
         R"({"a":1,"session_id":"S-123"})", "2.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Make(c.appVersion);
        manager->nonces = {kNonce};
        auto request = std::make_shared<Request>("/p", ToRequestOptions(c.options));
        if (c.unsignedBody) request->SetArgument("a", 1);
        Post(request);
        // The transport outlives each Make, so the newest entry is this case's request.
        const auto& sent = transport.Sent().back();
        std::string body = c.body;
        // Searches with the quotes to avoid other letters, then replaces just the one character
        // between them.
        if (auto at = body.find("\"N\""); at != std::string::npos) body.replace(at + 1, 1, kNonce);
        // Takes the hash from the header, so these cases prove that body and header agree, not
        // what the value is.
        if (auto at = body.find("\"H\""); at != std::string::npos) body.replace(at + 1, 1, *sent.Header("rhash"));
        EXPECT_EQ(sent.body, body);
        EXPECT_EQ(*sent.Header("game-version"), c.gameVersion);
        if (c.unsignedBody) {
            EXPECT_EQ(*sent.Header("rhash"), noBytesHash);
        }
        // No language source was set, so the header is left out rather than sent empty.
        EXPECT_EQ(sent.Header("Accept-Language"), nullptr);
    }
}

TEST(AttemptTimeout, GrowsByHalfTheBaseUpToTenIncreases) {
    // Each step adds half the base and a half second rounds up: 15, 22.5 as 23, 30, 37.5 as 38.
    // After ten steps, 15 + 10 * 7.5 = 90, the timeout stops growing.
    const int base15[] = {15, 23, 30, 38, 45, 53, 60, 68, 75, 83, 90, 90, 90};
    const int base1[] = {1, 2, 2, 3};
    for (int n = 0; n < 13; ++n) EXPECT_EQ(AttemptTimeoutSeconds(15.0f, n), base15[n]) << n;
    for (int n = 0; n < 4; ++n) EXPECT_EQ(AttemptTimeoutSeconds(1.0f, n), base1[n]) << n;
}

TEST_F(ZephronRequestManagerTest, RetriesUseGrowingTimeoutsFreshNoncesAndTheSameNumber) {
    for (float base : {15.0f, 1.0f}) {
        // Three retries make four attempts, which is the number of new requests expected below.
        Make("2.3.1", std::make_shared<RetryingPolicy>(3));
        manager->RequestTimeout = base;
        // The second round starts behind the requests of the first, which the transport still
        // holds.
        const size_t before = transport.Sent().size();
        auto request = std::make_shared<Request>("/handshake");
        Vitrel::Tests::LogCapture log;
        Post(request);
        // Ends the test here if requests are absent, because the code below relies on at least one
        // new entry.
        ASSERT_EQ(transport.Sent().size(), before + 4);
        std::vector<int> timeouts;
        for (size_t i = before; i < transport.Sent().size(); ++i) {
            const auto& sent = transport.Sent()[i];
            timeouts.push_back(sent.timeoutSeconds);
            // The number belongs to the request, not to the attempt, so it stays the same through
            // all retries.
            EXPECT_EQ(*sent.Header("sequence-id"), std::to_string(request->SequenceId()));
            // The first attempt of a round has no predecessor to compare with.
            if (i > before) {
                EXPECT_NE(*sent.Header("nonce"), *transport.Sent()[i - 1].Header("nonce"));
            }
        }
        EXPECT_EQ(timeouts, base == 15.0f ? std::vector<int>({15, 23, 30, 38}) : std::vector<int>({1, 2, 2, 3}));
        // The message carries only the latest attempt's nonce.
        EXPECT_EQ(request->RequestData().Find("nonce")->AsString(), *transport.Sent().back().Header("nonce"));
        if (base == 15.0f) {
            bool found = false;
            // The expected ending is exactly 40 characters long. A change to that text needs both
            // 40s changed too, and the size check keeps the subtraction from wrapping around.
            for (const auto& line : log.Lines())
                found = found || (line.rfind("[SERVER_API]", 0) == 0 &&
                                  line.size() > 40 && line.substr(line.size() - 40) == "Attempt #1 for /handshake (Timeout: 15s)");
            EXPECT_TRUE(found) << log.All();
        }
    }
}

TEST_F(ZephronRequestManagerTest, SequenceIdsCountUpFromOne) {
    // Each test runs in a process of its own; the numbers only ever grow.
    auto first = std::make_shared<Request>("/a");
    auto second = std::make_shared<Request>("/b");
    // The number is given when the request is created, before anything is sent, so sending order
    // does not affect it.
    EXPECT_EQ(second->SequenceId(), first->SequenceId() + 1);
    Post(first);
    Post(second);
    EXPECT_EQ(*transport.Sent()[0].Header("sequence-id"), std::to_string(first->SequenceId()));
    EXPECT_EQ(*transport.Sent()[1].Header("sequence-id"), std::to_string(second->SequenceId()));
}

TEST_F(ZephronRequestManagerTest, OneAtATimeHoldsBackADuplicatePath) {
    FakeWebReply held;
    // Keeps the first request in flight until ReleaseHeld, which leaves time to post the
    // duplicate.
    held.hold = true;
    transport.Enqueue(held);
    auto first = manager->PostAsync(std::make_shared<Request>("/handshake", Request::Options::OneAtATime));
    auto duplicate = manager->PostAsync(std::make_shared<Request>("/handshake", Request::Options::OneAtATime));
    // The duplicate ends at once with a null result and is not sent. Callers must tell this apart
    // from an answer.
    ASSERT_TRUE(duplicate.IsCompleted());
    EXPECT_EQ(duplicate.Result(), nullptr);
    auto plain = manager->PostAsync(std::make_shared<Request>("/handshake"));
    EXPECT_EQ(transport.Sent().size(), 2u);  // a plain request is never held back
    transport.ReleaseHeld();
    Drive(transport, first, plain);
    ASSERT_NE(first.Result(), nullptr);
    // With the first request finished the path is free again, so the same kind of request now goes
    // out.
    auto third = manager->PostAsync(std::make_shared<Request>("/handshake", Request::Options::OneAtATime));
    Drive(transport, third);
    EXPECT_NE(third.Result(), nullptr);
    EXPECT_EQ(transport.Sent().size(), 3u);
}

TEST_F(ZephronRequestManagerTest, QueryRequestsEscapeValuesAndSignPathWithNonce) {
    // Two nonces, one for the GET and one for the DELETE at the end.
    manager->nonces = {kNonce, kNonce};
    auto request = std::make_shared<Request>("/p");
    request->SetArgument("a", 1);
    // Escaping turns the space into %20, "&" into %26 and "=" into %3D, so the text stays one
    // value and adds no parameter.
    request->SetArgument("b", "x y&admin=1");
    auto task = manager->SendRequestAsync(HttpMethod::GET, request);
    Drive(transport, task);
    const auto& sent = transport.Sent()[0];
    EXPECT_EQ(sent.url, "https://backend.test/p?a=1&b=x%20y%26admin%3D1");
    EXPECT_EQ(sent.method, "GET");
    EXPECT_TRUE(sent.body.empty());
    // Equals the test configuration's secret and control bytes combined by XOR: 0x00 ^ 0x0f, 0x11
    // ^ 0x1e and so on each give 0x0f. The HMAC key is the 32 characters of this text, not the 16
    // bytes they spell.
    const std::string keyText = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";
    // The server address is not part of the signed text. The query is signed in its escaped form,
    // directly followed by the nonce.
    const std::string signedText = "/p?a=1&b=x%20y%26admin%3D1" + kNonce;
    const Corvane::RequestManager::KeyedHash hmac(Corvane::RequestManager::KeyedHash::Algorithm::SHA1,
                                                  std::vector<uint8_t>(keyText.begin(), keyText.end()));
    EXPECT_EQ(*sent.Header("rhash"),
              hmac.ComputeHashHex(std::vector<uint8_t>(signedText.begin(), signedText.end())));

    auto bare = manager->SendRequestAsync(HttpMethod::DELETE, std::make_shared<Request>("/p"));
    Drive(transport, bare);
    // Without arguments no "?" is added.
    EXPECT_EQ(transport.Sent()[1].url, "https://backend.test/p");
}

TEST_F(ZephronRequestManagerTest, NonceIsSixtyFourHexDigitsWithoutZeroBytes) {
    // One nonce would prove little: 50 of them hold 1600 bytes, so a generator that let zero bytes
    // through would be caught about 99.8 percent of the time.
    for (int i = 0; i < 50; ++i) {
        // The length counts bytes, and each byte is written as two digits, hence 64.
        const std::string nonce = manager->CreateRandomNonce(32);
        ASSERT_EQ(nonce.size(), 64u);
        // Steps by whole bytes, since two zeros that belong to neighbouring bytes, as in "a00b",
        // are allowed.
        for (size_t at = 0; at < nonce.size(); at += 2) {
            EXPECT_NE(nonce.substr(at, 2), "00");
            for (char c : nonce.substr(at, 2)) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        }
    }
}

TEST_F(ZephronRequestManagerTest, AuthenticatedCallWhileSignedOutFailsWithoutSending) {
    users.signedIn = false;
    auto task = manager->PostAsync(std::make_shared<Request>("/user/alias", Request::Options::RequireAuth));
    Drive(transport, task);
    ASSERT_TRUE(task.IsCanceled() || task.IsFaulted());
    // Caught by hand because the message is checked as well as the type.
    try {
        task.Result();
        FAIL();
    } catch (const Base::OperationCanceledException& e) {
        EXPECT_STREQ(e.what(), "Authorisation required for request but user is not authenticated.");
    }
    EXPECT_TRUE(transport.Sent().empty());
    // A refused request must not stay counted as in flight.
    EXPECT_EQ(manager->InflightCount(), 0u);

    Make();
    // No user service at all is a different failure from a signed-out user, with its own exception
    // type.
    manager->SetUserServiceLookup([]() -> ICurrentUserProvider* { return nullptr; });
    auto noService = manager->PostAsync(std::make_shared<Request>("/x", Request::Options::RequireAuth));
    Drive(transport, noService);
    EXPECT_THROW(noService.Result(), Base::InvalidOperationException);
}
