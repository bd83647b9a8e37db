/*
 * Drives the audio controller through queued and immediate plays, event limits, volumes, pausing,
 * start-up and its small users. Most tests call Start, which hands over the library in one frame
 * and its clips in the next, and then read busy counts, mixer parameters or the captured log. No
 * device is opened, so clips end by simulated time, at 0.02 s a frame. Frame counts therefore
 * matter: they decide which clips still sound, and whether an id may be played again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AudioRig.h"
#include "shell/audio/AnimatorSoundBridge.h"
#include "shell/audio/AudioEffectsController.h"
#include "shell/audio/ButtonAudioComponent.h"

using namespace AudioRigTest;

namespace {
// Clip lengths are chosen against the 0.02 s frame: a 1.0 s clip outlasts the short waits in these
// tests, while a 0.1 s one is over after ten frames. The name "x" is a filler that Add replaces
// with the id's name.
struct ControllerRig : Rig {
    ControllerRig() {
        Add(AudioId::IngameBallLaunch, AudioType::Sound, Tone("x", 1.0f));
        Add(AudioId::IngameBallHitWall, AudioType::Effect, Tone("x", 1.0f));
        Add(AudioId::IngameBallHitWall02, AudioType::Effect, Tone("x", 1.0f));
        Add(AudioId::UIButtonMove01, AudioType::Sound, Tone("x", 0.1f), AudioPriority::Normal, AudioLibrary::kSyncBundle);
        Add(AudioId::UIButtonPress01, AudioType::Sound, Tone("x", 0.1f), AudioPriority::Normal, AudioLibrary::kSyncBundle);
        Add(AudioId::MusicMenu, AudioType::Music, Tone("x", 1.0f));
        // The 2 is the event's limit of sounds playing at once, which the limit test below runs
        // into.
        library->SetAudioEvent(AudioEventId::IngameBallHitWall,
                               AudioEvent({AudioId::IngameBallHitWall, AudioId::IngameBallHitWall02}, 2));
        library->SetAudioEvent(AudioEventId::UIButtonMove, AudioEvent({AudioId::UIButtonMove01}));
        library->SetAudioEvent(AudioEventId::UIButtonPress, AudioEvent({AudioId::UIButtonPress01}));
    }
};
}  // namespace

TEST(AudioController, OnePlayPerIdPerFrame) {
    ControllerRig rig;
    rig.Start();
    EXPECT_TRUE(rig.controller->Play(AudioId::IngameBallLaunch));
    EXPECT_FALSE(rig.controller->Play(AudioId::IngameBallLaunch));
    EXPECT_TRUE(rig.controller->PlayEvent(AudioEventId::UIButtonMove));
    EXPECT_FALSE(rig.controller->PlayEvent(AudioEventId::UIButtonMove));
    // A new frame lifts the block on the id, although its first sound is still playing.
    rig.Frames(1);
    EXPECT_TRUE(rig.controller->Play(AudioId::IngameBallLaunch));
    // Two launches and one button move: the 0.1 s move clip is only one frame old.
    EXPECT_EQ(rig.sound->BusyCount(), 3);
}

TEST(AudioController, PlaysBeforeLoadingAreQueuedAndPlayedAtPitchOne) {
    ControllerRig rig;
    rig.controller->Initialize("Audio/AudioLibrary", &rig.settings);
    EXPECT_FALSE(rig.controller->Inited());
    // The empty result does not mean the play is lost. The request is kept with its loop flag, but
    // its pitch of 1.5 is dropped, as the end of the test shows.
    EXPECT_FALSE(rig.controller->Play(AudioId::IngameBallLaunch, true, 1.5f));  // the library has not arrived
    rig.Frames(1);
    // The first frame brings only the library; its bundles are asked for then and answered in the
    // second.
    EXPECT_FALSE(rig.controller->Inited());
    rig.controller->PlayOnInit(AudioId::UIButtonMove01);
    EXPECT_EQ(rig.sound->BusyCount(), 0);
    rig.Frames(1);
    ASSERT_TRUE(rig.controller->Inited());
    ASSERT_EQ(rig.sound->BusyCount(), 2);
    rig.Frames(10);  // the 0.1 s one has ended; the looping launch sound goes on at pitch 1
    ASSERT_EQ(rig.sound->BusyCount(), 1);
    auto* source = rig.sound->gameObject()->GetComponent<Engine::AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);

    Engine::ScopedLogCapture log;
    EXPECT_FALSE(rig.controller->Play(AudioId::IngameVortex));  // not in the library: only logged
    EXPECT_NE(log.Text().find("AudioController - nullref at Play IngameVortex"), std::string::npos);
}

TEST(AudioController, AnEventAtItsLimitPlaysNothingButItsBagMovesOn) {
    ControllerRig rig;
    rig.Start();
    auto first = rig.controller->PlayEvent(AudioEventId::IngameBallHitWall);
    // The frame steps between plays keep the limit of one play per frame out of the way, so that
    // only the event's own limit can refuse the third one.
    rig.Frames(1);
    auto second = rig.controller->PlayEvent(AudioEventId::IngameBallHitWall);
    rig.Frames(1);
    ASSERT_TRUE(first && second);
    ASSERT_NE(first->AudioId, second->AudioId);  // one pass of the two-id bag
    EXPECT_FALSE(rig.controller->PlayEvent(AudioEventId::IngameBallHitWall));
    EXPECT_EQ(rig.sound->BusyCount(), 2);
    // The refused play drew the first id of the next pass, so the bag now
    // holds only the other one.
    EXPECT_EQ(rig.library->GetRandomAudioForEvent(AudioEventId::IngameBallHitWall)->Id(), second->AudioId);
}

TEST(AudioController, VolumesAreAppliedAndSaved) {
    ControllerRig rig;
    rig.settings.SetSFXVolume(0.5f);
    int changes = 0;
    // Subscribed after the 0.5 is set, so that change is not counted.
    rig.settings.Changed += [&] { ++changes; };
    rig.Start();
    EXPECT_NEAR(rig.Param("SFXVolume"), -12.0412f, 1e-3f);
    EXPECT_NEAR(rig.Param("MusicVolume"), 0.0f, 1e-4f);

    rig.controller->SetVolume(AudioType::Music, true, 0.7f);
    // Muting sends the mixer to -144 dB whatever the volume is, while the 0.7 is still saved for
    // when the mute is lifted.
    EXPECT_EQ(rig.Param("MusicVolume"), -144.0f);
    EXPECT_TRUE(rig.settings.MusicMute());
    EXPECT_FLOAT_EQ(rig.settings.MusicVolume(), 0.7f);
    // One SetVolume call changes both the mute and the volume.
    EXPECT_EQ(changes, 2);
    auto [mute, volume] = rig.controller->GetVolume(AudioType::Music);
    EXPECT_TRUE(mute);
    EXPECT_FLOAT_EQ(volume, 0.7f);

    rig.controller->SetVolume(AudioType::Effect, false, 0.1f);  // effects share the sound settings
    // 40 * log10(0.1) is -40 dB.
    EXPECT_NEAR(rig.Param("SFXVolume"), -40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.settings.SFXVolume(), 0.1f);

    Engine::ScopedLogCapture log;
    rig.controller->SetVolume(AudioType::None, false, 0.3f);
    // None and All stand for no single saved setting: writing None changes nothing, and reading
    // All gives unmuted at full volume. Both are logged.
    EXPECT_EQ(rig.controller->GetVolume(AudioType::All), std::make_pair(false, 1.0f));
    EXPECT_NE(log.Text().find("Trying to save audio volume settings for AudioType.None"), std::string::npos);
    EXPECT_NE(log.Text().find("Strange things are happening here"), std::string::npos);
    EXPECT_FLOAT_EQ(rig.settings.SFXVolume(), 0.1f);
}

TEST(AudioController, SavedVolumesApplyAfterTheCurrentOnesAreLogged) {
    ControllerRig rig;
    rig.Start();
    rig.music->SetVolume(0.25f);
    rig.sound->SetVolume(0.5f);
    // Changing the settings object does not move the running systems by itself; the log below
    // still shows their old volumes, 0.25 and 0.5.
    rig.settings.SetMusicVolume(0.7f);
    rig.settings.SetSFXMute(true);
    Engine::ScopedLogCapture log;
    rig.controller->UpdateAudioVolumeBySavedSettings();
    EXPECT_EQ(log.Text(), "0.25\n0.5\n");  // music's volume, then sound's
    EXPECT_FLOAT_EQ(rig.music->Volume(), 0.7f);
    // A saved mute shows up as volume 0 in the system, not as a separate state.
    EXPECT_EQ(rig.sound->Volume(), 0.0f);
    EXPECT_EQ(rig.Param("SFXVolume"), -144.0f);
}

TEST(AudioController, PauseAllLeavesTheMusicPlaying) {
    ControllerRig rig;
    rig.Start();
    auto music = rig.controller->Play(AudioId::MusicMenu, true);
    auto sound = rig.controller->Play(AudioId::IngameBallLaunch);
    // These 0.3 s let the music get past its fade and leave the 1.0 s launch sound still running,
    // so the pause has something to stop.
    rig.Frames(15);
    rig.controller->PauseAll();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    rig.controller->UnPauseAll();
    EXPECT_TRUE(sound->IsPlaying());
}

TEST(AudioController, WithoutALibraryStartUpStillEnds) {
    ControllerRig rig;
    // Takes out the in-memory loader that the rig's constructor installed, so the path is really
    // looked up.
    AudioController::SetLibraryLoader(nullptr);  // the default: by resource path
    Engine::ScopedLogCapture log;
    rig.controller->Initialize("Audio/NoSuchLibrary", nullptr);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!rig.controller->Inited() && std::chrono::steady_clock::now() < deadline) {
        rig.Frames(1);  // the file is looked for on a worker
        std::this_thread::yield();
    }
    // A failed load must still end initialisation, or code waiting on Inited would hang. Plays
    // then simply return nothing.
    EXPECT_TRUE(rig.controller->Inited());
    EXPECT_FALSE(rig.controller->Play(AudioId::IngameBallLaunch));
    EXPECT_NE(log.Text().find("Audio library Audio/NoSuchLibrary could not be loaded"), std::string::npos);
}

TEST(AudioController, SmallUsersReachTheController) {
    ControllerRig rig;
    rig.Start();
    ASSERT_EQ(rig.provider->Controller(), rig.controller);
    auto* button = Engine::GameObject::Create("Button")->AddComponent<ButtonAudioComponent>();
    button->m_audioControllerProvider = rig.provider;
    button->PlaySelectionAudio();
    button->PlayPressAudio();
    // Selection and press go through different ids, so both may sound in the same frame.
    EXPECT_EQ(rig.sound->BusyCount(), 2);

    auto* bridge = Engine::GameObject::Create("Animated")->AddComponent<AnimatorSoundBridge>();
    bridge->PlayAudioID(AudioId::IngameBallLaunch);  // no controller handed over yet
    EXPECT_EQ(rig.sound->BusyCount(), 2);
    AnimatorSoundBridge::SetServices(rig.controller);
    bridge->PlayAudioID(AudioId::IngameBallLaunch);
    EXPECT_EQ(rig.sound->BusyCount(), 3);
    // The controller was handed over through a static call, so it is taken back before the rig
    // destroys it; otherwise a later bridge could reach a dead object.
    AnimatorSoundBridge::SetServices(nullptr);

    Base::Event<> levelCreated;
    {
        // The event is declared outside this block so that it outlives the effects object, and the
        // check after the block can see that the destructor unsubscribed.
        AudioEffectsController effects(rig.controller, levelCreated);
        effects.ApplyLowpass(0.0f);
        // A lowpass value of 0 is the closed end, a 440 Hz cutoff.
        EXPECT_FLOAT_EQ(rig.Param("Lowpass"), 440.0f);
        levelCreated.Invoke();
        // The level event opens the filter again, and 0.3 s is enough for it to reach 22000 Hz.
        rig.Frames(15);
        EXPECT_FLOAT_EQ(rig.Param("Lowpass"), 22000.0f);
    }
    EXPECT_FALSE(levelCreated.HasHandlers());
}
