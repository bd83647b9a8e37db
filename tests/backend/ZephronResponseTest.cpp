/*
 * Feeds canned replies through a request manager over a fake transport and checks what each one
 * becomes for the caller: a successful response, a failed one with a status, an exception, or an
 * aborted call without a status. The fixture holds the transport, the alert counters and the
 * upgrade handler that the manager works with, so a test can read side effects as well as results.
 * Replies are queued before requests are posted, and results are read only after Drive has run.
 */
#include "backend/ZephronJsonResponse.h"

#include <gtest/gtest.h>

#include "backend/BackendTestSupport.h"
#include "backend/ZephronRequestErrorHandler.h"
#include "backend/ZephronRequestManager.h"
#include "engine/net/FakeWebTransport.h"

using namespace Corvane::Zephron;
using Corvane::RequestManager::Request;
using Corvane::RequestManager::ResponseErrorType;
using Engine::FakeWebReply;
using Engine::FakeWebTransport;
using Vitrel::Tests::Drive;

namespace {

// Member order matters: the manager is built from the transport and from the upgrade handler's raw
// pointer, so both are declared before it and outlive it on destruction.
struct ZephronResponseTest : ::testing::Test {
    FakeWebTransport transport;
    std::shared_ptr<Vitrel::Tests::FakeAlertView::Counters> alert = std::make_shared<Vitrel::Tests::FakeAlertView::Counters>();
    std::vector<std::string> opened;
    // Each view the first callback makes shares the same counters, so they add up over views and
    // stay readable after a view is gone. Both callbacks capture the fixture and must not run
    // after it is destroyed.
    std::shared_ptr<ForceUpgradeHandler> upgrade = std::make_shared<ForceUpgradeHandler>(
        [this] { return std::make_unique<Vitrel::Tests::FakeAlertView>(alert); },
        [this](const std::string& url) { opened.push_back(url); });
    ZephronRequestManager manager{transport, Vitrel::Tests::TestConfig(),
                                  std::make_shared<ZephronRequestErrorHandler>(upgrade.get()), "1.0"};

    // Reading the result is left to the caller, who can therefore also expect an exception from
    // it. The reply is queued first so that it is waiting when the request is posted.
    Base::Task<ZephronRequestManager::ResponsePtr> Send(FakeWebReply reply) {
        transport.Enqueue(std::move(reply));
        auto task = manager.PostAsync(std::make_shared<Request>("/call"));
        Drive(transport, task);
        return task;
    }
};

FakeWebReply Html(int code) {
    FakeWebReply reply;
    reply.responseCode = code;
    // The result follows the code as a real transport would report it: 502 gives ProtocolError,
    // 200 gives Success.
    reply.result = code >= 400 ? Engine::WebRequestResult::ProtocolError : Engine::WebRequestResult::Success;
    reply.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    reply.body = "<html><body>Sign in to the hotel Wi-Fi</body></html>";
    return reply;
}

}  // namespace

// Success hangs on the body and not on the HTTP status. A 401 whose error has only a code still
// succeeds and keeps its data; with a message added, the same code 1100 fails the call as
// InvalidSession, and so does 1100.0 under a 200. Replies without any status both end as Timeout
// with HTTP status 0.
TEST_F(ZephronResponseTest, AnswersBecomeStatusesAsTheProtocolSays) {
    struct Case {
        const char* name;
        FakeWebReply reply;
        bool successful;
        ResponseErrorType type;
        Error code;
        int64_t httpStatus;
        const char* description;
        bool hasData;
    };
    // Only the body is set; the row expects status 200 from the reply's defaults.
    FakeWebReply empty;
    empty.body = "";
    const Case cases[] = {
        {"object", FakeWebReply::Json(R"({"address":"x"})"), true, ResponseErrorType::NoError, Error::None, 200, "", true},
        {"500 without body", FakeWebReply::Json("", 500), true, ResponseErrorType::NoError, Error::None, 500, "", false},
        {"empty 200", empty, true, ResponseErrorType::NoError, Error::None, 200, "", false},
        {"code without message", FakeWebReply::Json(R"({"error":{"code":1100}})", 401), true,
         ResponseErrorType::NoError, Error::None, 401, "", true},
        {"code and message", FakeWebReply::Json(R"({"error":{"code":1100,"message":"bad session"}})", 401), false,
         ResponseErrorType::ResponseError, Error::InvalidSession, 401, "bad session", true},
        {"code as 1100.0", FakeWebReply::Json(R"({"error":{"code":1100.0,"message":"m"}})"), false,
         ResponseErrorType::ResponseError, Error::InvalidSession, 200, "m", true},
        {"time-out", FakeWebReply::Timeout(), false, ResponseErrorType::Timeout, Error::None, 0, "SERVER_TIME_OUT", false},
        {"no status at all", FakeWebReply::ConnectionFailure("Cannot connect to destination host"), false,
         ResponseErrorType::Timeout, Error::None, 0, "SERVER_TIME_OUT", false},
    };
    for (const Case& c : cases) {
        // The rows share the same assertions, so the trace is what tells which row failed.
        SCOPED_TRACE(c.name);
        auto task = Send(c.reply);
        auto response = task.Result();
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(response->IsSuccessful(), c.successful);
        ASSERT_NE(response->Status(), nullptr);
        EXPECT_EQ(response->Status()->ErrorType(), c.type);
        EXPECT_EQ(response->Status()->ResponseErrorCode(), c.code);
        EXPECT_EQ(response->Status()->HttpStatusCode(), c.httpStatus);
        EXPECT_EQ(response->Status()->Description(), c.description);
        EXPECT_EQ(response->ResponseData() != nullptr, c.hasData);
        EXPECT_EQ(response->MimeType(), "application/json");
    }
    // Checked once after the loop because the counter adds up over all rows: none of these errors
    // may raise the upgrade alert.
    EXPECT_EQ(alert->shown, 0);
}

