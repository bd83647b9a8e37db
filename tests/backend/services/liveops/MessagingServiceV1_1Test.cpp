// The older inbox clients (1.1 and 1.0) against the fake backend: how they
// file the answer, which reads they confirm and where, and what a send
// carries.
#include "backend/services/liveops/MessagingServiceV1_1.h"

#include <gtest/gtest.h>

#include "backend/services/liveops/LiveOpsTestSupport.h"
#include "backend/services/liveops/MessagingServiceV1.h"

using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;
using Vitrel::Tests::Guids;
using Kind = Message::MessageRecipientType;
using Strings = std::vector<std::string>;

namespace {

constexpr const char* kGet = "/inbox/v1.1/get";

// Builds one inbox element by plain concatenation, so guid must need no JSON escaping.
// Element("a", 1) gives {"guid":"a","type":1,"id":1,"msg_id":1}. It names no user or alliance, so
// a recipient seen in a test was filled in by the service.
std::string Element(const std::string& guid, int id) {
    return R"({"guid":")" + guid + R"(","type":1,"id":)" + std::to_string(id) + R"(,"msg_id":)" + std::to_string(id) +
           "}";
}

class InboxV1_1Test : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<Deprecated::V1_1::MessagingService> service = std::make_shared<Deprecated::V1_1::MessagingService>();

    // The shared pointer goes both into the manager's list and into the fixture, which matters to
    // the test that destroys the service. The signed-in user 77 is the recipient that user
    // messages are later expected to carry.
    void SetUp() override {
        LiveOpsTest::SetUp();
        manager.services.push_back(service);
        service->Start(*requests, manager);
        SignIn("S-1", 77);
    }

    // Leaves two app messages and one user message, with no "alliance" member at all. The ASSERT
    // only returns from this helper; a calling test runs on, though it is already marked as
    // failed.
    void Refill() {
        Answer(kGet, R"({"app":[)" + Element("a", 1) + "," + Element("b", 2) + R"(],"user":[)" + Element("c", 3) +
                         "]}");
        ASSERT_TRUE(Await(service->RefreshMessages()));
    }
};

TEST_F(InboxV1_1Test, RefreshFilesEachListAndAllInKindOrder) {
    Refill();
    EXPECT_EQ(Guids(service->AppMessages()), (Strings{"a", "b"}));
    EXPECT_EQ(Guids(service->UserMessages()), (Strings{"c"}));
    EXPECT_TRUE(service->AllianceMessages().empty());
    EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a", "b", "c"}));
    // The element held no recipient, so 77 can only come from the signed-in user. App messages
    // keep 0.
    EXPECT_EQ(service->UserMessages()[0]->RecipientID, 77);
    EXPECT_EQ(service->UserMessages()[0]->RecipientType, Kind::User);
    EXPECT_EQ(service->AppMessages()[0]->RecipientID, 0);
}

TEST_F(InboxV1_1Test, UnsuccessfulRefreshKeepsEveryList) {
    // Filled once, outside the loop, so each failure meets the lists as the previous failure left
    // them.
    Refill();
    // Three different ways to fail: an error status, valid JSON that is a list instead of an
    // object, and text that is no JSON. Each must answer false and replace nothing.
    for (const FakeBackendAnswer& failure :
         {FakeBackendAnswer::Error(500, 1, "down"), FakeBackendAnswer{200, "[1,2]"}, FakeBackendAnswer{200, "not json"}}) {
        Answer(kGet, failure);
        EXPECT_FALSE(Await(service->RefreshMessages())) << failure.body;
        EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a", "b", "c"})) << failure.body;
        EXPECT_EQ(Guids(service->AppMessages()), (Strings{"a", "b"}));
        EXPECT_EQ(Guids(service->UserMessages()), (Strings{"c"}));
    }
}

TEST_F(InboxV1_1Test, ElementsThatMakeNoMessageAreSkipped) {
    // In the app list the bare 5 and the object with nothing but a guid are dropped, while "a"
    // beside them survives. "z" has neither id nor msg_id and is still kept, so those two are not
    // required; its alliance_id 4 becomes the recipient.
    Answer(kGet, R"({"app":[)" + Element("a", 1) + R"(,5,{"guid":"x"}],"alliance":[{"guid":"z","type":1,"alliance_id":4}]})");
    ASSERT_TRUE(Await(service->RefreshMessages()));
    EXPECT_EQ(Guids(service->AllMessages()), (Strings{"a", "z"}));
    EXPECT_EQ(service->AllianceMessages()[0]->RecipientID, 4);
}

