#pragma once
// Plays one clip at a time on its scene object: looping or once, at a pitch
// (which also changes speed) and volume, muted or not, into a mixer group
// (or straight to the output when it has none). Sources play through the
// current audio engine; without one, Play does nothing.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Component.h"

namespace Engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    std::unique_ptr<Component> CloneComponent() const override { return std::make_unique<AudioSource>(*this); }

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return m_loop; }
    void SetLoop(bool value);
    float pitch() const { return m_pitch; }
    void SetPitch(float value);
    float volume() const { return m_volume; }
    void SetVolume(float value);  // clamped to [0, 1]
    bool mute() const { return m_mute; }
    void SetMute(bool value);
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return m_output; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Starts the clip from its beginning (no clip: nothing plays).
    void Play();
    // Pause keeps the position; UnPause goes on from it.
    void Pause();
    void UnPause();
    void Stop();
    // True while the clip sounds: started, not paused, not stopped and not
    // run to its end.
    bool isPlaying() const;

    void OnDisable() override;
    void OnDestroy() override;

private:
    class AudioEngine* Engine() const;
    bool Ended() const;
    void Push();
    void ReleaseVoice();

    std::shared_ptr<AudioClip> m_clip;
    std::shared_ptr<AudioMixerGroup> m_output;
    bool m_loop = false;
    float m_pitch = 1.0f;
    float m_volume = 1.0f;
    bool m_mute = false;
    bool m_playing = false;
    bool m_paused = false;
    uint32_t m_playId = 0;
    int m_voice = -1;
    uint64_t m_engineSerial = 0;
};

}  // namespace Engine
