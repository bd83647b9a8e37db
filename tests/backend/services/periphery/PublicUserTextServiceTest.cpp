// The public state and storage services against the fake backend: what the
// fetches cache, the shared cached records, and what failures leave.
#include <gtest/gtest.h>

#include "backend/services/liveops/LiveOpsTestSupport.h"
#include "backend/services/periphery/PublicUserStateService.h"
#include "backend/services/periphery/PublicUserStorageService.h"

using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;

namespace {

const std::string kStorageGet = "/public_user_storage/v1/public/storage/get";
const std::string kStorageUpdate = "/public_user_storage/v1/public/storage/update";

class PublicUserTextServiceTest : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<PublicUserStateService> states = std::make_shared<PublicUserStateService>();
    std::shared_ptr<PublicUserStorageService> stores = std::make_shared<PublicUserStorageService>();

    void SetUp() override {
        LiveOpsTest::SetUp();
        manager.services.push_back(states);
        manager.services.push_back(stores);
        states->Start(*requests, manager);
        stores->Start(*requests, manager);
    }
};

TEST_F(PublicUserTextServiceTest, AFetchCachesTheReadableElements) {
    Answer(PublicUserStateService::GetURL,
           R"({"states":[{"id":12.0,"state":"hello"},{"id":40},{"id":"41","state":"x"},7]})");
    const auto list = Await(states->FetchStates({12, 40}));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->UserID, 12);
    EXPECT_EQ((*list)[0]->State, "hello");
    EXPECT_EQ(states->GetState(12), (*list)[0]);
    EXPECT_EQ(states->GetState(40), nullptr);
    EXPECT_EQ(states->GetState(41), nullptr);
    const auto sent = RequestsTo(PublicUserStateService::GetURL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["users"], nlohmann::json::array({12, 40}));
    EXPECT_FALSE(sent[0].msg.contains("session_id"));
    EXPECT_EQ((*list)[0]->ToString().rfind("[PublicUserState: UserID=12, State=hello, TimeSinceLastRead=", 0), 0u);
}

TEST_F(PublicUserTextServiceTest, FetchesShareTheCachedRecord) {
    Answer(PublicUserStateService::GetURL, R"({"states":[{"id":12,"state":"old"}]})");
    const auto first = Await(states->FetchStates({12}));
    Answer(PublicUserStateService::GetURL, R"({"states":[{"id":12,"state":"new"}]})");
    const auto second = Await(states->FetchStates({12}));
    ASSERT_EQ(first->size(), 1u);
    ASSERT_EQ(second->size(), 1u);
    EXPECT_EQ((*first)[0], (*second)[0]);
    EXPECT_EQ((*first)[0]->State, "new");
    // An answer without "states" is an empty list, not a failure.
    Answer(PublicUserStateService::GetURL, "{}");
    const auto empty = Await(states->FetchStates({12}));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->empty());
}

TEST_F(PublicUserTextServiceTest, FailedFetchesKeepTheCache) {
    states->UpdateState(12, "kept");
    stores->UpdateStorage(12, "kept");
    Answer(PublicUserStateService::GetURL, FakeBackendAnswer::Error(503, 1, "down"));
    Answer(kStorageGet, FakeBackendAnswer::Error(503, 1, "down"));
    EXPECT_EQ(Await(states->FetchStates({12})), nullptr);
    const auto result = Await(stores->FetchStores({12}));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsSuccessful);
    EXPECT_EQ(result->ErrorCode, 503);
    EXPECT_TRUE(result->UserStores.empty());
    EXPECT_EQ(states->GetState(12)->State, "kept");
    EXPECT_EQ(stores->GetState(12)->State, "kept");
    // An id beyond 64 bits fails the call.
    Answer(PublicUserStateService::GetURL, R"({"states":[{"id":1e30,"state":"x"}]})");
    EXPECT_FALSE(FailureOf(states->FetchStates({12})).empty());
}

TEST_F(PublicUserTextServiceTest, StoresReportTheStatusWithTheRecords) {
    Answer(kStorageGet, R"({"states":[{"id":5,"state":"s"}]})");
    const auto result = Await(stores->FetchStores({5}));
    EXPECT_TRUE(result->IsSuccessful);
    EXPECT_EQ(result->ErrorCode, 200);
    EXPECT_FALSE(result->ErrorMessage.has_value());
    ASSERT_EQ(result->UserStores.size(), 1u);
    EXPECT_EQ(result->UserStores[0], stores->GetState(5));
    EXPECT_EQ(RequestsTo(kStorageGet).size(), 1u);
    EXPECT_EQ(states->GetState(5), nullptr);  // each service has its own cache
}

TEST_F(PublicUserTextServiceTest, WritesCacheTheCurrentUsersTextOnSuccessOnly) {
    EXPECT_EQ(Await(states->FetchCurrentUserState()), nullptr);
    EXPECT_EQ(Await(stores->FetchCurrentUserStorage()), nullptr);
    EXPECT_TRUE(backend.Requests().empty());

    SignIn("S-1", 9);
    Answer(PublicUserStateService::UpdateURL, FakeBackendAnswer::Error(500, 1, "down"));
    EXPECT_FALSE(Await(states->SetCurrentUserState("first")));
    EXPECT_EQ(states->GetCurrentUserState(), nullptr);
    Answer(PublicUserStateService::UpdateURL, "{}");
    EXPECT_TRUE(Await(states->SetCurrentUserState("second")));
    ASSERT_NE(states->GetCurrentUserState(), nullptr);
    EXPECT_EQ(states->GetCurrentUserState()->State, "second");
    EXPECT_EQ(RequestsTo(PublicUserStateService::UpdateURL).back().msg["state"], "second");
    EXPECT_EQ(RequestsTo(PublicUserStateService::UpdateURL).back().msg["session_id"], "S-1");

    EXPECT_TRUE(Await(stores->SetCurrentUserStorage("mine")));
    EXPECT_EQ(stores->GetCurrentUserStorage()->State, "mine");
    EXPECT_EQ(RequestsTo(kStorageUpdate).size(), 1u);
    Answer(kStorageGet, R"({"states":[{"id":9,"state":"read"}]})");
    EXPECT_EQ(Await(stores->FetchCurrentUserStorage())->UserStores.at(0)->State, "read");
}

}  // namespace
