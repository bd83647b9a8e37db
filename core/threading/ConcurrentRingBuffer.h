#pragma once
// A bounded queue for any number of producer and consumer threads. Tickets
// are 64-bit counters claimed by compare-and-swap; each slot carries the
// ticket whose element it holds (Head) and the producer ticket that may fill
// it next (Tail), so an element is handed over through the slot alone.
// Elements leave in ticket order. Lock-free; no allocation after construction.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/threading/RingCapacity.h"
#include "core/threading/SpinWait.h"
#include "core/threading/Volatile.h"

namespace Corvane::Core::Threading {

template <typename T>
class ConcurrentRingBuffer {
public:
    struct Node {
        T Data{};
        Volatile::PaddedLong Head{-1};
        Volatile::PaddedLong Tail;
    };

    explicit ConcurrentRingBuffer(int capacity)
        : m_modMask(RingCapacity(capacity) - 1), m_buffer(std::make_unique<Node[]>(static_cast<size_t>(m_modMask) + 1)) {
        for (int i = 0; i <= m_modMask; ++i) m_buffer[static_cast<size_t>(i)].Tail.WriteUnfenced(i);
    }

    ConcurrentRingBuffer(const ConcurrentRingBuffer&) = delete;
    ConcurrentRingBuffer& operator=(const ConcurrentRingBuffer&) = delete;

    int Capacity() const { return m_modMask + 1; }

    // Waits (spinning) while the ring is full.
    template <typename U>
    void Enqueue(U&& item) {
        Put(ClaimTail<true>(), std::forward<U>(item));
    }

    // False at once when the slot for the next ticket is not free; the item
    // is only moved from when it is accepted.
    template <typename U>
    bool TryEnqueue(U&& item) {
        int64_t t = ClaimTail<false>();
        if (t < 0) return false;
        Put(t, std::forward<U>(item));
        return true;
    }

    // Waits (spinning) while the ring is empty.
    T Dequeue() { return Take(ClaimHead<true>()); }

    // False and a default item at once when the next ticket's element is not there.
    bool TryDequeue(T& item) {
        int64_t h = ClaimHead<false>();
        if (h < 0) {
            item = T{};
            return false;
        }
        item = Take(h);
        return true;
    }

private:
    Node& Slot(int64_t ticket) { return m_buffer[static_cast<size_t>(ticket & m_modMask)]; }

    template <bool Wait>
    int64_t ClaimTail() {
        int64_t t = m_tail.ReadAcquireFence();
        for (;;) {
            if (Slot(t).Tail.ReadAcquireFence() == t) {
                if (m_tail.AtomicCompareExchange(t + 1, t)) return t;
            } else {
                if constexpr (!Wait) return -1;
                SpinOnce();
            }
            t = m_tail.ReadAcquireFence();
        }
    }

    template <bool Wait>
    int64_t ClaimHead() {
        int64_t h = m_head.ReadAcquireFence();
        for (;;) {
            if (Slot(h).Head.ReadAcquireFence() == h) {
                if (m_head.AtomicCompareExchange(h + 1, h)) return h;
            } else {
                if constexpr (!Wait) return -1;
                SpinOnce();
            }
            h = m_head.ReadAcquireFence();
        }
    }

    template <typename U>
    void Put(int64_t ticket, U&& item) {
        Node& node = Slot(ticket);
        node.Data = std::forward<U>(item);
        node.Head.WriteReleaseFence(ticket);
    }

    T Take(int64_t ticket) {
        Node& node = Slot(ticket);
        T item = std::move(node.Data);
        node.Data = T{};
        // Frees the slot for the producer of the ticket one lap later.
        node.Tail.WriteReleaseFence(ticket + Capacity());
        return item;
    }

    int m_modMask;
    std::unique_ptr<Node[]> m_buffer;
    Volatile::PaddedLong m_head;
    Volatile::PaddedLong m_tail;
};

}  // namespace Corvane::Core::Threading
