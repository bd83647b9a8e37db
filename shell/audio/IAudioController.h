#pragma once
// The one entry through which the game plays, stops and pauses sounds and
// music by id, and reads and changes the player's volumes.
#include <functional>
#include <memory>
#include <utility>

#include "engine/content/Asset.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/AudioId.h"
#include "shell/audio/AudioSpeaker.h"
#include "shell/audio/AudioType.h"

namespace Vitrel::Audio {

class IAudioController {
public:
    virtual ~IAudioController() = default;
    virtual bool Inited() const = 0;
    virtual void StopAllSounds(AudioType type) = 0;
    virtual void StopAllLoopingSounds() = 0;
    virtual void StopMusic(AudioPriority priority, std::function<void()> callback = {}) = 0;
    // The speaker playing the sound (Dispose stops it), or null.
    virtual std::shared_ptr<AudioSpeaker> Play(AudioId id, bool loop = false, float pitch = 1.0f) = 0;
    virtual std::shared_ptr<AudioSpeaker> PlayEvent(AudioEventId id, bool loop = false, float pitch = 1.0f) = 0;
    virtual void PlayOnInit(AudioId id, bool loop = false) = 0;
    virtual void Stop(AudioId id, float fadeTime = 0.0f) = 0;
    virtual void StopEvent(AudioEventId id, float fadeTime = 0.0f) = 0;
    virtual void PauseAll() = 0;
    virtual void UnPauseAll() = 0;
    virtual void ApplyLowpassToMusic(float transitionTime) = 0;
    virtual void TurnOffLowpassOnMusic(float transitionTime) = 0;
    virtual void UpdateAudioVolumeBySavedSettings() = 0;
};

class IVolumeManager {
public:
    virtual ~IVolumeManager() = default;
    // (mute, volume)
    virtual std::pair<bool, float> GetVolume(AudioType type) = 0;
    virtual void SetVolume(AudioType type, bool mute, float volume) = 0;
};

// The shared asset through which authored objects reach the controller.
class AudioControllerProvider : public Engine::DataAsset {
public:
    IAudioController* Controller() const { return m_controller; }
    IVolumeManager* Volume() const { return m_volume; }
    void SetController(IAudioController* controller) { m_controller = controller; }
    void SetVolume(IVolumeManager* volume) { m_volume = volume; }
    template <typename C>
    void Initialize(C* controller) {
        m_controller = controller;
        m_volume = controller;
    }

private:
    IAudioController* m_controller = nullptr;
    IVolumeManager* m_volume = nullptr;
};

}  // namespace Vitrel::Audio
