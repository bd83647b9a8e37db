/*
 * Routes play, stop and volume requests to a music system and a sound system, using an audio
 * library to turn ids into clip entries. Initialize maps audio types to systems, asks the loader
 * for the library and applies the saved volumes without waiting for the clips. Until
 * OnAudiosLoaded has run, Play queues an id it cannot find; OnAudiosLoaded then drains that queue
 * through Play. PlayEvent picks one id and also ends in Play, so it passes the same per-frame
 * check. OnDestroy cuts the ties to a pending load, the library and the provider.
 */
#include "shell/audio/AudioController.h"

#include "base/Format.h"
#include "base/MainThreadDispatcher.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "shell/audio/AudioContentTypes.h"
#include "engine/runtime/Time.h"

namespace Vitrel::Audio {
namespace {

// An id whose name is empty is shown by its number, so a value of 57 without a name reads "57" in
// the log.
std::string IdText(AudioId id) {
    const char* name = ToString(id);
    return *name ? std::string(name) : std::to_string(static_cast<int32_t>(id));
}

std::string TypeText(AudioType type) {
    const char* name = ToString(type);
    return *name ? std::string(name) : std::to_string(static_cast<int32_t>(type));
}

// The library asset by resource path, completed on the main thread; a
// failed load (already logged by the content system) answers null.
void DefaultLoader(const std::string& path, std::function<void(std::shared_ptr<AudioLibrary>)> done) {
    RegisterContentTypes();
    auto request = Engine::Resources::LoadAsync<AudioLibrary>(path);
    // `done` is called for a null library too, because the controller relies on that answer to end
    // its start-up wait.
    request->completed += [done](Engine::ResourceRequest& r) {
        auto library = r.Get<AudioLibrary>();
        if (!library) Engine::Debug::LogError(Base::Format("Audio library {0} could not be loaded", r.path()));
        done(std::move(library));
    };
}

// One loader shared by all controllers, built on first use. It is returned by reference so that
// SetLibraryLoader can replace it; a replacement affects later Initialize calls, not loads already
// requested.
AudioController::LibraryLoader& Loader() {
    static AudioController::LibraryLoader s_loader = DefaultLoader;
    return s_loader;
}

}  // namespace

void AudioController::SetLibraryLoader(LibraryLoader loader) {
    Loader() = loader ? std::move(loader) : LibraryLoader(DefaultLoader);
}

// Without a settings object, reads and writes go to a member of this controller, so those values
// end with it. A given object is held by raw pointer and must outlive its use here.
IVolumeSettings& AudioController::Settings() { return _settingsSaver ? *_settingsSaver : m_defaultSettings; }

void AudioController::Initialize(const std::string& pathToAudioLibrary, IVolumeSettings* settingsSaver) {
    // Types without a system stay out of the map, so SystemFor answers null for them. Sound,
    // Effect and Bosses share one system and therefore one volume.
    _audioSystems.clear();
    if (_musicSystem) _audioSystems[AudioType::Music] = _musicSystem;
    if (_soundSystem) {
        _audioSystems[AudioType::Sound] = _soundSystem;
        _audioSystems[AudioType::Effect] = _soundSystem;
        _audioSystems[AudioType::Bosses] = _soundSystem;
    }
    if (_audioProvider) _audioProvider->Initialize(this);

    // The callback holds a raw `this`, so it needs a separate sign of life. The token expires when
    // OnDestroy resets m_alive or the controller is destroyed, and a late answer is then dropped
    // before any member is touched.
    std::weak_ptr<bool> alive = m_alive;
    Loader()(pathToAudioLibrary, [this, alive](std::shared_ptr<AudioLibrary> library) {
        if (alive.expired()) return;  // the controller went away meanwhile
        OnLibraryArrived(std::move(library));
    });

    _settingsSaver = settingsSaver;
    auto [musicMute, musicVolume] = GetVolume(AudioType::Music);
    if (_musicSystem) _musicSystem->SetVolume(musicMute ? 0.0f : musicVolume);
    auto [soundMute, soundVolume] = GetVolume(AudioType::Sound);
    if (_soundSystem) _soundSystem->SetVolume(soundMute ? 0.0f : soundVolume);
}

// Subscribing comes before LoadAssetBundles, so the event is not missed if the clip source answers
// inside that call.
void AudioController::OnLibraryArrived(std::shared_ptr<AudioLibrary> library) {
    _audioLibrary = std::move(library);
    if (!_audioLibrary) {
        // No library: nothing will ever load, so do not keep start-up waiting.
        OnAudiosLoaded();
        return;
    }
    _audioLibrary->AudiosLoaded.Add(Base::Action(this, &AudioController::OnAudiosLoaded));
    _audioLibrary->LoadAssetBundles();
}

void AudioController::OnAudiosLoaded() {
    if (_audioLibrary) _audioLibrary->AudiosLoaded.Remove(Base::Action(this, &AudioController::OnAudiosLoaded));
    // Set before the queue is drained: a queued id that still has no clip is then logged by Play
    // instead of being queued again.
    m_inited = true;
    while (!_audiosToPlayOnInit.empty()) {
        auto [id, loop] = _audiosToPlayOnInit.front();
        _audiosToPlayOnInit.pop_front();
        Play(id, loop, 1.0f);
    }
}

AudioSystem* AudioController::SystemFor(AudioType type) const {
    auto it = _audioSystems.find(type);
    return it == _audioSystems.end() ? nullptr : it->second;
}

// Looks up the entry for the id and hands it to the system for its type. The frame is marked
// before the lookup, so a failed or queued request counts as well: two calls for one id in frame
// 120 leave at most one sound or one queue entry. The check also applies while the queue is
// drained, so an id queued twice through PlayOnInit starts once, with the loop flag of the first.
// A null result can mean a repeat, a queued play or a failure.
std::shared_ptr<AudioSpeaker> AudioController::Play(AudioId id, bool loop, float pitch) {
    int frame = Engine::Time::frameCount();
    auto played = m_audioIdPlayedFrame.find(id);
    if (played != m_audioIdPlayedFrame.end() && played->second == frame) return nullptr;
    m_audioIdPlayedFrame[id] = frame;

    AudioElement* entry = _audioLibrary ? _audioLibrary->GetAudio(id) : nullptr;
    if (entry) {
        AudioSystem* system = SystemFor(entry->Type());
        if (!system) {
            Engine::Debug::LogError(Base::Format("Unhandled AudioType: {0}", TypeText(entry->Type())));
            return nullptr;
        }
        return system->Play(*entry, loop, pitch);
    }
    if (m_inited) Engine::Debug::LogError(Base::Format("AudioController - nullref at Play {0}", IdText(id)));
    else _audiosToPlayOnInit.emplace_back(id, loop);
    return nullptr;
}

// Draws an id from the event's bag, then checks the limit, so a refused play still uses up its
// draw. The limit counts the playing clips of the whole event, not just the drawn one: with a
// limit of 2, one playing clip lets another start and two refuse it. It applies when the drawn
// entry belongs to the sound system.
std::shared_ptr<AudioSpeaker> AudioController::PlayEvent(AudioEventId id, bool loop, float pitch) {
    int frame = Engine::Time::frameCount();
    auto played = m_audioEventIdPlayedFrame.find(id);
    if (played != m_audioEventIdPlayedFrame.end() && played->second == frame) return nullptr;
    m_audioEventIdPlayedFrame[id] = frame;
    if (!_audioLibrary) return nullptr;

    AudioElement* entry = _audioLibrary->GetRandomAudioForEvent(id);
    AudioEvent* audioEvent = _audioLibrary->GetAudioEvent(id);
    if (!entry || !audioEvent) return nullptr;
    if (audioEvent->MaxMultiplesAllowed() > 0 && _soundSystem && SystemFor(entry->Type()) == _soundSystem) {
        int playing = _soundSystem->AmountPlaying(_audioLibrary->GetAllAudiosForEvent(id));
        if (playing >= audioEvent->MaxMultiplesAllowed()) return nullptr;
    }
    return Play(entry->Id(), loop, pitch);
}

void AudioController::PlayOnInit(AudioId id, bool loop) { _audiosToPlayOnInit.emplace_back(id, loop); }

void AudioController::Stop(AudioId id, float fadeTime) {
    if (_soundSystem) _soundSystem->Stop(id, fadeTime);
}

// Ids without a loaded clip are left out of the list, and Stop reaches the sound system alone, so
// music entries of an event keep playing.
void AudioController::StopEvent(AudioEventId id, float fadeTime) {
    if (!_audioLibrary) return;
    for (AudioElement* e : _audioLibrary->GetAllAudiosForEvent(id)) Stop(e->Id(), fadeTime);
}

// With no music system there is nothing to fade, so the callback runs at once and a caller waiting
// for it can go on.
void AudioController::StopMusic(AudioPriority priority, std::function<void()> callback) {
    if (_musicSystem) _musicSystem->StopMusicWithFade(priority, std::move(callback));
    else if (callback) callback();
}

void AudioController::StopAllSounds(AudioType type) {
    if (type == AudioType::Sound) {
        if (_soundSystem) _soundSystem->ReleaseAllSpeakers();
        return;
    }
    Engine::Debug::LogError("Пришла пара реализовать и это1");
}

void AudioController::StopAllLoopingSounds() {
    if (_soundSystem) _soundSystem->ReleaseAllLoopingSpeakers();
}

void AudioController::PauseAll() {
    if (_soundSystem) _soundSystem->PauseAllSpeakers();
}

void AudioController::UnPauseAll() {
    if (_soundSystem) _soundSystem->UnPauseAllSpeakers();
}

void AudioController::ApplyLowpassToMusic(float transitionTime) {
    if (_musicSystem) _musicSystem->MixerLowpass().On(transitionTime);
}

void AudioController::TurnOffLowpassOnMusic(float transitionTime) {
    if (_musicSystem) _musicSystem->MixerLowpass().Off(transitionTime);
}

void AudioController::UpdateAudioVolumeBySavedSettings() {
    // The volumes in force before the saved ones apply: music's, then sound's.
    for (const AudioSystem* system : {static_cast<const AudioSystem*>(_musicSystem), static_cast<const AudioSystem*>(_soundSystem)})
        if (system) Engine::Debug::Log(Base::Format("{0}", system->Volume()));
    // SetVolume writes the same values back to the settings it read them from. Setting Sound also
    // covers Effect and Bosses, which use the same system.
    IVolumeSettings& s = Settings();
    SetVolume(AudioType::Music, s.MusicMute(), s.MusicVolume());
    SetVolume(AudioType::Sound, s.SFXMute(), s.SFXVolume());
}

std::pair<bool, float> AudioController::GetVolume(AudioType type) {
    IVolumeSettings& s = Settings();
    switch (type) {
        case AudioType::Music: return {s.MusicMute(), s.MusicVolume()};
        case AudioType::Sound:
        case AudioType::Effect:
        case AudioType::Bosses: return {s.SFXMute(), s.SFXVolume()};
        case AudioType::None: Engine::Debug::LogError("Trying to save audio volume settings for AudioType.None"); break;
        case AudioType::All: Engine::Debug::LogError("Strange things are happening here"); break;
        default:
            Engine::Debug::LogError(
                Base::Format("Trying to save audio volume settings for unhandled AudioType:{0}", TypeText(type)));
    }
    return {false, 1.0f};
}

// Mute and volume are stored separately: muting at 0.7 sends 0 to the system but saves 0.7, so
// unmuting can restore the level. Settings are saved even when no system is present for the type.
void AudioController::SetVolume(AudioType type, bool mute, float volume) {
    if (AudioSystem* system = SystemFor(type)) system->SetVolume(mute ? 0.0f : volume);
    else Engine::Debug::LogError(Base::Format("Unhandled AudioType: {0}", TypeText(type)));
    IVolumeSettings& s = Settings();
    switch (type) {
        case AudioType::Music:
            s.SetMusicMute(mute);
            s.SetMusicVolume(volume);
            break;
        case AudioType::Sound:
        case AudioType::Effect:
        case AudioType::Bosses:
            s.SetSFXMute(mute);
            s.SetSFXVolume(volume);
            break;
        case AudioType::All:
            s.SetMusicMute(mute);
            s.SetMusicVolume(volume);
            s.SetSFXMute(mute);
            s.SetSFXVolume(volume);
            break;
        case AudioType::None: Engine::Debug::LogError("Trying to save audio volume settings for AudioType.None"); break;
        default:
            Engine::Debug::LogError(
                Base::Format("Trying to save audio volume settings for unhandled AudioType:{0}", TypeText(type)));
    }
}

void AudioController::OnDestroy() {
    // Expires the token held by a pending library callback.
    m_alive.reset();
    if (_audioLibrary) {
        _audioLibrary->AudiosLoaded.Remove(Base::Action(this, &AudioController::OnAudiosLoaded));
        _audioLibrary->Dispose();
    }
    // The provider is cleared just when it still points here, so a controller that has since taken
    // it over keeps its registration.
    if (_audioProvider && _audioProvider->Controller() == this) {
        _audioProvider->SetController(nullptr);
        _audioProvider->SetVolume(nullptr);
    }
}

}  // namespace Vitrel::Audio
