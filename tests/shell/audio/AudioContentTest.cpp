// The game's own audio content: the controller template, its mixer, the
// library and the placeholder clips of the two bundle folders.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/audio/AudioController.h"

using namespace Vitrel::Audio;

TEST(AudioContent, TheControllerTemplatePlaysTheLibrarysClips) {
    // Content types are registered before anything is loaded, as the template, the library and the
    // provider below all come through Resources by path.
    RegisterContentTypes();
    Engine::Application app;
    Engine::ContentScenes::Attach(app);
    Engine::AudioEngine audio(app, {.openDevice = false});
    Engine::ScopedLogCapture log;

    auto tmpl = Engine::Resources::Load<Engine::Template>("Audio/AudioController");
    ASSERT_TRUE(tmpl && tmpl->root());
    Engine::GameObject* object = tmpl->Instantiate();
    auto* controller = object->GetComponent<AudioController>();
    ASSERT_TRUE(controller);
    ASSERT_TRUE(controller->_musicSystem && controller->_soundSystem);
    EXPECT_EQ(controller->_musicSystem->gameObject()->parentObject(), object);  // pointed into the copy

    InMemoryVolumeSettings settings;
    settings.SetMusicVolume(0.5f);
    controller->Initialize("Audio/AudioLibrary", &settings);
    controller->Play(AudioId::MusicMenu, true);  // asked for before anything has loaded
    // Real time bounds the wait, because loading finishes on its own schedule while the simulated
    // clock moves 0.02 s a frame. A load that never ends leaves the loop at the deadline, and the
    // assert after it reports that.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!controller->Inited() && std::chrono::steady_clock::now() < deadline) {
        app.RunFrames(1, 0.02);
        std::this_thread::yield();
    }
    ASSERT_TRUE(controller->Inited());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();

    // Loading the provider by path has to yield the very object the instantiated controller
    // registered itself with, or Controller() would not match.
    auto provider = Engine::Resources::Load<AudioControllerProvider>("Audio/AudioControllerProvider");
    ASSERT_TRUE(provider);
    EXPECT_EQ(provider->Controller(), controller);

    auto mixer = controller->_musicSystem->MixerGroup()->audioMixer();
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", db));
    // The saved 0.5 reaches the mixer as 40 * log10(0.5), about -12.04 dB, so the volume curve is
    // steeper than plain amplitude, which would give -6.02.
    EXPECT_NEAR(db, -12.04f, 0.01f);

    app.RunFrames(15, 0.02);  // the queued music starts after the (empty) fade-out
    auto music = controller->Play(AudioId::MusicMenu, true);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Source()->clip()->name(), "MusicMenu");
    EXPECT_TRUE(controller->PlayEvent(AudioEventId::UIButtonPress));
    EXPECT_TRUE(controller->Play(AudioId::IngameBallHitBat));
    // Only the button press and the bat hit count here; the music plays in the other system.
    EXPECT_EQ(controller->_soundSystem->BusyCount(), 2);
    Engine::Object::DestroyImmediate(object);
    // Destroying the controller has to clear the provider's pointer, as the provider lives on
    // after it.
    EXPECT_EQ(provider->Controller(), nullptr);
}
