#pragma once
// Music: one speaker per priority. A track change at Normal or Low priority
// fades the old track out before the new one starts on the same speaker; a
// High-priority piece plays once over the lower priorities, which keep
// playing muted and are unmuted when it ends. Owns the music low-pass.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/audio/AudioSystem.h"
#include "shell/audio/MixerParameterSetter.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Audio {

class MusicSystem : public AudioSystem, public Mirel::Common::ICoroutineProvider {
public:
    MusicSystem() = default;
    // Copies the authored fields; the copy has no speakers yet.
    MusicSystem(const MusicSystem& other)
        : AudioSystem(other),
          Mirel::Common::ICoroutineProvider(),
          _mixerGroup(other._mixerGroup),
          _volumeParamName(other._volumeParamName),
          _changeMusicWithFade(other._changeMusicWithFade) {}
    std::unique_ptr<Engine::Component> CloneComponent() const override { return std::make_unique<MusicSystem>(*this); }

    std::shared_ptr<Engine::AudioMixerGroup> MixerGroup() const override { return _mixerGroup; }
    std::string VolumeParamName() const override { return _volumeParamName; }
    std::shared_ptr<AudioSpeaker> Play(const AudioElement& element, bool loop, float pitch) override;
    std::shared_ptr<AudioSpeaker> GetSpeaker(AudioPriority priority) override;
    void PauseAllSpeakers() override;
    void UnPauseAllSpeakers() override;

    void StopMusicWithFade(AudioPriority priority, std::function<void()> callback = {});
    // The low-pass over this system's mixer ("Lowpass": 440 on, 22000 off).
    MixerParameterSetter& MixerLowpass();

    Engine::Coroutine StartCoroutine(Base::Routine routine) override { return Behaviour::StartCoroutine(std::move(routine)); }
    void StopCoroutineObj(Engine::Coroutine handle) override { Behaviour::StopCoroutine(handle); }
    // Not available on the music system: throws NotImplementedException.
    Engine::Coroutine WaitForSeconds(float seconds, Base::Action action) override;

    std::shared_ptr<Engine::AudioMixerGroup> _mixerGroup;
    std::string _volumeParamName;
    bool _changeMusicWithFade = true;

private:
    void PlayHighPriority(const AudioElement& element);
    Base::Routine WatchHighPriority(std::shared_ptr<AudioSpeaker> speaker, AudioPriority priority);
    void MuteLowerThan(AudioPriority priority, bool mute);

    std::map<AudioPriority, std::shared_ptr<AudioSpeaker>> _musicSpeakers;
    AudioId _cachedMusic = AudioId::None;
    std::shared_ptr<AudioSpeaker> _cachedMusicDisposable;
    Engine::Coroutine _coroutine;
    std::optional<MixerParameterSetter> _mixerLowpass;
};

}  // namespace Vitrel::Audio
