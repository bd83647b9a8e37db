/*
 * Drives one audio source through play, pause, fade and clear. SetClipAndPlay sets up and starts
 * the source, and Clear returns it to the state the next play relies on: volume 1, unmuted, no
 * clip. IsPaused is kept beside the source so that TryToRelease can tell a paused speaker from a
 * finished one.
 */
#include "shell/audio/AudioSpeaker.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "shell/audio/AudioElement.h"
#include "shell/audio/AudioSystem.h"

namespace Vitrel::Audio {

AudioSpeaker::AudioSpeaker(Engine::GameObject* host)
    : _host(host), rnd(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    if (host) _source = host->AddComponent<Engine::AudioSource>();
}

bool AudioSpeaker::IsPlaying() const { return _source && _source->isPlaying(); }
bool AudioSpeaker::IsLoop() const { return _source && _source->loop(); }

void AudioSpeaker::SetClipAndPlay(const AudioElement& element, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup,
                                  bool isLoop, float pitch) {
    AudioId = element.Id();
    Priority = element.Priority;
    if (!_source) return;
    _source->SetLoop(isLoop);
    _source->SetOutputAudioMixerGroup(std::move(mixerGroup));
    _source->SetClip(element.Clip);
    // A pitch of exactly 1 counts as no special wish. With r = 0.25 the result is 0.25 * 0.17 * 2
    // + 0.83 = 0.915.
    if (pitch == 1.0f && element.Type() == AudioType::Effect) {
        float r = static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(rnd));
        pitch = r * _pitchRandom * 2.0f + 0.83f;
    }
    _source->SetPitch(pitch);
    _source->Play();
    IsPaused = false;
}

// Pitch and mixer group stay as they are, since SetClipAndPlay sets both for each clip.
void AudioSpeaker::Clear() {
    if (_source) {
        _source->Stop();
        _source->SetLoop(false);
        _source->SetVolume(1.0f);
        _source->SetClip(nullptr);
        _source->SetMute(false);
    }
    IsPaused = false;
}

void AudioSpeaker::Pause() {
    // Flags only a speaker that was playing, so UnPause passes over silent ones.
    if (IsPaused || !IsPlaying()) return;
    IsPaused = true;
    _source->Pause();
}

void AudioSpeaker::UnPause() {
    if (!IsPaused) return;
    IsPaused = false;
    if (_source) _source->UnPause();
}

bool AudioSpeaker::TryToRelease(bool force) {
    bool release = (IsLoop() || IsPlaying()) ? force : (force || !IsPaused);
    if (release) Clear();
    return release;
}

void AudioSpeaker::StopWithVolumeFade(float time, std::function<void()> callback) {
    AudioSystem* owner = _host ? _host->GetComponent<AudioSystem>() : nullptr;
    if (!owner || !_source) {
        Clear();
        if (callback) callback();
        return;
    }
    // Clear runs before the callback, so a callback that starts a new clip on this speaker is not
    // cut off and plays at volume 1 instead of the faded 0. The routine holds a bare this, so the
    // speaker has to live until the fade ends.
    owner->StartCoroutine(VolumeFade(_source, _source->volume(), 0.0f, time, [this, callback = std::move(callback)] {
        Clear();
        if (callback) callback();
    }));
}

void AudioSpeaker::MuteSpeakerDirectly(bool enabled) {
    if (_source) _source->SetMute(enabled);
}

Base::Routine VolumeFade(Engine::Ref<Engine::AudioSource> source, float from, float to, float time,
                         std::function<void()> completion) {
    float elapsed = 0.0f;
    while (true) {
        // Tested before the division, so a time of 0 is never a divisor. From 0.8 to 0 over 0.2 s,
        // the volume after 0.05 s is 0.8 - 0.25 * 0.8 = 0.6. If the source goes away, the
        // completion still runs on time.
        if (elapsed >= time) {
            if (source) source->SetVolume(to);
            if (completion) completion();
            co_return;
        }
        if (source) source->SetVolume(from + std::clamp(elapsed / time, 0.0f, 1.0f) * (to - from));
        co_yield Base::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
}

}  // namespace Vitrel::Audio
