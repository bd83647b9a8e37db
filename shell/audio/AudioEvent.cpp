#include "shell/audio/AudioEvent.h"

#include "core/collections/ListUtils.h"
#include "shell/audio/AudioLibrary.h"

namespace Vitrel::Audio {

AudioId AudioEvent::NextFromBag() {
    if (!m_shuffledList || m_index >= m_shuffledList->size()) {
        m_index = 0;
        m_shuffledList = m_IDs;
        Corvane::Core::ListUtils::Shuffle(*m_shuffledList);
    }
    AudioId id = (*m_shuffledList)[m_index++];
    // Only the first id of a fresh pass can equal the last one played.
    if (id == m_lastPlayedID && m_index < m_shuffledList->size()) id = (*m_shuffledList)[m_index++];
    return id;
}

AudioElement* AudioEvent::GetRandomAudioElement(const AudioLibrary& library) {
    if (m_IDs.empty()) return nullptr;
    if (m_IDs.size() == 1) return library.GetAudio(m_IDs.front());
    AudioId id = NextFromBag();
    m_lastPlayedID = id;
    return library.GetAudio(id);
}

}  // namespace Vitrel::Audio
