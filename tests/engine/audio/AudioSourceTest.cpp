// Sources under the frame clock (no device): clip ends follow game frames.
#include <gtest/gtest.h>

#include "AudioTestUtil.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

using namespace AudioTest;
using Engine::AudioSource;

namespace {
// Members are built in order and destroyed in reverse: the engine refers to `app` and has to go
// first. `source` is a plain pointer that the fixture does not delete. Every test gets a new set.
struct AudioSourceFrames : ::testing::Test {
    Engine::Application app;
    Engine::AudioEngine audio{app, {.openDevice = false}};
    AudioSource* source = Engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
};
}  // namespace

TEST_F(AudioSourceFrames, OneShotPlaysUntilItsClipEnds) {
    source->SetClip(ToneClip(440.0f, 0.1f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    app.RunFrames(5, 0.016);  // 80 ms
    EXPECT_TRUE(source->isPlaying());
    app.RunFrames(3, 0.016);  // 128 ms
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // and again from the start
    EXPECT_TRUE(source->isPlaying());
    app.RunFrames(2, 0.016);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceFrames, PitchChangesHowLongAClipLasts) {
    source->SetClip(ToneClip(440.0f, 0.1f));
    source->SetPitch(2.0f);
    source->Play();
    app.RunFrames(4, 0.016);  // 64 ms: past the 50 ms a doubled pitch takes
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceFrames, LoopingAndPausedSourcesKeepTheirPlay) {
    source->SetClip(ToneClip(440.0f, 0.05f));
    source->SetLoop(true);
    source->Play();
    // 320 ms is more than six times the 50 ms clip, so only looping can keep it playing.
    app.RunFrames(20, 0.016);
    EXPECT_TRUE(source->isPlaying());

    source->SetLoop(false);
    // A paused source reports that it is not playing, yet keeps its position, which is what sets
    // Pause apart from Stop.
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // These 320 ms would outlast the clip several times over if paused time counted, and UnPause
    // would then have nothing left to resume.
    app.RunFrames(20, 0.016);  // paused: the position stands still
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    app.RunFrames(10, 0.016);  // no longer looping: ends within one clip length
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceFrames, StopMuteAndNoClip) {
    source->Play();  // no clip
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(ToneClip(440.0f, 1.0f));
    source->SetMute(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());  // muted sources still play, silently
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Played again first, so that the check after SetActive sees the effect of disabling and not
    // of the Stop above.
    source->Play();
    source->gameObject()->SetActive(false);  // disabling stops
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioEngine, WithoutADeviceTheGameRunsSilentlyAfterOneWarning) {
    // Has to be set before the engine is built, since that is when the device is opened. The
    // variable belongs to the whole process, so the test ends by setting it to the dummy driver
    // for those that follow.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Engine::AudioEngine audio(app);
    EXPECT_FALSE(audio.hasDevice());
    auto* source = Engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(ToneClip(440.0f, 0.1f));
    source->Play();
    // 160 ms of game time, past the end of the 100 ms clip. With no device to consume samples, the
    // frame clock alone has to end it.
    app.RunFrames(10, 0.016);
    EXPECT_FALSE(source->isPlaying());  // clips still end on time
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_NE(log.Text().find("without sound"), std::string::npos);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Sets no driver itself: it depends on SDL_AUDIODRIVER already naming one that can be opened.
TEST(AudioEngine, OpensTheDummyDevice) {
    Engine::Application app;
    Engine::AudioEngine audio(app);
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_EQ(Engine::AudioEngine::Current(), &audio);
    // Waits for real output, at least one frame, and fails if none has been rendered within five
    // seconds.
    EXPECT_TRUE(audio.WaitForRenderedFrames(1, std::chrono::seconds(5)));
}

// The object and its source are created before any engine and survive the first one. Destroying an
// engine must end the play, and a later engine must accept the same source without it being
// rebuilt.
TEST(AudioEngine, SourcesOutliveTheirEngine) {
    Engine::Application app;
    AudioSource* source = Engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(ToneClip(440.0f, 1.0f));
    {
        Engine::AudioEngine audio(app, {.openDevice = false});
        source->Play();
        EXPECT_TRUE(source->isPlaying());
    }
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // no engine: nothing plays, nothing breaks
    EXPECT_FALSE(source->isPlaying());
    Engine::AudioEngine again(app, {.openDevice = false});
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}
