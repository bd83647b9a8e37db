#pragma once
// The audio controller as the game builds it (a controller object with a
// music and a sound system on objects of their own, over one mixer) under a
// frame-clocked audio engine, with a library authored in code whose clips
// are generated tones handed over by a clip source in memory.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "base/MainThreadDispatcher.h"
#include "engine/audio/AudioEngine.h"
#include "engine/content/ContentScenes.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "shell/audio/AudioController.h"

namespace AudioRigTest {

using namespace Vitrel::Audio;

// Answers each bundle on the next main-thread pump; unknown bundles as missing.
class MemoryClipSource final : public IAudioClipSource {
public:
    std::map<std::string, Clips> bundles;
    void LoadClips(const std::string& bundle, Done done) override {
        auto it = bundles.find(bundle);
        bool found = it != bundles.end();
        Clips clips = found ? it->second : Clips{};
        Base::MainThreadDispatcher::Post([done, found, clips] { done(found, clips); });
    }
};

inline std::shared_ptr<Engine::AudioClip> Tone(const std::string& name, float seconds, float hz = 440.0f) {
    const int rate = 22050;
    std::vector<float> s(static_cast<size_t>(rate * seconds));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
    return Engine::AudioClip::Create(name, std::move(s), 1, rate);
}

struct Rig {
    Engine::Application app;
    Engine::AudioEngine audio;
    std::shared_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::Create("AudioMixer");
    std::shared_ptr<AudioLibrary> library = std::make_shared<AudioLibrary>();
    std::shared_ptr<MemoryClipSource> clips = std::make_shared<MemoryClipSource>();
    std::shared_ptr<AudioControllerProvider> provider = std::make_shared<AudioControllerProvider>();
    InMemoryVolumeSettings settings;
    AudioController* controller = nullptr;
    MusicSystem* music = nullptr;
    SoundSystem* sound = nullptr;

    // Frame-clocked by default, so clip ends follow the simulated clock.
    explicit Rig(Engine::AudioEngineOptions options = {.openDevice = false}) : audio(app, options) {
        Engine::ContentScenes::Attach(app);  // asynchronous loads complete in the frame
        auto musicGroup = mixer->AddGroup("Music", "Master");
        auto sfxGroup = mixer->AddGroup("SFX", "Master");
        mixer->ExposeParameter("MasterVolume", "Master", Engine::AudioMixerSetting::Volume);
        mixer->ExposeParameter("MusicVolume", "Music", Engine::AudioMixerSetting::Volume);
        mixer->ExposeParameter("SFXVolume", "SFX", Engine::AudioMixerSetting::Volume);
        mixer->ExposeParameter("Lowpass", "Music", Engine::AudioMixerSetting::LowpassCutoff);

        auto* root = Engine::GameObject::Create("AudioController");
        music = Engine::GameObject::Create("Music", root->transform())->AddComponent<MusicSystem>();
        music->_mixerGroup = musicGroup;
        music->_volumeParamName = "MusicVolume";
        sound = Engine::GameObject::Create("Sound", root->transform())->AddComponent<SoundSystem>();
        sound->_mixerGroup = sfxGroup;
        sound->_volumeParamName = "SFXVolume";
        sound->_isSameLimited = true;
        controller = root->AddComponent<AudioController>();
        controller->_musicSystem = music;
        controller->_soundSystem = sound;
        controller->_audioProvider = provider;
        library->SetClipSource(clips);
        AudioController::SetLibraryLoader([lib = library](const std::string&, auto done) {
            Base::MainThreadDispatcher::Post([lib, done] { done(lib); });
        });
    }
    ~Rig() { AudioController::SetLibraryLoader(nullptr); }

    // An entry whose clip sits in `bundle`.
    void Add(AudioId id, AudioType type, std::shared_ptr<Engine::AudioClip> clip,
             AudioPriority priority = AudioPriority::Normal, const std::string& bundle = AudioLibrary::kAsyncBundle) {
        AudioElement e;
        e.SetId(id);
        e.SetType(type);
        e.Priority = priority;
        e.Name = ToString(id);
        clip->SetName(e.Name);
        clips->bundles[bundle].push_back(std::move(clip));
        clips->bundles.try_emplace(AudioLibrary::kSyncBundle);
        library->SetAudio(std::move(e));
    }

    void Start() {
        controller->Initialize("Audio/AudioLibrary", &settings);
        Frames(2);  // the library arrives, then its bundles are matched
    }
    void Frames(int n) { app.RunFrames(n, 1.0 / 50.0); }
    float Param(const char* name) {
        float v = 0;
        EXPECT_TRUE(mixer->GetFloat(name, v)) << name;
        return v;
    }
};

}  // namespace AudioRigTest
