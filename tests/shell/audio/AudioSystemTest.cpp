/*
 * Checks that a VolumeChanger reads each stored step from PlayerPrefs the first time it is asked
 * and then answers from its own cache. The setters change that cache and leave the stored value as
 * it was. The fixture points the data folder at a temporary one for the length of each test.
 */
#include "shell/audio/AudioSystem.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace Vitrel::Audio {
namespace {

class VolumeChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-audio-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern names the real folder only after this
        // call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Engine::Storage::SetDataFolderOverride(m_folder);
    }
    void TearDown() override {
        // Lifted before the folder is deleted, so storage does not point at a missing one.
        Engine::Storage::SetDataFolderOverride({});
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
};

TEST_F(VolumeChangerTest, ReadsTheStoredStepsOnceAndWritesOnlyItsCache) {
    Engine::PlayerPrefs::SetInt("msc_vol_key", 4);
    AudioSystem::VolumeChanger volumes;
    EXPECT_EQ(volumes.MusicVolume(), 4);
    EXPECT_EQ(volumes.SoundVolume(), 0);  // nothing stored

    Engine::PlayerPrefs::SetInt("snd_vol_key", 9);
    EXPECT_EQ(volumes.SoundVolume(), 0);  // already read
    Engine::PlayerPrefs::SetInt("msc_vol_key", 6);
    EXPECT_EQ(volumes.MusicVolume(), 4);

    volumes.SetMusicVolume(2);
    volumes.SetSoundVolume(AudioSystem::VolumeChanger::kUnread);  // the marker: read again
    EXPECT_EQ(volumes.MusicVolume(), 2);
    EXPECT_EQ(volumes.SoundVolume(), 9);
    // Still the 6 stored above: SetMusicVolume(2) reached only the cache.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("msc_vol_key"), 6);
}

}  // namespace
}  // namespace Vitrel::Audio
