// The cloud-save bridge with a platform stand-in that keeps what it is
// handed: the profile document, conflicts and their resolution.
#include "backend/services/periphery/CloudSaveService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/services/ServicesTestSupport.h"
#include "core/json/JSON.h"

using namespace Corvane::Zephron::Services;

namespace {

// Overriding one overload of a name hides the base's others, so the using lines bring back the
// forms that take a key and data. Those do the real work and end in the two overrides below, which
// merely record.
class KeptCloud : public CloudSaveService {
public:
    using CloudSaveService::OnCloudDataConflicted;
    using CloudSaveService::WriteToCloud;

    std::vector<std::string> written;
    int conflicts = 0;

    // Receives the finished document as text, the last step before a platform would store it.
    void WriteToCloud(const std::string& jsonData) override { written.push_back(jsonData); }
    void OnCloudDataConflicted(const ProfilePtr&) override { ++conflicts; }
};

class CloudSaveServiceTest : public Vitrel::Tests::ServicesTest {
protected:
    std::shared_ptr<KeptCloud> cloud = std::make_shared<KeptCloud>();

    // Nobody is signed in here, so "auth" comes out empty unless a test stores a user itself.
    void SetUp() override {
        ServicesTest::SetUp();
        cloud->Start(*requests, manager);
    }
    static Corvane::Core::JSONObject Object(const std::string& text) {
        return Corvane::Core::JSON::Deserialise(text).AsObject();
    }
};

TEST_F(CloudSaveServiceTest, TheDocumentNamesLinkedAccountsWithoutTokens) {
    auto user = std::make_shared<Corvane::Zephron::User>();
    // Both linked accounts carry a token, so the document has something to leave out for each
    // type.
    ASSERT_TRUE(user->Load(Object(Vitrel::Tests::UserJson(
        1, "a", R"([{"id":"p1","type":"lumora","token":"T-1","primary":true},{"id":"g-1","type":"guid","token":"SECRET-G"}])"))));
    users->StoreCurrentUser(user);
    cloud->SetVersion(3);
    const auto data = Object(R"({"level":4})");
    cloud->WriteToCloud(std::string("k-1"), &data);
    ASSERT_EQ(cloud->written.size(), 1u);
    // Comparing the whole text also fixes the member order: key, version, data, auth, and within
    // an account type before id.
    EXPECT_EQ(cloud->written[0],
              R"({"key":"k-1","version":3,"data":{"level":4},"auth":[{"type":"lumora","id":"p1"},{"type":"guid","id":"g-1"}]})");
    EXPECT_EQ(cloud->written[0].find("SECRET"), std::string::npos);
    EXPECT_EQ(cloud->written[0].find("T-1"), std::string::npos);

    users->Logout();
    // A missing key and missing data are written as null, not left out. The version 3 set earlier
    // outlives the logout, while the accounts go with the user.
    EXPECT_EQ(cloud->ProfileDocument(std::nullopt, nullptr), R"({"key":null,"version":3,"data":null,"auth":[]})");
}

TEST_F(CloudSaveServiceTest, OnlyAReadableProfileIsAConflict) {
    int raised = 0;
    cloud->OnConflict.Add([&](CloudSaveService::ProfilePtr profile) {
        ++raised;
        EXPECT_EQ(profile->Version, 5);
    });
    const std::string profile = R"({"key":"k-2","version":5,"data":{"level":9}})";
    // Each row breaks one condition: a foreign storage key, text that is no JSON, a null key, a
    // version given as text, data that is a list, and a list in place of the profile object. None
    // may raise a conflict or disturb the service.
    const std::pair<const char*, std::string> ignored[] = {
        {"other", profile},
        {CloudSaveService::ProfileKey, "not json"},
        {CloudSaveService::ProfileKey, R"({"key":null,"version":5,"data":{}})"},
        {CloudSaveService::ProfileKey, R"({"key":"k","version":"5","data":{}})"},
        {CloudSaveService::ProfileKey, R"({"key":"k","version":5,"data":[]})"},
        {CloudSaveService::ProfileKey, R"([1])"},
    };
    for (const auto& [key, data] : ignored) {
        cloud->OnCloudDataConflicted(key, data);
        EXPECT_FALSE(cloud->HasConflict()) << key << " " << data;
    }
    EXPECT_EQ(raised, 0);

    cloud->OnCloudDataConflicted(CloudSaveService::ProfileKey, profile);
    ASSERT_TRUE(cloud->HasConflict());
    EXPECT_EQ(cloud->ConflictedProfile()->Key, "k-2");
    EXPECT_EQ(cloud->ConflictedProfile()->Version, 5);
    EXPECT_EQ(raised, 1);
    // A conflict is announced twice over, once to the OnConflict listeners and once through the
    // overridable method.
    EXPECT_EQ(cloud->conflicts, 1);
    // The low 32 bits of a wider version.
    cloud->OnCloudDataConflicted(CloudSaveService::ProfileKey, R"({"key":"k","version":4294967301,"data":{}})");
    // 4294967301 is 4294967296 + 5, so the low 32 bits leave 5. The version is cut down and the
    // profile is not rejected.
    EXPECT_EQ(cloud->ConflictedProfile()->Version, 5);
}

TEST_F(CloudSaveServiceTest, ResolvingWritesTheConflictOnce) {
    // Differs from the conflict's version 2 to show which one is written: key and data come from
    // the conflict, the version from the service.
    cloud->SetVersion(8);
    cloud->OnCloudDataConflicted(CloudSaveService::ProfileKey, R"({"key":"k-3","version":2,"data":{"a":1}})");
    cloud->ResolveWithCloud();
    ASSERT_EQ(cloud->written.size(), 1u);
    EXPECT_EQ(cloud->written[0], R"({"key":"k-3","version":8,"data":{"a":1},"auth":[]})");
    EXPECT_FALSE(cloud->HasConflict());
    // The first call used up the conflict, so this one writes nothing and logs that there is none.
    cloud->ResolveWithCloud();
    EXPECT_EQ(cloud->written.size(), 1u);
    EXPECT_NE(log.All().find("No conflicted profile"), std::string::npos);
}

TEST_F(CloudSaveServiceTest, WithoutAStartNothingIsWritten) {
    // A separate object, since SetUp has already started the fixture's own.
    KeptCloud unstarted;
    unstarted.WriteToCloud();
    EXPECT_TRUE(unstarted.written.empty());
}

}  // namespace
