// The real mix, read back from SDL's disk driver (float stereo frames).
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "AudioTestUtil.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Application.h"

using namespace AudioTest;

namespace {

constexpr int kRate = 48000;
constexpr auto kTimeout = std::chrono::seconds(60);

// Opens the disk device writing to a file in `dir`.
std::unique_ptr<Engine::AudioEngine> OpenDisk(Engine::Application& app, const TempDir& dir) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir.path / "out.raw").c_str(), 1);
    auto engine = std::make_unique<Engine::AudioEngine>(app, Engine::AudioEngineOptions{.sampleRate = kRate});
    return engine;
}

// Left channel of frames [from, to) of the written output.
std::vector<float> ReadLeft(const TempDir& dir, uint64_t from, uint64_t to) {
    std::ifstream in(dir.path / "out.raw", std::ios::binary);
    std::vector<float> frame(2), out;
    in.seekg(static_cast<std::streamoff>(from * sizeof(float) * 2));
    for (uint64_t i = from; i < to && in.read(reinterpret_cast<char*>(frame.data()), sizeof(float) * 2); ++i)
        out.push_back(frame[0]);
    return out;
}

}  // namespace

TEST(AudioOutput, APlayedClipAppearsInTheMix) {
    TempDir dir;
    Engine::Application app;
    auto audio = OpenDisk(app, dir);
    ASSERT_TRUE(audio->hasDevice());
    ASSERT_TRUE(audio->WaitForRenderedFrames(4096, kTimeout));
    uint64_t before = audio->renderedFrames();

    auto* source = Engine::GameObject::Create("speaker")->AddComponent<Engine::AudioSource>();
    source->SetClip(ToneClip(1000.0f, 2.0f));
    source->Play();
    // 1.4 s of output: shorter than the 2-s tone, so it cannot have ended.
    const uint64_t end = before + 65536;
    ASSERT_TRUE(audio->WaitForRenderedFrames(end, kTimeout));
    audio.reset();  // closes the file

    // The mixer may run ahead of the count on a loaded machine, so the tone
    // starts somewhere after the call: find the first window it sounds in and
    // measure the full window after that one.
    double silent = BandAmplitude(ReadLeft(dir, 0, before), 1000.0, kRate);
    EXPECT_LT(silent, 1e-4);
    constexpr uint64_t kWindow = 8192;
    uint64_t start = before;
    while (start + 2 * kWindow <= end && BandAmplitude(ReadLeft(dir, start, start + kWindow), 1000.0, kRate) < 0.1)
        start += kWindow;
    ASSERT_LE(start + 2 * kWindow, end) << "the tone never sounded in the " << end - before << " frames after the call";
    double played = BandAmplitude(ReadLeft(dir, start + kWindow, start + 2 * kWindow), 1000.0, kRate);
    EXPECT_NEAR(played, 0.5, 0.05);  // the tone's own amplitude, resampled from 22050 Hz
}

TEST(AudioOutput, LowpassOnAGroupAttenuatesHighTones) {
    TempDir dir;
    Engine::Application app;
    auto mixer = Engine::AudioMixer::Create("Mixer");
    auto music = mixer->AddGroup("Music", "Master");
    ASSERT_TRUE(mixer->ExposeParameter("Lowpass", "Music", Engine::AudioMixerSetting::LowpassCutoff));
    mixer->SetFloat("Lowpass", 22000.0f);

    auto audio = OpenDisk(app, dir);
    ASSERT_TRUE(audio->hasDevice());
    auto* source = Engine::GameObject::Create("speaker")->AddComponent<Engine::AudioSource>();
    source->SetClip(Engine::AudioClip::Create("tone", Tone(5000.0f, kRate, 1.0f), 1, kRate));
    source->SetLoop(true);
    source->SetOutputAudioMixerGroup(music);
    source->Play();
    ASSERT_TRUE(audio->WaitForRenderedFrames(audio->renderedFrames() + 24576, kTimeout));
    uint64_t switched = audio->renderedFrames();
    mixer->SetFloat("Lowpass", 440.0f);
    ASSERT_TRUE(audio->WaitForRenderedFrames(switched + 32768, kTimeout));
    audio.reset();

    double open = BandAmplitude(ReadLeft(dir, switched - 8192, switched - 2048), 5000.0, kRate);
    double filtered = BandAmplitude(ReadLeft(dir, switched + 16384, switched + 24576), 5000.0, kRate);
    ASSERT_GT(open, 0.4);
    EXPECT_GT(20.0 * std::log10(open / filtered), 20.0);
}
