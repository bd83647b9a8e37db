/*
 * Keeps subscribers in a list of slots, with an index from callback hash to the positions of live
 * slots. Removing one stamps its slot with the current tick number and takes it out of the index.
 * Sweep later frees callbacks and compacts the list, once no walk is under way. Tick walks the
 * slots, then drains the one-shot queue.
 */
#include "shell/frame/CallbackChannel.h"

namespace Vitrel {

void CallbackChannel::Subscribe(Base::Action callback) {
    Unsubscribe(callback);
    // Taken before the move below, which gives the callback away.
    const size_t hash = callback.Hash();
    m_slots.push_back({std::move(callback), kLive});
    m_index.emplace(hash, m_slots.size() - 1);
    ++m_live;
}

void CallbackChannel::Unsubscribe(const Base::Action& callback) {
    auto [first, last] = m_index.equal_range(callback.Hash());
    while (first != last) {
        // Different callbacks can share a hash, so equality decides.
        if (m_slots[first->second].callback == callback) {
            Remove(first->second);
            first = m_index.erase(first);
        } else {
            ++first;
        }
    }
    if (m_tickDepth == 0) Sweep();
}

void CallbackChannel::Remove(size_t slot) {
    Slot& s = m_slots[slot];
    s.removedAt = m_ticks;
    --m_live;
    ++m_removed;
    // A running tick may still call it; otherwise let its captures go now.
    if (m_tickDepth > 0)
        m_removedInTick.push_back(slot);
    else
        s.callback = {};
}

void CallbackChannel::Sweep() {
    for (size_t slot : m_removedInTick) m_slots[slot].callback = {};
    m_removedInTick.clear();
    // With 10 slots, five removals leave 5 against 5 and nothing moves; the sixth makes 6 against
    // 4, and both list and index are rebuilt because positions change.
    if (m_removed <= m_live) return;
    std::deque<Slot> kept;
    m_index.clear();
    for (Slot& s : m_slots) {
        if (s.removedAt != kLive) continue;
        m_index.emplace(s.callback.Hash(), kept.size());
        kept.push_back(std::move(s));
    }
    m_slots = std::move(kept);
    m_removed = 0;
}

void CallbackChannel::Tick() {
    const uint64_t tick = ++m_ticks;
    const size_t count = m_slots.size();
    struct Depth {
        CallbackChannel& channel;
        explicit Depth(CallbackChannel& c) : channel(c) { ++channel.m_tickDepth; }
        ~Depth() {
            if (--channel.m_tickDepth == 0) channel.Sweep();
        }
    };
    {
        Depth depth(*this);
        for (size_t i = 0; i < count; ++i) {
            const Slot& slot = m_slots[i];
            // A slot removed during tick 5 carries 5: tick 5 may still call it, as 5 < 5 is false,
            // and tick 6 skips it.
            if (slot.removedAt < tick || slot.callback.IsTargetDestroyed()) continue;
            slot.callback();
        }
    }
    while (!m_oneShots.empty()) {
        // Taken off the queue before the call, so the action may itself enqueue or clear, and one
        // that throws is not run again.
        Base::Action action = std::move(m_oneShots.front());
        m_oneShots.pop_front();
        // Like the subscriptions, a one-shot bound to an object already gone
        // is dropped rather than called.
        if (action && !action.IsTargetDestroyed()) action();
    }
}

void CallbackChannel::Clear() {
    for (size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].removedAt == kLive) Remove(i);
    m_index.clear();
    m_oneShots.clear();
    if (m_tickDepth == 0) Sweep();
}

}  // namespace Vitrel
