/*
 * Keeps the authored clip entries and gives out those whose clip has been loaded. LoadAssetBundles
 * requests two bundles; each answer goes to MatchBundle, which attaches clips by name and adds the
 * entries to the index that GetAudio searches. The second answer raises AudiosLoaded. Dispose
 * undoes the matching but keeps the authored tables, so the library can be loaded again.
 */
#include "shell/audio/AudioLibrary.h"

#include "base/Assert.h"
#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "shell/audio/FolderAudioClipSource.h"

namespace Vitrel::Audio {

namespace {
std::string IdText(AudioId id) {
    const char* name = ToString(id);
    return *name ? std::string(name) : std::to_string(static_cast<int32_t>(id));
}
}  // namespace

AudioLibrary::AudioLibrary()
    : m_clipSource(std::make_shared<FolderAudioClipSource>(FolderAudioClipSource::DefaultRoot())) {}

// The keys come from the element itself, so they agree with its Type and Id. An entry with the
// same pair is replaced.
void AudioLibrary::SetAudio(AudioElement element) {
    AudioType type = element.Type();
    AudioId id = element.Id();
    _audios[type][id] = std::move(element);
}

void AudioLibrary::SetAudioEvent(AudioEventId id, AudioEvent audioEvent) { _audioEvents[id] = std::move(audioEvent); }

void AudioLibrary::LoadAssetBundles() {
    if (m_loading || AreAudiosLoaded()) return;
    m_loading = true;
    // The platform logo bundle shares the scope of the audio bundles; clip
    // folders have no logos, so only the two audio bundles are read here.
    std::weak_ptr<AudioLibrary> weak = weak_from_this();
    if (!VITREL_CHECK(!weak.expired())) return;  // libraries are held by shared_ptr
    // Each answer carries the generation it was asked under. If a load starts at 0 and Dispose
    // raises the counter to 1, its late answers no longer match and are dropped.
    uint32_t generation = m_loadGeneration;
    auto match = [weak, generation](const std::string& bundle, bool sync) {
        return [weak, generation, bundle, sync](bool found, IAudioClipSource::Clips clips) {
            auto self = weak.lock();
            if (self && self->m_loadGeneration == generation) self->MatchBundle(bundle, sync, found, clips);
        };
    };
    m_clipSource->LoadClips(kSyncBundle, match(kSyncBundle, true));
    m_clipSource->LoadClips(kAsyncBundle, match(kAsyncBundle, false));
}

void AudioLibrary::MatchBundle(const std::string& bundle, bool sync, bool found,
                               const IAudioClipSource::Clips& clips) {
    if (!found) m_missingBundles.push_back(bundle);
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> byName;
    // If two clips in a bundle share a name, the later one wins.
    for (const auto& clip : clips) byName[clip->name()] = clip;
    for (auto& [type, entries] : _audios)
        for (auto& [id, element] : entries) {
            auto it = byName.find(element.Name);
            if (it == byName.end()) continue;
            element.Clip = it->second;
            // The index points into _audios, whose map nodes stay put when others are added.
            // emplace keeps an existing entry, so an id listed under two types resolves to the
            // first one matched.
            _audioElements.emplace(element.Id(), &element);
        }
    (sync ? _syncLoaded : _asyncLoaded) = true;
    TryToInvokeAudiosLoaded();
}

void AudioLibrary::TryToInvokeAudiosLoaded() {
    // The first bundle to answer stops here; the second goes on.
    if (!AreAudiosLoaded()) return;
    m_loading = false;
    if (m_missingBundles.size() == 1)
        Engine::Debug::LogError(Base::Format("Audio bundle {0} could not be loaded; the game goes on without its sounds",
                                             m_missingBundles[0]));
    else if (m_missingBundles.size() > 1)
        Engine::Debug::LogError(Base::Format(
            "Audio bundles {0} and {1} could not be loaded; the game goes on without their sounds",
            m_missingBundles[0], m_missingBundles[1]));
    m_missingBundles.clear();
    // Handlers run from a copy after the event is cleared, so one can unsubscribe or subscribe
    // again without changing the list being run. Each subscription thus serves one load.
    Base::Event<> handlers = AudiosLoaded;
    AudiosLoaded.Clear();
    handlers.Invoke();
}

void AudioLibrary::Dispose() {
    ++m_loadGeneration;
    m_loading = false;
    _syncLoaded = _asyncLoaded = false;
    m_missingBundles.clear();
    _audioElements.clear();
    for (auto& [type, entries] : _audios)
        for (auto& [id, element] : entries) element.Clip.reset();
}

// Searches matched entries, so an authored id whose clip did not arrive gives null and a log line.
// None gives null silently.
AudioElement* AudioLibrary::GetAudio(AudioId id) const {
    if (id == AudioId::None) return nullptr;
    auto it = _audioElements.find(id);
    if (it != _audioElements.end()) return it->second;
    Engine::Debug::Log(Base::Format("No audioclip for id {0}", IdText(id)));
    return nullptr;
}

AudioEvent* AudioLibrary::GetAudioEvent(AudioEventId id) {
    if (id == AudioEventId::None) return nullptr;
    auto it = _audioEvents.find(id);
    return it == _audioEvents.end() ? nullptr : &it->second;
}

// Each call advances the event's shuffle bag, even if the caller then plays nothing.
AudioElement* AudioLibrary::GetRandomAudioForEvent(AudioEventId id) {
    AudioEvent* e = GetAudioEvent(id);
    return e ? e->GetRandomAudioElement(*this) : nullptr;
}

// Ids without a clip are skipped, and an id listed twice appears twice. The pointers refer to
// entries owned by this library.
std::vector<AudioElement*> AudioLibrary::GetAllAudiosForEvent(AudioEventId id) {
    std::vector<AudioElement*> out;
    if (AudioEvent* e = GetAudioEvent(id))
        for (AudioId a : e->IDs())
            if (AudioElement* element = GetAudio(a)) out.push_back(element);
    return out;
}

}  // namespace Vitrel::Audio
