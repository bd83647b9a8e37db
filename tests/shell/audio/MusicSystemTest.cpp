/*
 * Drives the music side of the audio controller through a rig that steps time in frames of 0.02 s,
 * then reads speaker state and mixer parameters. Play returns the speaker for the track's
 * priority, and the tests follow it through muting, track changes, natural ends and stops. The
 * lowpass test reads the mixer value while a transition runs and after it.
 */
#include <gtest/gtest.h>

#include "AudioRig.h"
#include "base/Exceptions.h"

using namespace AudioRigTest;

namespace {
// Tones of 1 s, except the high-priority piece, whose 0.3 s lets a test watch it end by itself.
// Everything is added before Start.
struct MusicRig : Rig {
    MusicRig() {
        Add(AudioId::MusicMenu, AudioType::Music, Tone("x", 1.0f));
        Add(AudioId::MusicWorld01Music, AudioType::Music, Tone("x", 1.0f));
        Add(AudioId::MusicBossIntro, AudioType::Music, Tone("x", 0.3f), AudioPriority::High);
        Add(AudioId::MusicCreadits, AudioType::Music, Tone("x", 1.0f), AudioPriority::Low);
        Start();
    }
};
}  // namespace

TEST(MusicSystem, HighPriorityMutesLowerOnesUntilItEnds) {
    MusicRig rig;
    auto normal = rig.controller->Play(AudioId::MusicMenu, true);
    rig.Frames(1);
    auto low = rig.controller->Play(AudioId::MusicCreadits, true);
    rig.Frames(15);  // the normal track's fade-in-place start has run
    ASSERT_TRUE(normal && low);
    ASSERT_TRUE(normal->IsPlaying());
    ASSERT_TRUE(low->IsPlaying());

    auto high = rig.controller->Play(AudioId::MusicBossIntro);
    ASSERT_TRUE(high && high->IsPlaying());
    EXPECT_FALSE(high->IsLoop());
    EXPECT_TRUE(normal->Source()->mute());
    EXPECT_TRUE(low->Source()->mute());
    EXPECT_TRUE(normal->IsPlaying());  // muted, not stopped
    // 0.2 s into the 0.3 s piece, so the lower tracks must still be muted.
    rig.Frames(10);
    EXPECT_TRUE(normal->Source()->mute());
    rig.Frames(10);  // 0.4 s: the 0.3 s piece has ended
    EXPECT_FALSE(high->IsPlaying());
    EXPECT_FALSE(normal->Source()->mute());
    EXPECT_FALSE(low->Source()->mute());
    EXPECT_TRUE(normal->IsPlaying());
}

TEST(MusicSystem, ATrackChangeFadesTheOldTrackOutOnTheSameSpeaker) {
    MusicRig rig;
    auto first = rig.controller->Play(AudioId::MusicMenu, true);
    rig.Frames(15);
    ASSERT_TRUE(first->IsPlaying());
    auto second = rig.controller->Play(AudioId::MusicWorld01Music, true);
    EXPECT_EQ(first, second);  // one speaker per priority
    rig.Frames(5);
    // The speaker is already promised to the new track but keeps the old clip until the fade-out
    // ends. That is 0.1 s in here, and by 0.24 s the clip has been swapped and the volume is back
    // at 1.
    EXPECT_EQ(first->Source()->clip()->name(), "MusicMenu");  // still fading out
    EXPECT_LT(first->Source()->volume(), 1.0f);
    rig.Frames(7);
    EXPECT_EQ(first->Source()->clip()->name(), "MusicWorld01Music");
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->Source()->volume(), 1.0f);
}

TEST(MusicSystem, TheSameTrackAgainIsNotRestartedUntilStopped) {
    MusicRig rig;
    auto speaker = rig.controller->Play(AudioId::MusicMenu, false);
    // 1.4 s, enough for the 1 s tone to run out without a loop.
    rig.Frames(70);  // ended
    ASSERT_FALSE(speaker->IsPlaying());
    // Asking for the track that ended by itself returns its speaker but starts nothing. Only after
    // StopMusic does the same id play again.
    EXPECT_EQ(rig.controller->Play(AudioId::MusicMenu, false), speaker);
    rig.Frames(15);
    EXPECT_FALSE(speaker->IsPlaying());
    rig.controller->StopMusic(AudioPriority::Normal);
    rig.Frames(15);
    rig.controller->Play(AudioId::MusicMenu, false);
    rig.Frames(15);
    EXPECT_TRUE(speaker->IsPlaying());
}

TEST(MusicSystem, LowpassMovesToItsOnValueOverTimeAndOffAtOnce) {
    MusicRig rig;
    rig.controller->ApplyLowpassToMusic(0.5f);
    rig.Frames(1);
    // One frame of a 0.5 s transition, so the value lies strictly between off (22000) and on
    // (440).
    float mid = rig.Param("Lowpass");
    EXPECT_LT(mid, 22000.0f);
    EXPECT_GT(mid, 440.0f);
    rig.Frames(30);
    EXPECT_FLOAT_EQ(rig.Param("Lowpass"), 440.0f);
    // A duration of 0 takes effect inside the call, so no frame is run before the check.
    rig.controller->TurnOffLowpassOnMusic(0.0f);
    EXPECT_FLOAT_EQ(rig.Param("Lowpass"), 22000.0f);
    rig.controller->ApplyLowpassToMusic(1.0f);
    rig.Frames(5);
    rig.controller->TurnOffLowpassOnMusic(0.2f);  // replaces the transition in progress
    // 0.4 s is longer than the new 0.2 s transition. The old 1 s one would be only 0.5 s old by
    // now and still moving the value if it had not been replaced.
    rig.Frames(20);
    EXPECT_FLOAT_EQ(rig.Param("Lowpass"), 22000.0f);
}

TEST(MusicSystem, WaitForSecondsIsNotAvailable) {
    MusicRig rig;
    EXPECT_THROW(rig.music->WaitForSeconds(1.0f, [] {}), Base::NotImplementedException);
}