TEST_F(InboxV1_1Test, ReadConfirmationsGoByKind) {
    Answer("/inbox/v1.1/set_read/user", "{}");
    Answer("/inbox/v1.1/set_read/alliance", "{}");
    Answer(kGet, R"({"app":[)" + Element("a", 1) + R"(],"user":[)" + Element("u", 5) + R"(],"alliance":[)" +
                     Element("l", 6) + "]}");
    ASSERT_TRUE(Await(service->RefreshMessages()));

    auto app = service->AppMessages()[0];
    // Nothing is confirmed for an app message, so the call answers false, yet the message still
    // marks itself read.
    EXPECT_FALSE(Await(app->MarkMessageRead()));
    EXPECT_TRUE(app->IsRead);
    EXPECT_TRUE(Await(service->UserMessages()[0]->MarkMessageRead()));
    // Goes through the service instead of the message, which is why the flag is expected to stay
    // unset at the end of this test.
    EXPECT_TRUE(Await(service->MarkMessageRead(*service->AllianceMessages()[0])));

    // A request for the app message would make this 4.
    EXPECT_EQ(backend.Requests().size(), 3u);  // the refresh and two confirmations
    const auto user = RequestsTo("/inbox/v1.1/set_read/user");
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0].msg["id"], 5);
    const auto alliance = RequestsTo("/inbox/v1.1/set_read/alliance");
    ASSERT_EQ(alliance.size(), 1u);
    EXPECT_EQ(alliance[0].msg["id"], 6);
    // The service leaves the flag to the message.
    EXPECT_FALSE(service->AllianceMessages()[0]->IsRead);
}

TEST_F(InboxV1_1Test, SendCarriesExpiryMinutesAndPushOnlyWhenComplete) {
    const char* path = "/inbox/v1.1/send_message/user";
    Answer(path, "{}");
    struct Case {
        std::string title, message, link;
        // Null stands for an absent push_notification member, not for a member that is sent as
        // null.
        nlohmann::json push;  // null: none sent
    };
    // A push needs both a title and a message: with either one empty the whole member is left out.
    // An empty link drops just the deeplink and leaves the push in place.
    const std::vector<Case> cases = {
        {"Hello", "", "", nullptr},
        {"", "Body", "", nullptr},
        {"Hello", "Body", "", {{"title", "Hello"}, {"message", "Body"}}},
        {"Hello", "Body", "game://x", {{"title", "Hello"}, {"message", "Body"}, {"deeplink", "game://x"}}},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(Await(service->SendUserMessageWithPush(901, Object(R"({"gift":1})"), 11, 45, c.title, c.message,
                                                           c.link)));
    const auto sent = RequestsTo(path);
    // Each send is awaited before the next begins, so sent[i] belongs to cases[i]. Equal sizes are
    // required before the loop indexes both.
    ASSERT_EQ(sent.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const nlohmann::json& msg = sent[i].msg;
        // A braced list of pairs that start with a string becomes a JSON object, so this compares
        // with {"gift":1}.
        EXPECT_EQ(msg["content"], nlohmann::json({{"gift", 1}}));
        EXPECT_EQ(msg["type"], 11);
        EXPECT_EQ(msg["user_id"], 901);
        EXPECT_EQ(msg["expiry_mins"], 45);
        EXPECT_FALSE(msg.contains("expiry_days"));
        if (cases[i].push.is_null()) EXPECT_FALSE(msg.contains("push_notification")) << i;
        else EXPECT_EQ(msg["push_notification"], cases[i].push) << i;
    }
    // Member order has to be checked in the raw text, since a parsed nlohmann::json object sorts
    // its keys and no longer shows the order sent.
    const std::string& text = sent[0].msgText;
    EXPECT_LT(text.find("\"content\""), text.find("\"type\""));
    EXPECT_LT(text.find("\"user_id\""), text.find("\"expiry_mins\""));
}

TEST_F(InboxV1_1Test, RefreshThatResumesAfterTheServiceWentTouchesNothing) {
    // The final true makes this a slow answer, held until ReleaseSlowAnswers, so the refresh is
    // still under way when the service goes.
    Answer(kGet, FakeBackendAnswer{200, R"({"app":[)" + Element("a", 1) + "]}", "application/json", true});
    auto task = service->RefreshMessages();
    // Drops the manager's reference, the last one pushed, and then the fixture's. With either one
    // left the service would stay alive and the test would prove nothing.
    manager.services.pop_back();
    service.reset();
    backend.ReleaseSlowAnswers();
    Vitrel::Tests::Drive(transport, task);
    // The answer itself was good, so the task still reports success although there is no service
    // left to file it.
    EXPECT_TRUE(task.Result());
}

class InboxV1Test : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<Deprecated::V1::MessagingService> service = std::make_shared<Deprecated::V1::MessagingService>();

    void SetUp() override {
        LiveOpsTest::SetUp();
        manager.services.push_back(service);
        service->Start(*requests, manager);
        SignIn("S-1", 77);
    }
};

