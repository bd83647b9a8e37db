#pragma once
// The base of the sound and music systems: a scene component that turns
// library entries into playing speakers and carries one mixer group's
// volume, given linearly and written to the mixer in dB.
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Component.h"
#include "shell/audio/AudioSpeaker.h"

namespace Vitrel::Audio {

class AudioElement;

class AudioSystem : public Engine::Behaviour {
public:
    virtual std::shared_ptr<Engine::AudioMixerGroup> MixerGroup() const { return _masterMixerGroup; }
    virtual std::string VolumeParamName() const { return _masterVolumeParamName; }
    virtual std::shared_ptr<AudioSpeaker> Play(const AudioElement& element, bool loop, float pitch);
    virtual std::shared_ptr<AudioSpeaker> GetSpeaker(AudioPriority priority) {
        (void)priority;
        return nullptr;
    }
    virtual void PauseAllSpeakers() = 0;
    virtual void UnPauseAllSpeakers() = 0;

    float Volume() const { return m_volume; }
    // 40 × log10(v) dB for v > 0 (0.5 gives about -12.04 dB), -144 dB otherwise.
    void SetVolume(float v);
    void Initialize(float volume) { SetVolume(volume); }
    static float VolumeToDecibels(float v);

    // Volume steps kept in the stored settings under "snd_vol_key" and
    // "msc_vol_key", read on first use (0 when absent); setting one changes
    // only the cached value.
    class VolumeChanger {
    public:
        static constexpr int kUnread = -666;
        int SoundVolume() { return Read(m_soundVolume, "snd_vol_key"); }
        void SetSoundVolume(int value) { m_soundVolume = value; }
        int MusicVolume() { return Read(m_musicVolume, "msc_vol_key"); }
        void SetMusicVolume(int value) { m_musicVolume = value; }

    private:
        static int Read(int& cached, const char* key);
        int m_soundVolume = kUnread;
        int m_musicVolume = kUnread;
    };

    std::shared_ptr<Engine::AudioMixerGroup> _masterMixerGroup;
    float _minFadeoutTime = 0.2f;
    std::string _masterVolumeParamName = "MasterVolume";

protected:
    AudioSystem() = default;
    // Copies the authored fields only (template instances).
    AudioSystem(const AudioSystem& other)
        : Behaviour(other),
          _masterMixerGroup(other._masterMixerGroup),
          _minFadeoutTime(other._minFadeoutTime),
          _masterVolumeParamName(other._masterVolumeParamName) {}
    float m_volume = 1.0f;
};

}  // namespace Vitrel::Audio
