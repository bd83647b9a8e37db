/*
 * Chooses how a track starts: over muted lower priorities, after a fade, or directly. All three
 * paths end in AudioSystem::Play, which comes back to GetSpeaker for the one speaker of that
 * priority. _cachedMusic remembers the last requested id, and a coroutine on this component waits
 * for a High piece to end.
 */
#include "shell/audio/MusicSystem.h"

#include "base/Exceptions.h"
#include "shell/audio/AudioElement.h"

namespace Vitrel::Audio {

std::shared_ptr<AudioSpeaker> MusicSystem::GetSpeaker(AudioPriority priority) {
    auto& speaker = _musicSpeakers[priority];
    if (!speaker) speaker = std::make_shared<AudioSpeaker>(gameObject());
    return speaker;
}

std::shared_ptr<AudioSpeaker> MusicSystem::Play(const AudioElement& element, bool loop, float) {
    // Asking again for the current track returns its speaker without restarting it.
    if (element.Id() == _cachedMusic) return _cachedMusicDisposable;
    if (element.Priority == AudioPriority::High) {
        PlayHighPriority(element);
    } else if (_changeMusicWithFade) {
        // The element lives in the library for the whole run; keep a copy of
        // what the delayed start needs all the same.
        AudioElement next = element;
        StopMusicWithFade(element.Priority, [this, next, loop] { AudioSystem::Play(next, loop, 1.0f); });
    } else {
        AudioSystem::Play(element, loop, 1.0f);
    }
    // Set after the branches, because StopMusicWithFade resets the id to None. The speaker is the
    // one the delayed start will use, so the caller gets it before the new track is heard.
    _cachedMusic = element.Id();
    _cachedMusicDisposable = GetSpeaker(element.Priority);
    return _cachedMusicDisposable;
}

void MusicSystem::StopMusicWithFade(AudioPriority priority, std::function<void()> callback) {
    auto it = _musicSpeakers.find(priority);
    if (it != _musicSpeakers.end() && it->second) {
        it->second->StopWithVolumeFade(_minFadeoutTime, std::move(callback));
        _cachedMusic = AudioId::None;
    } else if (callback) {
        // With no speaker at this priority there is nothing to fade, so the first track starts at
        // once.
        callback();
    }
}

// For High (1) this reaches Normal (2) and Low (3), but not the High speaker itself.
void MusicSystem::MuteLowerThan(AudioPriority priority, bool mute) {
    for (auto& [p, speaker] : _musicSpeakers)
        if (static_cast<int>(p) > static_cast<int>(priority) && speaker) speaker->MuteSpeakerDirectly(mute);
}

void MusicSystem::PlayHighPriority(const AudioElement& element) {
    MuteLowerThan(element.Priority, true);
    auto speaker = AudioSystem::Play(element, false, 1.0f);
    // Ends the previous watcher, which waits on the same High speaker, so only one is left to
    // release it and unmute the others.
    StopCoroutineObj(_coroutine);
    _coroutine = StartCoroutine(WatchHighPriority(speaker, element.Priority));
}

Base::Routine MusicSystem::WatchHighPriority(std::shared_ptr<AudioSpeaker> speaker, AudioPriority priority) {
    while (speaker && (speaker->IsPlaying() || speaker->IsPaused)) co_yield Base::NextFrame{};
    // The wait also lasts through a pause, so lower tracks stay muted meanwhile. By now the
    // speaker is silent and not paused, so an unforced release is enough.
    if (speaker) speaker->TryToRelease(false);
    MuteLowerThan(priority, false);
    _coroutine = {};
}

void MusicSystem::PauseAllSpeakers() {
    for (auto& [p, speaker] : _musicSpeakers) speaker->Pause();
}

void MusicSystem::UnPauseAllSpeakers() {
    for (auto& [p, speaker] : _musicSpeakers) speaker->UnPause();
}

MixerParameterSetter& MusicSystem::MixerLowpass() {
    // Made on first use, once the authored mixer group is in place.
    if (!_mixerLowpass) _mixerLowpass.emplace(_mixerGroup ? _mixerGroup->audioMixer() : nullptr, this);
    return *_mixerLowpass;
}

Engine::Coroutine MusicSystem::WaitForSeconds(float, Base::Action) { throw Base::NotImplementedException(); }

}  // namespace Vitrel::Audio
