// Gameplay saves made while a profile switch restarts the game: each lands
// in the file of the profile that was playing when it was made, and none is
// dropped on the way.
#include <gtest/gtest.h>

#include "ProfilesWorld.h"
#include "backend/services/PrivateUserStateService.h"
#include "platform/saving/DataKeeperKVS.h"

namespace Vitrel {
namespace {

using Corvane::Zephron::ZephronManager;
using Corvane::Zephron::Services::PrivateUserStateService;
using Corvane::Zephron::Services::SyncState;
using Tests::FakeBackendAnswer;
using Tests::FakeBackendRequest;

class SaveDuringSwitchTest : public Tests::ProfilesWorld {
protected:
    // The gameplay document as the profile's file on disk holds it.
    static std::optional<std::string> GameplayOnDisk(const std::string& file) {
        Corvane::Core::KVS::KeyValueSave stored(std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>(file));
        return stored.GetString("gameplaySave", std::nullopt, 1);
    }
    // Player one signed in and up to date, then the switch to player two,
    // which the pump hands over on the next frame.
    void SwitchFromASignedInPlayerOne() {
        ServeKnownPlayer("Ann");
        LoadEntry();
        ASSERT_TRUE(StartupEnded());
        ASSERT_TRUE(Manager().SignedInToZephron());
        ASSERT_EQ(ZephronManager::Instance()->GetService<PrivateUserStateService>()->CurrentSyncState(),
                  SyncState::UpToDate);
        standIn->SetProfile(Tests::PlayerTwo);
        ASSERT_TRUE(standIn->WaitUntilIdle());
        ASSERT_TRUE(RunUntil([&] { return Manager().CurrentUserProfile()->GamerProfileId == "gamer2"; }));
    }
    bool Restarted() { return entryBuilds == 2 && Manager().RestartTask().IsCompleted() && startup.IsCompleted(); }

    Gameplay::DataKeeperKVS keeper;
};

// Up to date, a save starts a write to the server; the server holds that
// write and the restart takes the backend down before it is answered. The
// save still ends in player one's file, and the next save is player two's.
TEST_F(SaveDuringSwitchTest, ASaveRightAfterASwitchIsKeptInTheFileOfThePlayerWhoMadeIt) {
    backend.Handle("/user/state/update", [](const FakeBackendRequest& request) {
        FakeBackendAnswer answer{200, R"({"state":{"version":"v-held"}})"};
        answer.slow = request.msgText.find("G-one") != std::string::npos;
        return answer;
    });
    SwitchFromASignedInPlayerOne();
    keeper.Save("G-one", Saving::DataType::Gameplay);
    ASSERT_TRUE(Tests::DriveUntil(transport, [&] { return RequestsTo("/user/state/update") == 1; }));
    for (int frame = 0; frame < 400 && !Restarted(); ++frame) {
        Settle();
        app.RunFrames(1, Tests::FrameSeconds);
    }
    ASSERT_TRUE(Restarted());
    keeper.Save("G-two", Saving::DataType::Gameplay);
    Corvane::Core::KVS::DefaultSave::Instance().Save();
    EXPECT_EQ(GameplayOnDisk("lm_gamer1"), "G-one");
    EXPECT_EQ(GameplayOnDisk("lm_gamer2"), "G-two");
}

// A save on every frame of the restart, as a progression marked dirty
// every frame would make: none is refused, whatever the backend's state.
TEST_F(SaveDuringSwitchTest, NoSaveDuringARestartIsRefused) {
    SwitchFromASignedInPlayerOne();
    for (int frame = 0; frame < 400 && !Restarted(); ++frame) {
        keeper.Save("G-" + std::to_string(frame), Saving::DataType::Gameplay);
        Drain();
        app.RunFrames(1, Tests::FrameSeconds);
    }
    ASSERT_TRUE(Restarted());
    EXPECT_EQ(Logged("Please call InitialiseLocalData() first"), 0u) << "no save is refused";
}

}  // namespace
}  // namespace Vitrel
