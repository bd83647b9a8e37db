#pragma once
// One audio source that the sound and music systems hand out: the handle
// that Play returns. Disposing it stops and clears the source.
#include <functional>
#include <memory>
#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Ref.h"
#include "shell/audio/AudioId.h"
#include "shell/audio/AudioType.h"

namespace Vitrel::Audio {

class AudioElement;

class AudioSpeaker {
public:
    static constexpr float _pitchRandom = 0.17f;

    // Adds a new audio source to `host`.
    explicit AudioSpeaker(Engine::GameObject* host);
    virtual ~AudioSpeaker() = default;

    bool IsPaused = false;
    Audio::AudioId AudioId = Audio::AudioId::None;
    AudioPriority Priority = AudioPriority::Normal;

    bool IsPlaying() const;
    bool IsLoop() const;
    Engine::AudioSource* Source() const { return _source.get(); }

    // Effects asked for at pitch exactly 1 get a random pitch in [0.83, 1.17).
    void SetClipAndPlay(const AudioElement& element, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup, bool isLoop,
                        float pitch);
    void Clear();
    virtual void Dispose() { Clear(); }
    void Pause();
    void UnPause();
    // Playing or looping speakers go only when forced; silent ones unless paused.
    bool TryToRelease(bool force);
    // Fades the volume to 0 over `time` of game time on the owning system,
    // then clears and calls back.
    void StopWithVolumeFade(float time, std::function<void()> callback);
    void MuteSpeakerDirectly(bool enabled);

private:
    Engine::Ref<Engine::AudioSource> _source;
    Engine::Ref<Engine::GameObject> _host;
    std::mt19937_64 rnd;
};

// Moves a source's volume from `from` to `to` over `time` seconds of scaled
// time, then runs `completion`. A time of 0 or less completes at once.
Base::Routine VolumeFade(Engine::Ref<Engine::AudioSource> source, float from, float to, float time,
                         std::function<void()> completion);

}  // namespace Vitrel::Audio
