#pragma once
// Padded 64-bit counters for the ring buffers' cursors and sequence numbers:
// each value sits alone on its cache line, so producers and consumers do not
// contend on one line.
#include <atomic>
#include <cstdint>
#include <string>

namespace Corvane::Core::Threading {

struct Volatile {
    static constexpr int CacheLineSize = 64;

    // One cache line of padding before the value and the rest of its own
    // line after it: 128 bytes in all.
    struct alignas(CacheLineSize) PaddedLong {
        PaddedLong() = default;
        explicit PaddedLong(int64_t value) : _value(value) {}
        PaddedLong(const PaddedLong&) = delete;
        PaddedLong& operator=(const PaddedLong&) = delete;

        int64_t ReadUnfenced() const { return _value.load(std::memory_order_relaxed); }
        int64_t ReadAcquireFence() const { return _value.load(std::memory_order_acquire); }
        int64_t ReadFullFence() const { return _value.load(std::memory_order_seq_cst); }

        // Publishes the value: everything written before is visible to a
        // thread that reads it with acquire ordering.
        void WriteReleaseFence(int64_t value) { _value.store(value, std::memory_order_release); }
        void WriteFullFence(int64_t value) { _value.store(value, std::memory_order_seq_cst); }
        void WriteUnfenced(int64_t value) { _value.store(value, std::memory_order_relaxed); }

        bool AtomicCompareExchange(int64_t newValue, int64_t comparand) {
            return _value.compare_exchange_strong(comparand, newValue, std::memory_order_seq_cst);
        }
        int64_t AtomicExchange(int64_t newValue) { return _value.exchange(newValue, std::memory_order_seq_cst); }
        int64_t AtomicAddAndGet(int64_t delta) { return _value.fetch_add(delta, std::memory_order_seq_cst) + delta; }
        int64_t AtomicIncrementAndGet() { return AtomicAddAndGet(1); }
        int64_t AtomicDecrementAndGet() { return AtomicAddAndGet(-1); }

        std::string ToString() const { return std::to_string(ReadFullFence()); }

    private:
        [[maybe_unused]] char _paddingBefore[CacheLineSize];
        std::atomic<int64_t> _value{0};
        [[maybe_unused]] char _paddingAfter[CacheLineSize - sizeof(std::atomic<int64_t>)];
    };
};

static_assert(sizeof(Volatile::PaddedLong) == 2 * Volatile::CacheLineSize);

}  // namespace Corvane::Core::Threading
