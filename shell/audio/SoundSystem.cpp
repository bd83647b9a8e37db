/*
 * Plays sounds on speakers that are created on demand and then reused. _audioSources owns them,
 * while _busyAudioSources holds bare pointers to those in use, so a speaker must not leave the
 * pool while marked busy. GetSpeaker marks a speaker busy, and TryReleaseSpeakers, run from
 * Update, frees it once it has ended.
 */
#include "shell/audio/SoundSystem.h"

#include <algorithm>

#include "shell/audio/AudioElement.h"

namespace Vitrel::Audio {

std::shared_ptr<AudioSpeaker> SoundSystem::Play(const AudioElement& element, bool loop, float pitch) {
    if (!CanPlayThisAudio(element)) return nullptr;
    return AudioSystem::Play(element, loop, pitch);
}

bool SoundSystem::CanPlayThisAudio(const AudioElement& element) const {
    if (!_isSameLimited) return true;
    int count = 0;
    // Only busy speakers count, because a cleared one still carries its last id. With a limit of
    // 2, one match allows another play and two refuse it.
    for (AudioSpeaker* s : _busyAudioSources)
        if (s->AudioId == element.Id()) ++count;
    return count < _maxSameSounds;
}

std::shared_ptr<AudioSpeaker> SoundSystem::GetSpeaker(AudioPriority) {
    for (const auto& s : _audioSources)
        if (!_busyAudioSources.contains(s.get())) {
            _busyAudioSources.insert(s.get());
            return s;
        }
    if (static_cast<int>(_audioSources.size()) >= _maxSpeakers) return nullptr;
    auto speaker = std::make_shared<AudioSpeaker>(gameObject());
    _audioSources.push_back(speaker);
    _busyAudioSources.insert(speaker.get());
    return speaker;
}

int SoundSystem::AmountPlaying(const std::vector<AudioElement*>& elements) const {
    int count = 0;
    // Counts speakers, so an id listed twice still adds one per speaker; null elements are
    // skipped.
    for (AudioSpeaker* s : _busyAudioSources)
        if (std::any_of(elements.begin(), elements.end(), [&](AudioElement* e) { return e && e->Id() == s->AudioId; }))
            ++count;
    return count;
}

void SoundSystem::Stop(AudioId id, float fadeTime, std::function<void()> callback) {
    // Collected first, since a stop can run the callback immediately and a callback that plays a
    // sound would change the set during the loop. The callback runs once per matching speaker.
    std::vector<AudioSpeaker*> playing;
    for (AudioSpeaker* s : _busyAudioSources)
        if (s->AudioId == id) playing.push_back(s);
    for (AudioSpeaker* s : playing) s->StopWithVolumeFade(std::max(fadeTime, _minFadeoutTime), callback);
}

void SoundSystem::ReleaseAllSpeakers() {
    for (const auto& s : _audioSources) s->TryToRelease(true);
    _busyAudioSources.clear();
}

void SoundSystem::ReleaseAllLoopingSpeakers() {
    for (const auto& s : _audioSources)
        if (s->IsLoop()) s->TryToRelease(true);
}

void SoundSystem::TryReleaseSpeakers(bool force) {
    for (auto it = _busyAudioSources.begin(); it != _busyAudioSources.end();) {
        // s_forceRelease is shared by all instances and turns even the unforced pass from Update
        // into a forced one.
        if ((*it)->TryToRelease(force || s_forceRelease)) it = _busyAudioSources.erase(it);
        else ++it;
    }
}

void SoundSystem::PauseAllSpeakers() {
    for (const auto& s : _audioSources) s->Pause();
}

void SoundSystem::UnPauseAllSpeakers() {
    for (const auto& s : _audioSources) s->UnPause();
}

}  // namespace Vitrel::Audio