TEST_F(ZephronResponseTest, AnswerThatIsNotAJsonObjectIsAFailedCall) {
    // Covers a foreign page under a good and a bad status, valid JSON that is an array, and an
    // object cut short. All four must end alike, whatever the HTTP code.
    for (FakeWebReply reply : {Html(200), Html(502), FakeWebReply::Json("[1,2]"), FakeWebReply::Json("{\"a\":")}) {
        SCOPED_TRACE(reply.body);
        auto response = Send(reply).Result();
        ASSERT_NE(response, nullptr);
        EXPECT_FALSE(response->IsSuccessful());
        EXPECT_EQ(response->Status()->ErrorType(), ResponseErrorType::ResponseError);
        EXPECT_EQ(response->Status()->ResponseErrorCode(), Error::HTTPUnhandled);
        EXPECT_NE(response->Status()->Description().find("not a JSON object"), std::string::npos);
        EXPECT_EQ(response->ResponseData(), nullptr);
    }
}

// Unlike a body that is no JSON object, a malformed error member surfaces as an exception and not
// as a failed response.
TEST_F(ZephronResponseTest, MalformedErrorMembersFailTheCall) {
    EXPECT_THROW(Send(FakeWebReply::Json(R"({"error":"x"})")).Result(), Base::InvalidCastException);
    // 5000000000 is above 2147483647, the largest signed 32-bit value, so the code must be
    // rejected and not wrapped into some other error.
    EXPECT_THROW(Send(FakeWebReply::Json(R"({"error":{"code":5000000000,"message":"m"}})")).Result(),
                 Base::OverflowException);
    // A call that ends by throwing must still leave the in-flight count.
    EXPECT_EQ(manager.InflightCount(), 0u);
}

// An aborted call gives a response whose Status is null, unlike an ordinary failure, so callers
// have to test the pointer before reading it.
TEST_F(ZephronResponseTest, OldAppVersionShowsOneAlertAndAbortsEveryRequestThatMeetsIt) {
    const std::string body = R"({"error":{"code":1150,"message":"Please upgrade"}})";
    transport.Enqueue(FakeWebReply::Json(body, 426));
    transport.Enqueue(FakeWebReply::Json(body, 426));
    auto first = manager.PostAsync(std::make_shared<Request>("/a"));
    auto second = manager.PostAsync(std::make_shared<Request>("/b"));
    // Both requests are posted before either is driven, so the second meets the error with no
    // button press in between; the count must stay at 1.
    Drive(transport, first, second);
    for (const auto& response : {first.Result(), second.Result()}) {
        ASSERT_NE(response, nullptr);
        EXPECT_FALSE(response->IsSuccessful());
        EXPECT_EQ(response->Status(), nullptr);
    }
    EXPECT_EQ(alert->shown, 1);
    EXPECT_EQ(alert->title, "APP MUST SET");
    EXPECT_EQ(manager.InflightCount(), 0u);
}

TEST_F(ZephronResponseTest, UpgradeButtonOpensTheStorePage) {
    upgrade->SetURL("https://store.example/vitrel");
    // The call's own result is ignored; it is made to bring the alert up before the button is
    // pressed.
    Send(FakeWebReply::Json(R"({"error":{"code":1150,"message":"m"}})", 426));
    upgrade->OnButtonPressed(0);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/vitrel"});
}

TEST(ResponseStatus, TextFormNamesTheKindAndTheCode) {
    Corvane::RequestManager::ResponseStatus<Error> status("", ResponseErrorType::NoError, Error::None);
    status.SetHttpStatusCode(200);
    EXPECT_EQ(status.ToString(), "HttpStatusCode: 200, ErrorType: NoError, ResponseErrorCode: None, Description: ");
    // A code without a name is printed as its number.
    Corvane::RequestManager::ResponseStatus<Error> unknown("x", ResponseErrorType::ResponseError, 4242);
    EXPECT_NE(unknown.ToString().find("ResponseErrorCode: 4242"), std::string::npos);
}
