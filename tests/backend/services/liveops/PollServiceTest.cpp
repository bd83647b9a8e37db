// The poll client against the fake backend: what each call sends, how the
// answers fill its lists, and that a failed call leaves its list empty.
#include "backend/services/liveops/PollService.h"

#include <gtest/gtest.h>

#include "backend/services/liveops/LiveOpsTestSupport.h"

using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

// One readable element of "polls". The event has id 4 and the poll id 9, so a mix-up of the two
// would show.
const std::string kEntry =
    R"({"event":{"id":4,"name":"Vote","start_time":"2024-03-05T10:00:00","end_time":"2024-03-09T10:00:00","data":"","meta":""},)"
    R"("poll":{"id":9,"name":"Worlds","data":[{"language":"en","name":"q","responses":["a","b"]}]}})";

// The responses are always "a" and "b", matched by the two counts. ResultElement("two", 3, 5) ends
// in "results":[3,5].
std::string ResultElement(const std::string& name, int first, int second) {
    return R"({"language":"en","name":")" + name + R"(","responses":["a","b"],"results":[)" + std::to_string(first) +
           "," + std::to_string(second) + "]}";
}

class PollServiceTest : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<PollService> service = std::make_shared<PollService>();

    void SetUp() override {
        LiveOpsTest::SetUp();
        manager.services.push_back(service);
        service->Start(*requests, manager);
        SignIn("S-1", 77);
    }

    // Writes a null entry as "(null)", so a comparison of names also pins down where the
    // unreadable elements sat.
    static std::vector<std::string> Names(const PollService::ResultList& list) {
        std::vector<std::string> names;
        for (const auto& entry : list) names.push_back(entry ? entry->Name : "(null)");
        return names;
    }
};

TEST_F(PollServiceTest, GetAllKeepsUnreadableEntriesAsNulls) {
    // The bare 3 and the entry that lacks a poll become nulls and are not dropped. The list keeps
    // the length and positions of the answer, so a reader has to check each pointer before using
    // it.
    Answer("/poll/v1.2/all", R"({"polls":[)" + kEntry + R"(,3,{"event":{}}]})");
    auto polls = Await(service->GetAll());
    // Compares pointers: the answer is the service's own list and not a copy.
    ASSERT_EQ(polls, service->AllPolls());
    ASSERT_EQ(polls->size(), 3u);
    ASSERT_NE((*polls)[0], nullptr);
    EXPECT_EQ((*polls)[0]->Event->Id, 4);
    EXPECT_EQ((*polls)[0]->Poll->Questions.size(), 1u);
    EXPECT_EQ((*polls)[1], nullptr);
    EXPECT_EQ((*polls)[2], nullptr);
}

TEST_F(PollServiceTest, FailedGetAllAnswersTheEmptiedList) {
    Answer("/poll/v1.2/all", R"({"polls":[)" + kEntry + "]}");
    // Held across the failures below. Since the service empties this very list, a caller who kept
    // it from an earlier call sees it go empty as well.
    auto filled = Await(service->GetAll());
    ASSERT_EQ(filled->size(), 1u);
    for (const FakeBackendAnswer& failure : {FakeBackendAnswer::Error(500, 1, "down"), FakeBackendAnswer{200, "[]"}}) {
        Answer("/poll/v1.2/all", failure);
        auto emptied = Await(service->GetAll());
        EXPECT_EQ(emptied, filled) << failure.body;  // the same list object
        EXPECT_TRUE(emptied->empty()) << failure.body;
    }
}

TEST_F(PollServiceTest, GetAllWithoutAPollsListFails) {
    // Unlike an error status or an unreadable body, which answer an empty list, a readable object
    // whose "polls" is missing or is not a list makes the call fail.
    for (const char* body : {"{}", R"({"polls":{}})"}) {
        Answer("/poll/v1.2/all", body);
        EXPECT_FALSE(FailureOf(service->GetAll()).empty()) << body;
    }
}

TEST_F(PollServiceTest, ResultsAreReadInMemberOrder) {
    // The lists under the answer's members are joined in the order they appear, whatever the
    // members are called. The [] in the second list is no result and leaves a null between "two"
    // and "three".
    Answer("/poll/v1.2/results", R"({"first":[)" + ResultElement("one", 1, 2) + R"(],"second":[)" +
                                     ResultElement("two", 3, 5) + ",[]," + ResultElement("three", 0, 0) + "]}");
    auto results = Await(service->GetResult(4));
    EXPECT_EQ(Names(*results), (std::vector<std::string>{"one", "two", "(null)", "three"}));
    EXPECT_EQ((*results)[1]->Results, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(RequestsTo("/poll/v1.2/results")[0].msg["event_id"], 4);

    // One member that is not a list fails the whole call, and the failure names that member.
    Answer("/poll/v1.2/results", R"({"first":[],"second":{}})");
    EXPECT_NE(FailureOf(service->GetResult(4)).find("\"second\" is not a list."), std::string::npos);
}

TEST_F(PollServiceTest, UserStatusAsksForTheCurrentUserUnlessGivenOne) {
    Answer("/poll/v1.2/user/status", R"({"r":[)" + ResultElement("q", 1, 1) + "]}");
    // 0 stands for the current user, so 77 is sent; 12 is sent as given.
    EXPECT_EQ(Await(service->GetUserResponse(7, 0))->size(), 1u);
    EXPECT_EQ(Await(service->GetUserResponse(7, 12))->size(), 1u);
    const auto sent = RequestsTo("/poll/v1.2/user/status");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].msg["user_id"], 77);
    EXPECT_EQ(sent[1].msg["user_id"], 12);
    EXPECT_EQ(sent[1].msg["event_id"], 7);

    // With nobody signed in, -1 cannot be turned into a user. The call fails before anything is
    // sent, so the count stays at 2, and the list filled by the earlier calls has already been
    // emptied.
    users->StoreCurrentUser(nullptr);
    EXPECT_NE(FailureOf(service->GetUserResponse(7, -1)).find("No current backend user"), std::string::npos);
    EXPECT_EQ(RequestsTo("/poll/v1.2/user/status").size(), 2u);
    EXPECT_TRUE(service->UserResponse()->empty());
}

TEST_F(PollServiceTest, VoteSendsTheResponsesInOrder) {
    Answer("/poll/v1.2/user/vote", R"({"r":[)" + ResultElement("q", 4, 6) + "]}");
    // q2 is given before q1 so that sorting by name would show.
    auto results = Await(service->Vote(4, {{"q2", 1}, {"q1", 0}}));
    ASSERT_EQ(results, service->VoteResults());
    EXPECT_EQ(results->size(), 1u);
    const auto sent = RequestsTo("/poll/v1.2/user/vote");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["event_id"], 4);
    // Checked in the raw text, because parsing would sort q1 ahead of q2 and hide the order.
    EXPECT_NE(sent[0].msgText.find(R"("response":{"q2":1,"q1":0})"), std::string::npos) << sent[0].msgText;
}

TEST_F(PollServiceTest, CallThatResumesAfterTheServiceWentTouchesNothing) {
    Answer("/poll/v1.2/all", FakeBackendAnswer{200, R"({"polls":[)" + kEntry + "]}", "application/json", true});
    auto task = service->GetAll();
    manager.services.pop_back();
    // The second and last reference the fixture set up. The call is then waiting for an answer
    // meant for a service that no longer exists.
    service.reset();
    backend.ReleaseSlowAnswers();
    Vitrel::Tests::Drive(transport, task);
    // The task still answers a list, but the entry in the late answer is not put into it.
    EXPECT_TRUE(task.Result()->empty());
}

}  // namespace
