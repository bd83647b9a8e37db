/*
 * Exercises the sound effect pool: how many speakers it holds, when a speaker counts as busy, how
 * a stop fades, and which pitch and mixer volume result. Sounds are started with library entries
 * directly on the sound system, and a refused sound gives an empty speaker. Frames of 0.02 s then
 * let sounds end and the release pass free their speakers.
 */
#include <gtest/gtest.h>

#include "AudioRig.h"

using namespace AudioRigTest;

namespace {
struct SoundSystemRig : Rig {
    SoundSystemRig() {
        Add(AudioId::IngameBallHitBat, AudioType::Effect, Tone("x", 1.0f));
        Add(AudioId::IngameGust, AudioType::Sound, Tone("x", 1.0f));
        Add(AudioId::IngameBallLost, AudioType::Sound, Tone("x", 0.1f));
        Start();
    }
    // The lookup result is dereferenced unchecked, so pass only ids added in the constructor.
    AudioElement& Entry(AudioId id) { return *library->GetAudio(id); }
};
}  // namespace

TEST(SoundSystem, ThePoolDropsThe31stSoundUntilOneHasEnded) {
    SoundSystemRig rig;
    // With the limit on, the third IngameGust would be refused long before the pool is full.
    rig.sound->_isSameLimited = false;
    for (int i = 0; i < 29; ++i) ASSERT_TRUE(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f)) << i;
    ASSERT_TRUE(rig.sound->Play(rig.Entry(AudioId::IngameBallLost), false, 1.0f));  // the 30th, 0.1 s long
    EXPECT_FALSE(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f));
    EXPECT_EQ(rig.sound->PoolSize(), 30);
    rig.Frames(10);  // 0.2 s: the short one has ended and the release pass freed it
    EXPECT_EQ(rig.sound->BusyCount(), 29);
    EXPECT_TRUE(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f));
    // The new sound took over the freed speaker, so the pool did not grow past 30.
    EXPECT_EQ(rig.sound->PoolSize(), 30);
}

TEST(SoundSystem, TheSameSoundPlaysAtMostTwiceAtOnce) {
    SoundSystemRig rig;
    EXPECT_TRUE(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f));
    EXPECT_TRUE(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f));
    // The limit counts speakers per sound: a third IngameGust is refused while IngameBallLost
    // still starts.
    EXPECT_FALSE(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f));
    EXPECT_TRUE(rig.sound->Play(rig.Entry(AudioId::IngameBallLost), false, 1.0f));
}

TEST(SoundSystem, PausedAndLoopingSpeakersStayBusy) {
    SoundSystemRig rig;
    auto paused = rig.sound->Play(rig.Entry(AudioId::IngameBallLost), false, 1.0f);
    auto looping = rig.sound->Play(rig.Entry(AudioId::IngameBallLost), true, 1.0f);
    paused->Pause();
    // 0.4 s, four times the clip's length. Neither speaker is freed, as one is paused and the
    // other loops.
    rig.Frames(20);
    EXPECT_EQ(rig.sound->BusyCount(), 2);
    EXPECT_TRUE(looping->IsPlaying());
    rig.sound->ReleaseAllLoopingSpeakers();
    rig.Frames(1);
    EXPECT_EQ(rig.sound->BusyCount(), 1);
    EXPECT_FALSE(looping->IsPlaying());
    paused->UnPause();
    rig.Frames(10);
    EXPECT_EQ(rig.sound->BusyCount(), 0);
}

TEST(SoundSystem, StopFadesOutOverAtLeastTheMinimumTime) {
    SoundSystemRig rig;
    auto speaker = rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f);
    int called = 0;
    // The requested time of 0 is raised to the 0.2 s minimum, so the callback comes only when that
    // fade is over.
    rig.sound->Stop(AudioId::IngameGust, 0.0f, [&] { ++called; });
    rig.Frames(5);  // 0.1 s into the 0.2 s fade
    EXPECT_TRUE(speaker->IsPlaying());
    EXPECT_GT(speaker->Source()->volume(), 0.2f);
    EXPECT_LT(speaker->Source()->volume(), 0.8f);
    rig.Frames(7);
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(speaker->Source()->volume(), 1.0f);  // cleared for its next use
    EXPECT_EQ(rig.sound->BusyCount(), 0);
}

TEST(SoundSystem, EffectsGetARandomPitchUnlessOneIsGiven) {
    SoundSystemRig rig;
    rig.sound->_isSameLimited = false;
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        auto speaker = rig.sound->Play(rig.Entry(AudioId::IngameBallHitBat), false, 1.0f);
        ASSERT_TRUE(speaker);
        float p = speaker->Source()->pitch();
        low = std::min(low, p);
        high = std::max(high, p);
        // Each speaker is given back at once. Otherwise the 200 rounds would use up the 30
        // speakers and Play would return nothing.
        speaker->Dispose();
        rig.sound->TryReleaseSpeakers(false);
    }
    EXPECT_GE(low, 0.83f);
    EXPECT_LT(high, 1.17f);
    EXPECT_LT(low, 0.9f);  // spread over the range, not stuck
    EXPECT_GT(high, 1.1f);
    // For an Effect, 1.0 means no pitch was given and a random one is drawn, while 1.2 is kept as
    // it is. A Sound keeps 1.0 too.
    EXPECT_FLOAT_EQ(rig.sound->Play(rig.Entry(AudioId::IngameBallHitBat), false, 1.2f)->Source()->pitch(), 1.2f);
    EXPECT_FLOAT_EQ(rig.sound->Play(rig.Entry(AudioId::IngameGust), false, 1.0f)->Source()->pitch(), 1.0f);
}

TEST(AudioSystem, VolumeIsWrittenToTheMixerInDecibels) {
    SoundSystemRig rig;
    struct Case {
        float volume, db;
    };
    // The expected values follow 40 * log10(volume): 0.5 gives 40 * -0.30103 = -12.0412 and 0.1
    // gives -40. Zero has no finite logarithm, so it maps to the floor of -144.
    for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, -12.0412f}, Case{0.1f, -40.0f}, Case{0.0f, -144.0f}}) {
        rig.sound->SetVolume(c.volume);
        EXPECT_NEAR(rig.Param("SFXVolume"), c.db, 1e-3f) << c.volume;
        EXPECT_EQ(rig.sound->Volume(), c.volume);
    }
}
