// The cloud-identity credentials and blob calls against the fake backend:
// what each sends, which answers give null, and that no token is shown.
#include <gtest/gtest.h>

#include "backend/services/liveops/LiveOpsTestSupport.h"
#include "backend/services/periphery/AWSServicesService.h"
#include "backend/services/periphery/BlobService.h"
#include "base/Exceptions.h"

using namespace Corvane::Zephron::Services;
using Vitrel::Tests::FakeBackendAnswer;
using CognitoAuthDetails = AWSServicesService::CognitoAuthDetails;

namespace {

class CloudStorageServicesTest : public Vitrel::Tests::LiveOpsTest {
protected:
    std::shared_ptr<AWSServicesService> aws = std::make_shared<AWSServicesService>();
    std::shared_ptr<BlobService> blobs = std::make_shared<BlobService>();

    // Starts both services but signs nobody in, because one test needs the signed-out state. The
    // others call SignIn themselves.
    void SetUp() override {
        LiveOpsTest::SetUp();
        manager.services.push_back(aws);
        manager.services.push_back(blobs);
        aws->Start(*requests, manager);
        blobs->Start(*requests, manager);
    }
};

TEST_F(CloudStorageServicesTest, CredentialsNeedEveryMember) {
    struct Case {
        const char* body;
        bool read;
    };
    // After the complete answer, the rows lack the role, lack the token, or give aws_creds as
    // text. Each of those yields null and not a half-filled record.
    const Case cases[] = {
        {R"({"aws_creds":{"IdentityId":"eu:1","Token":"SECRET-T"},"aws_role_arn":"arn:role"})", true},
        {R"({"aws_creds":{"IdentityId":"eu:1","Token":"SECRET-T"}})", false},
        {R"({"aws_creds":{"IdentityId":"eu:1"},"aws_role_arn":"arn:role"})", false},
        {R"({"aws_creds":"eu:1","aws_role_arn":"arn:role"})", false},
    };
    // Without a session LoginToCognito answers null and sends nothing, so the first row would fail
    // here.
    SignIn("S-1");
    for (const Case& c : cases) {
        Answer(AWSServicesService::LoginURL, c.body);
        const auto details = Await(aws->LoginToCognito());
        // Compares whether details came back with what the row expects. Rows that rightly gave
        // null then skip the member checks.
        ASSERT_EQ(details != nullptr, c.read) << c.body;
        if (!details) continue;
        EXPECT_EQ(details->IdentityID, "eu:1");
        EXPECT_EQ(details->Token, "SECRET-T");
        EXPECT_EQ(details->RoleARN, "arn:role");
        // The text form may show the identity but must not show the token.
        EXPECT_EQ(details->ToString().find("SECRET"), std::string::npos) << details->ToString();
        EXPECT_NE(details->ToString().find("eu:1"), std::string::npos);
    }
    Answer(AWSServicesService::LoginURL, FakeBackendAnswer::Error(500, 1, "down"));
    // A server error ends in the same null as an incomplete answer, so a caller cannot tell the
    // two apart by the result.
    EXPECT_EQ(Await(aws->LoginToCognito()), nullptr);
}

TEST_F(CloudStorageServicesTest, SignedOutReadsSendNothing) {
    // Empty credentials are enough here, as the call ends before it would send them.
    auto details = std::make_shared<CognitoAuthDetails>();
    EXPECT_EQ(Await(aws->LoginToCognito()), nullptr);
    EXPECT_EQ(Await(blobs->GetNewBlob("save", details)), nullptr);
    EXPECT_EQ(Await(blobs->GetBlobs("save")), nullptr);
    // Nulls alone would not prove it; the empty request list shows that the three calls stopped
    // before reaching the backend.
    EXPECT_TRUE(backend.Requests().empty());
    // The credentials are required even then.
    EXPECT_NE(FailureOf(blobs->GetNewBlob("save", nullptr)), "");
}

TEST_F(CloudStorageServicesTest, ANewBlobCarriesTheIdentity) {
    SignIn("S-1");
    auto details = std::make_shared<CognitoAuthDetails>();
    details->IdentityID = "eu:7";
    Answer(BlobService::GetNewURL, R"({"path":"saves/7","id":4})");
    const auto blob = Await(blobs->GetNewBlob("save", details));
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->ToString(), "[BlobDescription: Path=saves/7, ID=4]");
    const auto sent = RequestsTo(BlobService::GetNewURL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].msg["type"], "save");
    EXPECT_EQ(sent[0].msg["aws_identity"], "eu:7");
    // The same answer without the id: a description needs both members, so the result is null.
    Answer(BlobService::GetNewURL, R"({"path":"saves/7"})");
    EXPECT_EQ(Await(blobs->GetNewBlob("save", details)), nullptr);
}

