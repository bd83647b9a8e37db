// The saved-document services as the start-up sequence gets them from the
// game, over a save file in a temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/GameContent.h"
#include "app/GameStartupNeighbours.h"
#include "core/kvs/DefaultSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "gameplay/data/GameplayConfig.h"
#include "input/TouchInputLayout.h"
#include "platform/saving/SettingsSaver.h"

namespace Vitrel {
namespace {

// Builds the saving services over a real save file and checks that changed settings reach the
// static input and gameplay state at once. SetUp registers the content and points the default save
// at a fresh temporary folder before a test creates its services. The default save and the stick
// flag belong to the process, so TearDown replaces the one and resets the other, then deletes the
// folder.
class GameStartupSaving : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameContent();
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-startup-saving-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs a writable
        // buffer, and pattern holds the real folder only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("profile", m_folder));
    }
    void TearDown() override {
        // The swap comes before remove_all, so the stream over this test's save is replaced while
        // its folder still exists.
        Corvane::Core::KVS::DefaultSave::SetCustomDefaultSave(
            std::make_unique<Corvane::Core::KVS::KeyValueSaveFileStream>("profile", m_folder / "gone"));
        Input::TouchInputLayout::HideSticks = false;
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
};

TEST_F(GameStartupSaving, TheSettingsSaverDrivesTheSticksAndTheSteeringSpeeds) {
    GameStartupNeighbours neighbours;
    std::shared_ptr<IDataKeeper> keeper = neighbours.CreateDataKeeper();
    std::shared_ptr<ISerializer> serializer = neighbours.CreateSerializer();
    EXPECT_EQ(neighbours.CreateDataKeeper(), keeper) << "one keeper serves every start-up";
    EXPECT_EQ(neighbours.CreateSerializer(), serializer);

    std::shared_ptr<ISettingsSaver> saver = neighbours.CreateSettingsSaver(*keeper, *serializer);
    auto* settings = dynamic_cast<Saving::SettingsSaver*>(saver.get());
    ASSERT_NE(settings, nullptr);
    settings->ControlsData()->SetHideJoysticks(true);
    // The setter alone moves the static flag; no save and no frame is needed in between.
    EXPECT_TRUE(Input::TouchInputLayout::HideSticks);
    settings->ControlsData()->SetHideJoysticks(false);
    EXPECT_FALSE(Input::TouchInputLayout::HideSticks);

    settings->ControlsData()->SetTouchSpeed(1.75f);
    // Compares addresses: the gameplay config refers to the saver itself, not to a copy of its
    // speeds, which is why 1.75 can be read back straight away.
    EXPECT_EQ(&Gameplay::GameplayConfig::SteeringSpeeds(), settings);
    EXPECT_EQ(Gameplay::GameplayConfig::SteeringSpeeds().TouchSpeed(), 1.75f);
    // After this line settings points to a destroyed object and must not be used. The config has
    // to notice the loss and answer with a speed of 1.0 instead of 1.75.
    saver.reset();
    EXPECT_EQ(Gameplay::GameplayConfig::SteeringSpeeds().TouchSpeed(), 1.0f) << "a saver that is gone is let go";
}

}  // namespace
}  // namespace Vitrel
