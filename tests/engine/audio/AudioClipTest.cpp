/*
 * Writes generated tones as WAV files into a temporary folder, or builds byte arrays by hand, and
 * checks what the clip decoder makes of them. Good input has to come back with the right name,
 * format and samples; bad input has to yield no clip together with an error text. The last test
 * runs the same decoding through an asynchronous request, whose completion handler must run once,
 * on the main thread. That test needs a live Application, while the others call the decoder
 * directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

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
    // 22050 * 0.25 is 5512.5, which Tone cuts to 5512 samples, so the length is compared with a
    // tolerance.
    EXPECT_EQ(clip->samples(), static_cast<int64_t>(tone.size()));
    EXPECT_NEAR(clip->length(), 0.25f, 1e-3f);
    // One 16-bit step is about 0.00003, so 1e-3 leaves ample room for the rounding done when the
    // file is written.
    for (size_t i = 0; i < tone.size(); i += 97) EXPECT_NEAR(clip->data()->samples[i], tone[i], 1e-3f);
}

TEST(AudioClip, RefusesWhatItCannotDecode) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The truncated WAV stops after its 12-byte RIFF header, before any chunk; the Ogg case has
    // the right first four bytes but no complete page.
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
    // One sample cannot fill a frame of three channels, so Create has to refuse it.
    EXPECT_FALSE(AudioClip::Create("x", {0.0f}, 3, 22050));
}

// A chunk length past the end of the file (damaged or hostile content, a
// downloaded bundle) is refused before SDL would allocate what it claims.
TEST(AudioClip, RefusesChunksLongerThanTheFileAndKeepsPaddedOnes) {
    TempDir dir;
    WriteWav16(dir.path / "Beep.wav", Tone(440.0f, 8000, 0.05f), 8000);
    std::ifstream in(dir.path / "Beep.wav", std::ios::binary);
    const std::vector<uint8_t> wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 400 samples of two bytes follow a 44-byte header. The offsets patched below rely on this
    // layout: the fmt length at 16, the data length at 40.
    ASSERT_EQ(wav.size(), 44u + 800u);
    // Returns a copy of the good file with the four bytes at `at` replaced by `length`, lowest
    // byte first as RIFF stores it; `wav` itself stays intact for the other cases.
    auto patched = [&](size_t at, uint32_t length) {
        std::vector<uint8_t> b = wav;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(length >> (8 * i));
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"data length near 4 GB", patched(40, 0xFFFFFF00u), "chunk 'data' claims 4294967040 bytes, 800 are there"},
        {"data one byte long", patched(40, 801), "chunk 'data' claims 801 bytes"},
        {"fmt past the end", patched(16, 0x7FFFFFFFu), "chunk 'fmt ' claims"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::Decode("x", c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // An odd-length chunk before the data is padded to an even length.
    std::vector<uint8_t> padded(wav.begin(), wav.begin() + 36);
    // The length field says 3 and the fourth byte is padding that it does not count. A reader that
    // advances by 3 alone would look for the data chunk one byte early.
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    padded.insert(padded.end(), std::begin(list), std::end(list));
    padded.insert(padded.end(), wav.begin() + 36, wav.end());
    std::string error;
    auto clip = AudioClip::Decode("padded", padded, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), 400);
}

TEST(AudioClipRequest, DecodesOnAWorkerAndCompletesOnTheMainThread) {
    Engine::Application app;
    TempDir dir;
    WriteWav16(dir.path / "A.wav", Tone(300.0f, 22050, 0.1f), 22050);
    WriteWav16(dir.path / "B.wav", Tone(600.0f, 22050, 0.1f), 22050);
    std::ofstream(dir.path / "Broken.wav") << "not audio";

    Engine::ScopedLogCapture log;
    // The broken file sits in the middle, so the handler can check that the good clips keep their
    // request order with no gap between them.
    auto request = Engine::AudioClipRequest::Start({dir.path / "A.wav", dir.path / "Broken.wav", dir.path / "B.wav"});
    int completions = 0;
    request->completed += [&](Engine::AudioClipRequest& r) {
        ++completions;
        EXPECT_TRUE(Base::MainThreadDispatcher::IsMainThread());
        ASSERT_EQ(r.clips().size(), 2u);
        EXPECT_EQ(r.clips()[0]->name(), "A");
        EXPECT_EQ(r.clips()[1]->name(), "B");
    };
    // Still false however quickly the worker decodes, because completion needs the main thread,
    // which has not yet waited or run a frame.
    EXPECT_FALSE(request->isDone());
    request->Wait();
    // A second Wait on a finished request must return without raising `completed` again.
    request->Wait();
    app.RunFrames(2, 0.016);  // the posted completion finds it already done
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_NE(log.Text().find("Broken.wav"), std::string::npos);
}
