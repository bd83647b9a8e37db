// The current inbox client (1.2) against the fake backend: the refresh and
// its lists, and the reads and sends it hands to the 1.1 client.
#include "backend/services/liveops/MessagingService.h"

#include <gtest/gtest.h>

#include "backend/services/liveops/LiveOpsTestSupport.h"

using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;
using Vitrel::Tests::Guids;
using Kind = Message::MessageRecipientType;
using Strings = std::vector<std::string>;

namespace {

// Runs both inbox clients on one manager and checks how the work is split between them. A refresh
// reads the app, user and alliance lists from one answer, kind by kind, and then builds the
// combined list; marking and sending leave on the 1.1 paths. Tests store an answer, refresh, and
// compare GUID lists, recorded requests and what the callback heard. Several of them check how
// much of the old state remains when a refresh fails, stops part-way or outlives its service.
constexpr const char* kGet = "/inbox/v1.2/get";

// The extra text goes in straight after the id, so it has to begin with a comma, as in
// ,"alliance_id":40.
std::string Element(const std::string& guid, int id, const std::string& extra = "") {
    return R"({"guid":")" + guid + R"(","type":1,"id":)" + std::to_string(id) + extra + "}";
}

std::string Inbox(const std::string& app, const std::string& user, const std::string& alliance) {
    // The members are written as alliance, user, app, the reverse of the order AllMessages gives,
    // so the combined order must come from the client and not from the answer.
    return R"({"alliance":[)" + alliance + R"(],"user":[)" + user + R"(],"app":[)" + app + "]}";
}

class InboxTest : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<Deprecated::V1_1::MessagingService> older = std::make_shared<Deprecated::V1_1::MessagingService>();
    std::shared_ptr<MessagingService> service = std::make_shared<MessagingService>();

    void SetUp() override {
        LiveOpsTest::SetUp();
        // Both clients are in the manager's list before either starts, so the current one can find
        // the older one there.
        manager.services.push_back(older);
        manager.services.push_back(service);
        older->Start(*requests, manager);
        service->Start(*requests, manager);
        SignIn("S-1", 77);
    }

    void Refill() {
        Answer(kGet, Inbox(Element("a1", 1) + "," + Element("a2", 2), Element("u1", 3),
                           Element("l1", 4, R"(,"alliance_id":40)")));
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on and then
        // fails on its own checks.
        ASSERT_TRUE(Await(service->RefreshMessages(nullptr, std::nullopt)));
    }
};

TEST_F(InboxTest, FindsTheOlderClientForReadsAndSends) {
    EXPECT_EQ(service->MessageMarkReadService(), older.get());
}

TEST_F(InboxTest, AllMessagesAreAppThenUserThenAlliance) {
    Refill();
    EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a1", "a2", "u1", "l1"}));
    EXPECT_EQ(Guids(service->AppMessages()), (Strings{"a1", "a2"}));
    // Each kind has its own source for the recipient: the signed-in user's 77, the element's
    // alliance_id of 40, and 0 for the app.
    EXPECT_EQ(service->UserMessages()[0]->RecipientID, 77);
    EXPECT_EQ(service->AllianceMessages()[0]->RecipientID, 40);
    EXPECT_EQ(service->AppMessages()[0]->RecipientID, 0);
}

TEST_F(InboxTest, PlatformIsSentOnlyWhenGivenAndTheCallbackHearsTheOutcome) {
    Answer(kGet, Inbox("", "", ""));
    ASSERT_TRUE(Await(service->RefreshMessages(nullptr, std::nullopt)));
    std::vector<bool> heard;
    // An optional that holds a string is sent whatever the string is; only nullopt leaves the
    // member out.
    ASSERT_TRUE(Await(service->RefreshMessages([&](bool ok) { heard.push_back(ok); }, std::string())));
    Answer(kGet, FakeBackendAnswer::Error(500, 1, "down"));
    EXPECT_FALSE(Await(service->RefreshMessages([&](bool ok) { heard.push_back(ok); }, std::string("android"))));

    const auto sent = RequestsTo(kGet);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[0].msg.contains("platform"));
    ASSERT_TRUE(sent[1].msg.contains("platform"));
    EXPECT_EQ(sent[1].msg["platform"], "");
    EXPECT_EQ(sent[2].msg["platform"], "android");
    // Three refreshes but two entries, since the first had no callback. The backend's error is
    // heard as false.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(InboxTest, UnsuccessfulRefreshKeepsEveryList) {
    Refill();
    // Two kinds of failure: an error status, and a 200 whose body is a list where an object is
    // needed.
    for (const FakeBackendAnswer& failure : {FakeBackendAnswer::Error(503, 1, "busy"), FakeBackendAnswer{200, "[]"}}) {
        Answer(kGet, failure);
        EXPECT_FALSE(Await(service->RefreshMessages(nullptr, std::nullopt))) << failure.body;
        EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a1", "a2", "u1", "l1"})) << failure.body;
        EXPECT_EQ(Guids(service->UserMessages()), (Strings{"u1"}));
    }
}

