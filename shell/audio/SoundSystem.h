#pragma once
// Short and looping sounds from a bounded pool of speakers. Ended one-shot
// speakers return to the pool in the release pass of every frame; when all
// speakers are busy and the pool is full, a new sound is dropped.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/audio/AudioSystem.h"

namespace Vitrel::Audio {

class SoundSystem : public AudioSystem {
public:
    SoundSystem() = default;
    // Copies the authored fields; the copy starts with an empty pool.
    SoundSystem(const SoundSystem& other)
        : AudioSystem(other),
          _mixerGroup(other._mixerGroup),
          _volumeParamName(other._volumeParamName),
          _maxSpeakers(other._maxSpeakers),
          _maxSameSounds(other._maxSameSounds),
          _isSameLimited(other._isSameLimited) {}
    std::unique_ptr<Engine::Component> CloneComponent() const override { return std::make_unique<SoundSystem>(*this); }

    std::shared_ptr<Engine::AudioMixerGroup> MixerGroup() const override { return _mixerGroup; }
    std::string VolumeParamName() const override { return _volumeParamName; }
    std::shared_ptr<AudioSpeaker> Play(const AudioElement& element, bool loop, float pitch) override;
    std::shared_ptr<AudioSpeaker> GetSpeaker(AudioPriority priority) override;
    void PauseAllSpeakers() override;
    void UnPauseAllSpeakers() override;

    // With the same-sound limit on, false once _maxSameSounds busy speakers play the id.
    bool CanPlayThisAudio(const AudioElement& element) const;
    // Busy speakers playing any of the elements' ids.
    int AmountPlaying(const std::vector<AudioElement*>& elements) const;
    void Stop(AudioId id, float fadeTime, std::function<void()> callback = {});
    void ReleaseAllSpeakers();
    void ReleaseAllLoopingSpeakers();
    void TryReleaseSpeakers(bool force);

    int BusyCount() const { return static_cast<int>(_busyAudioSources.size()); }
    int PoolSize() const { return static_cast<int>(_audioSources.size()); }

    void Update() override { TryReleaseSpeakers(false); }

    std::shared_ptr<Engine::AudioMixerGroup> _mixerGroup;
    std::string _volumeParamName;
    int _maxSpeakers = 30;
    int _maxSameSounds = 2;
    bool _isSameLimited = false;
    static inline bool s_forceRelease = false;

private:
    std::vector<std::shared_ptr<AudioSpeaker>> _audioSources;
    std::set<AudioSpeaker*> _busyAudioSources;
};

}  // namespace Vitrel::Audio
