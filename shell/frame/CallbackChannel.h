#pragma once
// One subscription channel of the frame hub: an ordered list of callbacks
// ticked over the list as it stood when the tick began, and (optionally) a
// FIFO of one-shot actions drained after the subscribers.
#include <deque>
#include <memory>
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
    // subscribers and the drain wait for the next tick.
    void Tick();

    void Clear();
    size_t SubscriberCount() const { return m_subscribers ? m_subscribers->size() : 0; }
    size_t QueuedCount() const { return m_oneShots.size(); }

private:
    using List = std::vector<Base::Action>;
    // Copied on write, so a tick holds its snapshot without allocating.
    std::shared_ptr<const List> m_subscribers;
    std::deque<Base::Action> m_oneShots;
};

}  // namespace Vitrel
