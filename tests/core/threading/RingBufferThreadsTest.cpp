// Several real threads through each ring: every item must arrive exactly
// once, and each consumer must see each producer's items in the order they
// were put. Built into the `threads` label so it also runs under TSan.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <latch>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/threading/ConcurrentListPool.h"
#include "core/threading/ConcurrentRingBuffer.h"
#include "core/threading/LockFreeRingBuffer.h"

using namespace Corvane::Core::Threading;

namespace {

// Also the stride between producers' number ranges, so every sequence must stay below it.
constexpr int kPerProducer = 20000;

// Packs producer and sequence into one number: producer 2, sequence 5 gives 40005, and dividing by
// 20000 gives back 2. Within one producer a later item is always the larger number.
int64_t Item(int producer, int sequence) { return int64_t{producer} * kPerProducer + sequence; }

// Checks that all producers' items arrived once each, in order per producer
// within each consumer's stream.
void ExpectExactlyOnce(const std::vector<std::vector<int64_t>>& received, int producers) {
    std::vector<int> seen(static_cast<size_t>(producers) * kPerProducer, 0);
    for (const auto& stream : received) {
        // Item 0 is valid, so the start value has to be below it for the first comparison to pass.
        std::vector<int64_t> last(static_cast<size_t>(producers), -1);
        for (int64_t item : stream) {
            ASSERT_GE(item, 0);
            // Asserted before the item is used as an index, since a corrupt value would write
            // outside the vector.
            ASSERT_LT(item, static_cast<int64_t>(seen.size()));
            ++seen[static_cast<size_t>(item)];
            auto producer = static_cast<size_t>(item / kPerProducer);
            // Gaps are fine here, because another consumer may have taken the items between. Only
            // a step back or a repeat within this stream fails.
            EXPECT_GT(item, last[producer]) << "out of order for producer " << producer;
            last[producer] = item;
        }
    }
    int missing = 0, duplicated = 0;
    for (int count : seen) {
        // Each comparison adds 0 or 1, so these count the item numbers affected, not the extra
        // copies.
        missing += count == 0;
        duplicated += count > 1;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(duplicated, 0);
}

struct MpmcCase {
    const char* name;
    int capacity;
    int producers;
    int consumers;
    bool tryForms;  // TryEnqueue/TryDequeue retried, instead of the waiting forms
};

void PrintTo(const MpmcCase& c, std::ostream* os) { *os << c.name; }

class ConcurrentRingBufferThreads : public testing::TestWithParam<MpmcCase> {};

// Producers put exactly as many items as consumers claim, so every thread finishes and the ring
// ends empty. Capacities far below the item count force the ring to run full and empty many times.
TEST_P(ConcurrentRingBufferThreads, EveryItemDeliveredExactlyOnce) {
    const MpmcCase c = GetParam();
    ConcurrentRingBuffer<int64_t> ring(c.capacity);
    const int total = c.producers * kPerProducer;
    std::atomic<int> taken{0};
    // Sized before any thread starts. Each consumer appends only to its own inner vector, so no
    // lock is needed, and the outer vector must not grow while they run.
    std::vector<std::vector<int64_t>> received(static_cast<size_t>(c.consumers));
    // Counts every worker but not the main thread, which goes straight on to the joins. No worker
    // touches the ring until all have arrived.
    std::latch start(c.producers + c.consumers);
    std::vector<std::thread> threads;

    for (int p = 0; p < c.producers; ++p) {
        // The index is captured by value because the loop variable changes while the thread runs.
        threads.emplace_back([&, p] {
            start.arrive_and_wait();
            for (int i = 0; i < kPerProducer; ++i) {
                if (c.tryForms) {
                    while (!ring.TryEnqueue(Item(p, i))) std::this_thread::yield();
                } else {
                    ring.Enqueue(Item(p, i));
                }
            }
        });
    }
    for (int k = 0; k < c.consumers; ++k) {
        threads.emplace_back([&, k] {
            auto& stream = received[static_cast<size_t>(k)];
            start.arrive_and_wait();
            // Claim a share of the total first, so that no consumer waits for
            // an item that another consumer will take.
            while (taken.fetch_add(1) < total) {
                if (c.tryForms) {
                    int64_t item = -1;
                    while (!ring.TryDequeue(item)) std::this_thread::yield();
                    stream.push_back(item);
                } else {
                    stream.push_back(ring.Dequeue());
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();

    // Read only after the joins, which make the consumers' writes visible to this thread.
    ExpectExactlyOnce(received, c.producers);
    int64_t leftover = 0;
    EXPECT_FALSE(ring.TryDequeue(leftover));
}

INSTANTIATE_TEST_SUITE_P(Threads, ConcurrentRingBufferThreads,
                         testing::Values(MpmcCase{"Waiting4x4Small", 8, 4, 4, false},
                                         MpmcCase{"Try4x4Small", 8, 4, 4, true},
                                         MpmcCase{"Waiting3x2Large", 1024, 3, 2, false},
                                         MpmcCase{"Try1x3Single", 1, 1, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// This ring is driven by exactly one producer and one consumer, so the output can be compared with
// the input position by position. With 16 slots, 100000 items go round the ring 6250 times.
TEST(LockFreeRingBufferThreads, OneProducerOneConsumerInOrder) {
    for (bool tryForms : {false, true}) {
        SCOPED_TRACE(tryForms ? "try forms" : "waiting forms");
        LockFreeRingBuffer<int64_t> ring(16);
        constexpr int kCount = 100000;
        std::vector<int64_t> received;
        received.reserve(kCount);
        // The lambdas capture by reference, so both threads must be joined before this pass of the
        // loop ends.
        std::thread producer([&] {
            for (int i = 0; i < kCount; ++i) {
                if (tryForms) {
                    while (!ring.TryEnqueue(int64_t{i})) std::this_thread::yield();
                } else {
                    ring.Enqueue(int64_t{i});
                }
            }
        });
        std::thread consumer([&] {
            for (int i = 0; i < kCount; ++i) {
                if (tryForms) {
                    int64_t item = -1;
                    while (!ring.TryDequeue(item)) std::this_thread::yield();
                    received.push_back(item);
                } else {
                    received.push_back(ring.Dequeue());
                }
            }
        });
        producer.join();
        consumer.join();
        ASSERT_EQ(received.size(), static_cast<size_t>(kCount));
        for (int i = 0; i < kCount; ++i) {
            // Equality at every index covers loss, duplication and order together.
            ASSERT_EQ(received[static_cast<size_t>(i)], i);
        }
    }
}

TEST(ConcurrentListPool, KeepsOnlyUpToItsCapacity) {
    ConcurrentListPool<int> pool(1);
    auto first = pool.Get();
    auto second = pool.Get();
    first->assign({1, 2, 3});
    // Saved before the move, which leaves the smart pointer empty.
    const auto* firstAddress = first.get();
    // The order matters: the pool has room for one list, so the first one released is kept and the
    // second is not.
    pool.Release(std::move(first));
    pool.Release(std::move(second));
    auto again = pool.Get();
    EXPECT_EQ(again.get(), firstAddress);
    EXPECT_TRUE(again->empty());
    // The list comes back empty but keeps its storage, which is the point of pooling it.
    EXPECT_GE(again->capacity(), 3u);
    auto fresh = pool.Get();
    // The first list is still held here, so its address cannot turn up again by chance.
    EXPECT_NE(fresh.get(), firstAddress);
}

// Six threads share a pool that keeps four lists, so reuse and an empty pool are both likely. Each
// thread marks its list with its own number and checks the marks before handing it back.
TEST(ConcurrentListPool, ListsAreNeverSharedBetweenThreads) {
    ConcurrentListPool<int> pool(4);
    constexpr int kThreads = 6;
    std::atomic<int> failures{0};
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < 5000; ++i) {
                auto list = pool.Get();
                // A list that was released uncleared, or is held by another thread too, could show
                // up here with elements in it.
                if (!list->empty()) ++failures;
                list->push_back(t);
                list->push_back(i);
                if ((*list)[0] != t || (*list)[1] != i || list->size() != 2) ++failures;
                pool.Release(std::move(list));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
