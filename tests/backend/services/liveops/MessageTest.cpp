// Inbox messages read from answer elements in the current and legacy forms.
#include "backend/services/liveops/Message.h"

#include <gtest/gtest.h>

#include "backend/BackendTestSupport.h"
#include "backend/services/liveops/MessagingServiceV1_1.h"
#include "core/json/JSON.h"

using namespace Corvane::Zephron::Services;
using Corvane::Core::JSONObject;
using Kind = Message::MessageRecipientType;

namespace {

// Checks how one element of an inbox answer becomes a Message: which members it must have, what
// the others default to, and which faults drop it with a logged reason. The helpers parse a JSON
// text and pass it to one of two overloads of Message::CreateFromDataTree; the one for the current
// form also takes the recipient's kind and id, while the legacy one works the kind out from the
// element. The tests then read the message's fields or expect null. The last test marks messages
// read when their service is null or already destroyed.
JSONObject Parse(const std::string& text) { return Corvane::Core::JSON::Deserialise(text).AsObject(); }

// The parsed element is gone once this returns, so the checks made afterwards also need the
// message to have kept its own values.
std::shared_ptr<Message> Current(const std::string& text, Kind kind = Kind::App, int64_t recipientId = 0) {
    const JSONObject element = Parse(text);
    return Message::CreateFromDataTree(static_cast<IMessageMarkReadService*>(nullptr), &element, kind, recipientId);
}

std::shared_ptr<Message> Legacy(const std::string& text) {
    const JSONObject element = Parse(text);
    return Message::CreateFromDataTree(static_cast<IMessageMarkReadService*>(nullptr), &element);
}

TEST(Message, GuidAndTypeOnlyGiveTheDefaults) {
    auto message = Current(R"({"guid":"g-1","type":2})");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GUID, "g-1");
    EXPECT_EQ(message->Type, 2);
    // A missing id is -1, which leaves 0 free as a real id. For events, 0 is the value that means
    // no link.
    EXPECT_EQ(message->TypedMessageID, -1);
    EXPECT_EQ(message->EventID, 0);
    EXPECT_FALSE(message->LinkedToEvent());
    EXPECT_EQ(message->ExpiryTime, 0);
    // A missing expiry is treated as 0 seconds and gives the epoch, whereas a missing start leaves
    // StartAt as a default DateTime.
    EXPECT_EQ(message->ExpireAt.ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
    EXPECT_EQ(message->ExpireAt.Kind(), Base::DateTimeKind::Unspecified);
    EXPECT_EQ(message->StartingTime, 0);
    EXPECT_EQ(message->StartAt, Base::DateTime());
    EXPECT_FALSE(message->Data.has_value());
    EXPECT_EQ(message->PayloadDescription, nullptr);
    EXPECT_TRUE(message->Localisation().empty());
    EXPECT_FALSE(message->IsRead);
}

TEST(Message, TimesAreSecondsAfterTheEpoch) {
    // 86461 is 86400 + 61: one day, one minute and one second after the epoch.
    auto message = Current(R"({"guid":"g","type":1,"expires":86461,"starts":"60"})");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->ExpireAt.ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-02 00:01:01");
    // A start given as text is converted like any number.
    EXPECT_EQ(message->StartingTime, 60);
    EXPECT_EQ(message->StartAt.ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:01:00");
    // A start that is present but null gives the epoch's date, the same as 0 seconds.
    EXPECT_EQ(Current(R"({"guid":"g","type":1,"starts":null})")->StartAt.ToString("yyyy-MM-dd"), "1970-01-01");
}

TEST(Message, RecipientIdFollowsTheKind) {
    struct Case {
        Kind kind;
        int64_t passed;
        const char* element;
        int64_t expected;
    };
    // For an alliance the id comes from the element and the one passed in is ignored: with 5
    // passed, alliance_id 9 gives 9 and no alliance_id gives 0. For a user the passed id wins, so
    // 77 stays although the element says 9.
    const Case cases[] = {
        {Kind::User, 77, R"({"guid":"g","type":1,"alliance_id":9})", 77},
        {Kind::App, 0, R"({"guid":"g","type":1})", 0},
        {Kind::Alliance, 5, R"({"guid":"g","type":1,"alliance_id":9})", 9},
        {Kind::Alliance, 5, R"({"guid":"g","type":1})", 0},
    };
    for (const Case& c : cases) {
        auto message = Current(c.element, c.kind, c.passed);
        ASSERT_NE(message, nullptr) << c.element;
        EXPECT_EQ(message->RecipientID, c.expected) << c.element;
        EXPECT_EQ(message->RecipientType, c.kind);
        EXPECT_EQ(message->IsUserMessage(), c.kind == Kind::User);
    }
}

TEST(Message, LocalisationKeepsTextsAndNullsTheRest) {
    // The count is a number and not a text, so its member stays with a null value. The empty
    // object stays as an entry of its own, which makes the size 2.
    auto message = Current(R"({"guid":"g","type":1,"localisation":[{"title":"Hi","count":3,"body":"there"},{}]})");
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(message->Localisation().size(), 2u);
    const JSONObject& texts = message->Localisation()[0];
    ASSERT_EQ(texts.Size(), 3u);
    // Members keep the answer's order.
    EXPECT_EQ(texts.At(0).first, "title");
    EXPECT_EQ(texts.At(0).second, Corvane::Core::JSONValue("Hi"));
    EXPECT_EQ(texts.At(1).first, "count");
    EXPECT_TRUE(texts.At(1).second.IsNull());
    EXPECT_EQ(texts.At(2).first, "body");

    // Null and missing both mean no texts. A localisation of another kind drops the whole message,
    // as UnreadableElementsAreDroppedWithTheReason shows.
    for (const char* kept : {R"({"guid":"g","type":1,"localisation":null})", R"({"guid":"g","type":1})"}) {
        auto plain = Current(kept);
        ASSERT_NE(plain, nullptr) << kept;
        EXPECT_TRUE(plain->Localisation().empty()) << kept;
    }
}

TEST(Message, ReadFlagAndRecipientOfTheLegacyForm) {
    // The current form takes no notice of "read"; a message made from it starts as unread.
    EXPECT_FALSE(Current(R"({"guid":"g","type":1,"read":true})")->IsRead);
    struct Case {
        const char* element;
        Kind kind;
        int32_t id;
        bool read;
    };
    // In the legacy form msg_id settles the recipient's kind: 7 gives a user message, while 0 and
    // a missing msg_id, stored as -1, give an app message.
    const Case cases[] = {
        {R"({"guid":"g","type":1,"msg_id":7,"read":true})", Kind::User, 7, true},
        {R"({"guid":"g","type":1,"msg_id":0})", Kind::App, 0, false},
        {R"({"guid":"g","type":1})", Kind::App, -1, false},
    };
    for (const Case& c : cases) {
        auto message = Legacy(c.element);
        ASSERT_NE(message, nullptr) << c.element;
        EXPECT_EQ(message->RecipientType, c.kind) << c.element;
        EXPECT_EQ(message->TypedMessageID, c.id) << c.element;
        EXPECT_EQ(message->IsRead, c.read) << c.element;
        // The legacy form reads no times, event or localisation.
        EXPECT_EQ(message->ExpireAt, Base::DateTime());
    }
    EXPECT_EQ(Legacy(R"({"guid":"g"})"), nullptr);
    EXPECT_EQ(Legacy(R"({"guid":5,"type":1})"), nullptr);
}

TEST(Message, PayloadAndDataAreKept) {
    auto message = Current(
        R"({"guid":"g","type":1,"data":{"coins":5},"payload":{"guid":"p","id":3,"url":"http://x/p","hash":"h","alias":"a","crc":9,"version":2}})");
    ASSERT_NE(message, nullptr);
    ASSERT_NE(message->PayloadDescription, nullptr);
    EXPECT_EQ(message->PayloadDescription->URL, "http://x/p");
    EXPECT_EQ(message->PayloadDescription->Version, 2);
    ASSERT_TRUE(message->Data.has_value());
    EXPECT_EQ(message->Data->Find("coins")->AsInteger(), 5);
    // A payload that is not an object, or data that is not one, is left out.
    auto plain = Current(R"({"guid":"g","type":1,"data":[1],"payload":"p"})");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->PayloadDescription, nullptr);
    EXPECT_FALSE(plain->Data.has_value());
}

TEST(Message, UnreadableElementsAreDroppedWithTheReason) {
    struct Case {
        const char* element;
        const char* reason;
    };
    // The type must be a JSON number, so "1" is refused although a start of "60" is converted. The
    // id 3000000000 is above the Int32 limit of 2147483647. The last expiry lies more than 12,000
    // years after the epoch and is refused as out of range, not cut down to fit.
    const Case cases[] = {
        {R"({"type":1})", "GUID or type not given."},
        {R"({"guid":"g","type":"1"})", "GUID or type not given."},
        {R"({"guid":"g","type":1,"id":3000000000})", "Int32"},
        {R"({"guid":"g","type":1,"localisation":{"en":"x"}})", "\"localisation\" is not a list."},
        {R"({"guid":"g","type":1,"localisation":["x"]})", "is not an object."},
        {R"({"guid":"g","type":1,"expires":400000000000})", "out of range"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that a reason logged for an earlier element cannot
        // satisfy a later one.
        Vitrel::Tests::LogCapture log;
        EXPECT_EQ(Current(c.element), nullptr) << c.element;
        EXPECT_NE(log.All().find(c.reason), std::string::npos) << c.element << "\n" << log.All();
    }
    Vitrel::Tests::LogCapture log;
    // A null element pointer is allowed and gives a null message.
    EXPECT_EQ(Message::CreateFromDataTree(static_cast<IMessageMarkReadService*>(nullptr), nullptr, Kind::App, 0),
              nullptr);
}

TEST(Message, TextFormShowsEveryFieldInOneLine) {
    auto message = Current(R"({"guid":"g","type":3,"id":4,"expires":60,"localisation":[{"en":"Hi"}]})", Kind::User, 8);
    ASSERT_NE(message, nullptr);
    // Both dates are taken from ToString, so the expected text holds whatever format that uses.
    // The missing payload prints as nothing, and the localisation prints as JSON.
    EXPECT_EQ(message->ToString(),
              "[Message: GUID=g, TypedMessageID=4, RecipientType=User, Type=3, ExpiryTime=60, ExpireAt=" +
                  message->ExpireAt.ToString() + ", StartingTime=0, StartAt=" + Base::DateTime().ToString() +
                  ", PayloadDescription=, IsRead=False, RecipientID=8, Localisation=[{\"en\":\"Hi\"}]]");
}

TEST(Message, MarkingReadWithoutALiveServiceAnswersFalse) {
    const JSONObject element = Parse(R"({"guid":"g","type":1,"id":4})");
    auto noService = Message::CreateFromDataTree(static_cast<IMessageMarkReadService*>(nullptr), &element, Kind::User, 1);
    auto gone = std::make_shared<Deprecated::V1_1::MessagingService>();
    // The message is made while the service is alive, and the reset below then drops the service's
    // only owner. Marking it read must find out that the service has gone and not call through the
    // old pointer.
    auto orphan = Message::CreateFromDataTree(gone.get(), &element, Kind::User, 1);
    gone.reset();
    for (const auto& message : {noService, orphan}) {
        auto task = message->MarkMessageRead();
        // The task has to be complete on return, as nothing here drives it forward before the
        // result is read.
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.Result());
        // The flag is set although the answer is false, so IsRead does not prove that the backend
        // was told.
        EXPECT_TRUE(message->IsRead);
    }
}

}  // namespace
