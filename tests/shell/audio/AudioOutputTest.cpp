// The controller's music, read back from SDL's disk driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "AudioRig.h"

using namespace AudioRigTest;

namespace {

struct DiskOutput {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("vitrel-shell-audio-" + std::to_string(::getpid()) + ".raw");
    DiskOutput() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskOutput() {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// Amplitude of `hz` in the left channel of output frames [from, to).
double Amplitude(const std::filesystem::path& file, uint64_t from, uint64_t to, double hz) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from * 2 * sizeof(float)));
    double re = 0, im = 0;
    float frame[2];
    uint64_t n = 0;
    for (uint64_t i = from; i < to && in.read(reinterpret_cast<char*>(frame), sizeof frame); ++i, ++n) {
        double ph = 2.0 * M_PI * hz * static_cast<double>(i) / 48000.0;
        re += frame[0] * std::cos(ph);
        im += frame[0] * std::sin(ph);
    }
    return n ? 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(n) : 0.0;
}

}  // namespace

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
    ASSERT_TRUE(rig->audio.WaitForRenderedFrames(start + 16384, timeout));
    uint64_t switched = rig->audio.renderedFrames();
    rig->controller->ApplyLowpassToMusic(0.0f);
    ASSERT_TRUE(rig->audio.WaitForRenderedFrames(switched + 16384, timeout));
    rig.reset();  // closes the output file

    double open = Amplitude(disk.file, switched - 8192, switched - 2048, 5000.0);
    double filtered = Amplitude(disk.file, switched + 6144, switched + 14336, 5000.0);
    EXPECT_NEAR(open, 0.3, 0.05);  // the clip reaches the output unchanged
    EXPECT_GT(20.0 * std::log10(open / filtered), 20.0);
}
