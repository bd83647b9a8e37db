#pragma once
// The authored map from ids to clip entries (grouped by audio type) and from
// event ids to events. Loading matches the clips of the two audio bundles to
// the entries by name and raises AudiosLoaded once both are matched. A
// bundle that is missing or fails to load counts as matched with no clips
// (an error is logged), so the loading always ends.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/content/Asset.h"
#include "shell/audio/AudioElement.h"
#include "shell/audio/AudioEvent.h"
#include "shell/audio/AudioEventId.h"
#include "shell/audio/IAudioClipSource.h"

namespace Vitrel::Audio {

using AudioDictionary = std::map<AudioId, AudioElement>;
using AudioTypesDictionary = std::map<AudioType, AudioDictionary>;
using AudioEventDictionary = std::map<AudioEventId, AudioEvent>;

class AudioLibrary : public Engine::DataAsset, public std::enable_shared_from_this<AudioLibrary> {
public:
    static constexpr const char* kSyncBundle = "audiobundlesync";
    static constexpr const char* kAsyncBundle = "audiobundle";
    static constexpr const char* kLogoBundle = "logos.lumora";

    AudioLibrary();

    // Authoring in code (content fills the same tables).
    void SetAudio(AudioElement element);
    void SetAudioEvent(AudioEventId id, AudioEvent audioEvent);
    // Where bundle clips come from; the content folders by default.
    void SetClipSource(std::shared_ptr<IAudioClipSource> source) { m_clipSource = std::move(source); }

    bool AreAudiosLoaded() const { return _syncLoaded && _asyncLoaded; }
    Base::Event<> AudiosLoaded;

    // Starts matching both bundles and returns at once. Init does the same.
    void LoadAssetBundles();
    void Init() { LoadAssetBundles(); }
    // Releases the loaded clips; answers still on their way are ignored.
    void Dispose();
    void TryToInvokeAudiosLoaded();

    AudioElement* GetAudio(AudioId id) const;
    AudioEvent* GetAudioEvent(AudioEventId id);
    AudioElement* GetRandomAudioForEvent(AudioEventId id);
    std::vector<AudioElement*> GetAllAudiosForEvent(AudioEventId id);

    AudioTypesDictionary _audios;
    AudioEventDictionary _audioEvents;

private:
    void MatchBundle(const std::string& bundle, bool sync, bool found, const IAudioClipSource::Clips& clips);

    std::map<AudioId, AudioElement*> _audioElements;
    bool _syncLoaded = false;
    bool _asyncLoaded = false;
    bool m_loading = false;
    // The bundles of this load that did not come, told in one line once
    // both have answered.
    std::vector<std::string> m_missingBundles;
    uint32_t m_loadGeneration = 0;
    std::shared_ptr<IAudioClipSource> m_clipSource;
};

}  // namespace Vitrel::Audio
