#pragma once
// A bounded queue for exactly one producer thread and one consumer thread.
// Each side owns one cursor (a count of elements put or taken) and publishes
// it after touching its slot; the other side reads it with acquire ordering
// before touching the slot. Empty when the cursors are equal, full when the
// consumer is a whole capacity behind.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/threading/RingCapacity.h"
#include "core/threading/SpinWait.h"
#include "core/threading/Volatile.h"

namespace Corvane::Core::Threading {

template <typename T>
class LockFreeRingBuffer {
public:
    explicit LockFreeRingBuffer(int capacity)
        : m_modMask(RingCapacity(capacity) - 1), m_buffer(std::make_unique<T[]>(static_cast<size_t>(m_modMask) + 1)) {}

    LockFreeRingBuffer(const LockFreeRingBuffer&) = delete;
    LockFreeRingBuffer& operator=(const LockFreeRingBuffer&) = delete;

    int Capacity() const { return m_modMask + 1; }

    // Producer side.
    template <typename U>
    void Enqueue(U&& item) {
        int64_t p = m_producerCursor.ReadUnfenced();
        while (m_consumerCursor.ReadAcquireFence() == p - Capacity()) SpinOnce();
        Put(p, std::forward<U>(item));
    }
    template <typename U>
    bool TryEnqueue(U&& item) {
        int64_t p = m_producerCursor.ReadUnfenced();
        if (m_consumerCursor.ReadAcquireFence() == p - Capacity()) return false;
        Put(p, std::forward<U>(item));
        return true;
    }

    // Consumer side.
    T Dequeue() {
        int64_t c = m_consumerCursor.ReadUnfenced();
        while (c == m_producerCursor.ReadAcquireFence()) SpinOnce();
        return Take(c);
    }
    bool TryDequeue(T& item) {
        int64_t c = m_consumerCursor.ReadUnfenced();
        if (c == m_producerCursor.ReadAcquireFence()) {
            item = T{};
            return false;
        }
        item = Take(c);
        return true;
    }
    // Drops every element not yet taken.
    void Clear() {
        int64_t c = m_consumerCursor.ReadUnfenced();
        while (c != m_producerCursor.ReadAcquireFence()) {
            Slot(c) = T{};
            m_consumerCursor.WriteReleaseFence(++c);
        }
    }

    // Elements put, and taken, so far.
    int64_t ProducerCursor() const { return m_producerCursor.ReadAcquireFence(); }
    int64_t ConsumerCursor() const { return m_consumerCursor.ReadAcquireFence(); }

private:
    T& Slot(int64_t cursor) { return m_buffer[static_cast<size_t>(cursor & m_modMask)]; }

    template <typename U>
    void Put(int64_t p, U&& item) {
        Slot(p) = std::forward<U>(item);
        m_producerCursor.WriteReleaseFence(p + 1);
    }

    T Take(int64_t c) {
        T item = std::move(Slot(c));
        Slot(c) = T{};
        m_consumerCursor.WriteReleaseFence(c + 1);
        return item;
    }

    int m_modMask;
    std::unique_ptr<T[]> m_buffer;
    Volatile::PaddedLong m_consumerCursor;
    Volatile::PaddedLong m_producerCursor;
};

}  // namespace Corvane::Core::Threading
