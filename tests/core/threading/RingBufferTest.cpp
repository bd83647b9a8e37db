/*
 * Checks both ring buffers from a single thread, so any failure is in the slot arithmetic and not
 * in a race. One templated script drives both rings through empty, full and wrapped states.
 * Further tests cover how each ring drops or releases what it held.
 */
#include "core/threading/ConcurrentRingBuffer.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "core/threading/LockFreeRingBuffer.h"

using namespace Corvane::Core::Threading;

namespace {

TEST(RingBuffer, CapacityRoundsUpToAPowerOfTwo) {
    struct Case {
        int requested;
        int slots;
    };
    for (auto c : {Case{5, 8}, Case{8, 8}, Case{1, 1}, Case{2, 2}, Case{1000, 1024}}) {
        EXPECT_EQ(ConcurrentRingBuffer<int>(c.requested).Capacity(), c.slots) << c.requested;
        EXPECT_EQ(LockFreeRingBuffer<int>(c.requested).Capacity(), c.slots) << c.requested;
    }
    EXPECT_THROW(ConcurrentRingBuffer<int>(0), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(LockFreeRingBuffer<int>(-3), Base::ArgumentOutOfRangeException);
}

// The same single-threaded script for both rings.
template <typename Ring>
void ExpectEmptyFullAndOrder() {
    Ring ring(2);
    std::string item = "stale";
    EXPECT_FALSE(ring.TryDequeue(item));
    EXPECT_EQ(item, "");

    ring.Enqueue(std::string("a"));
    EXPECT_TRUE(ring.TryEnqueue(std::string("b")));
    std::string c = "c";
    EXPECT_FALSE(ring.TryEnqueue(std::move(c)));
    EXPECT_EQ(c, "c");  // a refused item is left with the caller
    EXPECT_EQ(ring.Dequeue(), "a");
    // The ring has two slots and has taken "a" and "b", so "c" fits only in the slot that "a"
    // left. This is the step that wraps.
    EXPECT_TRUE(ring.TryEnqueue(c));
    EXPECT_EQ(ring.Dequeue(), "b");
    EXPECT_TRUE(ring.TryDequeue(item));
    EXPECT_EQ(item, "c");
    EXPECT_FALSE(ring.TryDequeue(item));
}

TEST(ConcurrentRingBuffer, EmptyFullAndOrder) { ExpectEmptyFullAndOrder<ConcurrentRingBuffer<std::string>>(); }
TEST(LockFreeRingBuffer, EmptyFullAndOrder) { ExpectEmptyFullAndOrder<LockFreeRingBuffer<std::string>>(); }

TEST(LockFreeRingBuffer, ClearDropsWhatIsLeft) {
    LockFreeRingBuffer<int> ring(4);
    for (int i = 1; i <= 3; ++i) ring.Enqueue(i);
    ring.Clear();
    // Clear moves the consumer up to the producer and does not reset either to 0, so the four
    // items put next start at position 3 and wrap.
    EXPECT_EQ(ring.ProducerCursor(), 3);
    EXPECT_EQ(ring.ConsumerCursor(), 3);
    int item = -1;
    EXPECT_FALSE(ring.TryDequeue(item));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.TryEnqueue(10 + i));
    EXPECT_FALSE(ring.TryEnqueue(99));
    EXPECT_EQ(ring.Dequeue(), 10);
}

TEST(ConcurrentRingBuffer, TakenElementsAreReleased) {
    ConcurrentRingBuffer<std::shared_ptr<int>> ring(2);
    auto value = std::make_shared<int>(1);
    ring.Enqueue(value);
    EXPECT_EQ(value.use_count(), 2);
    ring.Dequeue();
    // The pointer returned by Dequeue dies with its statement, so a count of 1 shows the slot kept
    // no copy.
    EXPECT_EQ(value.use_count(), 1);
}

}  // namespace