TEST_F(InboxTest, UnreadableElementsAreLoggedAndSkipped) {
    // The 7 is not an object, so its log line shows null for the data. The other element is an
    // object without a type and is logged in full. Neither makes the refresh fail.
    Answer(kGet, Inbox(Element("a1", 1) + R"(,7,{"guid":"x"})", "", ""));
    ASSERT_TRUE(Await(service->RefreshMessages(nullptr, std::nullopt)));
    EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a1"}));
    EXPECT_TRUE(Logged("Can't parse message. Data: null")) << log.All();
    EXPECT_TRUE(Logged(R"(Can't parse message. Data: {"guid":"x"})")) << log.All();
    EXPECT_TRUE(Logged("GUID or type not given.")) << log.All();
}

TEST_F(InboxTest, AnswerMissingAKindFailsAfterTheKindsBeforeIt) {
    Refill();
    Answer(kGet, R"({"app":[)" + Element("b1", 9) + R"(],"user":{}})");
    std::vector<bool> heard;
    const std::string failure =
        FailureOf(service->RefreshMessages([&](bool ok) { heard.push_back(ok); }, std::nullopt));
    EXPECT_NE(failure.find("\"user\" is not a list."), std::string::npos) << failure;
    // When the refresh fails outright the callback is not called at all, not even with false.
    EXPECT_TRUE(heard.empty());
    // The app list is already the new one, the user list was emptied before its member was
    // refused, and the alliance list was not reached. The combined list is built after all three
    // kinds, so it still holds the earlier messages.
    EXPECT_EQ(Guids(service->AppMessages()), (Strings{"b1"}));
    EXPECT_TRUE(service->UserMessages().empty());
    EXPECT_EQ(Guids(service->AllianceMessages()), (Strings{"l1"}));
    EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a1", "a2", "u1", "l1"}));
}

TEST_F(InboxTest, ReadsGoThroughTheOlderClientsPaths) {
    Refill();
    Answer("/inbox/v1.1/set_read/alliance", "{}");
    Answer("/inbox/v1.1/set_read/user", "{}");
    // Marking an app message answers false, unlike the user and alliance messages below.
    EXPECT_FALSE(Await(service->MarkMessageRead(*service->AppMessages()[0])));
    auto alliance = service->AllianceMessages()[0];
    EXPECT_TRUE(Await(alliance->MarkMessageRead()));
    EXPECT_TRUE(alliance->IsRead);
    EXPECT_TRUE(Await(service->MarkMessageRead(*service->UserMessages()[0])));
    // Marking through the service sends the request but leaves the message's flag alone; marking
    // through the message, as above, sets it.
    EXPECT_FALSE(service->UserMessages()[0]->IsRead);

    ASSERT_EQ(RequestsTo("/inbox/v1.1/set_read/alliance").size(), 1u);
    EXPECT_EQ(RequestsTo("/inbox/v1.1/set_read/alliance")[0].msg["id"], 4);
    ASSERT_EQ(RequestsTo("/inbox/v1.1/set_read/user").size(), 1u);
    EXPECT_EQ(RequestsTo("/inbox/v1.1/set_read/user")[0].msg["id"], 3);
    EXPECT_TRUE(RequestsTo("/inbox/v1.2/set_read/user").empty());
}

TEST_F(InboxTest, SendsGoThroughTheOlderClientWithoutPush) {
    Answer("/inbox/v1.1/send_message/user", "{}");
    ASSERT_TRUE(Await(service->SendUserMessage(12, Object(R"({"a":1})"), 100, 30)));
    const auto sent = RequestsTo("/inbox/v1.1/send_message/user");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["expiry_mins"], 30);
    EXPECT_EQ(sent[0].msg["user_id"], 12);
    EXPECT_FALSE(sent[0].msg.contains("push_notification"));
}

TEST_F(InboxTest, WithoutTheOlderClientReadsAndSendsAnswerFalse) {
    Refill();
    service->SetMessageMarkReadService(nullptr);
    // The refill has already sent a request, so the count is compared with this one and not with
    // zero.
    const size_t before = backend.Requests().size();
    EXPECT_FALSE(Await(service->MarkMessageRead(*service->UserMessages()[0])));
    EXPECT_FALSE(Await(service->SendUserMessage(12, Object("{}"), 1, 30)));
    EXPECT_EQ(backend.Requests().size(), before);
}

TEST_F(InboxTest, RefreshThatResumesAfterTheServiceWentTouchesNothing) {
    // The last argument holds the answer back until ReleaseSlowAnswers, which keeps the refresh
    // waiting while the service goes away.
    Answer(kGet, FakeBackendAnswer{200, Inbox(Element("a1", 1), "", ""), "application/json", true});
    bool heard = false;
    auto task = service->RefreshMessages([&](bool) { heard = true; }, std::nullopt);
    // The service was added last, so pop_back drops the manager's hold on it and the reset drops
    // the fixture's.
    manager.services.pop_back();
    service.reset();
    backend.ReleaseSlowAnswers();
    Vitrel::Tests::Drive(transport, task);
    // The task still completes with true, though the callback is not called.
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(heard);
}

}  // namespace