TEST_F(InboxV1Test, RefreshReadsLegacyMessagesAndConfirmsUserOnes) {
    // Five elements, four messages: the empty list is skipped. "u" has message number 7 and
    // becomes a user message, whereas "z" with number 0 and "n" with none become app messages. "r"
    // arrives already read.
    Answer("/inbox/get", R"({"messages":[)" + Element("u", 7) + "," + Element("z", 0) +
                             R"(,{"guid":"n","type":1},[],{"guid":"r","type":1,"msg_id":3,"read":true}]})");
    Answer("/inbox/set_message_read", "{}");
    ASSERT_TRUE(Await(service->RefreshMessages()));
    EXPECT_EQ(Guids(service->Messages()), (Strings{"u", "z", "n", "r"}));
    const auto& messages = service->Messages();
    EXPECT_EQ(messages[0]->RecipientType, Kind::User);
    EXPECT_TRUE(messages[3]->IsRead);
    // Positions 1 and 2 are "z" and "n", the two without a usable message number.
    for (size_t app : {1u, 2u}) {
        EXPECT_EQ(messages[app]->RecipientType, Kind::App);
        EXPECT_FALSE(Await(messages[app]->MarkMessageRead()));
    }
    // Has to come before the user message is confirmed, because that confirmation goes to the same
    // path.
    EXPECT_TRUE(RequestsTo("/inbox/set_message_read").empty());
    EXPECT_TRUE(Await(messages[0]->MarkMessageRead()));
    const auto read = RequestsTo("/inbox/set_message_read");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].msg["id"], 7);
}

TEST_F(InboxV1Test, AnswersWithoutMessagesEmptyTheListAndUnreadableOnesKeepIt) {
    // Starts from a filled list, so that keeping it and emptying it can be told apart.
    Answer("/inbox/get", R"({"messages":[)" + Element("u", 7) + "]}");
    ASSERT_TRUE(Await(service->RefreshMessages()));
    // The request layer fails a body that is not a JSON object.
    for (const char* unreadable : {"[1]", "<html></html>"}) {
        Answer("/inbox/get", unreadable);
        EXPECT_FALSE(Await(service->RefreshMessages())) << unreadable;
        EXPECT_EQ(Guids(service->Messages()), (Strings{"u"})) << unreadable;
    }
    // A readable object without "messages" counts as a successful refresh with nothing in it: the
    // call answers true and "u" is gone.
    Answer("/inbox/get", R"({"other":[]})");
    EXPECT_TRUE(Await(service->RefreshMessages()));
    EXPECT_TRUE(service->Messages().empty());
}

TEST_F(InboxV1Test, SendCarriesExpiryDays) {
    Answer("/inbox/user_send_user_message", "{}");
    // The fourth argument, 3, is a number of days here, while the 1.1 client takes minutes in the
    // same position. The empty link again leaves deeplink out of the push.
    ASSERT_TRUE(Await(service->SendUserMessageWithPush(5, Object("{}"), 1, 3, "T", "M", "")));
    const auto sent = RequestsTo("/inbox/user_send_user_message");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["expiry_days"], 3);
    EXPECT_FALSE(sent[0].msg.contains("expiry_mins"));
    EXPECT_EQ(sent[0].msg["push_notification"], nlohmann::json({{"title", "T"}, {"message", "M"}}));
}

}  // namespace
