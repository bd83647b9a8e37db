// The gameplay and tutorial documents through the store and the backend
// manager's private user state service, kept in the profile's save file by
// the game's cloud-save handler, against a fake backend on 127.0.0.1.
#include <gtest/gtest.h>

#include "backend/User.h"
#include "backend/manager/ManagerTestSupport.h"
#include "backend/services/PrivateUserStateService.h"
#include "backend/services/UserService.h"
#include "backend/services/UserStateTestSupport.h"
#include "core/json/JSON.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "platform/profiles/ZephronCloudSaveHandler.h"
#include "platform/saving/DataKeeperKVS.h"
#include "platform/saving/DataSaver.h"
#include "platform/saving/SavingTypes.h"
#include "platform/saving/SerializerJson.h"
#include "platform/saving/TutorialDocument.h"

namespace Vitrel {
namespace {

using Corvane::Zephron::ServiceVersionConfig;
using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::PrivateUserStateService;
using Corvane::Zephron::Services::SyncState;
using Corvane::Zephron::Services::UserService;
using Saving::DataType;

class CloudDocumentsTest : public Tests::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        backend.Script("/handshake", {200, R"({"address":")" + backend.Url() + R"("})"});
        // The server accepts every write under a new version, after the test lets it answer.
        backend.Handle("/user/state/update", [](const Tests::FakeBackendRequest&) {
            Tests::FakeBackendAnswer answer{200, R"({"state":{"version":"v2"}})"};
            answer.slow = true;
            return answer;
        });
        auto used = std::make_shared<ServiceVersionConfig>();
        used->SelectedServices = {{"User", "1.0"}, {"PrivateUserState", "1.0"}};
        ZephronManager* manager = MakeManager([&](Engine::GameObject&, ZephronManager& m) { m.SetServicesUsed(used); });
        auto connecting = manager->Connect();
        ASSERT_TRUE(RunUntil([&] { return connecting.IsCompleted(); }));
        auto user = std::make_shared<Corvane::Zephron::User>("lumora", "p1", "T-1");
        user->ZephronID = 1;
        user->SessionID = "S-1";
        manager->GetService<UserService>()->StoreCurrentUser(user);
        state = manager->GetService<PrivateUserStateService>();
        ASSERT_NE(state, nullptr);
        if (initialiseState) state->InitialiseLocalData(std::make_shared<ZephronCloudSaveHandler>());
    }
    void TearDown() override {
        backend.ReleaseSlowAnswers();
        Drain();
        ManagerFixture::TearDown();
    }

    size_t StateRequests() const {
        size_t count = 0;
        for (const auto& request : backend.Requests()) count += request.path.rfind("/user/state/", 0) == 0;
        return count;
    }
    // The gameplay text in the file, as the next start would read it.
    std::optional<std::string> StoredGameplay() {
        save.Reopen();
        return save.Save().GetString("gameplaySave", std::nullopt, 1);
    }

    Tests::TemporarySave save{"cloud-documents"};
    // False: the state stays as a restarted backend's is until the start-up
    // gives it its local data.
    bool initialiseState = true;
    PrivateUserStateService* state = nullptr;
    Gameplay::DataKeeperKVS keeper;
};

TEST_F(CloudDocumentsTest, ASaveWhileUpToDateStartsOneSynchronisationAndDoesNotWaitForIt) {
    state->SetCurrentSyncState(SyncState::UpToDate);
    keeper.Save("G1", DataType::Gameplay);
    EXPECT_EQ(state->GetUserStateData("gameplaySave"), Corvane::Core::JSONValue("G1"));
    EXPECT_EQ(state->CurrentSyncState(), SyncState::LocalOnly) << "the synchronisation is under way";
    ASSERT_TRUE(Tests::DriveUntil(transport, [&] { return StateRequests() == 1; }));
    EXPECT_EQ(backend.Requests().back().path, "/user/state/update");

    backend.ReleaseSlowAnswers();
    ASSERT_TRUE(RunUntil([&] { return state->CurrentSyncState() == SyncState::UpToDate; }));
    EXPECT_EQ(StateRequests(), 1u);
    EXPECT_EQ(StoredGameplay(), "G1") << "the device holds what was sent";
}

TEST_F(CloudDocumentsTest, ASaveWhileNotUpToDateWritesTheFileAtOnceAndSendsNothing) {
    for (SyncState sync : {SyncState::LocalOnly, SyncState::ConflictedLocal, SyncState::ConflictedServer}) {
        SCOPED_TRACE(Corvane::Zephron::Services::ToString(sync));
        state->SetCurrentSyncState(sync);
        const std::string text = std::string("G-") + Corvane::Zephron::Services::ToString(sync);
        keeper.Save(text, DataType::Gameplay);
        EXPECT_EQ(StoredGameplay(), text);
    }
    Settle();
    EXPECT_EQ(StateRequests(), 0u);
}

