#pragma once
// A randomised sound effect: a list of candidate ids played from a shuffle
// bag, so within one pass every id plays once and no id plays twice in a
// row, also across a refill of the bag.
#include <optional>
#include <vector>

#include "shell/audio/AudioId.h"

namespace Vitrel::Audio {

class AudioElement;
class AudioLibrary;

class AudioEvent {
public:
    AudioEvent() = default;
    explicit AudioEvent(std::vector<AudioId> ids, int maxMultiplesAllowed = 0)
        : m_IDs(std::move(ids)), m_maxMultiplesAllowed(maxMultiplesAllowed) {}

    const std::vector<AudioId>& IDs() const { return m_IDs; }
    // 0 or less: no limit on simultaneous plays of the event's clips.
    int MaxMultiplesAllowed() const { return m_maxMultiplesAllowed; }

    // The next entry from the bag; null when the chosen id has no loaded clip.
    AudioElement* GetRandomAudioElement(const AudioLibrary& library);

    std::vector<AudioId> m_IDs;
    int m_maxMultiplesAllowed = 0;

private:
    AudioId NextFromBag();

    AudioId m_lastPlayedID = AudioId::None;
    std::optional<std::vector<AudioId>> m_shuffledList;
    size_t m_index = 0;
};

}  // namespace Vitrel::Audio
