#pragma once
// One subscription channel of the frame hub: an ordered list of callbacks
// ticked over the list as it stood when the tick began, and (optionally) a
// FIFO of one-shot actions drained after the subscribers.
//
// A level holds a subscriber per live entity, and dozens of entities come
// and go in one physics step, so subscribing and unsubscribing cost O(1):
// callbacks sit in slots that are only marked when removed (and swept out
// later), and an index by the callback's hash finds equal subscriptions.
#include <cstdint>
#include <deque>
#include <limits>
#include <unordered_map>
#include <vector>

#include "base/Delegate.h"

namespace Vitrel {

class CallbackChannel {
public:
    // Removes every equal subscription, then appends: re-subscribing moves
    // a callback to the end instead of calling it twice.
    void Subscribe(Base::Action callback);
    void Unsubscribe(const Base::Action& callback);
    void Enqueue(Base::Action action) { m_oneShots.push_back(std::move(action)); }

    // Subscribers in order, then the one-shot drain (actions queued during
    // the drain run in it too). An exception ends the tick: later
    // subscribers and the drain wait for the next tick. A subscriber removed
    // during the tick is still called in it when its turn comes; one added
    // waits for the next tick.
    void Tick();

    void Clear();
    size_t SubscriberCount() const { return m_live; }
    size_t QueuedCount() const { return m_oneShots.size(); }

private:
    static constexpr uint64_t kLive = std::numeric_limits<uint64_t>::max();
    struct Slot {
        Base::Action callback;
        // The tick count when it was removed: ticks begun up to then still
        // call it.
        uint64_t removedAt = kLive;
    };

    void Remove(size_t slot);
    // Drops the callbacks of removed slots and, once they are the greater
    // part, the slots themselves. Never while a tick walks the slots.
    void Sweep();

    // A deque keeps a running callback in place while others are appended.
    std::deque<Slot> m_slots;
    std::unordered_multimap<size_t, size_t> m_index;  // hash -> live slot
    size_t m_live = 0;
    size_t m_removed = 0;
    std::vector<size_t> m_removedInTick;
    uint64_t m_ticks = 0;
    int m_tickDepth = 0;
    std::deque<Base::Action> m_oneShots;
};

}  // namespace Vitrel
