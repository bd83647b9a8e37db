// The controller's music, read back from SDL's disk driver.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "AudioRig.h"
#include "DiskOutput.h"

using namespace AudioRigTest;

TEST(AudioOutput, MusicLowpassFiltersTheMixedMusic) {
    const auto timeout = std::chrono::seconds(20);
    DiskOutput disk;
    auto rig = std::make_unique<Rig>(Engine::AudioEngineOptions{.sampleRate = 48000});
    ASSERT_TRUE(rig->audio.hasDevice());
    rig->Add(AudioId::MusicMenu, AudioType::Music, Tone("x", 2.0f, 5000.0f));
    rig->music->_changeMusicWithFade = false;
    rig->Start();
    ASSERT_TRUE(rig->controller->Play(AudioId::MusicMenu, true));
    uint64_t start = rig->audio.renderedFrames();
    // The mixer may run several buffers ahead of the count on a loaded
    // machine, so each window keeps well clear of the change it follows.
    ASSERT_TRUE(rig->audio.WaitForRenderedFrames(start + 24576, timeout));
    uint64_t switched = rig->audio.renderedFrames();
    rig->controller->ApplyLowpassToMusic(0.0f);
    ASSERT_TRUE(rig->audio.WaitForRenderedFrames(switched + 32768, timeout));
    rig.reset();  // closes the output file

    double open = Amplitude(disk.file, switched - 8192, switched - 2048, 5000.0);
    double filtered = Amplitude(disk.file, switched + 16384, switched + 24576, 5000.0);
    EXPECT_NEAR(open, 0.3, 0.05);  // the clip reaches the output unchanged
    EXPECT_GT(20.0 * std::log10(open / filtered), 20.0);
}
