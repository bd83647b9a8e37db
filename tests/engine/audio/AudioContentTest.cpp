/*
 * Loads audio mixers and clips by resource path from a temporary content folder that each test
 * fills for itself. ContentRoot redirects the content lookup to that folder for as long as it
 * lives, so files have to be written after it is built and before the load. Mixer tests go from
 * JSON text to a live mixer and query its groups and parameters; the clip test uses a WAV file and
 * checks the paths that must be refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "AudioTestUtil.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

using namespace AudioTest;

namespace {
// The root override and the loaded resources are process-wide, so a test should hold just one of
// these at a time.
struct ContentRoot {
    TempDir dir;
    ContentRoot() {
        Engine::RegisterAudioContentTypes();
        std::filesystem::create_directories(dir.path / "Resources" / "Audio");
        Engine::ContentPaths::SetRootOverride(dir.path);
    }
    // Resources are unloaded while the override still stands. `dir` is a member, so its folder is
    // deleted only after this body has run.
    ~ContentRoot() {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
    }
    // `path` is relative to Resources and its folder must already exist; the constructor creates
    // only Audio. The temporary stream closes at the end of the statement, so a following load
    // sees the whole text.
    void Write(const std::string& path, const std::string& text) const {
        std::ofstream(dir.path / "Resources" / path) << text;
    }
};
}  // namespace

TEST(AudioContent, AMixerIsReadWithItsGroupsAndParameters) {
    // Declared before `root` so that it is destroyed after it, and the resources are unloaded
    // while the application still exists.
    Engine::Application app;
    ContentRoot root;
    root.Write("Audio/Mixer.json", R"({"$type": "AudioMixer",
        "m_groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, {"name": "SFX", "parent": "Master"}],
        "m_exposedParameters": [{"name": "MusicVolume", "group": "Music", "setting": "Volume"},
                                {"name": "Lowpass", "group": "Music", "setting": "LowpassCutoff"}]})");
    auto mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixer");
    ASSERT_TRUE(mixer);
    ASSERT_EQ(mixer->groups().size(), 3u);
    auto music = mixer->FindGroup("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->audioMixer(), mixer);
    // Parents are stored as indices into the group list: Master comes first in the table, so
    // Music's parent is 0.
    EXPECT_EQ(mixer->settings(music->index()).parent, 0);
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat("Lowpass", v));
    // Nothing has set this parameter and `v` started at 0, so 22000 is the cutoff a group has by
    // default.
    EXPECT_EQ(v, 22000.0f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -6.0f));
    EXPECT_FALSE(mixer->SetFloat("Nothing", 1.0f));
}

TEST(AudioContent, BadMixerTablesAreReportedAndSkipped) {
    Engine::Application app;
    ContentRoot root;
    root.Write("Audio/Mixer.json", R"({"$type": "AudioMixer",
        "m_groups": [{"name": "Master"}, {"name": "Music", "parent": "Nowhere"}],
        "m_exposedParameters": [{"name": "MusicVolume", "group": "Music"}]})");
    Engine::ScopedLogCapture log;
    auto mixer = Engine::Resources::Load<Engine::AudioMixer>("Audio/Mixer");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->groups().size(), 1u);
    // Each table has one bad entry: Music names an unknown parent and is dropped, and MusicVolume
    // has no setting and refers to that dropped group.
    EXPECT_GE(log.Count(Engine::LogType::Error), 2);
    EXPECT_NE(log.Text().find("no group 'Nowhere'"), std::string::npos);
}

TEST(AudioContent, ClipsLoadByResourcePath) {
    ContentRoot root;
    WriteWav16(root.dir.path / "Resources" / "Audio" / "Hit.wav", Tone(440.0f, 22050, 0.1f), 22050);
    std::string error;
    auto clip = Engine::AudioClip::LoadResource("Audio/Hit", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "Hit");
    EXPECT_FALSE(Engine::AudioClip::LoadResource("Audio/Missing", error));
    // The caller gives no extension, so the error shows the file name that was actually looked
    // for.
    EXPECT_NE(error.find("Missing.wav"), std::string::npos);
    EXPECT_FALSE(Engine::AudioClip::LoadResource("../outside", error));
}
