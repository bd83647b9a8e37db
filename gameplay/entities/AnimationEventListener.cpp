/*
 * Raises the records that match a clip's event id, once Awake has registered the handler.
 */
#include "gameplay/entities/AnimationEventListener.h"

namespace Vitrel::Gameplay {

// The animation base starts fresh because the source's handler captures the source's this; the
// copy registers its own in Awake.
AnimationEventListener::AnimationEventListener(const AnimationEventListener& other)
    : Engine::Cloneable<AnimationEventListener>(other), Engine::AnimationTarget() {
    m_events.resize(other.m_events.size());
    for (size_t i = 0; i < m_events.size(); ++i) m_events[i].m_id = other.m_events[i].m_id;
}

void AnimationEventListener::Awake() {
    RegisterAnimationEvent("OnAnimationEvent", [this](int id) { OnAnimationEvent(id); });
}

void AnimationEventListener::OnAnimationEvent(int id) {
    // Indexes, not iterators: a handler may add records.
    for (size_t i = 0; i < m_events.size(); ++i)
        if (m_events[i].m_id == id) m_events[i].m_event.Invoke();
}

}  // namespace Vitrel::Gameplay