TEST_F(CloudDocumentsTest, TheTutorialLoadsFromTheServiceAndANonStringIsNoDocument) {
    Gameplay::SerializerJson serializer;
    const Saving::TutorialDocument done{{"Launch", true}};
    state->SetUserStateData("tutorialSave", serializer.Serialize(done));
    Saving::TutorialDocument tutorial;
    Saving::DataSaver::LoadGeneric(tutorial, DataType::Tutorial, keeper, serializer);
    EXPECT_EQ(tutorial, done);

    state->SetUserStateData("tutorialSave", 5);
    Saving::DataSaver::LoadGeneric(tutorial, DataType::Tutorial, keeper, serializer);
    EXPECT_TRUE(tutorial.empty());
}

// A backend made again by a profile restart, its state not yet given its
// local data (the start-up does that a step later): a save then is written
// to the save file, not refused, and the state finds it once initialised.
class CloudDocumentsBeforeInitialiseTest : public CloudDocumentsTest {
protected:
    CloudDocumentsBeforeInitialiseTest() { initialiseState = false; }
};

TEST_F(CloudDocumentsBeforeInitialiseTest, ASaveBeforeTheStateIsInitialisedIsKeptForIt) {
    keeper.Save("G-early", DataType::Gameplay);
    EXPECT_EQ(log.All().find("Please call InitialiseLocalData() first"), std::string::npos) << "nothing is refused";
    EXPECT_EQ(StoredGameplay(), "G-early") << "the file holds it at once";
    Settle();
    EXPECT_EQ(StateRequests(), 0u);

    state->InitialiseLocalData(std::make_shared<ZephronCloudSaveHandler>());
    EXPECT_EQ(state->GetUserStateData("gameplaySave"), Corvane::Core::JSONValue("G-early"));
    EXPECT_EQ(keeper.Load(DataType::Gameplay), "G-early");
}

// The local copy is the one the server confirmed and the server answers a
// newer version: what of it reads as its document replaces the local one;
// what does not is kept aside, and the local document stays.
struct ServerGameplayCase {
    const char* name;
    const char* entry;  // the server's gameplay entry as JSON; null: a valid document
    std::optional<std::string> keptAside;  // none: the server's document is adopted
};

class ServerCopyAdoption : public CloudDocumentsTest, public ::testing::WithParamInterface<ServerGameplayCase> {};

TEST_P(ServerCopyAdoption, KeepsALocalDocumentTheServersCannotReplace) {
    Saving::RegisterSavingTypes();
    Gameplay::GameplayProgressionData::RegisterSavedType();
    Gameplay::SerializerJson serializer;
    Gameplay::GameplayProgressionData mine, theirs;
    mine.ToDefault();
    mine.SetWorldsOpened(3);
    theirs.ToDefault();
    theirs.SetWorldsOpened(7);
    const std::string local = serializer.Serialize(mine);
    const std::string valid = serializer.Serialize(theirs);
    const ServerGameplayCase& c = GetParam();
    const std::string entry = c.entry ? c.entry : Corvane::Core::JSON::Serialise(Corvane::Core::JSONValue(valid));

    save.Save().SetString(ZephronCloudSaveHandler::StorageCurrentDataVersionKey, "v1", 1);
    save.Save().SetBool(ZephronCloudSaveHandler::StorageCurrentSyncKey, true, 1);
    save.Save().SetString("gameplaySave", local, 1);
    save.Save().Save();
    state->InitialiseLocalData(std::make_shared<ZephronCloudSaveHandler>());
    backend.Script("/user/state/load", {200, R"({"state":{"version":"v2","data":{"gameplaySave":)" + entry + "}}}"});

    auto synchronised = state->Synchronise(false);
    ASSERT_TRUE(RunUntil([&] { return synchronised.IsCompleted(); }));
    EXPECT_EQ(state->LocalDataKey(), "v2") << "the server's version is taken";
    const std::string expected = c.keptAside ? local : valid;
    EXPECT_EQ(state->GetUserStateData("gameplaySave"), Corvane::Core::JSONValue(expected));
    EXPECT_EQ(StoredGameplay(), expected) << "as the next start reads it";
    EXPECT_EQ(save.Save().GetString("gameplaySave.unreadable", std::nullopt, 1), c.keptAside);
}

INSTANTIATE_TEST_SUITE_P(ServerGameplay, ServerCopyAdoption,
                         ::testing::Values(ServerGameplayCase{"Number", "42", "42"},
                                           ServerGameplayCase{"GarbageText", R"("{garbage")", "{garbage"},
                                           ServerGameplayCase{"ValidDocument", nullptr, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vitrel