TEST_F(CloudStorageServicesTest, TheBlobListKeepsReadableElements) {
    SignIn("S-1");
    // {"id":2} has no path and 3 is no object; both are dropped, leaving two elements with no null
    // between them. An id of 3.0 is read as 3.
    Answer(BlobService::GetURL, R"({"blobs":[{"path":"a","id":1},{"id":2},3,{"path":"c","id":3.0}]})");
    const auto list = Await(blobs->GetBlobs(""));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->Path, "a");
    EXPECT_EQ((*list)[1]->ID, 3);
    // An empty type means no filter, and the member is left out instead of being sent as empty
    // text.
    EXPECT_FALSE(RequestsTo(BlobService::GetURL)[0].msg.contains("type"));
    (void)Await(blobs->GetBlobs("save"));
    // Index 1, because the recorded requests to this path add up over the test.
    EXPECT_EQ(RequestsTo(BlobService::GetURL)[1].msg["type"], "save");

    // A missing "blobs" member gives null, which is different from an empty list.
    Answer(BlobService::GetURL, "{}");
    EXPECT_EQ(Await(blobs->GetBlobs("")), nullptr);
    // 4294967296 is 2 to the power 32 and does not fit in 32 bits. It fails the whole call, where
    // an element with a missing member would just be skipped.
    Answer(BlobService::GetURL, R"({"blobs":[{"path":"a","id":4294967296}]})");
    EXPECT_NE(FailureOf(blobs->GetBlobs("")), "");
}

TEST_F(CloudStorageServicesTest, DeleteSendsOnlyTheListsGiven) {
    SignIn("S-1");
    struct Case {
        BlobService::IdList ids;
        BlobService::IdList excluded;
        bool hasIds;
        bool hasExcluded;
    };
    // nullopt means the list was not given, and its member must then be absent from the message.
    // The last row gives neither, leaving the type alone to say what to delete.
    const Case cases[] = {{std::nullopt, std::vector<int32_t>{3}, false, true},
                          {std::vector<int32_t>{1, 2}, std::nullopt, true, false},
                          {std::nullopt, std::nullopt, false, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(Await(blobs->DeleteBlobs("save", cases[i].ids, cases[i].excluded)));
        // Each pass adds one request, so number i belongs to this row. at() throws if a request is
        // missing, where [] would read past the end.
        const auto msg = RequestsTo(BlobService::DeleteURL).at(i).msg;
        EXPECT_EQ(msg["type"], "save");
        EXPECT_EQ(msg.contains("ids"), cases[i].hasIds) << i;
        EXPECT_EQ(msg.contains("excluded_ids"), cases[i].hasExcluded) << i;
    }
    EXPECT_EQ(RequestsTo(BlobService::DeleteURL)[0].msg["excluded_ids"], nlohmann::json::array({3}));
    // A server error is answered with false and is not thrown to the caller.
    Answer(BlobService::DeleteURL, FakeBackendAnswer::Error(500, 1, "down"));
    EXPECT_FALSE(Await(blobs->DeleteBlobs("save", std::nullopt, std::nullopt)));
}

}  // namespace
