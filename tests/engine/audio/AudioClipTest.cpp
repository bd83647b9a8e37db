#include <gtest/gtest.h>
#include <unistd.h>

#include "AudioTestUtil.h"
#include "base/MainThreadDispatcher.h"
#include "engine/audio/AudioClipRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

using namespace AudioTest;
using Engine::AudioClip;

TEST(AudioClip, DecodesSixteenBitWavToFloat) {
    TempDir dir;
    auto tone = Tone(440.0f, 22050, 0.25f);
    WriteWav16(dir.path / "Beep.wav", tone, 22050);
    std::string error;
    auto clip = AudioClip::LoadFile(dir.path / "Beep.wav", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), static_cast<int64_t>(tone.size()));
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    for (size_t i = 0; i < tone.size(); i += 97) EXPECT_NEAR(clip->data()->samples[i], tone[i], 1e-3f);
}

TEST(AudioClip, RefusesWhatItCannotDecode) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"broken ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::Decode("x", c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/clip.wav", error));
    EXPECT_FALSE(AudioClip::Create("x", {0.0f}, 3, 22050));
}

TEST(AudioClipRequest, DecodesOnAWorkerAndCompletesOnTheMainThread) {
    Engine::Application app;
    TempDir dir;
    WriteWav16(dir.path / "A.wav", Tone(300.0f, 22050, 0.1f), 22050);
    WriteWav16(dir.path / "B.wav", Tone(600.0f, 22050, 0.1f), 22050);
    std::ofstream(dir.path / "Broken.wav") << "not audio";

    Engine::ScopedLogCapture log;
    auto request = Engine::AudioClipRequest::Start({dir.path / "A.wav", dir.path / "Broken.wav", dir.path / "B.wav"});
    int completions = 0;
    request->completed += [&](Engine::AudioClipRequest& r) {
        ++completions;
        EXPECT_TRUE(Base::MainThreadDispatcher::IsMainThread());
        ASSERT_EQ(r.clips().size(), 2u);
        EXPECT_EQ(r.clips()[0]->name(), "A");
        EXPECT_EQ(r.clips()[1]->name(), "B");
    };
    EXPECT_FALSE(request->isDone());
    request->Wait();
    request->Wait();
    app.RunFrames(2, 0.016);  // the posted completion finds it already done
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("Broken.wav"), std::string::npos);
}
