#pragma once
// The audio controller component: owns the sound and music systems and the
// audio library, plays ids and events (each at most once per frame), queues
// plays asked for before the clips are loaded and plays them, at pitch 1,
// once they are, and keeps the saved volumes.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/runtime/Component.h"
#include "shell/audio/AudioLibrary.h"
#include "shell/audio/IAudioController.h"
#include "shell/audio/IVolumeSettings.h"
#include "shell/audio/MusicSystem.h"
#include "shell/audio/SoundSystem.h"

namespace Vitrel::Audio {

class AudioController : public Engine::Behaviour, public IAudioController, public IVolumeManager {
public:
    AudioController() = default;
    // Copies the authored references only (template instances).
    AudioController(const AudioController& other)
        : Behaviour(other),
          IAudioController(),
          IVolumeManager(),
          _musicSystem(other._musicSystem),
          _soundSystem(other._soundSystem),
          _audioProvider(other._audioProvider) {}
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        return std::make_unique<AudioController>(*this);
    }

    // How the library asset arrives: by resource path, answered later on the
    // main thread (null when it cannot be loaded).
    using LibraryLoader =
        std::function<void(const std::string& path, std::function<void(std::shared_ptr<AudioLibrary>)> done)>;
    // An empty loader restores the default.
    static void SetLibraryLoader(LibraryLoader loader);

    // Settings may be null: the controller then keeps them in memory.
    void Initialize(const std::string& pathToAudioLibrary, IVolumeSettings* settingsSaver);

    bool Inited() const override { return m_inited; }
    void StopAllSounds(AudioType type) override;
    void StopAllLoopingSounds() override;
    void StopMusic(AudioPriority priority, std::function<void()> callback = {}) override;
    std::shared_ptr<AudioSpeaker> Play(AudioId id, bool loop = false, float pitch = 1.0f) override;
    std::shared_ptr<AudioSpeaker> PlayEvent(AudioEventId id, bool loop = false, float pitch = 1.0f) override;
    void PlayOnInit(AudioId id, bool loop = false) override;
    void Stop(AudioId id, float fadeTime = 0.0f) override;
    void StopEvent(AudioEventId id, float fadeTime = 0.0f) override;
    void PauseAll() override;
    void UnPauseAll() override;
    void ApplyLowpassToMusic(float transitionTime) override;
    void TurnOffLowpassOnMusic(float transitionTime) override;
    void UpdateAudioVolumeBySavedSettings() override;
    std::pair<bool, float> GetVolume(AudioType type) override;
    void SetVolume(AudioType type, bool mute, float volume) override;

    const std::shared_ptr<AudioLibrary>& Library() const { return _audioLibrary; }

    void OnDestroy() override;

    // Authored references.
    MusicSystem* _musicSystem = nullptr;
    SoundSystem* _soundSystem = nullptr;
    std::shared_ptr<AudioControllerProvider> _audioProvider;

private:
    void OnLibraryArrived(std::shared_ptr<AudioLibrary> library);
    void OnAudiosLoaded();
    AudioSystem* SystemFor(AudioType type) const;
    IVolumeSettings& Settings();

    std::shared_ptr<AudioLibrary> _audioLibrary;
    std::map<AudioType, AudioSystem*> _audioSystems;
    bool m_inited = false;
    std::deque<std::pair<AudioId, bool>> _audiosToPlayOnInit;
    std::map<AudioId, int> m_audioIdPlayedFrame;
    std::map<AudioEventId, int> m_audioEventIdPlayedFrame;
    IVolumeSettings* _settingsSaver = nullptr;
    InMemoryVolumeSettings m_defaultSettings;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Vitrel::Audio
